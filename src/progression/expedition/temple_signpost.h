#pragma once

#include "engine/component.h"

namespace zanto {

// The city's way to the expedition: a button that appears along with the ritual, and the panel that it opens.
class TempleSignpost : public Component, public Single<TempleSignpost> {
public:
    void Open();
    void Close();
    // The city reads the raw finger, and must leave it alone while it is busy here.
    bool HoldsTheFinger() const;

    Node* m_Button = nullptr;
    Node* m_Alert = nullptr; // the expedition can be started or finished
    Node* m_Panel = nullptr;
    Animator* m_PanelAnim = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    long long m_ClosedInFrame = -1;
};

} // namespace zanto
