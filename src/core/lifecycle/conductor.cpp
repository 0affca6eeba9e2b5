/*
 * Starts the game and rebuilds it when the player returns from the background. OnFirstFrame
 * prepares the stored save and runs Initialize, a routine that loads the save, the game state and
 * the world in turn, then either resumes a pending reset or opens the game for play. A return runs
 * the same routine with cameFromPause set, which leaves out what is set up only once.
 * m_LoadingDone and m_ReturnedWhileBuilding keep two builds from overlapping: a return during a
 * build is only noted, and Finish acts on it.
 */
#include "core/lifecycle/conductor.h"

#include "core/audio/audio_manager.h"
#include "core/lifecycle/loading_manager.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_migration.h"
#include "core/save/save_repair.h"
#include "core/state/game_data.h"
#include "core/stats/stats_manager.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper.h"
#include "engine/base/log.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/event_manager.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/talisman_pinata.h"
#include "progression/planets/planet_controller.h"
#include "progression/planets/space_manager.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/fb_event_manager.h"
#include "services/cloud/game_save_manager.h"
#include "services/social/deep_link_manager.h"
#include "services/store/banderin_store_helper.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_layout_ctrl.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/intro/intro_anim_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/layout/ui_ls_adapt_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// How far a prestige reset has got, as it is saved.
enum class PendingReset { None, Cinematic, Planets };

constexpr int SmallDeviceMegabytes = 700;
constexpr float ConsentPollSeconds = 0.3f;
// At 0.3 seconds a poll, the wait for the service ends after about 3 seconds.
constexpr int MostPollsForAnalytics = 10;
// Links and adverts leave a new player alone up to this part of the main tutorial.
constexpr int LastShelteredPart = 3;

PendingReset GetPendingReset()
{
    const int status = SaveDataManager::Instance->GetResetStatus();
    // The number is compared with the known stages before the cast, so a damaged status such as 7
    // counts as no reset and the game opens normally.
    const bool isKnown = status == Index(PendingReset::Cinematic) || status == Index(PendingReset::Planets);
    return isKnown ? static_cast<PendingReset>(status) : PendingReset::None;
}

void PrepareStore()
{
    // A save waiting to be taken over goes first, so that the repair and the format check below
    // run on what it leaves in the store.
    if (platform::Prefs().HasKey(SaveKey::PendingSave)) {
        Log::Info("DECRIPTING SAVED GAME...");
        SaveDataManager::Instance->DecriptSavedGame();
    }
    RepairSave();
    if (IsFirstFormatSave()) {
        Log::Info("OLD VERSION DETECTED: SOLVING SAVE ISSUES...");
        ClearSaveNGiveLoyaltyBonuses();
    }
}

void LoadSave()
{
    FBEventManager::Instance->FBActivateApp();
    // Stays set until Finish clears it; meanwhile OnPause does not end the session.
    GameData::Instance->m_IsLoading = true;
    SaveDataManager::Instance->LoadSavedData();
    LanguageData::Instance()->SetLanguage(SaveDataManager::Instance->GetLanguage());
}

// Every timer that runs while the player is away is saved in the frame that books the absence, so that a game which
// ends during the build counts it neither twice nor not at all.
void SettleTimers()
{
    TalismanPinata::Instance->SaveCooldown();
    AutoTapper::Instance->SaveCooldown();
    TacoStatueManager::Instance->TrySaveTicks();
    PremiumStoreManager::Instance->CountTimeAway();
    FreeTacoTapper::Instance->CountTimeAway();
    EventManager::Instance->CountTimeAway();
}

// Runs at the start and again on each return. A return leaves out the cloud saves, the reset
// animation, the audio and the screen layout, which the first build has set up.
void BuildWorld(bool cameFromPause)
{
    CityBuilder::Instance->CreateCity(cameFromPause);
    BanderinStoreHelper::Instance()->DisplayBanderin();
    CrowdManager::Instance->FakeStart();
    TacoDropManager::Instance->FakeStart();
    if (!cameFromPause)
        GameSaveManager::Instance->Init();
    UIPrestigeManager::Instance->FakeStart();
    GameData::Instance->FakeStart();
    Inventory::Instance->CalculateCurrentIngredientsInInventory();
    UICarneManager::Instance->Initialize();
    UIStoreManager::Instance->SetupBoostItemsData();
    UIStoreManager::Instance->ReadTicksSave();
    // Nothing in BuildWorld waits, so all the timers are settled within a single frame. A co_await
    // among these calls would break that.
    SettleTimers();
    PinataManager::Instance->FakeStart();
    if (cameFromPause)
        return;

    ResetAnimManager::Instance->Initialize(GetPendingReset() == PendingReset::None);
    AudioManager::Instance->FakeStart();
    UILSAdaptManager::Instance->AdaptForLongScreens();
}

