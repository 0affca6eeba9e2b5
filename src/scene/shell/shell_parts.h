#pragma once

#include "scene/shell/shell.h"

namespace zanto {
class GlobeTextStats;
class ImageAnim;
} // namespace zanto

// What the files of the shell share among themselves.
namespace zanto::scene {

// The builders, in the order they run.
void BuildPopupLayers(Stage& stage, Shell& shell);
void BuildOverlayMachine(Stage& stage, Shell& shell);
void BuildBars(Stage& stage, Shell& shell);
void BuildBelts(Shell& shell, Node& parent, Node& bottomBar);
void BuildMoreButtons(Shell& shell, Node& parent);
void BuildBanners(Stage& stage, Shell& shell);
void BuildSaveNotice(Stage& stage);
void BuildGenericPopups(Stage& stage);
void BuildStatsScreen(Stage& stage);
void BuildAchievements(Stage& stage, Node& page);
void BuildAchievementBanner(Stage& stage);
void BuildOptionsScreen(Stage& stage);
void BuildMenuScreen(Stage& stage);
void BuildCreditsScreen(Stage& stage);

// What the buttons of the bars and belts do. Each takes several steps, and takes none when the overlay machine would
// drop or refuse the request.
namespace Open {
bool IsReachable(OverlayID overlay);
void Plain(OverlayID overlay);
void Carnes();
void Store();
void Options();
void Statistics();
void Achievements();
void Ingredients();
void Relics();
void SlotIngredients();
void SlotRelics();
void Perks();
void Ritual();
void Prestige();
void KitchenTab(int tab);
void Hut();
} // namespace Open

// An icon over a small caption, for the belts and the panel of further buttons.
KitButton MakeTile(Node& parent, std::string name, std::string_view icon, const Caption& caption, Vec2 at, Vec2 size);
// What keeps a tile shut. While `locked` holds, the tile wears a lock, and a tap on it has a globe above it say what
// opens it. The rules that block a tile of the belts or the drawer dress it in `ShutLook` instead of the shared purple.
enum class Lock { Perks, Relics, Pantry, Ritual, Hut, Lesson };
inline constexpr Look ShutLook = Look::Grey;
void SayWhenLocked(const KitButton& tile, Lock lock, std::function<bool()> locked);
// A red mark on the button's corner, seen only while it flashes.
FlashingImage& MakeAlertBadge(Node& button);
Shell::IconButton Handle(const KitButton& button);

// The cactus or the taco cam, standing in the bottom left corner with a globe to its right.
struct Mascot {
    Button& button;
    Image& image;
    ImageAnim& animation;
    GlobeTextStats& globe;
};
Mascot MakeMascot(Node& parent, const std::string& name, float scale, SFXGroups sound);

} // namespace zanto::scene
