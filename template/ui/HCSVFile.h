#pragma once
// Reader of the packaged comma-separated tables under GameData/: a header row of column
// names, then one record per row. Cells may be quoted ("a,b"), a doubled quote inside a
// quoted cell is one quote, "\r\n" line ends read like "\n", empty lines are skipped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace qv {

class HCSVFile {
public:
    using Record = eng::ValueMap;

    explicit HCSVFile(const std::string& separators = ",");

    // Resolves the path through the engine's search paths and reads the whole file.
    // False when the file is missing or cannot be read; the rows then stay as they were.
    bool openFile(const char* path);

    // The same for a text in memory.
    void getNetCSVString(std::string text);

    // One cell; empty for a negative or out-of-range row or column.
    std::string getData(int row, int column) const;

    // One record per row after the header: column name -> cell text as an engine value.
    // A short row maps the missing columns to empty text; cells beyond the header go under
    // the empty name; of two columns with one name the later one wins.
    std::vector<Record> getData() const;

    int getColumnCount() const { return m_columnCount; }
    int getRowCount() const { return static_cast<int>(m_rowEnds.size()); }
    // The cells the row holds as read (0 for a row out of range): a row cut short holds
    // fewer than the header.
    int getCellCount(int row) const;

    // Parsing steps, public so each can be checked alone.
    void StringSplit(const std::string& text, std::vector<std::string>& lines) const;
    void split(std::vector<std::string>& cells, const std::string& line) const;
    std::size_t advquoted(const std::string& line, std::string& cell, std::size_t i) const;
    std::size_t advplain(const std::string& line, std::string& cell, std::size_t i) const;

private:
    // Splits m_text from `from` on into cells in place: each cell's text is written back
    // (unquoted) right after the previous cell's, so the rows cost the text plus one offset
    // per cell and one per row.
    void parseFrom(std::size_t from);
    bool fits(std::size_t more) const;
    std::size_t cellBegin(std::size_t cell) const { return cell == 0 ? 0 : m_cellEnds[cell - 1]; }
    std::size_t rowBegin(std::size_t row) const { return row == 0 ? 0 : m_rowEnds[row - 1]; }
    std::string cellText(std::size_t cell) const;

    std::string m_text;
    std::vector<std::uint32_t> m_cellEnds;  // end of each cell in m_text
    std::vector<std::uint32_t> m_rowEnds;   // end of each row in m_cellEnds
    std::string m_separators;
    bool m_isSeparator[256] = {};
    int m_columnCount = 0;
};

}  // namespace qv
