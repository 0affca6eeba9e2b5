/*
 * Fills and shows the achievements page from the totals and texts of AchievementManager.
 * m_PreviousSelected holds the selected index, -1 for none, and UpdateSelection redraws the
 * description box from it, so it has to be set first. Opening and closing both go through
 * ResetOverlaySlider, which means the page starts with nothing selected.
 */
#include "progression/achievements/ui_achievement_manager.h"

#include "core/effects/text_mesh_animated.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"

namespace zanto {

void UIAchievementManager::DisplayOverlay(bool display)
{
    if (display) {
        const float progress = AchievementManager::Instance->GetLevelsProgress();
        m_ProgressionBarFiller->fillAmount = progress;
        m_TexProgressionVal->SetText(ToPercent(progress));
        UpdateMedals();
    }
    ResetOverlaySlider();
    m_InfoGroup->alpha = display ? 1 : 0;
    m_SliderCanvas->SetEnabled(display);
    m_StaticCanvas->SetEnabled(display);
    m_SliderGraphRay->SetEnabled(display);
}

void UIAchievementManager::ResetOverlaySlider()
{
    m_Scroll->SetValue(1);
    m_PreviousSelected = -1;
    AchievementManager::Instance->DeselectAllAchv();
    UpdateSelection();
}

void UIAchievementManager::SelectAnAchievement(int idx)
{
    if (idx == m_PreviousSelected)
        return;
    // On a first selection this passes -1, which DeselectAchv ignores. Only the old entry's mark
    // is cleared here; the new one is not switched on.
    AchievementManager::Instance->DeselectAchv(m_PreviousSelected);
    m_PreviousSelected = idx;
    UpdateSelection();
}

void UIAchievementManager::UpdateSelection()
{
    const AchievementManager& achievements = *AchievementManager::Instance;
    const SpriteResources& sprites = *SpriteResources::Instance;
    const int id = m_PreviousSelected;
    if (id < 0) {
        m_TextAchName->SetText("");
        m_TextAchDesc->SetText(LanguageData::GetLanguage("Label", "select_achiev"));
        m_TextStarMedals->SetText("");
        m_ImageAchLevel->sprite = sprites.m_CrispEmpty;
        return;
    }
    m_TextAchName->SetText(achievements.m_Achievements[id]->GetTitle());
    m_TextAchDesc->SetText(achievements.GetAchvDesc(id));
    m_TextStarMedals->SetText(achievements.GetAchvStar(id));
    // HasntLevels goes first: an achievement with a single amount gets the empty sprite, so
    // GetIdForLevels is asked only for those with two or more.
    m_ImageAchLevel->sprite = achievements.HasntLevels(id)
        ? sprites.m_CrispEmpty
        : sprites.m_AchievementLevelsBig[achievements.GetIdForLevels(id)];
}

void UIAchievementManager::UpdateMedals()
{
    m_MedalsCount->SetText(GetInlineStr(InlineGraphID::MEDAL) + To4DFormat(GameData::Instance->m_MedalsAmount));
}

} // namespace zanto
