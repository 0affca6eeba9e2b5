/*
 * Records the link that launched or reached the game and decides whether its parameter earns the
 * reward. OnCreate fills the lasting LinkState, CheckStatus refreshes the reward flag from the
 * save, and GetReward tests and sets it.
 */
#include "services/social/deep_link_manager.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "platform/links.h"

namespace zanto {

DeepLinkManager::LinkState& DeepLinkManager::State()
{
    return Lasting<LinkState>();
}

void DeepLinkManager::OnCreate()
{
    platform::Links().OnActivated(Guard(onDeepLinkActivated));

    LinkState& state = State();
    // The state outlives the scene, so the launch link is looked at only while no URL, not even
    // "[none]", has been recorded.
    if (!state.deeplinkURL.empty())
        return;
    const std::string& launchLink = platform::Links().LaunchLink();
    state.m_CameFromLink = !launchLink.empty();
    if (state.m_CameFromLink)
        onDeepLinkActivated(launchLink);
    else
        state.deeplinkURL = "[none]";
}

void DeepLinkManager::onDeepLinkActivated(const std::string& url)
{
    LinkState& state = State();
    const std::vector<std::string> pieces = Split(url, '?');
    state.deeplinkURL = url;
    // Only the piece after the first '?' counts: "a?gift" gives gift, and a link without one
    // clears the parameter.
    state.m_Parameter = pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
    Log::Info("Deep Link Scene:{}", state.m_Parameter.value_or(""));
}

void DeepLinkManager::CheckStatus()
{
    if (!State().m_Parameter && !m_IsTesting) {
        Log::Info("ES NULLO");
        return;
    }
    State().m_CheckStatus = SaveDataManager::Instance->GetDummy();
    GetReward();
}

void DeepLinkManager::GetReward()
{
    LinkState& state = State();
    const bool isListed = state.m_Parameter && std::ranges::count(m_Productos, *state.m_Parameter) > 0;
    // Outside testing, the parameter must be listed, the game launched by a link and the reward
    // not yet given.
    if (!m_IsTesting && !(isListed && state.m_CameFromLink && !state.m_CheckStatus))
        return;

    SaveDataManager::Instance->SaveDummy(true);
    Log::Info("TIENES RECOMPENSA");
    state.m_CheckStatus = SaveDataManager::Instance->GetDummy();
    Log::Info("Dummy value: {}", state.m_CheckStatus);
}

} // namespace zanto
