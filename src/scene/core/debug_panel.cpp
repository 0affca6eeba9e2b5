// The developers' aids of a debug run.
#include "core/audio/audio_manager.h"
#include "core/debug/cheat_btn_receiver.h"
#include "core/debug/rola_testing.h"
#include "core/lifecycle/conductor.h"
#include "core/save/save_data_manager.h"
#include "scene/core/core.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"

namespace zanto::scene {
namespace {

// Builds a panel of buttons that stays hidden until the shell's cheats button is pressed. MakeAids
// lists the actions, and BuildDebugPanel turns the list into two columns, so the order of the list
// is the order on screen. The conductor, the audio manager with its music sources, and the shell
// are read while building and have to exist by then. The save manager is looked up only on a
// press.
struct Aid {
    const char* name;
    std::function<void()> run;
    bool opensAScreen = false; // which the panel would cover
};

// The bench plays the game's clips through audio sources on its own node, so a fade can be tried
// without the manager's sources.
ROLATESTING& MakeFadeBench(Stage& stage)
{
    const auto track = [](MusicID id) { return AudioManager::Instance->m_MusicSources[Index(id)]->clip; };

    auto& bench = stage.Manager<ROLATESTING>("fade-bench");
    bench.m_SourceA = &bench.GetNode().Add<AudioSource>(track(MusicID::MainTheme), true);
    bench.m_SourceB = &bench.GetNode().Add<AudioSource>(track(MusicID::MainThemeFlutes), true);
    // The ids below None are the tracks. Pushing them in order makes the position in m_Sources
    // equal to the id.
    for (int id = 0; id < Index(MusicID::None); ++id)
        bench.m_Sources.push_back(&bench.GetNode().Add<AudioSource>(track(static_cast<MusicID>(id)), true));
    return bench;
}

// The manager's sources and the bench's play independently of each other, so both sets have to be
// stopped.
void SilenceAllMusic(ROLATESTING& bench)
{
    AudioManager::Instance->CancelDelay();
    AudioManager::Instance->StopAllMusic();
    bench.m_SourceA->Stop();
    bench.m_SourceB->Stop();
    bench.PlayMusicID(Index(MusicID::None));
}

// The callbacks hold references to the conductor, the cheats and the bench, which must outlive the
// buttons.
std::vector<Aid> MakeAids(Stage& stage)
{
    Conductor& conductor = *Conductor::Instance;
    auto& cheats = stage.Manager<CheatBtnReceiver>("cheats");
    ROLATESTING& bench = MakeFadeBench(stage);
    return {
        {"more-tacos", [&conductor] { conductor.MoarTacos(); }},
        {"no-tacos", [&conductor] { conductor.NoTacos(); }},
        {"more-coins", [&conductor] { conductor.MoarCoins(); }},
        {"no-coins", [&conductor] { conductor.NoCoins(); }},
        {"more-medals", [&conductor] { conductor.MoarStars(); }},
        {"more-seeds", [&cheats] { cheats.Handle_OnClick_Seeds(); }},
        {"event-now", [&conductor] { conductor.EventNow(); }, true},
        {"copy-save", [] { SaveDataManager::Instance->CopyGameStateToClipboard(); }},
        {"open-space", [&cheats] { cheats.Handle_OnClick_Space(); }, true},
        {"open-ritual", [&cheats] { cheats.Handle_OnClick_Ritual(); }, true},
        {"bench-start",
         [&bench] {
             SilenceAllMusic(bench);
             bench.FakeStart();
         }},
        {"bench-switch", [&bench] { bench.SwitchVolumes(); }},
        {"bench-next",
         [&bench, next = 0]() mutable {
             // The counter lives in the callback itself and survives a bench-stop. With three
             // tracks it would give 0, 1, 2, 0.
             SilenceAllMusic(bench);
             bench.PlayMusicID(next++ % Index(MusicID::None));
         }},
        {"bench-stop", [&bench] { SilenceAllMusic(bench); }},
        {"delete-prefs", [&conductor] { conductor.DeletePrefs(); }},
        {"hard-reset", [&conductor] { conductor.HardReset(); }},
    };
}

} // namespace

void BuildDebugPanel(Stage& stage)
{
    constexpr float rowHeight = 38;

    const Sheet sheet = stage.NewSheet(stage.NewPass("debug", Depth::Loading - 1), "debug");
    const std::vector<Aid> aids = MakeAids(stage);
    // Rounds up, so an odd last aid gets a row: 16 aids make 8 rows and a height of 38 * 8 + 16 =
    // 320, 17 make 9 rows.
    const std::size_t rows = (aids.size() + 1) / 2;
    const float height = rowHeight * static_cast<float>(rows) + 16;

    Image& card = MakeSurface(sheet.node, "panel", Surface::Card, {{0, 0}, {268, height}});
    // Keeps touches between the buttons from reaching what lies under the panel.
    card.takesTouches = true;
    Node& panel = card.GetNode();
    const auto close = [&panel] { panel.SetActive(false); };
    close();
    for (int i = 0; InRange(aids, i); ++i) {
        const int row = i / 2;
        // Aid 5 lands in row 2 on the right, at (64, -102).
        const Vec2 at{i % 2 == 0 ? -64.0f : 64.0f, -26 - rowHeight * static_cast<float>(row)};
        KitButton button = MakeButton(panel, aids[i].name,
                                      {.at = at,
                                       .size = {122, 34},
                                       .anchor = Anchor::Top,
                                       .look = Look::Violet,
                                       .label = Caption::Literal(aids[i].name),
                                       .textSize = 14});
        button.OnClick(aids[i].run);
        if (aids[i].opensAScreen)
            button.OnClick(close);
    }

    stage.Get<Shell>().cheats->OnClick([&panel] { panel.SetActive(true); });
    MakeCloseButton(panel, {-4, -4}).OnClick(close);
}

} // namespace zanto::scene
