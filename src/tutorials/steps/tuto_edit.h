#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Explains the kitchen on its first visit, and keeps how much of it is open. Other lessons move it further.
class TUTOEdit : public TUTOBase {
public:
    enum Part { Locked, WaitOpen, Explain, Basic, WithChef, WithSlots };

    TUTOEdit();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;
};

} // namespace zanto
