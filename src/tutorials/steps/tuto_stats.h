#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Flashes an alert on the statistics button until the statistics have been seen.
class TUTOStats : public TUTOBase {
public:
    TUTOStats();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool NeedTheMenuAlert() const;

private:
    enum Part { Locked, WaitOpen, Opened, Done };
};

} // namespace zanto
