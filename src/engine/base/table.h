#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

// The values a number may take, both ends included.
struct Limits {
    double least = 0;
    double most = std::numeric_limits<double>::max();
};

inline constexpr Limits NotNegative{};
inline constexpr Limits Positive{std::numeric_limits<double>::min()};
inline constexpr Limits Share{0, 1};
inline constexpr Limits AnyNumber{std::numeric_limits<double>::lowest()};

// A checked view of a table in a TOML asset. A missing key, a wrong type, a number outside its limits or a list of the
// wrong length throws AssetError with the file, the key and the reason.
class Table {
public:
    static constexpr int AnyCount = -1;

    // A file is parsed once and kept.
    static Table Load(std::string_view assetPath);

    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

    int Int(std::string_view key, Limits limits = NotNegative) const;
    float Float(std::string_view key, Limits limits = NotNegative) const;
    double Double(std::string_view key, Limits limits = NotNegative) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    Table Sub(std::string_view key) const;

    std::vector<int> Ints(std::string_view key, int count = AnyCount, Limits limits = NotNegative) const;
    std::vector<float> Floats(std::string_view key, int count = AnyCount, Limits limits = NotNegative) const;
    std::vector<double> Doubles(std::string_view key, int count = AnyCount, Limits limits = NotNegative) const;
    std::vector<std::string> Texts(std::string_view key, int count = AnyCount) const;
    std::vector<Table> Tables(std::string_view key, int count = AnyCount) const;

    // For checks of the reader's own.
    [[noreturn]] void Reject(std::string_view key, std::string_view reason) const;

private:
    struct Reader;

    Table(const void* table, std::string where);

    const void* m_Table;
    std::string m_Where;
};

// The tuning file balance/<name>.toml.
Table Balance(std::string_view name);

} // namespace zanto
