#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// From the sixth restaurant: explains the ritual and takes the player to it.
class TUTOResetRitual : public TUTOBase {
public:
    enum class LocalStage { Disabled, DisplayPopup, OpenOverlay, Finished };

    TUTOResetRitual();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;
    bool GetDeactivateObstructionPermission() const override;
    void MoveToStagePart(LocalStage stage);
    LocalStage GetCurStageTutoPart() const;

private:
    Routine OpenRitual(bool fast);

    bool m_ObstructionNeeded = false;
};

} // namespace zanto
