#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// One planet of the perk tree. It is hidden until its parent is bought, grey while it is for sale, and in full colour
// once the line from its parent has reached it.
class Planets : public Component {
public:
    // Sets up this planet and all beyond it.
    void FakeStart(bool parentBought);
    void SelectMe();
    void SelectThis(bool selected);
    void TryBuy();
    void ChooseImg();
    void StartAppearing();

    std::vector<Planets*> m_ConnectsTo;
    int m_PlanetIdx = 0;
    bool m_IsParent = false; // the root
    bool m_IsBought = false;
    bool m_Available = false;

    CanvasGroup* m_Body = nullptr;
    Image* m_Img = nullptr;
    Image* m_PlanetLink = nullptr; // the line from its parent; the root has none
    Node* m_Selection = nullptr;
    ParticleSystem* m_Confetti = nullptr;
    ParticleSystem* m_Flare = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    void Celebrate();

    bool m_LinkingToParent = false;
    bool m_AppearingInactive = false;
    bool m_ChangedToBought = false;
};

} // namespace zanto
