/*
 * Reads separated text into rows of string cells and hands them out by position or as records
 * keyed by the header. File and network text both go through appendText, which cuts lines, has
 * split break each into cells and tracks the widest row. Rows accumulate over calls, and the very
 * first one serves as the header for all records.
 */
#include "Game/DataTable/HCSVFile.h"

#include <utility>

#include "engine/FileUtils.h"

namespace qv {

namespace {
const char kQuote = '"';
}

HCSVFile::HCSVFile(const std::string& separators) : m_separators(separators) {}

bool HCSVFile::openFile(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return false;
    }
    auto* files = eng::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty() || files->isDirectoryExist(full)) {
        return false;
    }
    std::string bytes;
    if (!files->getContents(full, &bytes)) {
        return false;
    }
    // Rows are added after those already held, so the first line of a second file becomes a data
    // row, not a new header.
    appendText(bytes);
    return true;
}

void HCSVFile::getNetCSVString(std::string text)
{
    appendText(text);
}

void HCSVFile::appendText(const std::string& text)
{
    // The same line rule as StringSplit, one reused line buffer instead of a copy of the text.
    std::string line;
    std::size_t start = 0;
    const std::size_t size = text.size();
    while (start < size) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = size;
        }
        if (end > start) {
            std::size_t len = end - start;
            // Reading the character before end is in range because the line holds at least one
            // character here. Lines are cut before quotes are looked at, so a quoted cell cannot
            // span two lines.
            if (text[end - 1] == '\r') {
                --len;
            }
            line.assign(text, start, len);
            std::vector<std::string> cells;
            cells.reserve(static_cast<std::size_t>(m_columnCount));
            split(cells, line);
            // Rows may differ in length; the widest one sets how many columns getData walks for
            // each record.
            if (static_cast<int>(cells.size()) > m_columnCount) {
                m_columnCount = static_cast<int>(cells.size());
            }
            m_rows.push_back(std::move(cells));
        }
        start = end + 1;
    }
}

void HCSVFile::StringSplit(const std::string& text, std::vector<std::string>& lines) const
{
    std::size_t start = 0;
    const std::size_t size = text.size();
    while (start < size) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = size;
        }
        if (end > start) {  // runs of "\n" make no empty lines
            std::size_t len = end - start;
            if (text[end - 1] == '\r') {
                --len;  // a line holding only "\r" still becomes a (cell-less) row
            }
            lines.emplace_back(text, start, len);
        }
        start = end + 1;
    }
}

// Both helpers return the position of the separator that ended the cell, or the line's size at its
// end. A trailing separator therefore still yields a last empty cell: for "a," the first cell ends
// at 1, the next starts at 2, which equals the size, and the result is "a" and "".
void HCSVFile::split(std::vector<std::string>& cells, const std::string& line) const
{
    const std::size_t size = line.size();
    if (size == 0) {
        return;
    }
    std::size_t i = 0;
    while (true) {
        std::string cell;
        std::size_t j;
        if (i < size && line[i] == kQuote) {
            j = advquoted(line, cell, i + 1);
        } else {
            j = advplain(line, cell, i);
        }
        cells.push_back(std::move(cell));
        if (j >= size) {
            break;
        }
        i = j + 1;
    }
}

// Starts just after the opening quote. Separators inside the quotes are plain text and a doubled
// quote stands for one, so "a,b"x,c gives the cell a,bx and stops at the comma before c. Without a
// closing quote the cell takes the rest of the line.
std::size_t HCSVFile::advquoted(const std::string& line, std::string& cell, std::size_t i) const
{
    cell.clear();
    const std::size_t size = line.size();
    std::size_t j = i;
    while (j < size) {
        const char c = line[j];
        if (c == kQuote) {
            if (j + 1 < size && line[j + 1] == kQuote) {
                cell.push_back(kQuote);
                j += 2;
                continue;
            }
            // Closing quote: whatever follows up to the next separator belongs to the cell.
            std::size_t k = line.find_first_of(m_separators, j + 1);
            if (k == std::string::npos) {
                k = size;
            }
            cell.append(line, j + 1, k - (j + 1));
            return k;
        }
        cell.push_back(c);
        ++j;
    }
    return size;
}

std::size_t HCSVFile::advplain(const std::string& line, std::string& cell, std::size_t i) const
{
    const std::size_t size = line.size();
    std::size_t j = i < size ? line.find_first_of(m_separators, i) : std::string::npos;
    if (j == std::string::npos) {
        j = size;
    }
    // The start is clamped to the size because split calls this with i equal to the size after a
    // trailing separator; the cell is then empty.
    cell.assign(line, i < size ? i : size, j - (i < size ? i : size));
    return j;
}

std::string HCSVFile::getData(int row, int column) const
{
    if (row < 0 || column < 0 || row >= static_cast<int>(m_rows.size())) {
        return std::string();
    }
    const auto& cells = m_rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) {
        return std::string();
    }
    return cells[static_cast<std::size_t>(column)];
}

// Fewer than two rows means there is no data below a header, so the result is empty. Short rows
// are filled with empty values up to the widest row. Cells beyond the header share the empty key,
// and under a repeated key the rightmost column wins.
std::vector<HCSVFile::Record> HCSVFile::getData() const
{
    std::vector<Record> records;
    if (m_rows.size() < 2) {
        return records;
    }
    records.reserve(m_rows.size() - 1);
    const auto& header = m_rows[0];
    static const std::string kEmpty;
    for (std::size_t r = 1; r < m_rows.size(); ++r) {
        const auto& cells = m_rows[r];
        Record record;
        record.reserve(static_cast<std::size_t>(m_columnCount));
        for (int c = 0; c < m_columnCount; ++c) {
            const std::size_t ci = static_cast<std::size_t>(c);
            const std::string& key = ci < header.size() ? header[ci] : kEmpty;
            const std::string& value = ci < cells.size() ? cells[ci] : kEmpty;
            record[key] = eng::Value(value);
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace qv
