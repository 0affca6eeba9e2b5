#pragma once

#include "engine/base/enums.h"

#include <functional>
#include <string>

namespace zanto {

// Bot carries the main pop-up, Mid one raised over it, Top results and errors.
enum class PopUpLayer { Bot, Mid, Top };
constexpr auto NamesOf(PopUpLayer)
{
    using enum PopUpLayer;
    return std::to_array<MemberName<PopUpLayer>>({{Bot, "Bot"}, {Mid, "Mid"}, {Top, "Top"}});
}
inline constexpr int PopUpLayerCount = 3;

enum class PopUpSize { px300, px370, px480, px540, px630, px762 };

// Which of the frame sprites a layer wears.
enum class PopUpColor { Color0, Color1, Color2, Color3, Color4, Color5, Color6, Color7, Color8 };

// Where the two-option pop-up is drawn: with one of the three layers, or above the loading overlay.
enum class DualPopupLayer { POPUPL1, POPUPL2, POPUPL3, LOADING };

// A question with two answers. Left is the refusing one; either callback may be empty.
struct DualPopupParams {
    std::string leftContext;
    std::string rightContext;
    std::string mainContext;
    std::function<void()> OnLeftButtonClick;
    std::function<void()> OnRightButtonClick;
};

} // namespace zanto
