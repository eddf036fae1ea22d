/*
 * Reads CSV files into records, converts single cells and collects the damage found on the way.
 * readRecords() checks the file in stages: it must open, have rows below the header, carry the key
 * column and have rows of full length. The first two failures return no records, while the last
 * two are only reported. The reports gather in one list shared by all tables until
 * takeLoadFailures() empties it.
 */
#include "Game/DataTable/TableBase.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "template/ui/HCSVFile.h"

namespace qv {
namespace table {

namespace {
// Tables that failed to load since the last takeLoadFailures(), with the reason.
std::vector<std::string>& failures()
{
    // Built on first use, so a table may report a failure at any point of start-up.
    static std::vector<std::string> list;
    return list;
}

const eng::Value* find(const eng::ValueMap& record, const char* column)
{
    // find() leaves the record unchanged and lets callers tell a missing column from an empty
    // cell.
    auto it = record.find(column);
    return it == record.end() ? nullptr : &it->second;
}
}  // namespace

int cellInt(const eng::ValueMap& record, const char* column)
{
    const eng::Value* v = find(record, column);
    return v ? v->asInt() : 0;
}

float cellFloat(const eng::ValueMap& record, const char* column)
{
    const eng::Value* v = find(record, column);
    return v ? v->asFloat() : 0.0f;
}

std::string cellText(const eng::ValueMap& record, const char* column)
{
    const eng::Value* v = find(record, column);
    return v ? v->asString() : std::string();
}

std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> items;
    std::istringstream in(text);
    std::string item;
    // "a,,b," gives "a", an empty text and "b": getline() finds nothing after the last separator
    // and ends the loop.
    while (std::getline(in, item, separator)) {
        items.push_back(item);
    }
    return items;
}

std::vector<eng::ValueMap> readRecords(const char* path, const char* keyColumn)
{
    HCSVFile file(",");
    if (!file.openFile(path)) {
        auto* files = eng::FileUtils::getInstance();
        const char* why = files->isFileExist(path)        ? "cannot be read"
                          : files->isDirectoryExist(path) ? "a folder is in its place"
                                                          : "not found";
        eng::log("error: table %s not loaded: %s", path, why);
        failures().push_back(std::string(path) + " (" + why + ")");
        return {};
    }
    const int rows = file.getRowCount();
    // Row 0 is the header, so a file with data has at least two rows.
    if (rows < 2) {
        noteLoadFailure(path, rows == 0 ? "empty" : "a header and no rows");
        return {};
    }
    const int columns = file.getCellCount(0);
    bool keyed = false;
    for (int c = 0; c < columns && !keyed; ++c) keyed = file.getData(0, c) == keyColumn;
    // The records are still returned, but cellInt() then reads each id as 0.
    if (!keyed) noteLoadFailure(path, std::string("no column ") + keyColumn + " in its header");
    // A row of no cells is a line that held only a carriage return; the loaders skip it.
    int shortRows = 0;
    int firstShort = 0;
    for (int r = 1; r < rows; ++r) {
        const int cells = file.getCellCount(r);
        if (cells == 0 || cells >= columns) continue;
        // Rows count from the header as 0. With a header of 4 cells and 2 cells in rows 3 and 5,
        // the report says 2 rows cut short, the first row 3 with 2 of 4 cells.
        if (shortRows++ == 0) firstShort = r;
    }
    if (shortRows > 0) {
        noteLoadFailure(path, std::to_string(shortRows) + " row(s) cut short, the first row " +
                                  std::to_string(firstShort) + " with " +
                                  std::to_string(file.getCellCount(firstShort)) + " of " + std::to_string(columns) +
                                  " cells");
    }
    return file.getData();
}

void noteLoadFailure(const std::string& path, const std::string& reason)
{
    eng::log("error: table %s: %s", path.c_str(), reason.c_str());
    failures().push_back(path + " (" + reason + ")");
}

std::vector<std::string> takeLoadFailures()
{
    std::vector<std::string> taken;
    // The swap leaves the shared list empty, so a failure is handed out once.
    taken.swap(failures());
    return taken;
}

}  // namespace table
}  // namespace qv
