#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// From the third restaurant: gives the chefs, and with them happiness and the lucky chance.
class TUTOChefs : public TUTOBase {
public:
    TUTOChefs();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ItsAPopupPart() const;

private:
    enum Part { Locked, Gift, Grant, Done };

    void GrantChefs();
};

} // namespace zanto
