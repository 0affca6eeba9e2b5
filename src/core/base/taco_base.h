#pragma once

#include "core/base/enums.h"
#include "engine/component.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zanto {

// The base of most game components. It holds no state: it brings the game's limits, its enumerations and the formatters
// that every screen needs. All of them are static and work without a scene.
class TacoBase : public Component {
public:
    static constexpr int CURVERSION = 2; // of the save format
    static constexpr int RESTSIZE = 30;
    static constexpr int MAXRESTAURANTLEVEL = 256;
    static constexpr int MAXCARNES = 31;
    static constexpr int MAXCARNELEVEL = 256;
    static constexpr int MAXPINATALEVEL = 10;
    static constexpr int MAXPINATAINSTOCK = 1;
    static constexpr int MAXCHEFLEVEL = 10;
    static constexpr int MAXPRESTIGELEVEL = 10;
    static constexpr double MAXTACOS = 9.99999999999999e48;

    // The text group of short labels, and two keys in it.
    static constexpr const char* STR_LABEL = "Label";
    static constexpr const char* STR_EFFECT = "effect:";
    static constexpr const char* STR_PER = "per";

    // A tick count of up to one day, as a clock would show it.
    struct TimeInternal {
        std::uint8_t hours = 0;
        std::uint8_t minutes = 0;
        float seconds = 0;
        std::string strFormat;

        void SetValuesFromTicks(int ticks);
        const std::string& ToString();
    };

    // Rich text
    static std::string GetInlineStr(InlineGraphID id);
    static std::string GetStringColorized(std::string_view text, DorvoColor color);
    static std::string WithIcon(InlineGraphID id, std::string_view text, DorvoColor color);
    static std::string GetBracesFormat(InlineGraphID id, std::string_view text);
    static std::string GetHexCode(Color color);

    // Amounts and durations
    // Four significant digits and a scale letter from 9999 up: "123.4k". Digits are cut, never rounded.
    static std::string To4DFormat(double amount);
    static std::string To4DFormat(float amount);
    static std::string To4DFormat(int amount) { return To4DFormat(static_cast<double>(amount)); }
    // The letter of 1000^group, the last one for anything beyond.
    static std::string_view ScaleLetter(int group);
    // "05m09s" below an hour, "01h05m" from there on.
    static std::string ToTimeFormat(int ticks);

    // Analytics buckets
    static std::string ToAnalyticInterval(double value, int groupStart);
    // `since` is a date, with or without its time of day.
    static std::string GetDaysPassed(std::string_view since);

    // Chance
    // An index drawn in proportion to its weight; the last one when all weights are 0, -1 when there are none.
    static int Choose(std::span<const int> weights);
    static int Choose(std::span<const std::uint8_t> weights);
    static int Choose(std::initializer_list<int> weights) { return Choose(std::span(weights.begin(), weights.size())); }

    template <class T>
    static void RandomizeList(std::vector<T>& list)
    {
        for (std::size_t i = 0; i < list.size(); ++i)
            std::swap(list[i], list[RandomIndex(i, list.size())]);
    }

private:
    static std::size_t RandomIndex(std::size_t from, std::size_t end);
};

} // namespace zanto
