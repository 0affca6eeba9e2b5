#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Flashes an alert on the menu button until the menu has been opened.
class TUTOMenu : public TUTOBase {
public:
    TUTOMenu();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

private:
    enum Part { Locked, Begin, WaitOpen, Opened, Done };
};

} // namespace zanto
