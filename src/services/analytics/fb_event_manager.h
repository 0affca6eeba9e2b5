/*
 * Defines the event vocabulary and a logger whose sending calls have empty bodies.
 * LogFBRewardedEvent builds its parameters and hands them to LogFBEventDictionary, where they are
 * discarded. Names are looked up separately, in a table the constructor fills from the enum, so
 * the enum, its name list and the table have to agree.
 */
#pragma once

#include "engine/base/enums.h"
#include "services/analytics/analytics_service.h"

namespace zanto {

// The event sink of a social network. It knows the vocabulary, and by design sends nothing.
class FBEventManager : public Component, public Single<FBEventManager> {
public:
    // The values run from 0 without gaps and serve as positions in EventCallsToString;
    // FB_FIRST_RESET, for example, is entry 2. Giving a member an explicit value would break that
    // match.
    enum class EventCalls {
        FB_BOUGHT_IAP,
        FB_FIRST_IAP,
        FB_FIRST_RESET,
        FB_GIFT_1_RESTAURANTS,
        FB_GIFT_2_PINATA,
        FB_GIFT_3_CHEFS,
        FB_GIFT_4_INGREDIENTS,
        FB_GIFT_5_RELICS,
        FB_GIFT_6_PRESTIGE,
        FB_GIFT_7_MAP_1,
        FB_GIFT_8_MAP_2,
        FB_GIFT_9_MAP_3,
        FB_RESTAURANT_PURCHASED,
        FB_COMPLETED_QUEST,
        FB_ACTIVATED_INGREDIENT,
        FB_RESET_ACTIVATED,
        FB_PINATA_OPENED,
        FB_PURCHASED_BOOST,
        FB_CARNE_PURCHASED,
        FB_RELIC_PURCHASED,
        FB_PERK_PURCHASED,
        FB_EVENT_ACTIVATED,
        FB_FREE_TACO_TAPPER_ACTIVATED,
        // Has to stay last, because the constructor's loop ends at this member. With index 23 it
        // yields a table of 24 names.
        FB_REWARDED_SHOWN,
    };
    // EnumName depends on this list, so a new event needs a row here as well as a member above.
    friend constexpr auto NamesOf(EventCalls)
    {
        using enum EventCalls;
        return std::to_array<MemberName<EventCalls>>({{FB_BOUGHT_IAP, "FB_BOUGHT_IAP"},
                                                      {FB_FIRST_IAP, "FB_FIRST_IAP"},
                                                      {FB_FIRST_RESET, "FB_FIRST_RESET"},
                                                      {FB_GIFT_1_RESTAURANTS, "FB_GIFT_1_RESTAURANTS"},
                                                      {FB_GIFT_2_PINATA, "FB_GIFT_2_PINATA"},
                                                      {FB_GIFT_3_CHEFS, "FB_GIFT_3_CHEFS"},
                                                      {FB_GIFT_4_INGREDIENTS, "FB_GIFT_4_INGREDIENTS"},
                                                      {FB_GIFT_5_RELICS, "FB_GIFT_5_RELICS"},
                                                      {FB_GIFT_6_PRESTIGE, "FB_GIFT_6_PRESTIGE"},
                                                      {FB_GIFT_7_MAP_1, "FB_GIFT_7_MAP_1"},
                                                      {FB_GIFT_8_MAP_2, "FB_GIFT_8_MAP_2"},
                                                      {FB_GIFT_9_MAP_3, "FB_GIFT_9_MAP_3"},
                                                      {FB_RESTAURANT_PURCHASED, "FB_RESTAURANT_PURCHASED"},
                                                      {FB_COMPLETED_QUEST, "FB_COMPLETED_QUEST"},
                                                      {FB_ACTIVATED_INGREDIENT, "FB_ACTIVATED_INGREDIENT"},
                                                      {FB_RESET_ACTIVATED, "FB_RESET_ACTIVATED"},
                                                      {FB_PINATA_OPENED, "FB_PINATA_OPENED"},
                                                      {FB_PURCHASED_BOOST, "FB_PURCHASED_BOOST"},
                                                      {FB_CARNE_PURCHASED, "FB_CARNE_PURCHASED"},
                                                      {FB_RELIC_PURCHASED, "FB_RELIC_PURCHASED"},
                                                      {FB_PERK_PURCHASED, "FB_PERK_PURCHASED"},
                                                      {FB_EVENT_ACTIVATED, "FB_EVENT_ACTIVATED"},
                                                      {FB_FREE_TACO_TAPPER_ACTIVATED, "FB_FREE_TACO_TAPPER_ACTIVATED"},
                                                      {FB_REWARDED_SHOWN, "FB_REWARDED_SHOWN"}});
    }

    // Fills the name table, so DecodeEventName can be used as soon as the object exists.
    FBEventManager();

    void FBActivateApp() { }
    // Ignores both arguments and keeps nothing, so a caller learns nothing about delivery.
    void LogFBEventDictionary(EventCalls /*event*/, const AnalyticParams& /*params*/) { }
    // Both arguments are text, so swapping them still compiles: adType becomes AD_SOURCE and type
    // becomes REWARD_TYPE.
    void LogFBRewardedEvent(std::string_view adType, std::string_view type);
    // Returns a copy of the table entry, which the caller may keep or change freely.
    std::string DecodeEventName(EventCalls event) const;

    // An event's index is its position here, so entries must not be removed or reordered once the
    // constructor has run.
    std::vector<std::string> EventCallsToString;
};

} // namespace zanto
