#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// Equips every label of the finished scene with a font changer, so that no screen has to think about fonts.
class FillFontChangers : public Component {
public:
    void FetchAllTexts();
    static void TrySetFontSubscriptor(Label& label);

    std::vector<Label*> m_AllTexts;

protected:
    void OnCreate() override { FetchAllTexts(); }
};

} // namespace zanto
