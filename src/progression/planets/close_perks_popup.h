#pragma once

#include "progression/ritual/reset_question_popup.h"

namespace zanto {

// Asks whether to leave the planets and begin the new run.
class ClosePerksPopup : public ResetQuestionPopup {
public:
    bool DisplayClosePerksPopup(bool forced) { return Ask(PopUpSize::px480, forced); }
};

} // namespace zanto
