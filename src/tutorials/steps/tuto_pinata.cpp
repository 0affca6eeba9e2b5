/*
 * Hands out a piñata as a gift, spawns it, points a hand at it until it breaks, and waits for the
 * prize popup to finish. The filling of piñatas is blocked up to the gift and released when the
 * piñata spawns. Buying a talisman can cut the lesson short by jumping straight to Broken.
 */
#include "tutorials/steps/tuto_pinata.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "progression/pinatas/pinata_manager.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/tutorial_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int Popup = 3;

} // namespace

TUTOPinata::TUTOPinata() : TUTOBase({&SaveDataManager::SaveTutoPinata, &SaveDataManager::GetTutoPinata})
{
    m_LogsMoves = true;
}

void TUTOPinata::LoadTutoPart(bool)
{
    PinataManager& pinatas = *PinataManager::Instance;
    switch (GetCurTutoPart()) {
    case Locked: return pinatas.BlockPinataFill(true);
    case Gift:
        pinatas.BlockPinataFill(true);
        return Director().DisplayGuidePopup(Popup, this, GiftType::pinata, false, true);
    case Spawn:
        pinatas.BlockPinataFill(false);
        pinatas.InstaSpawnPinata();
        UIDisplayController::Instance->DisplayTaco(false);
        LogGiftEvent("GIFT_PINATA");
        return MoveToPart(WaitBreak);
    case WaitBreak: return Director().m_PinataBtn_ManoTap->Display(true);
    case Broken: Director().m_PinataBtn_ManoTap->Display(false); return MoveToPart(WaitPrize);
    default: return;
    }
}

void TUTOPinata::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::PopupFinished) {
        // One finished popup cannot take both moves: Gift leads to Spawn, and WaitPrize is entered
        // only by way of Broken.
        Advance(Gift, Spawn);
        Advance(WaitPrize, Done);
    } else if (incident == Incident::PinataBroken) {
        Advance(WaitBreak, Broken);
    } else if (incident == Incident::TalismanBought && GetCurTutoPart() <= Broken) {
        // The jump may start at Locked or Gift and skip Spawn, which normally lifts the block, so
        // it is lifted here.
        PinataManager::Instance->BlockPinataFill(false);
        MoveToPart(Broken);
    }
}

bool TUTOPinata::ForcePinataToGiveFiesta() const
{
    return GetCurTutoPart() < Broken;
}

bool TUTOPinata::CanGivePinatas() const
{
    // Only Done (6) passes, so this stays false throughout the lesson, even while the prize is
    // pending at WaitPrize (5).
    return GetCurTutoPart() > WaitPrize;
}

bool TUTOPinata::ItsAPopupPart() const
{
    return GetCurTutoPart() == Gift;
}

} // namespace zanto
