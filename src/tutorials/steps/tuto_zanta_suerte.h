#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Starts the random events, at first when the main lesson allows them and then at every start.
class TUTOZantaSuerte : public TUTOBase {
public:
    TUTOZantaSuerte();

    void LoadTutoPart(bool cameFromOffline) override;

private:
    enum Part { Locked, Begin, Running };
};

} // namespace zanto
