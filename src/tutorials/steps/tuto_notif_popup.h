#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Asks for permission to notify when the player first wakes a restaurant.
class TUTONotifPopup : public TUTOBase {
public:
    TUTONotifPopup();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

private:
    enum Part { Locked, WaitWake, Ask, Done };

    bool m_Asking = false;
};

} // namespace zanto
