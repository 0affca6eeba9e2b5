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

} // namespace zanto::scene
