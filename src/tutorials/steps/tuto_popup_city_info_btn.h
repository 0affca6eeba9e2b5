#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Lets a tap on the first restaurants explain their earnings, until the player has woken one.
class TUTOPopupCityInfoBtn : public TUTOBase {
public:
    TUTOPopupCityInfoBtn();

    void IncidentCheck(Incident incident, int aux) override;

    bool GetTutoPopupCityInfoPermissions() const;

private:
    enum Part { Locked, Explaining, Done };
};

} // namespace zanto
