#pragma once

#include "core/base/singleton_as_component.h"

#include <array>

namespace zanto {

// Keeps what can still be taken at the top of the premium store by moving owned items to the end of their group.
class UIStoreLayoutCtrl : public SingletonAsComponent<UIStoreLayoutCtrl> {
public:
    void InitializeStoreLayout();

    std::array<Node*, 4> m_TacoTappersRectT{}; // the three taco taps, then the auto tap
    Node* m_TacoClonerRectT = nullptr;
    std::array<Node*, 4> m_TalismanGroupRectT{}; // piñata, luck, seed, chili-coin cloner
    Node* m_TalismanGroupExtRectT = nullptr;

private:
    void OrderTappers();
    void OrderTacoCloner();
    void OrderTalismans();
};

} // namespace zanto
