#pragma once

#include "engine/base/log.h"
#include "engine/node.h"
#include "engine/widgets/scroll_view.h"

namespace zanto {

// A scroll view that can hand something on to the components below another node.
class UIScrollRectMod : public ScrollView {
public:
    using ScrollView::ScrollView;

    template <class Handler>
    void DoForTarget(const std::function<void(Handler&)>& action)
    {
        if (!m_Target)
            return;
        for (Handler* handler : m_Target->GetAll<Handler>()) {
            Log::Info("X:{}", handler->GetNode().Name());
            action(*handler);
        }
    }

    Node* m_Target = nullptr;
};

} // namespace zanto
