#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanto {

// The length of a rich text in narrow letters: a Chinese, Japanese or Korean character takes the room of two.
int ColumnCount(std::string_view richText);

// The words of a text, for the speech globes that break their own lines: split at its blanks, and after each phrase
// mark of a Japanese or Chinese text, which the word before it keeps. Such a word is followed by no blank on its line.
std::vector<std::string> SplitIntoWords(std::string_view text);
bool EndsAtPhraseBreak(std::string_view word);

} // namespace zanto
