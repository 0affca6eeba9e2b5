#pragma once

#include <string_view>
#include <vector>

namespace zanto {

// Reads a stored text of "#"-joined numbers. A field that is missing or is not a finite number reads as 0.
class RecordFields {
public:
    explicit RecordFields(std::string_view text);

    int Count() const { return static_cast<int>(m_Fields.size()); }
    int Int(int index) const;
    double Double(int index) const;

private:
    std::string_view Field(int index) const;

    std::vector<std::string_view> m_Fields;
};

} // namespace zanto
