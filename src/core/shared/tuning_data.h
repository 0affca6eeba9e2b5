#pragma once

#include "engine/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace zanto {

class Table;

struct TunningSubGroups {
    std::string m_Subgroup;
    float m_Data = 0;
};

struct TuningGroups {
    std::string m_Group;
    std::vector<TunningSubGroups> m_SubGroups;
};

// Loose named numbers, grouped like the texts, for trying a value out before it earns a field of its own.
class TuningData : public Component, public Single<TuningData> {
public:
    // Adds a file's tables as groups.
    void Import(const Table& file);

    // 0 for a value that the table lacks.
    static float GetTunning(std::string_view group, std::string_view subgroup);
    static float GetTunning(std::string_view group, int subgroup);
    float GetInfo(std::string_view group, std::string_view subgroup) const;

    // The first match, or -1.
    int GetGroupIdx(std::string_view group) const;
    int GetSubgroupIdx(std::string_view subgroup, int groupIndex) const;

    std::vector<TuningGroups> m_Groups;
};

} // namespace zanto
