/*
 * Fills a table of event names by index on construction, looks names up in it, and packs a
 * rewarded video's details into event parameters.
 */
#include "services/analytics/fb_event_manager.h"

#include "engine/base/log.h"

namespace zanto {

FBEventManager::FBEventManager()
{
    // The bound is the last member, so one added after FB_REWARDED_SHOWN would get no entry.
    for (int call = 0; call <= Index(EventCalls::FB_REWARDED_SHOWN); ++call)
        EventCallsToString.emplace_back(EnumName(static_cast<EventCalls>(call)));
}

void FBEventManager::LogFBRewardedEvent(std::string_view adType, std::string_view type)
{
    LogFBEventDictionary(
        EventCalls::FB_REWARDED_SHOWN,
        {{AnalyticParam::REWARD_TYPE, std::string(type)}, {AnalyticParam::AD_SOURCE, std::string(adType)}});
}

std::string FBEventManager::DecodeEventName(EventCalls event) const
{
    Log::Info("EventCall: {}", EnumName(event));
    return EventCallsToString[Index(event)];
}

} // namespace zanto
