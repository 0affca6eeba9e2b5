#pragma once

#include "progression/ritual/reset_question_popup.h"

namespace zanto {

// The ritual in brief: the tacos that it takes and the seeds that it gives.
class ResetRitualPopup : public ResetQuestionPopup {
public:
    void DisplayResetRitualPopup(bool forced);
    void ShowResetPopup();
    void ShowHideReset(bool show);
    void ClosingPopupProcedure() override { ShowHideReset(false); }

    Label* m_TacoAmount = nullptr;
    Label* m_SeedAmount = nullptr;
};

} // namespace zanto
