// The notices at the top of the screen while the disk refuses the save, and for a moment after the game has written
// itself back into a data folder removed under it.
#include "platform/clock.h"
#include "platform/prefs.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"

namespace zanto::scene {
namespace {

constexpr double WrittenBackShownFor = 8;

Node& MakeNotice(Node& parent, const char* name, const Caption& text)
{
    Node& notice =
        MakeSurface(parent, name, Surface::Dark, {{0, -Band::TopBar - 1}, {312, 42}, Anchor::Top, {0.5f, 1}}).GetNode();
    MakeText(notice, "text", text, {{0, 0}, {300, 36}}, 11, Palette::Cream);
    notice.SetActive(false);
    return notice;
}

} // namespace

void BuildSaveNotice(Stage& stage)
{
    const Sheet sheet = stage.NewSheet(stage.NewPass("save-notice", Depth::Notice), "save-notice");
    // The store tries again every second, and says at once when it has succeeded.
    ShowWhen(MakeNotice(sheet.node, "notice", {"Saving", "notice"}),
             [] { return !platform::Prefs().Trouble().empty(); });
    ShowWhen(MakeNotice(sheet.node, "written-back", {"Saving", "written_back"}), [] {
        const auto writtenBack = platform::Prefs().WrittenBack();
        return writtenBack && platform::Prefs().Trouble().empty()
            && platform::Clock().Now() - *writtenBack < WrittenBackShownFor;
    });
}

} // namespace zanto::scene
