#pragma once
// What every data table shares: owned rows in file order, an index from row id to the first
// row of that id, and the cell readers of a CSV record.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace qv {

template <class Row>
class RowTable {
public:
    RowTable() = default;
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;
    ~RowTable()
    {
        for (Row* row : rows) {
            delete row;
        }
    }

    // Every row in file order, later rows of a repeated id included.
    const std::vector<Row*>& getRows() const { return rows; }

protected:
    // The first row of an id stays the one found; every row is kept.
    void addRow(int id, Row* row)
    {
        index.emplace(id, rows.size());
        rows.push_back(row);
    }

    Row* findRow(int id) const
    {
        auto it = index.find(id);
        return it == index.end() ? nullptr : rows[it->second];
    }

    std::vector<int> allIds() const
    {
        std::vector<int> ids;
        ids.reserve(index.size());
        for (const auto& entry : index) {
            ids.push_back(entry.first);
        }
        return ids;
    }

    std::vector<Row*> rows;
    std::map<int, std::size_t> index;
};

namespace table {

// A missing column reads as 0 or an empty text.
int cellInt(const eng::ValueMap& record, const char* column);
float cellFloat(const eng::ValueMap& record, const char* column);
std::string cellText(const eng::ValueMap& record, const char* column);

// Items between separators, empty items between two separators included; an empty text
// gives none and a trailing separator adds no empty item.
std::vector<std::string> splitList(const std::string& text, char separator);

// Opens a GameData table with the "," separator and returns its records. A table that cannot
// be read, holds no records, lacks its key column or has rows cut short of the header's cells
// is logged with its name and what was wrong, and kept for takeLoadFailures(); the records
// that could be read are still returned.
std::vector<eng::ValueMap> readRecords(const char* path, const char* keyColumn);
// Logs and keeps one damaged table (the mini-game shell's tables report here too).
void noteLoadFailure(const std::string& path, const std::string& reason);
// The tables that failed to load or loaded damaged since the last call, as
// "GameData/X.csv (reason)".
std::vector<std::string> takeLoadFailures();

}  // namespace table
}  // namespace qv
