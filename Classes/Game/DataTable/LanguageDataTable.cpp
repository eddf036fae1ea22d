/*
 * Maps language keys to texts in one language, chosen when the table loads. The other tables call
 * GetLanguage or translateCell while they load, so this one has to be filled before them.
 */
#include "Game/DataTable/LanguageDataTable.h"

#include "Game/DataTable/TableBase.h"
#include "engine/Application.h"

namespace qv {

std::string LanguageDataTable::columnForLanguage(int language)
{
    // Only 1 and 9 have columns of their own: 9 gives "languageType9", while 5 gives
    // "languageType0".
    const int column = (language == 1 || language == 9) ? language : 0;
    return "languageType" + std::to_string(column);
}

void LanguageDataTable::loadData()
{
    int language = 0;
    if (auto* app = eng::Application::getInstance()) {
        language = static_cast<int>(app->getCurrentLanguage());
    }
    const std::string column = columnForLanguage(language);
    for (const auto& record : table::readRecords("GameData/Language.csv", "LanguageKey")) {
        // emplace does not overwrite, so the first text stored for a key is the one that stays.
        texts.emplace(table::cellText(record, "LanguageKey"), table::cellText(record, column.c_str()));
    }
}

const std::string& LanguageDataTable::GetLanguage(std::string& key) const
{
    // The cast selects the const overload; without it this function would call itself without end.
    return GetLanguage(static_cast<const std::string&>(key));
}

const std::string& LanguageDataTable::GetLanguage(const std::string& key) const
{
    auto it = texts.find(key);
    // An unknown key gives an empty text, not the key itself.
    return it == texts.end() ? empty : it->second;
}

std::string LanguageDataTable::FormatLanguageKey(const char* group, const char* column, int id)
{
    return std::string(group ? group : "") + "_" + (column ? column : "") + "_" + std::to_string(id);
}

std::string translateCell(const std::string& key)
{
    // An empty cell skips the lookup and stays empty.
    if (key.empty()) {
        return std::string();
    }
    return LanguageDataTable::getInstance()->GetLanguage(key);
}

}  // namespace qv
