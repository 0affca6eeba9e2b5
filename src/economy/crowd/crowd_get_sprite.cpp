#include "economy/crowd/crowd_get_sprite.h"

#include "engine/engine.h"

namespace zanto {

Sprite CrowdGetSprite::GetSprite(const std::string& id)
{
    Sprite& sprite = m_Sprites[id];
    if (!sprite)
        sprite = Sprite("people/" + id);
    return sprite;
}

std::string CrowdGetSprite::NormalPrefix(int number)
{
    return fmt::format("P{:02}_M{:02}_", PersonOf(number), ModelOf(number));
}

std::string CrowdGetSprite::SpecialPrefix(int id)
{
    return fmt::format("SP{:02}_", id);
}

std::string CrowdGetSprite::RelicPrefix(int id)
{
    return fmt::format("RLC{}_", id);
}

} // namespace zanto
