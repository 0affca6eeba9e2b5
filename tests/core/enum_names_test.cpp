// Every member that the code declares goes by a name, so that none is an empty key in a table, a save or a text.
#include "core/audio/audio_manager.h"
#include "core/base/enums.h"
#include "core/text/languages.h"
#include "economy/counters/ui_purple_manager.h"
#include "economy/tappers/free_taco_tapper.h"
#include "economy/visitors/taco_phrases.h"
#include "progression/perks/perk_base.h"
#include "progression/pinatas/pinata_types.h"
#include "progression/quests/quest_manager.h"
#include "scene/kit/kit.h"
#include "services/adverts/ad_timers_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/fb_event_manager.h"
#include "services/notifications/local_notifications_service.h"
#include "tutorials/steps/tuto_free_taco_tapper.h"
#include "tutorials/steps/tuto_main_mecs.h"
#include "tutorials/steps/tuto_relics.h"
#include "ui/overlays/overlay_id.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/popups/popup_types.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zanto {
namespace {

// Only a test asks the compiler which values are members: it spells a constant out in a function's name, as a
// member's name for a member and as a cast for any other value.
template <auto Value>
consteval bool IsMember()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = ") + 8);
    return !name.starts_with('(') && !name.ends_with("::MAX]");
}

template <class E, int... Values>
std::vector<int> UnnamedMembers(std::integer_sequence<int, Values...>)
{
    constexpr int lowest = -1;
    std::vector<int> unnamed;
    const auto check = [&unnamed](int value, bool member) {
        if (member && EnumName(static_cast<E>(value)).empty())
            unnamed.push_back(value);
    };
    (check(Values + lowest, IsMember<static_cast<E>(Values + lowest)>()), ...);
    return unnamed;
}

template <class E>
class EnumNamesTest : public testing::Test {
};

using NamedEnumerations =
    testing::Types<AchievementType, AdsTimers, AnalyticParam, AnalyticsService::AnalyticsEnvironment,
                   AnalyticsService::PermissionStatus, AnimID, BoostPrize, ButtonState, EcoDisplayState, ErrorType,
                   FBEventManager::EventCalls, FreeTacoTapperState, GSAchvType, GSLeaderBoardType, GiftType,
                   IngredientGroup, IngredientType, InlineGraphID, LandscapeFloorType, LandscapeType, MusicID,
                   NPinataPrize, NotifType, OverlayID, PerkKind, PopUpLayer, PremiumItemType, PrestigeGrant, PrintType,
                   QuestType, RelicType, RestaurantEvents, RestaurantStates, SFXID, SPinataPrize, SaveKeys,
                   TacoEventType, VisualModType, eImplementedLanguages, scene::Look, scene::Surface,
                   TUTOMainMecs::LocalStage, TUTORelics::LocalStage, TUTOFreeTacoTapper::LocalStage>;
TYPED_TEST_SUITE(EnumNamesTest, NamedEnumerations);

// Where a member named MAX counts the others the compiler checks this already, as it checks that names are unique.
TYPED_TEST(EnumNamesTest, EveryMemberHasAName)
{
    EXPECT_EQ(UnnamedMembers<TypeParam>(std::make_integer_sequence<int, 130>()), std::vector<int>{});
}

} // namespace
} // namespace zanto
