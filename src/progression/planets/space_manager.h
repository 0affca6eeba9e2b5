#pragma once

#include "core/base/singleton_as_component.h"

namespace zanto {

class ResetRitualPopup;
enum class eSignalTag;

// The way from a running game to the planets and back, and the keeper of the next ritual's yield.
class SpaceManager : public SingletonAsComponent<SpaceManager> {
public:
    void Handle_OnSignalEmission(eSignalTag tag, bool show);
    void ShowSpace();
    void CloseSpace();
    bool IsVisible() const { return m_IsVisible; }

    void DisplayRitual();
    void UpdateProgress();

    ResetRitualPopup* m_ResetRitualPopup = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Handle_OnSpaceClosed();
    static void ShowGameBars(bool show);

    bool m_IsVisible = false;
    bool m_InputWasLocked = false;
};

} // namespace zanto
