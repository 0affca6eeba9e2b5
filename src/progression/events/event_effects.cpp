// The values and effects of the random events.
#include "progression/events/event_manager.h"

#include "core/audio/audio_manager.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/counters/screen_counter.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/roll/taco_manager.h"
#include "economy/sky/background_controller.h"
#include "economy/sky/manager_fx.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/zanta_suerte_popup.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/cloud/game_save_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

using enum EventManager::EventManagerState;
using enum TacoEventType;

// From this level up the tapper event pays tacos by itself on a tick. It is also the highest level
// that picks an icon of its own.
constexpr int AutoTapperLevel = 3;
constexpr int TapperAdvice = 5; // the guide's line that explains tapping

// The index drawn from weights is used directly on values, so the two lists must run in step and
// weights must not be the longer one.
template <class T>
float Draw(const std::vector<T>& values, const std::vector<int>& weights)
{
    return static_cast<float>(values[TacoBase::Choose(weights)]);
}

} // namespace

// The result is one float whose meaning depends on the event type: a multiplier, an amount, a
// count of ticks, a fraction or the id of a restaurant or ingredient. FIESTA and NONE draw nothing
// and leave the earlier value in place, which is why IsValidBonus accepts FIESTA without looking
// at it.
void EventManager::ChooseAndSaveBonus()
{
    switch (m_CurEventType) {
    case ZANTOTACO: return SetBonus(Draw(m_ZantoTacoMultipliers, m_ZantoTacoMultiProbs));
    case CHILI_COINS: return SetBonus(Draw(m_ChiliCoinsAmounts, m_ChiliCoinsProbs));
    case GOURMET: return SetBonus(static_cast<float>(m_gourmetExtraHappiness));
    case RAINING_TACOS: return SetBonus(static_cast<float>(CityBuilder::Instance->GetRandomRestaurantID()));
    case ECLIPSE: return SetBonus(Draw(m_EclipseDuration, m_EclipseProbs));
    case BANDIDO_1: return SetBonus(static_cast<float>(Inventory::Instance->GetRandomIngredientID()));
    case ACCIDENTE: return SetBonus(static_cast<float>(CityBuilder::Instance->GetRandomRestaurantIDForAccidentEvent()));
    case TACO_TAXES: return SetBonus(Draw(m_Taxes, m_TaxesProbs));
    case BANDIDO_2: return SetBonus(Draw(m_Bandido2Percentage, m_Bandido2Probs));
    case TACOTAPPER: return SetBonus(m_TacoTapperTime);
    case MULTIPINATAS: return SetBonus(static_cast<float>(m_PinatasAmount));
    case FIESTA:
    case NONE: return;
    }
}

// Memory and save change together, so a restart finds the same prize, or the ticks still left of a
// running event.
void EventManager::SetBonus(float value)
{
    m_CurBonusValue = value;
    SaveDataManager::Instance->SaveEventCalculatedBonus(value);
}

// The limits are loose, so that an event drawn before a change of tuning still pays.
bool EventManager::IsValidBonus() const
{
    // Both ends count as valid. With no restaurants their limit is -1 and nothing passes, and a
    // NaN fails the comparisons.
    const auto upTo = [this](int most) { return m_CurBonusValue >= 0 && m_CurBonusValue <= static_cast<float>(most); };
    switch (m_CurEventType) {
    case FIESTA: return true;
    case RAINING_TACOS:
    case ACCIDENTE: return upTo(CityBuilder::Instance->m_RestaurantCount - 1);
    case BANDIDO_1: return upTo(Inventory::IngredientCount - 1);
    case TACO_TAXES:
    case BANDIDO_2: return upTo(1);
    case ZANTOTACO:
    case CHILI_COINS:
    case GOURMET:
    case ECLIPSE:
    case TACOTAPPER:
    case MULTIPINATAS: return upTo(TimeManager::m_TicksPerDay);
    default: return false;
    }
}

