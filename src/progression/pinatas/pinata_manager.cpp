/*
 * Takes a piñata from filling to breaking. OnFrame raises the fill until it reaches
 * m_TimeToCreateAPinata; then the stock goes up and the piñata is lowered. Once it is broken,
 * OpenPrize waits for the bottom pop-up layer and hands over to the matching Break method.
 * FakeStart has to run first, since OnFrame does nothing until the saved values are loaded.
 */
#include "progression/pinatas/pinata_manager.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/tweens/rect_anim.h"
#include "economy/counters/screen_counter.h"
#include "economy/roll/combo_manager.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/pinatas/pinata_popup.h"
#include "progression/pinatas/talisman_pinata.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

// The two moves of a piñata's rope.
constexpr int Lower = 0;
constexpr int Raise = 1;

// Multiplies the activity rate: with a rate of 1, a fill of 60 seconds takes 5.
constexpr float DebugSpeedUp = 12;
// Keeps other buttons from opening anything while the halves fall and the prize comes up.
constexpr float BreakGuardTime = 2;

} // namespace

void PinataManager::FakeStart()
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    // A saved stock outside the range is pulled back in before IsPinataReady relies on it.
    m_PinatasInStock = std::clamp<int>(save.GetPinatasInStock(), 0, MAXPINATAINSTOCK);
    m_CurTimeToNextPinata = std::max(save.GetTimeToPinata(), 0.0f);
    if (save.GetMultiPinataPending() > 0)
        StartMultiPinatas(save.GetMultiPinataPending());

    // A piñata in stock is hung again, unless it is already broken and waits for its prize;
    // hanging it then would show a second one for the same stock.
    RefreshPinataBar();
    if (IsPinataReady() && !m_NormalPinataBroken)
        HangFilledPinata();
    // Set last, so that OnFrame can't fill or save from values that aren't loaded yet.
    m_DataReaded = true;
}

void PinataManager::OnFrame(float dt)
{
    if (m_PinataFillBlocked || !m_DataReaded)
        return;
    RefreshPinataBar();
    // While a piñata is in stock the fill stands still, so the next one starts only after this
    // one's prize is drawn.
    if (IsPinataReady())
        return;

    m_CurTimeToNextPinata += dt * FillRate();
    // When the stock refuses, for example during a fiesta, the fill isn't reset. It stays at or
    // above full, and the piñata comes in the first frame that allows it.
    if (m_CurTimeToNextPinata >= m_TimeToCreateAPinata && TryAddAPinata()) {
        HangFilledPinata();
        if (m_MultiPinatasPending > 0)
            CountMultiPinata();
    }
}

float PinataManager::FillRate() const
{
    // Tested first, so an eclipse also holds back the debug speed and pending multi-piñatas.
    if (EventManager::Instance->IsOnEclipse())
        return 0;
    if (DEBUG_SPEED_UP_NORMAL_PINATA)
        return m_PinataMultForActivity * DebugSpeedUp;
    if (m_MultiPinatasPending > 0)
        return m_MultiPinataMult;
    // The two rates replace each other and don't multiply: with a haste of 1.5 and an activity
    // rate of 3, the result is 1.5 or 3, not 4.5.
    return ComboManager::Instance->GetCurCombo() == 1 ? PerkManager::Instance->m_PinataHaste : m_PinataMultForActivity;
}

void PinataManager::RefreshPinataBar()
{
    // The fill can run past full while the stock refuses, so the bar is capped: 90 of 60 shows as
    // 1.
    m_BarPercentage = std::min(m_CurTimeToNextPinata / m_TimeToCreateAPinata, 1.0f);
    m_Popup->UpdateBarValue(m_BarPercentage);
}

bool PinataManager::TryAddAPinata()
{
    if (m_PinatasInStock >= MAXPINATAINSTOCK || FiestaManager::Instance->m_OnFiesta)
        return false;
    SaveDataManager::Instance->SavePinatasInStock(++m_PinatasInStock);
    return true;
}

void PinataManager::HangFilledPinata()
{
    // Cuts off any overshoot, so the saved fill is exactly full.
    m_CurTimeToNextPinata = m_TimeToCreateAPinata;
    SaveTimeToNextPinata();
    RefreshPinataBar();
    DisplayNormalPinata();
}

void PinataManager::StartMultiPinatas(int amount)
{
    m_MultiPinatasPending = amount;
    SaveDataManager::Instance->SaveMultiPinataPending(amount);
    m_MultiPinataScreenCounter->Show(true, InlineGraphID::PINATA_1);
    m_MultiPinataScreenCounter->UpdateValue(amount, UnitType::NONE);
}

