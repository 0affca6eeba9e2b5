#include "services/store/alert_new_dawn_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/store/ui_store_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

void AlertNewDawnPopup::SetTexts(int value)
{
    m_AlertNewDawnInstructions->SetText(LanguageData::GetLanguage("CorePopups", "nuevo_dia"));
    m_AlertNewDawnCostLabel->SetText(GetInlineStr(InlineGraphID::CHILICOIN) + To4DFormat(value));
}

void AlertNewDawnPopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_AlertNewDawnCanvas, m_Raycaster, show);
}

// The layer stays open: the golden piñata, or the notice that coins are short, takes it over.
void AlertNewDawnPopup::OkButtonClick()
{
    SetCanvasVisible(false);
    UIStoreManager::Instance->BuyBoostNoStore(Index(BoostPrize::NewDawn));
}

void AlertNewDawnPopup::CancelButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
