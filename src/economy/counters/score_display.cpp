/*
 * Draws the taco total with digit sprites and the other amounts with labels. A new total either
 * starts a count, which OnFrame advances, or is drawn at once; both ways end in UpdateScore, which
 * picks the digits, the scale name and one of the nine layouts. UpdateEcoDisplay and
 * UpdateGlobalCounters write the same three labels, so the later call decides what stands there.
 * Apart from the drawing, AddSlideTacos fills a tally that TryUpdateRate evaluates and clears.
 */
#include "economy/counters/score_display.h"

#include "core/effects/text_mesh_animated.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "services/cloud/game_save_manager.h"

#include <array>

namespace zanto {
namespace {

constexpr int MostDigits = 6;
constexpr int MostChiliCoins = 9999;

// Where everything stands for one shape of number.
struct DigitLayout {
    // Places beyond the number's length are filled with 0, which does no harm because ShowDigits
    // has disabled those images.
    std::array<float, MostDigits> places; // rightmost first
    float dot;
    float name;
    float tacoIcon;
};

constexpr std::array<DigitLayout, 9> Layouts{{
    {{8}, 0, 0, -13.4f},                                                  // 1
    {{17.7f, 1.7f}, 0, 0, -19.7f},                                        // 12
    {{24.9f, 8.9f, -7.1f}, 0, 0, -28.5f},                                 // 123
    {{34.8f, 18.8f, 2.8f, -18.2f}, 0, 0, -39.6f},                         // 1 234
    {{45, 29, 13, -8, -24}, 0, 0, -45.4f},                                // 12 345
    {{52.1f, 36.1f, 20.1f, -0.9f, -16.9f, -32.9f}, 0, 0, -54.3f},         // 123 456
    {{31.7f, 15.7f, -0.3f, -26.5f}, -13.7f, 49, -47.9f},                  // 1.234M
    {{41.5f, 25.5f, 9.5f, -16.7f, -32.7f}, -3.9f, 58.8f, -54.1f},         // 12.345M
    {{48.1f, 32.1f, 16.1f, -10.1f, -26.1f, -42.1f}, 2.7f, 65.4f, -63.5f}, // 123.456M
}};

std::string ChiliAmount(double coins)
{
    // The cap starts at 9999 itself, so 9998 is the last whole amount that is formatted.
    return coins < MostChiliCoins ? TacoBase::To4DFormat(coins) : "+9999";
}

std::string WithGroupSeparators(double number)
{
    std::string text = ToFixed(number);
    // Keeps a comma from following the minus sign: -123456 becomes -123,456 and not -,123,456.
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, ',');
    return text;
}

} // namespace

void ScoreDisplay::UpdateValues(double score, double prevScore)
{
    m_targetScore = score;
    m_currentScore = prevScore;
    // A tenth of the distance is added every 0.1 seconds, so a count lasts about a second whatever
    // its size.
    m_scoreIncrement = (score - prevScore) * m_MultFactor;
    updating = true;
    m_TacoIcon->SetNaturalSize();
}

void ScoreDisplay::UpdateValues(double score)
{
    // Ends a running count, whose next step would otherwise overwrite this value.
    updating = false;
    UpdateScore(score);
}

void ScoreDisplay::OnFrame(float dt)
{
    if (!updating)
        return;
    m_ETA += dt;
    if (m_ETA < m_Interval)
        return;
    m_ETA = 0;
    m_currentScore += m_scoreIncrement;
    // The direction of the count decides the comparison. From 100 to 200 the steps are 10;
    // reaching 200 still counts as running, and the step to 210 ends it and draws the exact
    // target.
    updating = m_scoreIncrement > 0 ? m_currentScore <= m_targetScore : m_currentScore >= m_targetScore;
    UpdateScore(updating ? m_currentScore : m_targetScore);
}

void ScoreDisplay::UpdateScore(double value)
{
    // Saves the redraw when the value is already on screen, as at the end of a count that landed
    // on its target.
    if (value == m_LastScore)
        return;
    m_LastScore = value;

    // Negative totals are drawn as 0, since there is no sprite or place for a minus sign.
    const std::string digits = ToFixed(std::max(0.0, value));
    const int length = static_cast<int>(digits.size());
    if (length <= MostDigits) {
        ShowDigits(digits);
        ShowScaleName(-1);
        ApplyLayout(length - 1);
        return;
    }
    // From a million up: one to three whole digits, three decimals and the name of the scale.
    const int beyond = length - MostDigits - 1;
    // For 12345678 beyond is 1: the digits are 12345, the name has index 0 and the layout index 7,
    // which reads 12.345M. Further digits are cut off, not rounded. Each three digits more move on
    // to the next name and begin again at layout 6.
    ShowDigits(digits.substr(0, 4 + beyond % 3));
    ShowScaleName(beyond / 3);
    ApplyLayout(MostDigits + beyond % 3);
}

void ScoreDisplay::ShowDigits(const std::string& digits)
{
    for (std::size_t place = 0; place < m_FramesRef.size(); ++place) {
        m_FramesRef[place]->SetEnabled(place < digits.size());
        // Place 0 takes the last character: of 123 it shows the 3. Images to the left of the
        // number are switched off.
        if (place < digits.size())
            m_FramesRef[place]->sprite = GetNumber(digits[digits.size() - 1 - place]);
    }
}

