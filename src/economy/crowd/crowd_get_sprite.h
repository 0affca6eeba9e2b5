#pragma once

#include "engine/component.h"

#include <string>
#include <unordered_map>

namespace zanto {

// Finds people's sprites by name: a person's prefix followed by a frame's name.
class CrowdGetSprite : public Component, public Single<CrowdGetSprite> {
public:
    // An unknown name logs an error and gives no picture.
    Sprite GetSprite(const std::string& id) const;

    std::vector<Sprite> m_SpriteArray;

    // Prefixes. Townsfolk are numbered 1 to 30: ten people in each of three outfits.
    static std::string NormalPrefix(int number);
    static std::string SpecialPrefix(int id);
    static std::string RelicPrefix(int id);
    // Each restaurant has a chef of its own, numbered from 0 as the restaurants are.
    static std::string ChefPrefix(int restaurant);
    static int PersonOf(int number) { return (number - 1) % PeoplePerModel + 1; }
    static int ModelOf(int number) { return (number - 1) / PeoplePerModel + 1; }

protected:
    void OnCreate() override;

private:
    static constexpr int PeoplePerModel = 10;

    std::unordered_map<std::string, Sprite> m_Sprites;
};

} // namespace zanto
