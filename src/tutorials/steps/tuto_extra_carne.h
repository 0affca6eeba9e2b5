#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Has the guide suggest the next carne once the player can pay for it.
class TUTOExtraCarne : public TUTOBase {
public:
    TUTOExtraCarne();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

private:
    enum Part { Locked, Begin, WaitPrice, WaitBuy, Done };
};

} // namespace zanto