// The clock never starts: the reset ends with a scene reload.
void ResumeReset(PendingReset reset)
{
    UIDisplayController::Instance->KillTacoInputsBecauseReset();
    if (reset == PendingReset::Cinematic)
        ResetAnimManager::Instance->LoadReset();
    else
        ResetAnimManager::Instance->LoadSpace();
}

void BeginIntro(bool withMusic)
{
    TutorialManager::Instance->LoadTutorialFeatures(true);
    if (withMusic) {
        AudioManager::Instance->m_InTutorial = true;
        AudioManager::Instance->PlayMusic(MusicID::IntroMainTheme);
    }
}

// A fresh start shows the taco, loads the tutorial features and starts the music. A return only
// reloads the features, and not even those while the tutorial asks for pauses to be ignored.
void ResumePlay(bool cameFromPause)
{
    TutorialManager& tutorials = *TutorialManager::Instance;
    if (!cameFromPause) {
        UIDisplayController::Instance->DisplayTaco(true);
        tutorials.LoadTutorialFeatures(true);
        AudioManager::Instance->PlayMusic(MusicID::IntroMainThemeFlutes);
    } else if (!tutorials.ShouldIgnorePause()) {
        tutorials.LoadTutorialFeatures(false);
    }
}

void WelcomeBack()
{
    const GameData& game = *GameData::Instance;
    // The absence must be longer than the minimum, not equal to it. The welcome screen also gives
    // way to a tutorial popup or a running event, whereas the notice about sleeping restaurants
    // depends on neither.
    const bool wasAwayLong = TimeManager::Instance->GetOfflineTicks() > game.m_MinTicksForWelcomeScreen;
    const bool isBusy = TutorialManager::Instance->ItsAPopupPart() || EventManager::Instance->m_ProcessingEvent;
    if (wasAwayLong && !isBusy && PopUpManager::Instance->TryDisplayWelcomeScreen())
        UIDisplayController::Instance->DisplayTaco(true);
    if (game.GetSleepingRestaurants() > game.m_NewDawnMinRestForAviso)
        AvisosController::Instance->TrySubscribeAviso(AvisoID::OfferNewDawn, 0);
}

void OpenForPlay(bool cameFromPause)
{
    QuestManager::Instance->FakeStart();
    PremiumStoreManager::Instance->InitializeManager();

    // The saved part picks one of three ways in: 0 begins the first intro, a reset intro part
    // replays the intro after a reset, and anything else resumes play. Only the last one may show
    // the welcome screen.
    const int tutorialPart = SaveDataManager::Instance->GetTutoMainMecs();
    if (tutorialPart == 0) {
        // A return during the first intro does not start its music over.
        BeginIntro(!cameFromPause);
    } else if (TutorialManager::Instance->ItsAResetIntroPart(tutorialPart)) {
        // Handed over before BeginIntro loads the tutorial features.
        IntroAnimManager::Instance->m_ResetCount = GameData::Instance->m_GameResets;
        BeginIntro(true);
    } else {
        ResumePlay(cameFromPause);
        WelcomeBack();
    }

    // The jars of a random event take the overlay over for their curtain.
    if (cameFromPause || !EventManager::Instance->IsJarronesBeingDisplayed())
        LoadingManager::Instance->Hide();
}

} // namespace

void Conductor::OnFirstFrame()
{
    // Devices with 700 MB or less run at 30 frames a second.
    Time::SetTargetFrameRate(platform::Device().MemoryMegabytes() <= SmallDeviceMegabytes ? 30 : 60);
    // Must be finished before Initialize, which loads the save that this prepares.
    PrepareStore();
    Start(Initialize(false));
    SessionStart();
}

// The waits between the stages spread the work over several frames. Pauses and returns can arrive
// during them, so the flags described above matter at each one. Both ways out go through Finish;
// leaving without it would keep the game marked as loading.
Routine Conductor::Initialize(bool cameFromPause)
{
    LoadSave();
    co_await EndOfFrame();
    LoadGameState(cameFromPause);
    co_await EndOfFrame();
    BuildWorld(cameFromPause);

    // A pending reset ends the routine here, before the consent question, the clock and
    // OpenForPlay. On a return the reset is not started a second time, but the overlay still has
    // to go.
    if (const PendingReset reset = GetPendingReset(); reset != PendingReset::None) {
        if (!cameFromPause)
            ResumeReset(reset);
        LoadingManager::Instance->Hide();
        Finish();
        co_return;
    }

    // Consent is asked for and the clock started once per launch; a rebuild finds both done.
    if (!cameFromPause) {
        co_await WaitForConsent();
        TimeManager::Instance->StartTimeManager();
    }
    co_await Seconds(1);
    OpenForPlay(cameFromPause);
    Finish();
}

