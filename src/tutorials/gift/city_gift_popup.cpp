/*
 * Runs the gift pop-up from a delayed opening to its end. SetCanvasVisibleIn keeps the gift, and
 * after the delay the box animation starts and the canvas appears. The button and description
 * follow once the animation's time is up. Button presses then lead to the map or to ForceQuit,
 * which sets the tutorial manager's m_GiftFinished.
 */
#include "tutorials/gift/city_gift_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "tutorials/gift/city_gift.h"
#include "tutorials/gift/map_to_xibalba.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {

void CityGiftPopup::SetCanvasVisibleIn(float delay, GiftType giftID)
{
    m_GiftType = giftID;
    Start(WaitNShowPopup(delay));
}

Routine CityGiftPopup::WaitNShowPopup(float delay)
{
    co_await Seconds(delay);
    ShowPopup();
}

void CityGiftPopup::ShowPopup()
{
    InitializePopup();
    SetCanvasVisible(true);
}

void CityGiftPopup::InitializePopup()
{
    m_Scene = 0;
    ShowNextButton(false);
    m_Txt_Description->SetText("");
    m_MapToXibalba->HideMap();
    // StartAnim returns its own length, so the button cannot be pressed before the prize is out.
    Start(SwitchToResult(m_CityGift->StartAnim(m_GiftType)));
}

Routine CityGiftPopup::SwitchToResult(float delay)
{
    co_await Seconds(delay);
    ShowNextButton(true);
    SetGiftDescription();
}

void CityGiftPopup::ShowNextButton(bool show)
{
    m_NextBtn->interactable = show;
    m_NextBtn->GetNode().SetActive(show);
    m_Txt_NextBtn->SetText(show ? LanguageData::GetLanguage("Button", "next") : "");
}

void CityGiftPopup::SetGiftDescription()
{
    m_Txt_Description->SetText(LanguageData::GetLanguage("TutorialPopups", EnumName(m_GiftType)));
}

void CityGiftPopup::NextButtonCLick()
{
    // The count goes up on every press. A map gift shows the map on the first and closes on the
    // second; other gifts close on the first.
    const bool mapComesNext = m_Scene++ == 0 && m_GiftType <= GiftType::map3;
    if (mapComesNext) {
        m_Txt_Description->SetText("");
        m_CityGift->DisplayMap(Index(m_GiftType), Index(m_GiftType));
    } else {
        ForceQuit();
    }
}

void CityGiftPopup::ForceQuit()
{
    ClosingPopupProcedure();
    SetCanvasVisible(false);
    TutorialManager::Instance->m_GiftFinished = true;
}

void CityGiftPopup::ClosingPopupProcedure()
{
    m_MapToXibalba->HideMap();
    m_CityGift->ClosingProcedure();
}

void CityGiftPopup::SetCanvasVisible(bool visible)
{
    m_CityGiftCanvas->SetEnabled(visible);
    if (m_Raycaster)
        m_Raycaster->SetEnabled(visible);
}

} // namespace zanto
