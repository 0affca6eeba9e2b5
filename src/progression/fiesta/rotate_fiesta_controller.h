#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// Fades the fiesta's turning backdrop in and out.
class RotateFiestaController : public Component {
public:
    // Looks are numbered from 1.
    void StartFiesta(int look);
    void SetFiesta(int look);
    void HideFiesta();
    void SetMeshRenderersActive(bool active);

    // By fiesta level: the ground, its pattern and its details in one picture.
    std::vector<Sprite> _Textures;

    std::vector<Mesh*> m_MeshRenderers;
    Material* m_Mat = nullptr;
    float tiling = 1;
    float m_rotationSpeed = 0;
    float m_IntroSpeed = 2;
    float alphaBlend = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    bool m_OnFiesta = false;
    bool m_FadingOut = false;
};

} // namespace zanto
