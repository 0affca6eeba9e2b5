#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Remembers whether rewarded videos have been explained.
class TUTOPopupVideoAds : public TUTOBase {
public:
    TUTOPopupVideoAds();

    void IncidentCheck(Incident incident, int aux) override;

    bool GetTutoVideoAdPopupPermission() const;

private:
    enum Part { Unexplained, Done };
};

} // namespace zanto
