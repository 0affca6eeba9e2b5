#pragma once

#include <string_view>

namespace zanto {

// The length of a rich text in narrow letters: a Chinese, Japanese or Korean character takes the room of two.
int ColumnCount(std::string_view richText);

} // namespace zanto
