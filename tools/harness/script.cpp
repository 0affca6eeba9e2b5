/*
 * Turns lines of text into calls on a Driver. RunScript hands each command line to RunCommand,
 * which wraps it in a Call, looks its first word up in Commands and lets the handler take its
 * arguments from what is left. Words are used up from left to right, and any left over are an
 * error. Failures travel as DriverError, and each RunScript on the way out puts its own line in
 * front, so an error inside an include shows the lines that led to it.
 */
#include "harness/script.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>
#include <ostream>
#include <utility>

namespace zanto::harness {
namespace {

namespace fs = std::filesystem;

constexpr int DeepestInclude = 16;
constexpr double LongestWait = 3e7;

// One command being carried out: the words that are left of its line, and where its answer goes.
class Call {
public:
    // Keeps views and references, so the line and the folder must outlive the call. One trailing
    // carriage return is cut, or it would stick to the last word of a script with Windows line
    // ends.
    Call(Driver& driver, std::string_view line, std::ostream& out, const fs::path& folder)
        : game(driver), out(out), folder(folder), m_Rest(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line)
    {
    }

    bool HasMore() const { return m_Rest.find_first_not_of(" \t") != m_Rest.npos; }

    std::string_view Word()
    {
        if (!HasMore())
            throw DriverError("an argument is missing");
        m_Rest.remove_prefix(m_Rest.find_first_not_of(" \t"));
        const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(" \t"));
        // The blank after the word stays, because Rest drops exactly one character. After the kind
        // in "set k S  a b", Rest gives " a b", with its second blank kept.
        m_Rest.remove_prefix(word.size());
        return word;
    }

    // All that follows the next blank.
    std::string_view Rest() { return m_Rest.empty() ? m_Rest : std::exchange(m_Rest, {}).substr(1); }

    static double ToNumber(std::string_view word)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The end is compared so that "12px" fails. The test of size is negated to turn down NaN
        // too, which from_chars reads and which fails every comparison.
        if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(value) < 1e11))
            throw DriverError(fmt::format("'{}' is not a number", word));
        return value;
    }
    double Number() { return ToNumber(Word()); }
    double NumberOr(double fallback) { return HasMore() ? Number() : fallback; }
    // For commands that run frames all that time. Restart and crash take a plain number instead,
    // as theirs may be negative.
    double Duration()
    {
        const double seconds = Number();
        if (seconds < 0 || seconds > LongestWait)
            throw DriverError("that is not a time to run frames for");
        return seconds;
    }
    // The braces fix the order: x is read before y.
    Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

    void Print(const std::vector<std::string>& lines) const
    {
        for (const std::string& line : lines)
            out << line << '\n';
    }

    Driver& game;
    std::ostream& out;
    const fs::path& folder;

private:
    std::string_view m_Rest;
};

void Tap(Call& call)
{
    const std::string_view first = call.Word();
    // One word is a button's name and two are a point, so "tap 5" looks for a button called 5.
    if (call.HasMore())
        call.game.Tap(Vec2{static_cast<float>(Call::ToNumber(first)), static_cast<float>(call.Number())});
    else
        call.game.Tap(first);
}

void Swipe(Call& call)
{
    // Each point is read in its own statement, since arguments of one call may be evaluated in any
    // order and the words would be mixed up.
    const Vec2 from = call.Point();
    const Vec2 to = call.Point();
    call.game.Swipe(from, to, call.HasMore() ? call.Duration() : 0.2);
}

void Set(Call& call)
{
    const std::string_view key = call.Word();
    const std::string_view kind = call.Word();
    // Only kind S takes the rest of the line, blanks and all, and it may be empty; other kinds
    // take one word. A kind longer than one character is passed on as '?'.
    call.game.Set(key, kind.size() == 1 ? kind[0] : '?', kind == "S" ? call.Rest() : call.Word());
}

