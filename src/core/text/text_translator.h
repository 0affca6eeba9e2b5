#pragma once

#include "engine/component.h"

#include <string>

namespace zanto {

// Gives a label one fixed text of the dictionary, in the player's language.
class TextTranslator : public Component {
public:
    // Gives the label its text at once; its first frame gives it again in the player's language.
    void Bind(Label& label, std::string group, std::string subgroup);
    void GetLanguage();

protected:
    void OnFirstFrame() override;

private:
    Label* m_Text = nullptr;
    std::string _group;
    std::string _subgroup;
};

// Labels in the world and on a canvas are the same thing here.
using TextTranslatorUGUI = TextTranslator;

} // namespace zanto
