#include "platform/message_window.h"

#include <SDL_messagebox.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zanto::platform {
namespace {

constexpr std::string_view Option = "--message-window";
// What a run that shows the message ends with when it could not open its window.
constexpr int NotShown = 2;
// A display whose last window has just closed may be starting afresh (an X server with no other client does), and
// refuses a connection meanwhile.
constexpr auto DisplayPatience = std::chrono::seconds(3);
constexpr auto BetweenTries = std::chrono::milliseconds(100);
// Lines of sixty-four letters of the X library's fixed font, or thirty-two Chinese characters, make a window about
// five hundred pixels wide.
constexpr int Columns = 64;

bool CanShowWindows()
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver && *driver && !std::strstr(driver, "x11") && !std::strstr(driver, "wayland"))
        return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// The X library letters the text in the fonts that the locale lists, and reads it in the locale's encoding: in the C
// locale, or in one that this system lacks, everything after the first letter beyond ASCII would be missing. The text
// is always UTF-8.
void ReadTextAsUtf8()
{
    if (std::setlocale(LC_ALL, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8")
        return;
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
}

// One character of UTF-8 text, and where the next begins. A byte that begins none is a character of its own.
char32_t Decode(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length <= 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            ++at;
            return lead;
        }
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    at += length;
    return code;
}

bool IsHangul(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115f) || (c >= 0x3130 && c <= 0x318f) || (c >= 0xac00 && c <= 0xd7a3);
}

bool IsWide(char32_t c)
{
    return IsHangul(c) || (c >= 0x2e80 && c <= 0x303e) || (c >= 0x3041 && c <= 0x33ff) || (c >= 0x3400 && c <= 0x4dbf)
        || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xa000 && c <= 0xa4cf) || (c >= 0xf900 && c <= 0xfaff)
        || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) || (c >= 0xffe0 && c <= 0xffe6)
        || (c >= 0x20000 && c <= 0x3fffd);
}

// Marks that a line may not begin with, and that may not end one.
bool IsClosing(char32_t c)
{
    return std::u32string_view(
               U",.:;!?)]}、。，．：；！？）」』】〉》〕｝・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々")
               .find(c)
        != std::u32string_view::npos;
}

bool IsOpening(char32_t c)
{
    return std::u32string_view(U"([{（「『【〈《〔｛").find(c) != std::u32string_view::npos;
}

int Width(char32_t c)
{
    return IsWide(c) ? 2 : 1;
}

int Width(std::string_view text)
{
    int width = 0;
    for (std::size_t at = 0; at < text.size();)
        width += Width(Decode(text, at));
    return width;
}

// Between two characters of a line: Chinese and Japanese break beside any character of theirs, a path or a compound
// after its slash or hyphen, Korean and the rest only at a space.
bool MayBreakBetween(char32_t before, char32_t after)
{
    const auto breaksAnywhere = [](char32_t c) { return IsWide(c) && !IsHangul(c); };
    if (before == U'/' || before == U'-')
        return true;
    return (breaksAnywhere(before) || breaksAnywhere(after)) && !IsClosing(after) && !IsOpening(before);
}

void WrapParagraph(std::string_view paragraph, int columns, std::string& lines)
{
    std::string line;
    int width = 0;
    // Where the line may end, and where the next one then begins.
    std::size_t end = std::string::npos;
    std::size_t next = 0;
    char32_t before = U' ';
    const auto emit = [&](std::string_view done) {
        while (!done.empty() && done.back() == ' ')
            done.remove_suffix(1);
        lines.append(done).push_back('\n');
    };
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t start = at;
        const char32_t c = Decode(paragraph, at);
        if (c == U' ') {
            if (!line.empty()) {
                end = line.size();
                next = line.size() + 1;
                line += ' ';
                ++width;
            }
            before = c;
            continue;
        }
        if (before != U' ' && MayBreakBetween(before, c)) {
            end = line.size();
            next = line.size();
        }
        if (width + Width(c) > columns && !line.empty()) {
            if (end == std::string::npos) {
                emit(line);
                line.clear();
            } else {
                emit(std::string_view(line).substr(0, end));
                line.erase(0, std::min(next, line.size()));
            }
            end = std::string::npos;
            width = Width(line);
        }
        line.append(paragraph.substr(start, at - start));
        width += Width(c);
        before = c;
    }
    emit(line);
}

} // namespace

std::string WrapForMessageWindow(std::string_view text, int columns)
{
    std::string lines;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find('\n', from);
        WrapParagraph(text.substr(from, to == std::string_view::npos ? to : to - from), columns, lines);
        if (to == std::string_view::npos)
            break;
        from = to + 1;
    }
    lines.pop_back();
    return lines;
}

// The library shows its window from a child that it forks, which a process with the game's threads cannot do safely:
// the child may wait for ever on a lock that another thread held. A fresh copy of the program has no other threads.
std::array<std::string, 3> MessageWindowArguments(MessageKind kind, const std::string& text)
{
    return {std::string(Option), kind == MessageKind::Error ? "error" : "warning", WrapForMessageWindow(text, Columns)};
}

void ShowMessageWindow(MessageKind kind, const std::string& text)
{
    if (!CanShowWindows())
        return;
    auto [option, kindName, message] = MessageWindowArguments(kind, text);
    char* arguments[] = {option.data(), option.data(), kindName.data(), message.data(), nullptr};
    for (const auto end = std::chrono::steady_clock::now() + DisplayPatience;;) {
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0)
            return;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != NotShown || std::chrono::steady_clock::now() >= end)
            return;
        std::this_thread::sleep_for(BetweenTries);
    }
}

std::optional<int> ShowsOnlyAMessage(int argc, char** argv)
{
    if (argc != 4 || argv[1] != Option)
        return std::nullopt;
    ReadTextAsUtf8();
    const bool error = std::string_view(argv[2]) == "error";
    if (SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING, "Zanto Taco", argv[3], nullptr)
        != 0)
        return NotShown;
    return 0;
}

} // namespace zanto::platform
