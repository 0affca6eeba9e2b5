#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

class ImageAnim;
enum class eSignalTag;

// The ritual overlay: what the run would give up, and the cosmic seeds it would bring.
class UIResetManager : public TacoBase, public Single<UIResetManager> {
public:
    void Handle_ShowReset(eSignalTag tag, bool show);
    void DisplayReset();

    // Called by the overlay state machine
    void ShowResetOverlay();
    void CloseOverlay();

    // The ritual leads to the planets once a perk has been unlocked there.
    static bool OffersThePlanets();

    void PlayFireAnimation(bool play);
    void ShowHideReset(bool show);
    void SetCanvasVisible(bool visible);

    Canvas* m_ResetRitualCanvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    Label* m_TacoAmount = nullptr; // restaurants of the run
    Label* m_Sacrificed = nullptr; // recipes of the run
    Label* m_SeedAmount = nullptr;
    std::vector<ImageAnim*> m_FireAnims;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RoutineHandle m_Hiding;
};

} // namespace zanto
