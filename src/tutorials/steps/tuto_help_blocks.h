#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

// Keeps the minimap, the store and the score switch closed until the first restaurant stands.
class TUTOHELPBlocks : public TUTOBase {
public:
    enum Part { Locked, Unlock, Done };

    TUTOHELPBlocks();

    void LoadTutoPart(bool cameFromOffline) override;
};

} // namespace zanto