void PinataManager::CountMultiPinata()
{
    // Saved after each piñata, so that FakeStart can go on with the rest after a restart.
    SaveDataManager::Instance->SaveMultiPinataPending(--m_MultiPinatasPending);
    if (m_MultiPinatasPending > 0)
        m_MultiPinataScreenCounter->UpdateValue(m_MultiPinatasPending, UnitType::NONE);
    else if (GameData::Instance->m_TalismanPinataActivated)
        m_PinataTalismanController->ToCooldown();
    else
        m_MultiPinataScreenCounter->Show(false, InlineGraphID::PINATA_1);
}

void PinataManager::InstaSpawnPinata()
{
    // Hangs nothing by itself: the next OnFrame does that, and a blocked fill or a fiesta still
    // holds it back.
    m_CurTimeToNextPinata = m_TimeToCreateAPinata;
}

void PinataManager::BlockPinataFill(bool block)
{
    m_PinataFillBlocked = block;
    m_PinataIcon->SetEnabled(!block);
    m_Popup->m_BarFiller->GetNode().Parent()->SetActive(!block);
}

void PinataManager::SetPinataPermissions(bool active)
{
    BlockPinataFill(active);
    if (active)
        m_Popup->SetPinataIconActive(true);
}

void PinataManager::SaveTimeToNextPinata()
{
    SaveDataManager::Instance->SaveTimeToNextPinata(m_CurTimeToNextPinata);
}

void PinataManager::DisplayNormalPinata()
{
    m_NormalPinataAnim->Play(Lower);
    m_NormalPinataButton->SetEnabled(true);
    m_NormalPinataPhysics->Initialize(false);
}

void PinataManager::TryDisplayNormalPinata()
{
    if (IsPinataReady())
        DisplayNormalPinata();
}

void PinataManager::DisplayChozaPinata()
{
    m_SpecialPinataAnim->Play(Lower);
    m_SpecialPinataButton->SetEnabled(true);
    m_SpecialPinataPhysics->Initialize(true);
}

void PinataManager::DisplayGoldenPinata(bool forced)
{
    const float delay =
        PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px540, PopUpColor::Color0, PopUpLayer::Bot, forced);
    // What keeps the layer busy may be another piñata's prize, which has to stay what it is.
    if (delay == PopUpManager::Refused)
        return;
    // Set before the wait, so the piñata already counts as in progress while the pop-up opens.
    m_ProcessingPinata = true;
    m_CurPinataType = PinataType::Golden;
    After(delay, [this] { BreakAGoldenPinata(); });
}

void PinataManager::PinataClick(bool specialPinata)
{
    PinataPhysics& pinata = specialPinata ? *m_SpecialPinataPhysics : *m_NormalPinataPhysics;
    GameData& game = *GameData::Instance;
    if (game.ValidatingPinataClick || !pinata.IsHanging() || EventManager::Instance->ItsNearActivation())
        return;
    if (!pinata.ClickPinata())
        return;

    // The old value is kept in the expression because a special piñata's break must not clear the
    // mark of a normal one.
    m_NormalPinataBroken = m_NormalPinataBroken || !specialPinata;
    game.ValidatingPinataClick = true;
    After(BreakGuardTime, [&game] { game.ValidatingPinataClick = false; });
}

void PinataManager::PinataWasBroken(bool isSpecial)
{
    Start(OpenPrize(isSpecial));
}

Routine PinataManager::OpenPrize(bool isSpecial)
{
    (isSpecial ? m_SpecialPinataAnim : m_NormalPinataAnim)->Play(Raise);
    (isSpecial ? m_SpecialPinataButton : m_NormalPinataButton)->SetEnabled(false);

    PopUpManager& popups = *PopUpManager::Instance;
    if (popups.m_IsDisplaying[Index(PopUpLayer::Bot)])
        Log::Info("Pinata could not be displayed");
    // The layer may hold another prize, which is paid according to m_CurPinataType. That field is
    // therefore written only after this wait.
    while (popups.m_IsDisplaying[Index(PopUpLayer::Bot)])
        co_await NextFrame();
    const float delay = popups.DisplayPopupOfSize(PopUpSize::px630, PopUpColor::Color0, PopUpLayer::Bot, false);

    m_ProcessingPinata = true;
    m_CurPinataType = isSpecial ? PinataType::Choza : PinataType::Normal;
    // Reset in memory only; BreakAPinata saves it along with the stock. Until then the stock is
    // above zero and keeps OnFrame from filling.
    if (!isSpecial)
        m_CurTimeToNextPinata = 0;

    co_await Seconds(delay);
    if (isSpecial)
        BreakAChozaPinata();
    else
        BreakAPinata();
}

} // namespace zanto
