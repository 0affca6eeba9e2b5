/*
 * Carries the expedition through its stages: not started, travelling, arrived and, at last, the
 * statue. Paying in StartTimer begins the journey, OnTickPassed counts it down to the arrival, and
 * FinishExpedition leads on to the statue. Both button presses change the stage in the middle of a
 * white fade, through ChooseWhatToShow, while the arrival changes it directly. The stage flags and
 * remaining ticks are kept in one preference string, which FakeStart must read before anything is
 * saved or shown.
 */
#include "progression/expedition/taco_statue_manager.h"

#include "core/base/stored_text.h"
#include "core/save/save_keys.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "core/tweens/image_anim.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "platform/prefs.h"
#include "progression/ritual/cosmic_seeds.h"
#include "tutorials/tutorials.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

// The record is a flag for each stage after the first, then the ticks left.
constexpr int TicksField = 3;
constexpr std::string_view NewRecord = "0, 0, 0, 0";

constexpr int DebugTicks = 360;
constexpr float FadeSpeed = 2;
constexpr float SizesDelay = 0.2f;

} // namespace

void TacoStatueManager::FakeStart()
{
    Start(InitializeOnDelay(SizesDelay));
    ReadRecord();
    // Time away counts towards the journey: 100 ticks left and 500 offline give 0, not -400. The
    // stage is still Travelling then, and the next OnTickPassed turns it into Arrived.
    m_RemainingTicks = std::max(m_RemainingTicks - TimeManager::Instance->m_OfflineTicks, 0);
    UpdateVisuals();
}

// The panel's pictures are measured once the screen has settled.
Routine TacoStatueManager::InitializeOnDelay(float delay)
{
    co_await Seconds(delay);
    CalculateSizes();
}

// Each picture is scaled to the width of the panel, whatever size it was drawn at.
void TacoStatueManager::CalculateSizes()
{
    const auto fit = [width = m_ParentCanvas->Size().x](Node& picture) {
        // A picture 720 wide in a panel of 1080 gets 1.5. Its width must not be zero.
        const float scale = width / picture.Size().x;
        picture.SetScale(scale);
        return scale;
    };
    // Only the map's factor is kept, because UpdatePositions moves that picture by heights given
    // at its unscaled size.
    m_ScaleFactor = fit(*m_ExpeditionMapBG);
    fit(*m_ExpeditionStartMap);
    fit(*m_ExpeditionSky);
    UpdateCaravan();
    // FakeStart placed the map before the factor was known, so a visible journey is placed again.
    if (m_Stage == Stage::Travelling || m_Stage == Stage::Arrived)
        UpdatePositions();
}

void TacoStatueManager::ReadRecord()
{
    auto& prefs = platform::Prefs();
    if (!prefs.HasKey(SaveKey::ExpeditionInfo))
        prefs.SetString(SaveKey::ExpeditionInfo, NewRecord);
    const StoredFields record(prefs.GetString(SaveKey::ExpeditionInfo), ',');
    m_Stage = Stage::NotStarted;
    for (int field = 0; field <= TicksField; ++field) {
        m_SavedString[field] = record.Text(field).empty() ? "0" : record.Text(field);
        // The last flag set wins: "1,0,0,250" yields stage 1 and "1,1,0,0" yields stage 2.
        // Anything but an exact "1" counts as not reached.
        if (field < TicksField && m_SavedString[field] == "1")
            m_Stage = static_cast<Stage>(field + 1);
    }
    // The clamp keeps the remaining time within the journey's length, which UpdatePositions needs
    // for its indices. Outside the journey the stored ticks are ignored.
    m_RemainingTicks = m_Stage == Stage::Travelling ? std::clamp(record.Int(TicksField), 0, m_MaxStatueTime) : 0;
}

void TacoStatueManager::SaveRecord(Stage reached)
{
    // Only one flag is set; those of earlier stages are still in m_SavedString from the reading.
    // The first stage has no flag, and passing it would index -1.
    m_SavedString[Index(reached) - 1] = "1";
    m_SavedString[TicksField] = std::to_string(m_RemainingTicks);
    platform::Prefs().SetString(SaveKey::ExpeditionInfo, GetSavedString());
}

std::string TacoStatueManager::GetSavedString() const
{
    return fmt::format("{},{},{},{}", m_SavedString[0], m_SavedString[1], m_SavedString[2], m_SavedString[3]);
}

void TacoStatueManager::TrySaveTicks()
{
    // The test also keeps NotStarted away from SaveRecord, which has no field for it.
    if (m_Stage == Stage::Travelling)
        SaveRecord(m_Stage);
}

void TacoStatueManager::DEBUGClearPref()
{
    platform::Prefs().DeleteKey(SaveKey::ExpeditionInfo);
}

double TacoStatueManager::GetExpeditionCost() const
{
    // Worked out anew at each call from the last restaurant's purchase price, so the cost shown
    // and the cost charged follow that price.
    return CityBuilder::Instance->At(RESTSIZE - 1).GetPurchasePrice() * GameData::Instance->m_ExpeditionMult;
}

void TacoStatueManager::StartTimer()
{
    // The stage stays NotStarted until the middle of the fade, so m_Fading is what stops a second
    // press from paying again.
    if (m_Stage != Stage::NotStarted || m_Fading)
        return;
    if (!GameData::Instance->SpendTacos(GetExpeditionCost(), SpendType::Other)) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Tacos);
        return;
    }
    // Saved with the payment; the panel follows behind the fade.
    m_RemainingTicks = m_MaxStatueTime;
    // If the game closes during the fade, the next start reads Travelling with full time, and the
    // payment is not lost.
    SaveRecord(Stage::Travelling);
    m_StartExpeditionBtn->GetNode().SetActive(false);
    InitializeFade();
}

