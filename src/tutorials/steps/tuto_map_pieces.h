#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// The three pieces of the map to Xibalbá. Nothing starts it: only a restored save can stand at one of its gifts.
class TUTOMapPieces : public TUTOBase {
public:
    TUTOMapPieces();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ItsAPopupPart() const;
};

} // namespace zanto
