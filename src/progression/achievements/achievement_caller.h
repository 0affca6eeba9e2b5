#pragma once

#include "progression/achievements/achievement_base.h"

namespace zanto {

// The click target of an achievement's entry in the list.
class AchievementCaller : public Component {
public:
    void CallOnClick() { m_Ach->OnClick(); }

    AchievementBase* m_Ach = nullptr;
};

} // namespace zanto
