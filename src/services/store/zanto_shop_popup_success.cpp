/*
 * Fills the pop-up for one premium purchase, waits, and then switches its canvas. The item type
 * does three jobs: it picks the text, picks the icon and, by its place in the enum, decides the
 * layout. Permanent items get the big text alone, packs get the small text with a reward amount.
 * OKButtonClick hides the canvas and then releases the middle layer.
 */
#include "services/store/zanto_shop_popup_success.h"

#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/store/ui_store_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

// In the group "CorePopups", by PremiumItemType
constexpr std::array SuccessTexts{
    "basicpack", "basicpack",   "coinpack",        "coinpack",        "coinpack",
    "coinpack",  "tacocloner",  "tapper1",         "tapper2",         "tapper3",
    "tapper4",   "coin_cloner", "pinata_talisman", "suerte_talisman", "cosmic_talisman",
};

} // namespace

Routine ZantoShopPopupSuccess::SetCanvasVisibleIn(float secs, bool visible, PopUpLayer /*layer*/, PremiumItemType type,
                                                  float value)
{
    const bool isPermanent = type >= PremiumItemType::TacoCloner;
    // Has to come before the tacos are added, because it overwrites m_InfoAmount, to which they
    // are appended.
    SetDescription(SuccessTexts[Index(type)], isPermanent, value);
    // A pack gives tacos besides its coins, as its offer says.
    if (type <= PremiumItemType::BasicPack)
        m_InfoAmount->SetText(
            m_InfoAmount->Text() + " " + GetInlineStr(InlineGraphID::TACO)
            + To4DFormat(GameData::Instance->TacosReceived(UIStoreManager::Instance->GetBasicPackTacoAmount())));
    m_ItemICon->sprite = SpriteResources::Instance->m_PremiumItems[type];
    // Texts and icon are already set here, so the wait delays nothing but the change of
    // visibility.
    co_await Seconds(secs);
    SetCanvasVisible(visible);
}

void ZantoShopPopupSuccess::SetDescription(std::string_view subgroup, bool useBigText, float value)
{
    const std::string text = LanguageData::GetLanguage("CorePopups", subgroup);
    // Both labels are written every time, one of them with nothing, so no text from an earlier
    // purchase stays behind.
    m_BigDescription->SetText(useBigText ? text : "");
    m_SmallDescription->SetText(useBigText ? "" : text);
    m_InfoHolder->SetEnabled(!useBigText);
    m_InfoHeader->SetText(useBigText ? "" : LanguageData::GetLanguage("Label", "reward:"));
    m_InfoAmount->SetText(useBigText ? "" : GetInlineStr(InlineGraphID::CHILICOIN) + To4DFormat(value));
}

void ZantoShopPopupSuccess::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_ZantoShopCanvas, m_GraphRaycaster, visible);
}

void ZantoShopPopupSuccess::OKButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Mid);
}

} // namespace zanto
