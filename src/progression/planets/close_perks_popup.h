#pragma once

#include "progression/ritual/reset_question_popup.h"

namespace zanto {

// Asks whether to leave the planets and begin the new run.
class ClosePerksPopup : public ResetQuestionPopup {
public:
    // False when the layer refuses.
    bool DisplayClosePerksPopup(bool forced);
    void ShowClosePerksPopup();
    void ShowHideClosePerks(bool show);
    void ClosingPopupProcedure() override { ShowHideClosePerks(false); }
};

} // namespace zanto
