// The notice at the top of the screen while the disk refuses the save.
#include "platform/prefs.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"

namespace zanto::scene {

void BuildSaveNotice(Stage& stage)
{
    const Sheet sheet = stage.NewSheet(stage.NewPass("save-notice", Depth::Notice), "save-notice");
    Node& notice =
        MakeSurface(sheet.node, "notice", Surface::Dark, {{0, -Band::TopBar - 1}, {312, 42}, Anchor::Top, {0.5f, 1}})
            .GetNode();
    MakeText(notice, "text", {"Saving", "notice"}, {{0, 0}, {300, 36}}, 11, Palette::Cream);
    notice.SetActive(false);
    // The store tries again every second, and says at once when it has succeeded.
    ShowWhen(notice, [] { return !platform::Prefs().Trouble().empty(); });
}

} // namespace zanto::scene