std::string EventManager::GetBonusContent(TacoEventType type) const
{
    using Icon = InlineGraphID;
    const auto loss = [](const std::string& amount) { return GetStringColorized(" -" + amount, DorvoColor::RED); };
    switch (type) {
    case ZANTOTACO: return GetInlineStr(Icon::TPSTACO) + "x" + ToFixed(m_CurBonusValue);
    case CHILI_COINS: return WithIcon(Icon::CHILICOIN, ToFixed(m_CurBonusValue), DorvoColor::YELLOW);
    case FIESTA:
        return fmt::format("{}x{}", GetInlineStr(Icon::SUNTACO),
                           FiestaManager::Instance->GetFiestaMultiplier(FiestaType::Fiesta3));
    case GOURMET: {
        const float happiness = m_CurBonusValue + static_cast<float>(PerkManager::Instance->m_GourmetBonus);
        return WithIcon(Icon::HAPPY_2, "+ " + ToFixed(happiness), DorvoColor::PINK);
    }
    case ECLIPSE: return GetInlineStr(Icon::SUNTACO) + loss("50%");
    case BANDIDO_1: {
        const int ingredient = static_cast<int>(m_CurBonusValue);
        return LanguageData::GetLanguage("Ingredients", ingredient)
            + loss(std::to_string(Inventory::Instance->GetIngredientAmount(ingredient) / 2));
    }
    // The bonus is a fraction, so 0.15 reads -15%. The g format keeps six significant digits and
    // drops trailing zeros, which hides the float's rounding error.
    case TACO_TAXES:
    case BANDIDO_2:
        return GetInlineStr(type == TACO_TAXES ? Icon::EARNINGS : Icon::TACO)
            + loss(fmt::format("{:g}%", m_CurBonusValue * 100));
    case MULTIPINATAS: return GetInlineStr(Icon::PINATA_1) + ToFixed(m_CurBonusValue);
    default: return {};
    }
}

bool EventManager::NeedsBonusHolder(TacoEventType type)
{
    return type == ZANTOTACO || type == CHILI_COINS || type == FIESTA;
}

// Settles the selected event; altered means that a good one is doubled and a bad one averted.
// Leaving SELECTED shuts out a second call. The effect must come before TransitionTo, because
// LOADINGDATA resets the event type to NONE.
void EventManager::ApplyEvent(bool altered)
{
    // A video's reward may arrive after the event was settled another way.
    if (m_EventManagerCurState != SELECTED)
        return;
    SaveDataManager::Instance->SaveZantaSuertePlusAvailable(true);
    if (ItsAPositiveEvent(m_CurEventType))
        ApplyGoodEvent(altered);
    else if (!altered)
        ApplyBadEvent();
    const bool lasts = m_CurEventType == TACOTAPPER || (m_CurEventType == ECLIPSE && !altered);
    TransitionTo(lasts ? ONEVENT : LOADINGDATA);
}

void EventManager::ApplyGoodEvent(bool doubled)
{
    const float value = m_CurBonusValue * (doubled ? 2.0f : 1.0f);
    switch (m_CurEventType) {
    case ZANTOTACO:
        // The floor of 1 lets a player without production earn something: production 0 with a
        // multiplier of 50 pays 50 tacos.
        GameData::Instance->AddTacos(std::max(TacoManager::Instance->GetSlideBaseProduction(), 1.0) * value, true);
        return ManagerFX::Instance->Celebrate(SpecialFX::ZANTO_TACO);
    case CHILI_COINS: return GameData::Instance->AddPremiumCoins(static_cast<int>(value), false, {});
    case FIESTA: return FiestaManager::Instance->StartFiesta(doubled ? FiestaType::Fiesta3D : FiestaType::Fiesta3);
    case GOURMET: return CityBuilder::Instance->ApplyGourmetFunctionality(static_cast<int>(value));
    case RAINING_TACOS: {
        // The bonus here is an id, so the undoubled m_CurBonusValue is read: doubling would turn
        // restaurant 3 into 6. The doubling goes to ActivateEvent as a flag.
        const int restaurant = static_cast<int>(m_CurBonusValue);
        TacoDropManager::Instance->ActivateEvent(restaurant, doubled);
        UIMapManager::Instance->VisitRestaurant(restaurant);
        return ManagerFX::Instance->PlayFX(SpecialFX::RAINING_TACOS, restaurant);
    }
    // The doubled time has to be stored first, as the counter and the ticks read m_CurBonusValue:
    // 30 becomes 60.
    case TACOTAPPER: SetBonus(value); return StartTacoTapper();
    case MULTIPINATAS:
        PinataManager::Instance->StartMultiPinatas(static_cast<int>(value));
        return ManagerFX::Instance->Celebrate(SpecialFX::PINATA_TIME);
    default: return;
    }
}