void Conductor::LoadGameState(bool cameFromPause)
{
    GameData& game = *GameData::Instance;
    TimeManager& clock = *TimeManager::Instance;
    if (!cameFromPause) {
        AchievementManager::Instance->FakeStart();
        PlanetController::Instance->FakeStart();
    }

    clock.LoadCheckoutTime();
    // Cleared only after the checkout time is loaded: a return before this point is covered by the
    // present build, and a later one needs another. It also keeps Finish from rebuilding over and
    // over for a single return.
    m_ReturnedWhileBuilding = false;
    m_CheetosFound = clock.IsUserUsingCheetos();
    game.m_PremiumCoinThisDay = SaveDataManager::Instance->GetChilicoinThisDay();
    // When the clock check finds cheetos, a new day does not count and the daily flags stay as
    // they are. GetSaveData is told of the finding as well.
    if (m_CheetosFound)
        Log::Info("CHEETOS DETECTED!!");
    else if (clock.ItsANewDay())
        game.ResetNewDayFlags();

    game.GetSaveData(m_CheetosFound);
    TalismanPinata::Instance->FakeStart();
    UIStoreLayoutCtrl::Instance()->InitializeStoreLayout();
    AutoTapper::Instance->FakeStart(0);
    StatsManager::Instance->Initialize();
    if (!cameFromPause)
        TacoStatueManager::Instance->FakeStart();
}

// The game does not wait long for the analytics service, but the player may take any time over the question.
Routine Conductor::WaitForConsent()
{
    Log::Info("[Conductor] Start Analytics Block");
    // If the tenth wait brings no answer, the routine returns without asking the player, and
    // Initialize goes on.
    for (int polls = 0; !AnalyticsService::Instance()->Initialized(); ++polls) {
        if (polls == MostPollsForAnalytics) {
            Log::Warn("The analytics service does not answer; going on without it");
            Log::Info("[Conductor] End Analytics Block");
            co_return;
        }
        co_await Seconds(ConsentPollSeconds);
    }

    GetAnalyticsUserConsent();
    // This loop has no limit. It ends only when the callback in GetAnalyticsUserConsent sets the
    // flag, so that callback must come for the game to open.
    do {
        co_await Seconds(ConsentPollSeconds);
    } while (!m_AnalyticsInitComplete);
    Log::Info("[Conductor] End Analytics Block");
}

void Conductor::GetAnalyticsUserConsent()
{
    AnalyticsService::Instance()->GetUserConsent(Guard([this](bool granted) {
        Log::Info("[Conductor] Analytics consent: {}", granted);
        // Set for a refusal too: the game waits for an answer, not for a yes.
        m_AnalyticsInitComplete = true;
    }));
}

void Conductor::Finish()
{
    BanderinStoreHelper::Instance()->DisplayBanderin();
    SpaceManager::Instance()->UpdateProgress();
    // From here on OnPause may end the session again, and WaitForAwake may start a rebuild itself.
    GameData::Instance->m_IsLoading = false;
    m_LoadingDone = true;

    // Part 3 is still sheltered; links and adverts begin with part 4. Since Finish runs after each
    // rebuild, this check is repeated on every return.
    if (SaveDataManager::Instance->GetTutoMainMecs() > LastShelteredPart) {
        DeepLinkManager::Instance->CheckStatus();
        Log::Info("Ya pasaste el inicio");
        AdManager::Instance->AdManagerInit();
    }

    // A game that was minimised while it loaded has been away too; the first tick would wipe that time out.
    if (m_ReturnedWhileBuilding && !TutorialManager::Instance->m_OnIntroSequence) {
        // The session is closed before the rebuild, because Initialize loads the saved data anew.
        SessionEnd();
        Rebuild();
    }
}

void Conductor::Rebuild()
{
    LoadingManager::Instance->Show();
    // Cleared before the routine starts, so that another return during this build is noted and
    // does not start a second one beside it.
    m_LoadingDone = false;
    Start(Initialize(true));
}

void Conductor::OnPause(bool paused)
{
    // Returning is handled by a routine, since the save manager may not exist yet. Going away ends
    // the session unless the intro runs or a build is under way, when the game's state is only
    // partly loaded.
    if (!paused)
        Start(WaitForAwake());
    else if (!TutorialManager::Instance->m_OnIntroSequence && !GameData::Instance->m_IsLoading)
        SessionEnd();
}

// The return from the background, as soon as there is a save to read.
Routine Conductor::WaitForAwake()
{
    while (!SaveDataManager::Instance)
        co_await NextFrame();

    SessionStart();
    // A build in progress is left to finish, and Finish then starts the rebuild. During the intro
    // a return starts none.
    if (!m_LoadingDone)
        m_ReturnedWhileBuilding = true;
    else if (!TutorialManager::Instance->m_OnIntroSequence)
        Rebuild();
}

void Conductor::OnQuit()
{
    // Only writes out the preferences already set; the session is not ended here.
    platform::Prefs().Flush();
}

void Conductor::SessionStart()
{
    TimeManager::Instance->LoadPlayedTime();
}

void Conductor::SessionEnd()
{
    GameData::Instance->ExitProtocol(false);
}

} // namespace zanto
