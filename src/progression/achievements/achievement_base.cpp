/*
 * Tracks one achievement's level and the medals it has earned but not yet paid out. TryUnlock
 * raises the level and adds to the stock, and a click moves the stock into GameData. Both then
 * refresh the look and save, so the stored text follows each change. The text getters read the
 * same level to name the achievement, its next goal and its next reward.
 */
#include "progression/achievements/achievement_base.h"

#include "core/audio/audio_manager.h"
#include "core/base/stored_text.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "platform/prefs.h"
#include "progression/achievements/achievement_alert_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/ui_achievement_manager.h"

namespace zanto {

std::string AchievementBase::Key() const
{
    return fmt::format("V2_ACHV_{}", m_AchievementID);
}

// The stored text is the level's one digit followed by the medals in stock: "215" is level 2 with 15 waiting.
void AchievementBase::Save() const
{
    platform::Prefs().SetString(Key(), fmt::format("{}{}", m_AchievementLevel, m_StockedStars));
}

void AchievementBase::LoadAchievement()
{
    std::string stored = platform::Prefs().GetString(Key());
    if (stored.empty())
        stored = "00";
    // A stored level above the number of levels is cut to it, and a negative stock becomes 0. With
    // three levels, "515" loads as level 3 with 15 waiting.
    m_AchievementLevel = std::min(ParseInt(stored.substr(0, 1)), LevelCount());
    m_StockedStars = std::max(ParseInt(stored.substr(1)), 0);
    m_IsCompleted = IsAtMaxLevel();
    if (!platform::Prefs().HasKey(Key()))
        Save();
    RefreshLook();
}

// Raises at most one level a call. With goals of 10 and 50, an amount of 60 gives level 1 on the
// first call and level 2 on the next. True means that a level was gained or that none is left to
// gain.
bool AchievementBase::TryUnlock(double amount)
{
    if (m_IsCompleted)
        return true;
    // Written as a negation so that an amount that is not a number counts as not reached.
    if (!(amount >= m_AmountForCompletion[m_AchievementLevel]))
        return false;

    // The current level is also the index of the next level's goal and medals, so this must come
    // before the increment. From "215", a reward of 5 is saved as "320".
    m_StockedStars = SaturatingAdd(m_StockedStars, m_StarMedals[m_AchievementLevel]);
    if (m_AchievementLevel == 0)
        AchievementManager::Instance->AddToUnlocked();
    AchievementManager::Instance->AddToLevels();
    ++m_AchievementLevel;
    m_IsCompleted = IsAtMaxLevel();

    // Queued after the increment, so the banner names the level just reached.
    AchievementAlertManager::Instance->SubscribeAchievement(GetAchvNameNoInline());
    RefreshLook();
    Save();
    return true;
}

void AchievementBase::OnClick()
{
    m_Selection->SetEnabled(true);
    UIAchievementManager::Instance->SelectAnAchievement(m_AchievementID);
    if (!HasStarsInStock()) {
        AudioManager::Instance->PlaySFXSpecific(SFXID::BtnClick0);
        return;
    }
    CashInStars();
    AudioManager::Instance->PlaySFXSpecific(SFXID::AchievementReward0);
    UIAchievementManager::Instance->UpdateMedals();
}

void AchievementBase::CashInStars()
{
    // The stock is emptied as it is handed over, so a second click finds nothing to pay out.
    GameData::Instance->AddMedals(std::exchange(m_StockedStars, 0));
    m_StarsCollect->Play();
    RefreshLook();
    Save();
}

void AchievementBase::RefreshLook()
{
    const bool unlocked = m_AchievementLevel > 0;
    const SpriteResources& sprites = *SpriteResources::Instance;
    m_Image->sprite = (unlocked ? sprites.m_UnlockedAchievements : sprites.m_LockedAchievements)[m_VisualID];
    m_Image->ink = unlocked ? Ink::Plain : Ink::Grey;
    m_Image->SetAlpha(unlocked ? 1 : 0.45f);
    m_Level->sprite = GetSmallLevelSprite();
    m_Level->SetNaturalSize();
}

// Waiting medals take precedence over the level. Otherwise level 1 shows the first sprite, level 2
// the second, and a completed achievement the last one, however few levels it has.
Sprite AchievementBase::GetSmallLevelSprite() const
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    if (HasStarsInStock())
        return sprites.m_AchievementHasStars;
    if (!HasLevels() || m_AchievementLevel == 0)
        return sprites.m_CrispEmpty;
    return m_IsCompleted ? sprites.m_AchievementLevelsSmall.back()
                         : sprites.m_AchievementLevelsSmall[m_AchievementLevel - 1];
}

std::string AchievementBase::GetTitle() const
{
    return LanguageData::GetLanguage("Achievements", m_AchievementID);
}

std::string AchievementBase::GetAchvNameNoInline() const
{
    return HasLevels() ? fmt::format("{} {}", GetTitle(), m_AchievementLevel) : GetTitle();
}

std::string AchievementBase::GetAchvName() const
{
    return HasLevels() ? GetTitle() + GetInlineStr(InlineGraphID::LEVEL) + std::to_string(m_AchievementLevel)
                       : GetTitle();
}

std::string AchievementBase::GetAchvDesc() const
{
    std::string description = LanguageData::GetLanguage("AchievementDes", m_AchievementID);
    // A negative m_InlineGraph means that no goal is shown; a completed achievement has no next
    // goal to look up.
    if (m_InlineGraph < 0 || m_IsCompleted)
        return description;
    return description + " " + LanguageData::GetLanguage("Label", "goal:")
        + GetInlineStr(static_cast<InlineGraphID>(m_InlineGraph))
        + To4DFormat(m_AmountForCompletion[m_AchievementLevel]);
}

// The medals for the next level, not the one held: at level 2 this reads entry 2, the third
// level's.
std::string AchievementBase::CurrentReward() const
{
    return m_IsCompleted ? ""
                         : fmt::format("+{}{}", GetInlineStr(InlineGraphID::MEDAL), m_StarMedals[m_AchievementLevel]);
}

} // namespace zanto
