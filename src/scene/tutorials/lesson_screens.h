#pragma once

namespace zanto {
class TutorialManager;
}

// The pieces of BuildTutorials; each hands what it makes to the director.
namespace zanto::scene {

class Stage;

void BuildIntro(Stage& stage, TutorialManager& director);
void BuildGuideTalks(Stage& stage, TutorialManager& director);
void BuildGiftPopup(Stage& stage);
void BuildPointers(Stage& stage, TutorialManager& director);

} // namespace zanto::scene
