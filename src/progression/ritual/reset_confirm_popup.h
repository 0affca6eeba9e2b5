#pragma once

#include "progression/ritual/reset_question_popup.h"

namespace zanto {

// The last question before the run is given up.
class ResetConfirmPopup : public ResetQuestionPopup {
public:
    void DisplayResetConfirmPopup(bool forced);
    void ShowResetPopup();
    void ShowHideReset(bool show);
    void ClosingPopupProcedure() override { ShowHideReset(false); }
    void Accept();
};

} // namespace zanto
