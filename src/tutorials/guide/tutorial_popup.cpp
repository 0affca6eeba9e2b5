/*
 * Lays out the guide's page in one of two ways. SetTexts makes an ordinary page with the middle
 * text, while SetLoyaltyTexts makes a welcome page, with an icon and a line from the old save
 * where an item is listed. Both use the same labels, so each clears what the other may have left.
 */
#include "tutorials/guide/tutorial_popup.h"

#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/text/count_forms.h"
#include "core/text/language_data.h"
#include "engine/engine.h"

#include <algorithm>

namespace zanto {
namespace {

// Layouts 3 to 8 map to items 0 to 5, which number both the line and the icon: layout 5 is item 2,
// the slots.
constexpr int FirstLoyaltyItem = 3;
constexpr int LastLoyaltyItem = 8;

// What one thing of the old save has become.
std::string LoyaltyLine(int item)
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    const auto label = [](const char* key) { return LanguageData::GetLanguage("Label", key); };
    const auto counted = [](const char* key, double count) { return LanguageData::GetCounted("Label", key, count); };
    const auto amount = [](InlineGraphID icon, double value) {
        return TacoBase::GetInlineStr(icon) + TacoBase::To4DFormat(value);
    };
    using enum InlineGraphID;
    switch (item) {
    case 0: return amount(TACO, save.GetLoyaltyTacos()) + " = " + amount(CHILICOIN, save.GetLoyaltyTacosCoins());
    // The same number stands on both sides, as coins carry over one for one.
    case 1: return counted("chili_coins", save.GetLoyaltyCoins()) + " = " + amount(CHILICOIN, save.GetLoyaltyCoins());
    case 2:
        return WithCount(std::to_string(save.GetLoyaltySlots()), counted("slots_purchased", save.GetLoyaltySlots()),
                         LanguageData::Instance()->GetImplemetedLanguage())
            + " = " + amount(CHILICOIN, save.GetLoyaltySlotsCoins());
    case 3: return label("purchased_restaurants") + " = " + amount(RESTAURANT, save.GetLoyaltyRestaurants());
    // The first recipe is not counted: 5 gives 4, while 1 and 0 both give 0.
    case 4: return label("purchased_recipes") + " = " + amount(RECIPE, std::max(save.GetLoyaltyCarnes(), 1) - 1);
    default: return label("new_restaurant");
    }
}

} // namespace

void TutorialPopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_TutoSmallCanvas, m_GraphRay, visible);
}

void TutorialPopup::ForceQuit()
{
    SetCanvasVisible(false);
}

void TutorialPopup::SetTexts(const std::string& description, const std::string& button)
{
    m_BtnRekt->SetPosition({0, m_ButtonPositions.x});
    m_ButtonText->SetText(button);
    SetCoreTxts(description, TxtType::Mid);
    m_InfoText->SetText("");
    SetupHolderNIcon(false, 0);
}

void TutorialPopup::SetLoyaltyTexts(const std::string& description, const std::string& button, int layout)
{
    m_BtnRekt->SetPosition({0, m_ButtonPositions.y});
    m_ButtonText->SetText(button);
    // Layouts from 10 up change only the button and keep the page's other contents. Layout 9 still
    // gets through and shows the big text.
    if (layout > LastLoyaltyItem + 1)
        return;
    const bool listsAnItem = layout >= FirstLoyaltyItem && layout <= LastLoyaltyItem;
    SetCoreTxts(description, listsAnItem ? TxtType::Top : TxtType::Big);
    m_InfoText->SetText(listsAnItem ? LoyaltyLine(layout - FirstLoyaltyItem) : "");
    SetupHolderNIcon(listsAnItem, layout - FirstLoyaltyItem);
}

void TutorialPopup::SetCoreTxts(const std::string& text, TxtType type)
{
    // MAX leaves all three labels as they are; any other type fills one and empties the other two.
    if (type == TxtType::MAX)
        return;
    m_MidText->SetText(type == TxtType::Mid ? text : "");
    m_TopText->SetText(type == TxtType::Top ? text : "");
    m_BigText->SetText(type == TxtType::Big ? text : "");
}

void TutorialPopup::SetupHolderNIcon(bool enabled, int iconIdx)
{
    m_InfoHolder->SetEnabled(enabled);
    m_InfoIcon->SetEnabled(enabled);
    // The index is read only when the icon is shown, so pages without an item may pass one outside
    // the list.
    if (enabled) {
        m_InfoIcon->sprite = SpriteResources::Instance->m_LoyaltyIcons[iconIdx];
        m_InfoIcon->SetNaturalSize();
    }
}

} // namespace zanto
