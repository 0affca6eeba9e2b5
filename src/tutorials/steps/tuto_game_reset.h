#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Opens the ritual button from six restaurants on, and the perks button after the first ritual.
class TUTOGameReset : public TUTOBase {
public:
    enum class LocalStage { SpaceDisabled, SpaceAllowed };

    TUTOGameReset();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;
    void MoveToStagePart(LocalStage stage);
    LocalStage GetCurStageTutoPart() const;

    bool CanPerformReset() const;
};

} // namespace zanto
