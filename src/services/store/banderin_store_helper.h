#pragma once

#include "core/base/singleton_as_component.h"

namespace zanto {

// Hangs the store's pennant out once the player has a business to spend on.
class BanderinStoreHelper : public SingletonAsComponent<BanderinStoreHelper> {
public:
    void DisplayBanderin();

    Node* m_BanderinObject = nullptr;
};

} // namespace zanto
