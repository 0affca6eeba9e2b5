#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// From the third restaurant: opens the quest hut and follows the first quest and the first super piñata.
class TUTOChoza : public TUTOBase {
public:
    TUTOChoza();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ForceSuperPinataToGiveFiesta() const;
    bool HasExplainedQuests() const;
    bool HasStartedQuests() const;

private:
    enum Part { Locked, WaitVisit, Explain, StartQuests, WaitQuest, Praise, WaitPinata, Done };
};

} // namespace zanto
