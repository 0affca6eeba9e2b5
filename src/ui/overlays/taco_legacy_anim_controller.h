#pragma once

#include "engine/base/enums.h"
#include "engine/component.h"

namespace zanto {

enum class AnimID { OverlayUp, OverlayDown, OverlayUpLong, OverlayDownLong, OverlayHalfUp, OverlayHalfDown, MAX };
constexpr auto NamesOf(AnimID)
{
    using enum AnimID;
    return std::to_array<MemberName<AnimID>>({{OverlayUp, "OverlayUp"},
                                              {OverlayDown, "OverlayDown"},
                                              {OverlayUpLong, "OverlayUpLong"},
                                              {OverlayDownLong, "OverlayDownLong"},
                                              {OverlayHalfUp, "OverlayHalfUp"},
                                              {OverlayHalfDown, "OverlayHalfDown"}});
}

// Plays a slide clip, named as its AnimID, unless it was the last one played. The minimap's clips are "MapUp" and
// "MapDown".
class TacoLegacyAnimController : public Component {
public:
    using AnimID = zanto::AnimID;

    void Play(AnimID animID);

    Animator* m_LecagyAnimation = nullptr;
    bool m_ItsMap = false;
    AnimID m_LastAnimation = AnimID::MAX;
};

} // namespace zanto
