#pragma once

#include "engine/component.h"

#include <optional>

namespace zanto {

// Notes the link that opened the game, and sets a one-time reward flag when it is a listed one.
class DeepLinkManager : public Component, public Single<DeepLinkManager> {
public:
    // What is known of the links so far. It outlives the scene.
    struct LinkState {
        std::string deeplinkURL; // the last one, or "[none]"; empty until the launch link has been looked at
        std::optional<std::string> m_Parameter;
        bool m_CameFromLink = false;
        bool m_CheckStatus = false; // the reward has been given
    };
    static LinkState& State();

    static void onDeepLinkActivated(const std::string& url);
    void CheckStatus();
    void GetReward();

    std::vector<std::string> m_Productos; // the parameters that earn the reward
    bool m_IsTesting = false;

protected:
    void OnCreate() override;
};

} // namespace zanto
