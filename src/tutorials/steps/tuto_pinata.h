#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Gives the first piñata and points at it until it is broken.
class TUTOPinata : public TUTOBase {
public:
    TUTOPinata();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ForcePinataToGiveFiesta() const;
    bool CanGivePinatas() const;
    bool ItsAPopupPart() const;

private:
    enum Part { Locked, Gift, Spawn, WaitBreak, Broken, WaitPrize, Done };
};

} // namespace zanto