void ScoreDisplay::ShowScaleName(int name)
{
    m_Dot->SetEnabled(name >= 0);
    m_NumberName->sprite = SpriteResources::Instance->m_NumberNames[name];
    // The name depends on the sprite found, the dot on the index alone.
    m_NumberName->SetEnabled(static_cast<bool>(m_NumberName->sprite));
}

void ScoreDisplay::ApplyLayout(int layout)
{
    // Positions depend on the shape of the number and not on its value, so the images move only
    // when the shape changes.
    if (layout == m_CurFramesID)
        return;
    m_CurFramesID = layout;
    const DigitLayout& positions = Layouts[layout];
    for (std::size_t place = 0; place < std::min(m_FramesRef.size(), positions.places.size()); ++place)
        m_FramesRef[place]->GetNode().SetX(positions.places[place]);
    m_Dot->GetNode().SetX(positions.dot);
    m_NumberName->GetNode().SetX(positions.name);
    m_TacoIcon->GetNode().SetX(positions.tacoIcon);
}

Sprite ScoreDisplay::GetNumber(char character)
{
    // The digit 9 goes through the fallback, together with any character that is not a digit.
    return SpriteResources::Instance->m_Numbers[character >= '0' && character <= '8' ? character - '0' : 9];
}

void ScoreDisplay::UpdateTacoClonerUI()
{
    m_TacoIcon->sprite = GameData::Instance->m_TacoClonerActivated ? m_TacoDoubledSprite : m_TacoSprite;
    m_TacoIcon->SetNaturalSize();
}

void ScoreDisplay::UpdateEcoDisplay(double chiliCoins, double starCoins, double cosmicSeeds)
{
    // A currency that is not allowed keeps whatever its label held; it is not cleared here.
    if (m_chiliCoinAllowed)
        m_LeftText->SetText(WithIcon(InlineGraphID::CHILICOIN, ChiliAmount(chiliCoins), DorvoColor::WHITE));
    if (m_medalAllowed)
        m_CenterText->SetText(WithIcon(InlineGraphID::MEDAL, To4DFormat(starCoins), DorvoColor::WHITE));
    if (m_seedAllowed) {
        const bool doubled = GameData::Instance->m_TalismanPlanetSeedActivated;
        m_RightText->SetText(WithIcon(doubled ? InlineGraphID::SEEDDOUBLE : InlineGraphID::SEED,
                                      To4DFormat(cosmicSeeds), DorvoColor::WHITE));
    }
}

void ScoreDisplay::UpdateChilliAmount(int amount)
{
    // Goes to the animated label, not to m_LeftText, and does not depend on m_chiliCoinAllowed.
    m_ChiliTextAnim->SetText(GetInlineStr(InlineGraphID::CHILICOIN) + ChiliAmount(amount));
}

void ScoreDisplay::UpdateGlobalCounters(const std::string& dragTps, const std::string& tps, const std::string& bank)
{
    if (m_seedAllowed)
        m_RightText->SetText(GetInlineStr(InlineGraphID::TPSTACO) + tps);
    if (m_chiliCoinAllowed)
        m_LeftText->SetText(GetDragLvl() + dragTps);
    if (m_medalAllowed)
        m_CenterText->SetText(GetInlineStr(InlineGraphID::EARNINGS) + bank);
}

std::string ScoreDisplay::GetDragLvl()
{
    static constexpr std::array Tappers{InlineGraphID::TAPPER_1, InlineGraphID::TAPPER_2, InlineGraphID::TAPPER_3};
    // An inactive tap counts as level 0, and a level outside 1 to 3 has no tapper icon, leaving
    // the suntaco icon alone.
    const int level = GameData::Instance->m_TacoTapActivated ? GameData::Instance->m_TacoTapLevel : 0;
    const std::string tapper = level >= 1 && level <= 3 ? GetInlineStr(Tappers[level - 1]) + " " : "";
    return tapper + GetInlineStr(InlineGraphID::SUNTACO);
}

std::string ScoreDisplay::GetTextFromNumber(double number, int maxDigits)
{
    const float limit = std::pow(10.0f, static_cast<float>(maxDigits));
    // With three digits the limit is 1000: 999 is written as it is, and 1000 or more as +999.
    return number < limit ? WithGroupSeparators(number) : "+" + WithGroupSeparators(limit - 1.0);
}

void ScoreDisplay::AddSlideTacos(double amount)
{
    m_CurTickAmount += amount;
    ++m_CurDragsPerSecond;
}

void ScoreDisplay::TryUpdateRate()
{
    const GameData& game = *GameData::Instance;
    const bool unaided = !game.m_TacoTapActivated && !game.AlteredInput;
    // The tally counts when neither the taco tap nor altered input helped, and when the amount
    // differs from that of the previous call.
    if (m_LastRate != m_CurTickAmount && unaided && m_CurDragsPerSecond >= game.m_QuickDrawValue) {
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::DRAG_TORTILLA_FAST, m_CurDragsPerSecond);
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::QUICK_DRAW);
    }
    // Cleared whether or not the mark was reached, so each call judges just the rolls since the
    // one before.
    m_LastRate = std::exchange(m_CurTickAmount, 0);
    m_CurDragsPerSecond = 0;
}

} // namespace zanto
