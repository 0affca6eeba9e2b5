#pragma once

#include "core/base/singleton_as_component.h"

#include <array>
#include <vector>

namespace zanto {

class FlashingImage;

// The panel of six extra buttons that slides up from the menu button. Blocking one of them also blocks its twin on
// the hut or kitchen belt.
class UIMoreButtons : public SingletonAsComponent<UIMoreButtons> {
public:
    enum Entry { Stats, Achievements, Perks, Relics, Ingredients, ResetRitual, EntryCount };

    void OnBtnMenuClicked();
    // Slides the panel away if it is up.
    void Dismiss();
    void EnableButtons(bool enabled);
    void EnableImages(bool menuShowing);

    void EnablePerksButton(bool enabled);
    void EnableRelicsButton(bool enabled);
    void EnableIngredientsButton(bool enabled);
    void EnableResetRitualButton(bool enabled);

    void EnableStatsAlert(bool enabled) { EnableAlert(Stats, enabled); }
    void EnableAchievementsAlert(bool enabled) { EnableAlert(Achievements, enabled); }
    void EnablePerksAlert(bool enabled) { EnableAlert(Perks, enabled); }
    void EnableRelicsAlert(bool enabled) { EnableAlert(Relics, enabled); }
    void EnableIngredientsAlert(bool enabled) { EnableAlert(Ingredients, enabled); }

    // The menu button itself is always usable and never flashes.
    void EnableMainButton(bool) { }
    void EnableMainAlert(bool) { }

    Node* m_MenuBackground = nullptr;
    std::vector<Image*> m_ImagesArray;
    std::array<Button*, EntryCount> m_ButtonsBtns{};
    std::array<Image*, EntryCount> m_ButtonImgs{};
    std::array<Sprite, EntryCount> m_BlockedImgs{}; // a background's own look while blocked; empty: the shared one
    std::array<Image*, EntryCount> m_ButtonIcons{};
    std::array<Sprite, EntryCount> m_EnabledIcons{};
    std::array<Sprite, EntryCount> m_DisabledIcons{};
    std::array<FlashingImage*, ResetRitual> m_ButtonAlerts{};
    Button* m_DebugButton = nullptr; // only in a debug run
    Label* m_DebugBtnText = nullptr;

    std::array<bool, EntryCount> m_ButtonsEnabled{true, true, true, true, true, true};
    bool m_IsShowing = false;
    bool m_InTransit = false;

    static constexpr float m_ShowPosition = 0;
    static constexpr float m_HidePosition = -66;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_targetTime = 0.15f;

    void EnableEntry(Entry entry, bool enabled);
    void EnableAlert(Entry entry, bool enabled);
    void FinishSlide();

    float m_ETA = 0;
    Vec2 m_TargetPosition;
};

} // namespace zanto
