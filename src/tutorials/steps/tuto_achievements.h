#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Flashes an alert on the achievements button until they have been seen. Its load also starts adverts and links.
class TUTOAchievements : public TUTOBase {
public:
    TUTOAchievements();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool NeedTheMenuAlert() const;

private:
    enum Part { Locked, WaitOpen, Opened, Done };
};

} // namespace zanto
