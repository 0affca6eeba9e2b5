#pragma once

#include "engine/base/enums.h"
#include "engine/base/numbers.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Numbers and records as they are saved. Saves travel between devices, so there is one form for every locale, and since
// any stored text may be damaged, nothing here throws or trusts what it reads.
namespace zanto {

// The pieces between separators, empty ones kept: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const int> values, std::string_view separator);

// Blanks around the number are fine. Anything else in the text, a number out of range, an infinity or a NaN is no
// number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

int ParseInt(std::string_view text, int fallback = 0);
float ParseFloat(std::string_view text, float fallback = 0);
double ParseDouble(std::string_view text, double fallback = 0);

// Exactly `count` ints of a record such as "3#0#12"; those missing or unreadable are 0.
std::vector<int> ParseInts(std::string_view text, char separator, std::size_t count);

// Up to 15 significant digits, in exponent form when large: "0", "12.5", "1.5E+20".
std::string ToStoredText(double value);
// The shortest text that reads back as the same float.
std::string ToStoredText(float value);

// The sum, stopping at the ends of int's range.
int SaturatingAdd(int a, int b);

// A record split into its fields. A field that is missing reads like an unreadable one.
class StoredFields {
public:
    StoredFields(std::string_view text, char separator) : m_Fields(Split(text, separator)) { }

    int Count() const { return static_cast<int>(m_Fields.size()); }
    std::string_view Text(int index) const;
    int Int(int index, int fallback = 0) const { return ParseInt(Text(index), fallback); }
    float Float(int index, float fallback = 0) const { return ParseFloat(Text(index), fallback); }
    double Double(int index, double fallback = 0) const { return ParseDouble(Text(index), fallback); }

private:
    std::vector<std::string> m_Fields;
};

} // namespace zanto
