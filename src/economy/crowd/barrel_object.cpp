/*
 * Links a pedestal with a restaurant and, on each UpdateBalloons, brings the pole and flags into
 * line with that restaurant's slots. AssignRestaurant changes only the links, so the old flags
 * stay up until UpdateBalloons is called after it.
 */
#include "economy/crowd/barrel_object.h"

#include "economy/crowd/barrel_balloon.h"
#include "economy/restaurants/restaurant.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr Color Asleep{0.5f, 0.5f, 0.5f, 1};

} // namespace

void BarrelObject::AssignRestaurant(Restaurant* r, bool over)
{
    // Beyond the strip's ends a pedestal borrows a restaurant whose link belongs to another pedestal.
    if (m_Restaurant && m_Restaurant->m_Barrel == this)
        m_Restaurant->m_Barrel = nullptr;
    // Null is possible only together with `over`; the pedestal is then hidden at its next refresh.
    m_Restaurant = r;
    if (!over)
        r->m_Barrel = this;
}

void BarrelObject::UpdateBalloons(bool shuffle)
{
    const bool shown = showPedestal && m_Restaurant && m_Restaurant->IsBuilt();
    i_Flagpole->SetEnabled(shown);
    if (!shown) {
        for (BarrelBalloon* flag : m_Flags)
            flag->Startup();
        return;
    }
    i_Flagpole->color = m_Restaurant->m_IsAwake ? Color::White() : Asleep;
    for (int slot = 0; slot < Restaurant::SlotCount; ++slot)
        UpdateFlag(slot, i_Flagpole->color, shuffle);
}

void BarrelObject::UpdateFlag(int slot, Color tint, bool shuffle)
{
    BarrelBalloon& flag = *m_Flags[slot];
    // Only a flag that is still flying starts to fall, so later refreshes of the empty slot leave
    // a fall in progress alone.
    if (!m_Restaurant->IsSlotBusy(slot)) {
        if (shuffle)
            flag.Startup();
        else if (flag.IsActive())
            flag.MakeInvisible();
        return;
    }
    // Started only once per filling, or each refresh would jump the wave to a random frame. This
    // also cuts short a fall still in progress.
    if (!flag.IsActive())
        flag.StartVisible();
    if (m_Restaurant->HasSlotAnIngr(slot))
        flag.SetIngredientFlag(m_Restaurant->GetSlotItemSpriteID(slot));
    else
        flag.SetRelicFlag(m_Restaurant->GetSlotItemSpriteID(slot));
    flag.SetRestIndex(m_Restaurant->m_ID);
    flag.SetFlagColor(tint);
}

} // namespace zanto
