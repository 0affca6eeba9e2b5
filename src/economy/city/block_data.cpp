/*
 * Fills and switches the panel of one restaurant, and passes its taps on to the city, the
 * overlays, the tutorials and the quests. Each section is shown or cleared by its own Display
 * method, with captions emptied along with their buttons. The header values are kept as strings
 * and written out by WriteHeaders, so they can be updated while the headers are hidden.
 */
#include "economy/city/block_data.h"

#include "core/effects/text_mesh_animated.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "progression/quests/quest_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {
namespace {

// An empty text hides a label without touching its node, and the language is looked up afresh at
// each showing.
std::string TextIf(bool show, std::string_view group, std::string_view key)
{
    return show ? LanguageData::GetLanguage(group, key) : "";
}

} // namespace

// Buttons

void BlockData::RestaurantIconClick()
{
    if (GameData::Instance->IsTickTime() || GameData::Instance->ValidatingPinataClick)
        return;
    // The overlay is asked for first, then the edit manager is told which restaurant was tapped.
    UIOverlayManager::Instance->ButtonClicked(OverlayID::RestaurantEdit);
    UIRestaurantEditManager::Instance->RestaurantClick(m_RestaurantID);
}

void BlockData::NudgeWakeButton()
{
    // Does nothing when the panel has no profits button or the button has no animator.
    if (Animator* animator = m_ButtonProfits ? m_ButtonProfits->GetNode().Get<Animator>() : nullptr)
        animator->Play("Nudge");
}

void BlockData::WakeUP()
{
    Restaurant& restaurant = CityBuilder::Instance->At(m_RestaurantID);
    // One tap can reach both this button and the strip, and must count once.
    if (restaurant.m_IsAwake)
        return;
    Log::Info("awaking rest: {}", m_RestaurantID);
    restaurant.WakeUp(true, false);
    const TutorialManager& lessons = *TutorialManager::Instance;
    // Passes the highest restaurant index, one below the count: with 3 restaurants the lesson
    // receives 2.
    lessons.m_TUTONotifPopup->IncidentCheck(Incident::WakeUpRestaurant, CityBuilder::Instance->m_RestaurantCount - 1);
    lessons.m_TUTOPopupCityInfoBtn->IncidentCheck(Incident::WakeUpRestaurant, 0);
    QuestManager::Instance->UpdateQuestStatus(QuestType::WakeUpRestaurant, 1);
}

// Sections

void BlockData::DisplayHeaders(bool show)
{
    m_HeadersDisplayed = show;
    m_HeaderArt->SetActive(show);
    // The name is fetched at each showing, so a changed name appears the next time the headers are
    // shown, not while they stay up.
    if (show)
        m_StrResName = CityBuilder::Instance->GetRestaurantName(m_RestaurantID);
    WriteHeaders();
}

void BlockData::WriteHeaders()
{
    // While hidden, the labels are blank but the strings keep their values: a level set in the
    // meantime appears with the next DisplayHeaders(true).
    m_RestNameTxt->SetText(m_HeadersDisplayed ? m_StrResName : "");
    m_RestLevel->SetText(m_HeadersDisplayed ? m_StrResLevel : "");
    m_ProductionPercentage->SetText(m_HeadersDisplayed ? m_StrProductionPercentage : "");
    m_CurHappiness->SetText(m_HeadersDisplayed ? m_StrCurHappiness : "");
}

void BlockData::DisplayAwakeInfo(bool show)
{
    m_InfoBtn->GetNode().SetActive(show);
    // Over the countdown to the siesta, which some languages name apart from the kitchen's whole opening time.
    m_WorkTimeHeader->SetText(TextIf(show, "Label", "closes_in"));
    m_EarningHeader->SetText(TextIf(show, "Button", "earnings"));
}

void BlockData::DisplayButtonProfits(bool show)
{
    m_ButtonProfits->GetNode().SetActive(show);
    m_ButtonProfitsHeader->SetText(TextIf(show, "Button", "wakeup"));
}

void BlockData::DisplayButtonPurchase(bool show)
{
    m_PurchaseButton->GetNode().SetActive(show);
    m_PurchaseHeader->SetText(TextIf(show, "Button", "purchase"));
}

void BlockData::DisplayRestEditButton(bool show)
{
    m_RestaurantButton->GetNode().SetActive(show);
}

// Values

void BlockData::UpdateLevel(int lvl)
{
    m_StrResLevel = GetInlineStr(InlineGraphID::LEVEL) + std::to_string(lvl);
    WriteHeaders();
}

void BlockData::UpdateProductionPercentage(float prod, DorvoColor color)
{
    // The colour is baked into the stored text, so a later WriteHeaders repeats it without knowing
    // the colour.
    m_StrProductionPercentage = GetStringColorized(ToPercent(prod), color);
    WriteHeaders();
}

void BlockData::UpdateHappiness(int value, InlineGraphID inlineID)
{
    // Until chefs are unlocked the stored text is empty, so happiness stays blank even with the
    // headers shown. It is checked only here, so unlocking shows up at the next update.
    const bool known = TutorialManager::Instance->ChefsUnlocked();
    m_StrCurHappiness = known ? WithIcon(inlineID, std::to_string(value), DorvoColor::PINK) : "";
    WriteHeaders();
}

} // namespace zanto
