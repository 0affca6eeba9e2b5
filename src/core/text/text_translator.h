#pragma once

#include "engine/component.h"

#include <string>

namespace zanto {

// Gives a label one fixed text of the dictionary, in the player's language.
class TextTranslator : public Component {
public:
    // Fills the label at once and, if the start-up has not applied the player's language yet, once more when it does.
    // After that the label is left alone: a change of language reloads the scene.
    void Bind(Label& label, std::string group, std::string subgroup);
    void GetLanguage();

private:
    Label* m_Text = nullptr;
    std::string _group;
    std::string _subgroup;
};

// Labels in the world and on a canvas are the same thing here.
using TextTranslatorUGUI = TextTranslator;

} // namespace zanto
