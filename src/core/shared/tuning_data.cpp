/*
 * Loads a two-level table into named groups of numbers and finds a number by its group and
 * subgroup names. Lookups scan in stored order, so the first of equal names wins. A missing
 * instance, group or subgroup reads as 0, which callers cannot tell from a stored 0.
 */
#include "core/shared/tuning_data.h"

#include "engine/base/table.h"

#include <algorithm>

namespace zanto {
namespace {

template <class Record>
int IndexByName(const std::vector<Record>& records, std::string Record::*field, std::string_view name)
{
    const auto found = std::ranges::find(records, name, field);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

} // namespace

void TuningData::Import(const Table& file)
{
    for (const std::string& name : file.Keys()) {
        const Table values = file.Sub(name);
        TuningGroups group{name, {}};
        for (const std::string& subgroup : values.Keys())
            group.m_SubGroups.push_back({subgroup, values.Float(subgroup, AnyNumber)});
        // Groups are appended, so those of an earlier import stay in front and keep winning.
        m_Groups.push_back(std::move(group));
    }
}

float TuningData::GetTunning(std::string_view group, std::string_view subgroup)
{
    return Instance ? Instance->GetInfo(group, subgroup) : 0;
}

float TuningData::GetTunning(std::string_view group, int subgroup)
{
    // Numbered subgroups are stored under their decimal text, so 3 looks for "3".
    return GetTunning(group, std::to_string(subgroup));
}

float TuningData::GetInfo(std::string_view group, std::string_view subgroup) const
{
    const int groupIndex = GetGroupIdx(group);
    // An unknown group passes -1 on, and GetSubgroupIdx answers -1 for it, so m_Groups is not
    // indexed below.
    const int index = GetSubgroupIdx(subgroup, groupIndex);
    return index < 0 ? 0 : m_Groups[groupIndex].m_SubGroups[index].m_Data;
}

int TuningData::GetGroupIdx(std::string_view group) const
{
    return IndexByName(m_Groups, &TuningGroups::m_Group, group);
}

int TuningData::GetSubgroupIdx(std::string_view subgroup, int groupIndex) const
{
    if (!InRange(m_Groups, groupIndex))
        return -1;
    return IndexByName(m_Groups[groupIndex].m_SubGroups, &TunningSubGroups::m_Subgroup, subgroup);
}

} // namespace zanto
