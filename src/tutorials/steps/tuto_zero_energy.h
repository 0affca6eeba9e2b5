#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Explains happiness the first time a restaurant runs out of it, and makes up for it with a free Carnaval.
class TUTOZeroEnergy : public TUTOBase {
public:
    enum Part { Locked, Watching, Explain, Grant, Done };

    TUTOZeroEnergy();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool HappinessAllowed() const;
    bool ItsAPopupPart() const;
};

} // namespace zanto