void EventManager::ApplyBadEvent()
{
    // Holds an id for BANDIDO_1 and ACCIDENTE. TACO_TAXES and BANDIDO_2 read m_CurBonusValue
    // itself, as a fraction below 1 would be cut to 0 here.
    const int target = static_cast<int>(m_CurBonusValue);
    GameData& game = *GameData::Instance;
    switch (m_CurEventType) {
    case ECLIPSE: ShowEclipse(); break;
    case BANDIDO_1: Inventory::Instance->StealIngredientFromInventory(target); break;
    case ACCIDENTE:
        CityBuilder::Instance->TryDowngradeRestaurant(target);
        CityBuilder::Instance->UpdateAccidenteProbsFor(target);
        UIMapManager::Instance->VisitRestaurant(target);
        break;
    case TACO_TAXES: CityBuilder::Instance->RemovePartialStorage(m_CurBonusValue); break;
    case BANDIDO_2: {
        // Single precision rounds small purses as the percentage promises, but a fortune is beyond its range.
        const bool fortune = game.m_TacosAmount > std::numeric_limits<float>::max();
        // A share of 0.7 is stored as slightly less than 0.7. In double precision 10 tacos would
        // give 6.9999999 and floor to 6; the float product rounds to 7.
        const double loot =
            fortune ? m_CurBonusValue * game.m_TacosAmount : m_CurBonusValue * static_cast<float>(game.m_TacosAmount);
        game.SpendTacos(std::floor(loot), SpendType::BadEvent);
        break;
    }
    default: break;
    }
}

// Repeats the state check of ApplyEvent, because the report, the guide and the closing of the
// popup come before that call. ReportChoice needs the event type, which ApplyEvent may clear. The
// guide shows a good reaction for either kind, since the prize is doubled or the loss averted.
void EventManager::ApplyEventByVideoAdd()
{
    if (m_EventManagerCurState != SELECTED)
        return;
    ReportChoice(ItsAPositiveEvent(m_CurEventType) ? "POSITIVE_AD" : "NEGATIVE_AD");
    DisplayGuide(true);
    m_Popup->ClosePopup();
    ApplyEvent(true);
}

void EventManager::VideoAdsFailed(ErrorType error)
{
    AudioManager::Instance->TemporaryMuteAll(false);
    PopUpManager::Instance->DisplayErrorPopup(error);
}

void EventManager::VideoAdsSuccess()
{
    PopUpManager::Instance->DisplaySuccessPopup(ErrorType::SuccessVideoAdEvent);
}

void EventManager::ReportChoice(std::string_view choice) const
{
    AnalyticsService::Instance()->LogEvent("EVENT_ACTIVATED",
                                           {{AnalyticParam::REWARD_TYPE, std::string(EnumName(m_CurEventType))},
                                            {AnalyticParam::EVENT_TYPE, std::string(choice)}});
}

// Charged to the saved ticks, from which a running event is resumed later.
void EventManager::CountTimeAway()
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    // The saved state decides, not the one in memory. With 120 ticks saved, 50 away leave 70 and
    // 200 leave 0; an event resumed at 0 ends on its next tick.
    if (save.GetEventManagerState() == Index(ONEVENT))
        SetBonus(std::max(save.GetEventBonus() - static_cast<float>(TimeManager::Instance->m_OfflineTicks), 0.0f));
}

// Expects m_CurEventType and m_CurBonusValue to be restored already. False, for a type that does
// not run over time, makes Initialize start a new wait. The tapper returns through ShowTacoTapper
// rather than StartTacoTapper, so its advice and celebration are not repeated.
bool EventManager::ResumeRunningEvent()
{
    if (m_CurEventType != ECLIPSE && m_CurEventType != TACOTAPPER)
        return false;
    m_ProcessingEvent = true;
    TransitionTo(ONEVENT);
    if (m_CurEventType == ECLIPSE)
        ShowEclipse();
    else
        ShowTacoTapper();
    return true;
}

