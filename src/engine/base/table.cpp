/*
 * Checks TOML values as they are read and reports the first bad one with its file, key and reason.
 * Load parses a file once and keeps the tree; a Table is only a pointer into that tree and a
 * prefix for its messages. The typed getters build a short-lived Reader for one key, which checks
 * type and limits and blames failures through Reject.
 */
#include "engine/base/table.h"

#include "engine/base/asset_error.h"
#include "engine/base/assets.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cmath>
#include <map>

namespace zanto {

// One value of a table, with the name under which it is blamed.
struct Table::Reader {
    // The reader borrows the table and the node, so it must not outlive the call that made it.
    const Table& owner;
    std::string key;
    const toml::node& node;

    // The cast holds because m_Table is set only from toml::table pointers; a pointer to the node
    // base class must not be stored there.
    static const toml::table& Raw(const Table& table) { return *static_cast<const toml::table*>(table.m_Table); }

    static Reader At(const Table& table, std::string_view key)
    {
        const toml::node* node = Raw(table).get(key);
        // Reject does not return, so the node is not null below.
        if (!node)
            table.Reject(key, "is missing");
        return {table, std::string(key), *node};
    }

    template <class T>
    T Exactly(std::string_view kind) const
    {
        // Takes the stored type only, without conversion: the text "true" is no bool.
        const auto value = node.value_exact<T>();
        if (!value)
            owner.Reject(key, fmt::format("must be {}", kind));
        return *value;
    }

    double Number(Limits limits) const
    {
        // Whole numbers are accepted too, so 3 serves as 3.0. The empty kind is never shown,
        // because the type was just tested.
        const double value =
            node.is_integer() ? static_cast<double>(Exactly<std::int64_t>("")) : Exactly<double>("a number");
        // Written as a negation so that NaN, which fails the comparison, is rejected too.
        if (!(value >= limits.least))
            owner.Reject(key,
                         limits.least == Positive.least ? "must be above 0"
                                                        : fmt::format("must be at least {}", limits.least));
        if (value > limits.most)
            owner.Reject(key, fmt::format("must be at most {}", limits.most));
        return value;
    }

    template <class T>
    T Narrowed(Limits limits) const
    {
        using Range = std::numeric_limits<T>;
        // Goes by the type in the file, not the value, so 3.0 is refused for an int.
        if (Range::is_integer && !node.is_integer())
            owner.Reject(key, "must be a whole number");
        // The limits are first tightened to T's range, so the cast cannot overflow: 3000000000
        // read as an int is refused for being above 2147483647.
        return static_cast<T>(
            Number({std::max<double>(limits.least, Range::lowest()), std::min<double>(limits.most, Range::max())}));
    }

    Table AsTable() const
    {
        if (!node.is_table())
            owner.Reject(key, "must be a table");
        // The prefix grows with the depth, so a bad "price" inside "taco" is blamed as
        // "taco.price".
        return {node.as_table(), owner.m_Where + key + "."};
    }

    template <class Read>
    auto List(int count, Read read) const
    {
        const toml::array* array = node.as_array();
        if (!array)
            owner.Reject(key, "must be a list");
        if (count != AnyCount && std::ssize(*array) != count)
            owner.Reject(key, fmt::format("must have {} entries, not {}", count, array->size()));
        std::vector<decltype(read(*this))> values;
        // The size still counts only the entries before this one, so names start at [0], and a
        // table in the list reports its keys as "key[0].name".
        for (const toml::node& entry : *array)
            values.push_back(read(Reader{owner, fmt::format("{}[{}]", key, values.size()), entry}));
        return values;
    }

    template <class T>
    std::vector<T> Numbers(int count, Limits limits) const
    {
        return List(count, [&](const Reader& entry) { return entry.Narrowed<T>(limits); });
    }
};

Table::Table(const void* table, std::string where) : m_Table(table), m_Where(std::move(where)) { }

Table Table::Load(std::string_view assetPath)
{
    // Entries are never moved or erased, so tables, and the subtables taken from them, stay valid
    // after Load returns.
    static std::map<std::string, toml::table, std::less<>> files;
    auto file = files.find(assetPath);
    if (file == files.end()) {
        try {
            // Nothing is stored when reading or parsing fails. The AssetError from Read passes the
            // catch untouched, as it already names the file.
            file = files.emplace(assetPath, toml::parse(Assets::Read(assetPath))).first;
        } catch (const toml::parse_error& error) {
            throw AssetError(fmt::format("{}, line {}: {}", assetPath, error.source().begin.line, error.description()));
        }
    }
    return {&file->second, fmt::format("{}: ", assetPath)};
}

bool Table::Has(std::string_view key) const
{
    // Tells only that the key is there, whatever its type; ask it before reading an optional key,
    // since the getters throw on a missing one.
    return Reader::Raw(*this).contains(key);
}

std::vector<std::string> Table::Keys() const
{
    std::vector<std::string> keys;
    // Keys come in the table's sorted order, not in the order of the file.
    for (const auto& [key, value] : Reader::Raw(*this))
        keys.emplace_back(key.str());
    return keys;
}

int Table::Int(std::string_view key, Limits limits) const
{
    return Reader::At(*this, key).Narrowed<int>(limits);
}
float Table::Float(std::string_view key, Limits limits) const
{
    return Reader::At(*this, key).Narrowed<float>(limits);
}
double Table::Double(std::string_view key, Limits limits) const
{
    return Reader::At(*this, key).Number(limits);
}
bool Table::Bool(std::string_view key) const
{
    return Reader::At(*this, key).Exactly<bool>("true or false");
}
std::string Table::Text(std::string_view key) const
{
    return Reader::At(*this, key).Exactly<std::string>("a text");
}
Table Table::Sub(std::string_view key) const
{
    return Reader::At(*this, key).AsTable();
}

std::vector<int> Table::Ints(std::string_view key, int count, Limits limits) const
{
    return Reader::At(*this, key).Numbers<int>(count, limits);
}

std::vector<float> Table::Floats(std::string_view key, int count, Limits limits) const
{
    return Reader::At(*this, key).Numbers<float>(count, limits);
}

std::vector<double> Table::Doubles(std::string_view key, int count, Limits limits) const
{
    return Reader::At(*this, key).Numbers<double>(count, limits);
}

std::vector<std::string> Table::Texts(std::string_view key, int count) const
{
    return Reader::At(*this, key).List(count, [](const Reader& entry) { return entry.Exactly<std::string>("a text"); });
}

std::vector<Table> Table::Tables(std::string_view key, int count) const
{
    return Reader::At(*this, key).List(count, [](const Reader& entry) { return entry.AsTable(); });
}

void Table::Reject(std::string_view key, std::string_view reason) const
{
    // m_Where already ends in ": " or ".", so the key follows it directly.
    throw AssetError(fmt::format("{}{} {}", m_Where, key, reason));
}

Table Balance(std::string_view name)
{
    return Table::Load(fmt::format("balance/{}.toml", name));
}

} // namespace zanto
