#include "core/text/text_files.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/table.h"

#include <map>

namespace zanto {
namespace {

using TextsByKey = std::map<std::string, std::vector<std::optional<std::string>>>;

void ReadFile(const std::string& path, std::size_t column, TextsByKey& textsByKey)
{
    const Table file = Table::Load(path);
    for (const std::string& groupName : file.Keys()) {
        const Table group = file.Sub(groupName);
        for (const std::string& subgroup : group.Keys()) {
            auto& text = textsByKey.try_emplace(groupName + subgroup, TextFolders.size()).first->second[column];
            if (text)
                Log::Error("{}: [{}] {} is already defined", path, groupName, subgroup);
            else
                text = group.Text(subgroup);
        }
    }
}

LanguageDictionary ReadAllFiles()
{
    TextsByKey textsByKey;
    for (std::size_t column = 0; column < TextFolders.size(); ++column) {
        for (const std::string& path : Assets::List(std::string("text/") + TextFolders[column])) {
            if (path.ends_with(".toml"))
                ReadFile(path, column, textsByKey);
        }
    }

    LanguageDictionary dictionary;
    for (auto& [key, texts] : textsByKey)
        dictionary.m_Dictionary.push_back({key, std::move(texts)});
    return dictionary;
}

} // namespace

const LanguageDictionary& GameTexts()
{
    static const LanguageDictionary texts = ReadAllFiles();
    return texts;
}

} // namespace zanto
