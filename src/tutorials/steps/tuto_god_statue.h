#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Explains the statue when the first expedition has found it.
class TUTOGodStatue : public TUTOBase {
public:
    TUTOGodStatue();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ItsAPopupPart() const;

private:
    enum Part { Locked, Explain, Done };
};

} // namespace zanto