bool EventManager::IsOnEclipse() const
{
    return m_EventManagerCurState == ONEVENT && m_CurEventType == ECLIPSE;
}

std::string EventManager::GetEclipseRemainingTime() const
{
    return ToTimeFormat(IsOnEclipse() ? static_cast<int>(m_CurBonusValue) : 0);
}

void EventManager::ShowEclipse()
{
    TacoPeopleManager::Instance->MakeGuideEclipse();
    BackgroundController::Instance->TrySetEffectBegin(false);
}

// Counts first, then tests, so a bonus of 3 ends on the third tick. A running fiesta ends the
// eclipse early, whatever time is left, and only then are the two achievements reported.
void EventManager::EclipseTick()
{
    SetBonus(m_CurBonusValue - 1);
    const bool fiesta = FiestaManager::Instance->m_OnFiesta;
    if (m_CurBonusValue > 0 && !fiesta) {
        TacoPeopleManager::Instance->UpdateGuideEclipse();
        return;
    }
    if (fiesta) {
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::ACTIVATE_FIESTA_ECLIPSE, 0);
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::CANT_TOUCH_THIS);
    }
    TacoPeopleManager::Instance->KillGuideEclipse();
    BackgroundController::Instance->TrySetEffectEnd(true);
    TransitionTo(LOADINGDATA);
}

bool EventManager::IsOnTacoTapper() const
{
    return m_EventManagerCurState == ONEVENT && m_CurEventType == TACOTAPPER;
}

void EventManager::StartTacoTapper()
{
    const int level = GameData::Instance->m_TacoTapLevel;
    ShowTacoTapper();
    if (level == 0)
        TacoPeopleManager::Instance->MakeTutorial(TapperAdvice, false);
    ManagerFX::Instance->Celebrate(level < AutoTapperLevel ? SpecialFX::TACO_TAPPER : SpecialFX::AUTO_TAPPER);
}

void EventManager::ShowTacoTapper()
{
    // The level is an offset from TAPPER_1, so the icons for levels 0 to 3 must stay consecutive
    // in InlineGraphID. The clamp gives a higher level the icon of level 3.
    const int level = std::clamp(GameData::Instance->m_TacoTapLevel, 0, AutoTapperLevel);
    FreeTacoTapper::Instance->EnableFreeTacoTapper(false);
    GameData::Instance->AlteredInput = true;
    m_TacoTapperScreenCounter->Show(true, static_cast<InlineGraphID>(Index(InlineGraphID::TAPPER_1) + level));
    m_TacoTapperScreenCounter->UpdateValue(static_cast<int>(m_CurBonusValue), UnitType::SECONDS);
}

// Ends when the time is up, or when m_AutoTapActivated takes over at the automatic level. The last
// tick pays nothing: with 2 left, one tick pays and the next ends the event. Unless it was
// replaced, the free tapper that ShowTacoTapper switched off is started again, after the
// transition, when IsOnTacoTapper is already false.
void EventManager::TacoTapperTick()
{
    GameData& game = *GameData::Instance;
    SetBonus(m_CurBonusValue - 1);
    const bool automatic = game.m_TacoTapLevel >= AutoTapperLevel;
    const bool replaced = automatic && game.m_AutoTapActivated;
    if (m_CurBonusValue > 0 && !replaced) {
        if (automatic)
            AutoTapper::Instance->GiveTacos();
        m_TacoTapperScreenCounter->UpdateValue(static_cast<int>(m_CurBonusValue), UnitType::SECONDS);
        return;
    }
    game.AlteredInput = false;
    m_TacoTapperScreenCounter->Show(false, InlineGraphID::CHILICOIN);
    TransitionTo(LOADINGDATA);
    if (!replaced)
        FreeTacoTapper::Instance->Initialize(true);
}

// Only sets the time to 0 and leaves the ending to the next TacoTapperTick, which also clears
// AlteredInput, hides the counter and starts the next wait.
void EventManager::TryStopTacoTapperEvent()
{
    if (m_CurEventType == TACOTAPPER)
        m_CurBonusValue = 0;
}

} // namespace zanto