void Include(Call& call)
{
    static int depth = 0;
    const fs::path name = call.Rest();
    const fs::path path = fs::exists(name) ? name : call.folder / name;
    std::ifstream script(path);
    // On some systems a folder opens as a stream without an error, so it is ruled out by itself.
    if (!script || fs::is_directory(path))
        throw DriverError(fmt::format("cannot read {}", name.string()));
    if (depth >= DeepestInclude)
        throw DriverError("includes are nested too deeply");
    ++depth;
    // Counts back down when RunScript throws as well; otherwise each failed include would use up a
    // level for good.
    const std::unique_ptr<int, void (*)(int*)> leave(&depth, [](int* level) { --*level; });
    // Passing the script's own folder lets its relative includes be found next to it.
    RunScript(call.game, script, call.out, path.parent_path());
}

void Await(Call& call)
{
    const std::string_view name = call.Word();
    if (!call.game.WaitUntil([&] { return call.game.CanTap(name); }, call.HasMore() ? call.Duration() : 20))
        throw DriverError(fmt::format("no button named {} came", name));
}

void ListButtons(Call& call)
{
    for (const ButtonSpot& button : call.game.Buttons())
        call.out << fmt::format("{} {:.0f} {:.0f}\n", button.path, button.at.x, button.at.y);
}

const std::map<std::string_view, void (*)(Call&)> Commands{
    {"wait", [](Call& c) { c.game.Wait(c.Duration()); }},
    {"await", Await},
    {"tap", Tap},
    {"swipe", Swipe},
    {"hold",
     [](Call& c) {
         const Vec2 at = c.Point();
         c.game.Hold(at, c.Duration());
     }},
    {"press", [](Call& c) { c.game.Press(c.Point()); }},
    {"move", [](Call& c) { c.game.MoveTo(c.Point()); }},
    {"release", [](Call& c) { c.game.Release(); }},
    {"wheel",
     [](Call& c) {
         const Vec2 at = c.Point();
         c.game.Wheel(at, static_cast<float>(c.Number()));
     }},
    {"key",
     [](Call& c) {
         const std::string_view key = c.Word();
         // Word throws rather than give an empty view, so there is a first character.
         c.game.Key(key == "Escape" ? '\x1b' : key[0]);
     }},
    {"background", [](Call& c) { c.game.Background(c.Number()); }},
    {"sleep", [](Call& c) { c.game.Sleep(c.Number()); }},
    {"restart", [](Call& c) { c.game.Restart(c.NumberOr(0)); }},
    {"crash", [](Call& c) { c.game.Crash(c.NumberOr(0)); }},
    {"set", Set},
    {"unset", [](Call& c) { c.game.Unset(c.Word()); }},
    {"get", [](Call& c) { c.out << c.game.Get(c.Word()).value_or("(absent)") << '\n'; }},
    {"dump", [](Call& c) { c.out << c.game.Dump(); }},
    {"include", Include},
    {"buttons", ListButtons},
    {"texts", [](Call& c) { c.Print(c.game.Texts()); }},
    {"overflows", [](Call& c) { c.Print(c.game.Overflows()); }},
    {"errors", [](Call& c) { c.Print(c.game.Errors()); }},
    {"shot", [](Call& c) { c.game.Shot(c.Rest()); }},
};

} // namespace

bool IsCommand(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    // The carriage return counts as blank here, so an empty line with a Windows line end is no
    // command.
    return first != line.npos && line[first] != '#';
}

void RunCommand(Driver& driver, std::string_view line, std::ostream& out, const fs::path& folder)
{
    Call call(driver, line, out, folder);
    const std::string_view name = call.Word();
    const auto command = Commands.find(name);
    if (command == Commands.end())
        throw DriverError(fmt::format("unknown command {}", name));
    command->second(call);
    // Only the handler knows how many words it takes, so this comes after it, when the command has
    // already had its effect.
    if (call.HasMore())
        throw DriverError(fmt::format("{} was given too many arguments", name));
}

void RunScript(Driver& driver, std::istream& script, std::ostream& out, const fs::path& folder)
{
    for (std::string line; std::getline(script, line);) {
        try {
            if (IsCommand(line))
                RunCommand(driver, line, out, folder);
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("{}: {}", line, error.what()));
        }
    }
}

} // namespace zanto::harness
