/*
 * OnCreate indexes the sprites by short name and GetSprite looks them up, so nothing is found
 * before OnCreate has run. Callers build an id from one of the prefixes and a frame's name.
 */
#include "economy/crowd/crowd_get_sprite.h"

#include "engine/engine.h"

namespace zanto {

void CrowdGetSprite::OnCreate()
{
    // A name without a slash is kept whole, since npos + 1 is 0. Of two equal names the first
    // wins.
    for (const Sprite sprite : m_SpriteArray)
        m_Sprites.emplace(sprite.Name().substr(sprite.Name().rfind('/') + 1), sprite);
}

Sprite CrowdGetSprite::GetSprite(const std::string& id) const
{
    const auto found = m_Sprites.find(id);
    if (found != m_Sprites.end())
        return found->second;
    Log::Error("missing picture: nobody in the cast has the frame {}", id);
    return {};
}

std::string CrowdGetSprite::NormalPrefix(int number)
{
    // Number 11 gives P01_M02_.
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

std::string CrowdGetSprite::ChefPrefix(int restaurant)
{
    return fmt::format("Chef{:02}_", restaurant);
}

} // namespace zanto
