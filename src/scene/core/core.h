#pragma once

// The pieces of BuildCore.
namespace zanto::scene {

class Stage;

void BuildTexts(Stage& stage);
void BuildAudio(Stage& stage);
void BuildStats(Stage& stage);
void BuildLoadingOverlay(Stage& stage);
void BuildDebugPanel(Stage& stage);

} // namespace zanto::scene
