#include "core/shared/sprite_resources.h"

namespace zanto {

const SceneList<Color> SpriteResources::m_DorvoColorPalette{
    Color::Hex(0xffffff), // WHITE
    Color::Hex(0xfff6dd), // CREAM
    Color::Hex(0x7fe3ff), // BLUESKY
    Color::Hex(0xff8a7a), // REDPASTEL
    Color::Hex(0xff8fc0), // PINK
    Color::Hex(0x5cc04a), // GREEN
    Color::Hex(0xff6450), // RED
    Color::Hex(0x9be67f), // GREENPASTEL
    Color::Hex(0xffcf3f), // YELLOW
    Color::Hex(0xd5d3e0), // SILVER
    Color::Hex(0xf2b035), // MUSTARD
};

std::string SpriteResources::GetHexColor(int index)
{
    return GetHexCode(m_DorvoColorPalette[index]);
}

} // namespace zanto
