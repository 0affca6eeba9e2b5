/*
 * Takes the save text out of a JSON backup: it finds the field, unpacks it through LegacySaveData,
 * decodes the Base64 and accepts only ASCII. A failure at any of these checks gives an empty
 * string.
 */
#include "services/cloud/backup_record.h"

#include "core/save/legacy_save_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zanto {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Empty for anything that is not Base64.
std::string DecodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return {};
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const std::size_t digit = Base64Digits.find(character);
        if (digit == std::string_view::npos)
            return {};
        // Each character adds 6 bits and each full 8 leave as a byte. "TWE=" loses its padding,
        // yields "Ma" from 18 bits, and the 2 left over are dropped.
        pending = pending << 6 | static_cast<unsigned>(digit);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits & 0xff);
        }
    }
    return bytes;
}

} // namespace

std::string ReadBackupRecord(std::string_view record)
{
    // With exceptions off, malformed text gives a discarded value, in which find returns end().
    const auto json = nlohmann::json::parse(record, nullptr, false);
    const auto field = json.find("ZantoTaco_GameSave");
    if (field == json.end() || !field->is_string())
        return {};

    const LegacySaveData backup{field->get<std::string>()};
    std::string save = DecodeBase64(backup.ZantoTaco_GameSave);
    const bool isAscii = std::ranges::all_of(save, [](unsigned char byte) { return byte < 0x80; });
    return isAscii ? save : std::string();
}

} // namespace zanto