void TacoStatueManager::FinishExpedition()
{
    // The new stage is saved only behind the fade; a restart before that comes back to Arrived
    // with the button showing.
    if (m_Stage != Stage::Arrived || m_Fading)
        return;
    m_EndExpeditionBtn->GetNode().SetActive(false);
    InitializeFade();
    TutorialManager::Instance->m_TUTOGodStatue->IncidentCheck(Incident::FinishedExpedition, -1);
}

void TacoStatueManager::ChooseWhatToShow()
{
    // Runs only from the fade, which starts from NotStarted or Arrived, so two outcomes are
    // enough. Travelling becomes Arrived in OnTickPassed instead.
    m_Stage = m_Stage == Stage::NotStarted ? Stage::Travelling : Stage::Statue;
    SaveRecord(m_Stage);
    UpdateVisuals();
}

void TacoStatueManager::OnTickPassed()
{
    if (m_Stage != Stage::Travelling)
        return;
    // A debug tick takes 360 at once, so 500 goes to 140 and then to 0; the floor absorbs the
    // overshoot.
    m_RemainingTicks = std::max(m_RemainingTicks - (DEBUGTIME ? DebugTicks : 1), 0);
    if (m_RemainingTicks == 0) {
        m_Stage = Stage::Arrived;
        UpdateVisuals();
    }
    // Written on every tick, so a sudden exit costs little progress. On the last tick m_Stage is
    // already Arrived, and that flag is what gets saved.
    SaveRecord(m_Stage);
    UpdatePositions();
    UpdateTimer();
}

void TacoStatueManager::TryUpdateSeeds(const std::string& seeds)
{
    m_SeedCounter->SetText(m_Stage == Stage::Statue ? seeds : "");
}

void TacoStatueManager::UpdateVisuals()
{
    const bool statue = m_Stage == Stage::Statue;
    m_ExpeditionHeader->SetActive(!statue);
    m_ExpeditionStartMap->SetActive(m_Stage == Stage::NotStarted);
    m_StartExpeditionBtn->GetNode().SetActive(m_Stage == Stage::NotStarted);
    m_Journey->SetActive(m_Stage == Stage::Travelling || m_Stage == Stage::Arrived);
    m_ExpeditionTimeHolder->SetActive(m_Stage == Stage::Travelling);
    m_EndExpeditionBtn->GetNode().SetActive(m_Stage == Stage::Arrived);
    for (Node* part : {m_StatueHeader, m_Statue, m_SeedCounterHolder, &m_StartTacoRitualBtn->GetNode()})
        part->SetActive(statue);

    m_StartExpeditionCostTxt->SetText(
        WithIcon(InlineGraphID::TACO, To4DFormat(GetExpeditionCost()), DorvoColor::CREAM));
    TryUpdateSeeds(StatueSeedText());
    UpdatePositions();
    UpdateTimer();
    UpdateCaravan();
}

void TacoStatueManager::UpdatePositions()
{
    Log::Info("REMAINING TICKS: {}", m_RemainingTicks);
    const auto remaining = static_cast<float>(m_RemainingTicks);
    // The map stands still for the first m_IgnoreTicks. With a journey of 1000 and 200 ignored,
    // 900 left gives 900 / 800, capped at 1, so nothing is scrolled; 400 left gives 0.5.
    // m_IgnoreTicks must stay below m_MaxStatueTime.
    const float scrolled = 1 - std::min(1.0f, remaining / static_cast<float>(m_MaxStatueTime - m_IgnoreTicks));
    m_ExpeditionMapBG->SetY(Lerp(m_OriginHeight, m_DestinationHeight, scrolled) * m_ScaleFactor);

    const float travelled = 1 - remaining / static_cast<float>(m_MaxStatueTime);
    const auto reached = static_cast<std::size_t>(static_cast<float>(m_LinePositions.size() - 1) * travelled);
    m_GuideOnMap->SetPosition(m_LinePositions[reached]);
    // On arrival all lines are drawn, even those with an index at or beyond the guide's.
    for (std::size_t i = 0; i < m_MapLines.size(); ++i)
        m_MapLines[i]->SetEnabled(i < reached || m_Stage == Stage::Arrived);
}

void TacoStatueManager::UpdateTimer()
{
    m_ExpeditionTimeCounter->SetText(
        WithIcon(InlineGraphID::COUNTDOWN, ToTimeFormat(m_RemainingTicks), DorvoColor::REDPASTEL));
}

void TacoStatueManager::UpdateCaravan()
{
    const bool walking = m_Stage == Stage::Travelling;
    m_ExpeditionBurroAnim->Play(walking ? 1 : 0);
    m_ExpeditionPathAnim->SetEnabled(walking);
}

void TacoStatueManager::InitializeFade()
{
    // Set before the routine starts, so that both buttons are blocked from this moment on.
    m_Fading = true;
    Start(DoFade());
}

// Each change of stage happens behind a white-out.
Routine TacoStatueManager::DoFade()
{
    m_FadeImg->SetEnabled(true);
    // At a speed of 2, each half of the fade lasts about half a second, whatever the frame rate.
    for (float alpha = 0; alpha < 1; alpha += FadeSpeed * Time::Delta()) {
        m_FadeImg->SetAlpha(alpha);
        co_await NextFrame();
    }
    // The panel changes without a frame being awaited before the next loop sets full white, so the
    // switch itself is not seen.
    ChooseWhatToShow();
    for (float alpha = 1; alpha > 0; alpha -= FadeSpeed * Time::Delta()) {
        m_FadeImg->SetAlpha(alpha);
        co_await NextFrame();
    }
    m_FadeImg->SetEnabled(false);
    // Cleared last, so the next stage's button responds only once the white is gone.
    m_Fading = false;
}

} // namespace zanto
