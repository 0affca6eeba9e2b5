#pragma once

#include "engine/component.h"

#include <string_view>

namespace zanto {

class ResetAnimManager;

// Passes the signals of the animator on its node to the cinematic's director.
class ResetObjectsToAnimManager : public Component {
public:
    ResetAnimManager* m_Manager = nullptr;

protected:
    void OnCreate() override;

private:
    void Relay(std::string_view signal) const;
};

} // namespace zanto
