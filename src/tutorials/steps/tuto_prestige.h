#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// From the twentieth restaurant: opens restaurant prestige and gives the first barrel for free.
class TUTOPrestige : public TUTOBase {
public:
    TUTOPrestige();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ForcePrestigeFree() const;
    bool ItsAPopupPart() const;

private:
    enum Part { Locked, Gift, OpenStore, WaitBuy, Bought, Done };
};

} // namespace zanto
