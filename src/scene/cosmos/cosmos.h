#pragma once

#include "scene/kit/kit.h"
#include "scene/shell/shell.h"
#include "scene/stage.h"

#include <functional>

namespace zanto {
class ImageAnim;
}

namespace zanto::scene {

// The screens of the prestige cycle, which BuildCosmos puts together.
void BuildPerks(Stage& stage);
void BuildRitual(Stage& stage);
void BuildCinematic(Stage& stage);
void BuildSpace(Stage& stage);
void BuildExpedition(Stage& stage);

// The two answers at the foot of a question. Makes the one that goes back, and answers the one that goes ahead.
KitButton MakeAnswers(Node& popup, std::function<void()> back, std::string name, const Caption& caption = {});

// Captions a button in two lines: what is done, and under it to what.
const KitButton& CaptionInTwoLines(const KitButton& button, const Caption& verb, const Caption& object);

// Gives a pop-up's content to a question of the prestige cycle, which lives apart from it so as to switch it off.
template <class Question>
Question& MakeQuestion(Stage& stage, const Popup& popup)
{
    auto& question = stage.Manager<Question>(popup.node.Name() + "-question");
    question.m_Canvas = &popup.canvas;
    question.m_Raycaster = &popup.raycaster;
    question.m_Content = &popup.node;
    return question;
}

// A flame standing on `at`; its animation 1 burns.
ImageAnim& MakeFlame(Node& parent, std::string name, Vec2 at);

// A sprite repeated over the place, shifted by whatever `offset` answers, in tiles.
Mesh& MakeScrollingTiles(Node& parent, std::string name, Sprite tile, const Place& place, std::function<Vec2()> offset);

// Poses a clip from its time in seconds, for motion that is easier said in a formula than in keys.
Clip& Follow(Clip& clip, std::function<void(float)> pose);

// A sine that runs through `perSecond` periods a second.
float Wave(float seconds, float perSecond);

} // namespace zanto::scene
