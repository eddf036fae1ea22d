#pragma once
// Display texts by key, in the device's language column ("languageType0", 1 or 9).
#include <map>
#include <string>

#include "template/Singleton.h"

namespace qv {

class LanguageDataTable : public Singleton<LanguageDataTable> {
public:
    LanguageDataTable() = default;

    // Reads "GameData/Language.csv" in the column of the device language; a key already
    // present keeps its first text.
    void loadData();
    // The text of the key, or an empty text for an absent key (valid while the table lives).
    const std::string& GetLanguage(std::string& key) const;
    const std::string& GetLanguage(const std::string& key) const;
    // group_column_id
    static std::string FormatLanguageKey(const char* group, const char* column, int id);
    // The language column of an engine language number: 1 and 9 have their own.
    static std::string columnForLanguage(int language);

    void clear() { texts.clear(); }
    std::size_t size() const { return texts.size(); }

private:
    std::string empty;
    std::map<std::string, std::string> texts;
};

// The display text of a table cell: empty cells stay empty (no look-up), keys the language
// table lacks give an empty text.
std::string translateCell(const std::string& key);

}  // namespace qv
