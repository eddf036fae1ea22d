/*
 * Reads CSV text from files or strings into one shared buffer that holds just the unquoted cell
 * texts, back to back. Two tables describe it: m_cellEnds says where each cell ends in m_text, and
 * m_rowEnds says where each row ends in m_cellEnds. Every load appends its rows to those already
 * there, and the getters copy cells out by row and column. StringSplit and split apply the same
 * rules to separate strings.
 */
#include "template/ui/HCSVFile.h"

#include <cstring>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace qv {

namespace {
const char kQuote = '"';
}

HCSVFile::HCSVFile(const std::string& separators) : m_separators(separators)
{
    // The unsigned type keeps bytes above 127 from becoming negative indexes.
    for (unsigned char c : m_separators) {
        m_isSeparator[c] = true;
    }
}

// On false nothing was added and earlier rows are unchanged. True means the text was read, even if
// it gave no rows.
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
    if (!files->getContents(full, &bytes) || !fits(bytes.size())) {
        return false;
    }
    // After a parse, m_text holds only finished cells, so new raw text begins exactly where the
    // last cell ended.
    const std::size_t from = m_text.size();
    if (from == 0) {
        m_text.swap(bytes);  // read in place: no second copy of the file
    } else {
        m_text.append(bytes);
    }
    parseFrom(from);
    return true;
}

void HCSVFile::getNetCSVString(std::string text)
{
    // Text that does not fit is dropped whole; the caller sees this only as an unchanged row
    // count.
    if (!fits(text.size())) {
        return;
    }
    const std::size_t from = m_text.size();
    if (from == 0) {
        m_text.swap(text);
    } else {
        m_text.append(text);
    }
    parseFrom(from);
}

// Comparing with the space left avoids a sum that could overflow. With 10 bytes held, up to
// UINT32_MAX - 10 more are accepted.
bool HCSVFile::fits(std::size_t more) const
{
    // Offsets are 32 bits wide.
    if (more <= UINT32_MAX - m_text.size()) {
        return true;
    }
    eng::log("error: CSV text of %zu bytes is too large to read", more);
    return false;
}

// Compacts in place: write never overtakes the reading position, because quotes, separators and
// line ends are dropped and nothing is added. With a comma as separator, the line a,"b""c" leaves
// ab"c in the buffer, with cell ends 1 and 4 and row end 2.
void HCSVFile::parseFrom(std::size_t from)
{
    // Same rules as StringSplit and split, without a copy per line or cell.
    char* p = &m_text[0];
    const std::size_t size = m_text.size();
    const bool oneSeparator = m_separators.size() == 1;
    const char separator = oneSeparator ? m_separators[0] : '\0';
    // Returns end when nothing is found. A single separator takes the memchr path; otherwise the
    // table is used, and with no separators a line is one cell.
    auto findSeparator = [&](std::size_t i, std::size_t end) {
        if (oneSeparator) {
            const void* hit = std::memchr(p + i, separator, end - i);
            return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - p) : end;
        }
        while (i < end && !m_isSeparator[static_cast<unsigned char>(p[i])]) {
            ++i;
        }
        return i;
    };
    std::size_t read = from;
    std::size_t write = from;
    while (read < size) {
        // Lines are cut before quotes are looked at, so a quoted cell cannot contain a line break.
        const void* nl = std::memchr(p + read, '\n', size - read);
        const std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - p) : size;
        if (end > read) {
            const std::size_t lineEnd = p[end - 1] == '\r' ? end - 1 : end;
            const std::size_t firstCell = m_cellEnds.size();
            std::size_t i = read;
            while (lineEnd > read) {  // an empty line has no cells
                std::size_t j;
                if (i < lineEnd && p[i] == kQuote) {
                    j = i + 1;
                    // Without a closing quote the loop runs to the line end, and the cell takes
                    // the rest of the line.
                    while (j < lineEnd) {
                        if (p[j] != kQuote) {
                            p[write++] = p[j++];
                        } else if (j + 1 < lineEnd && p[j + 1] == kQuote) {
                            p[write++] = kQuote;
                            j += 2;
                        } else {
                            // Closing quote: up to the next separator belongs to the cell.
                            const std::size_t k = findSeparator(j + 1, lineEnd);
                            // So "ab"cd becomes abcd. The ranges may overlap, which memmove allows
                            // and memcpy does not.
                            std::memmove(p + write, p + j + 1, k - (j + 1));
                            write += k - (j + 1);
                            j = k;
                            break;
                        }
                    }
                } else {
                    j = findSeparator(i, lineEnd);
                    std::memmove(p + write, p + i, j - i);
                    write += j - i;
                }
                // Empty cells get an entry too: a,,b gives the ends 1, 1 and 2.
                m_cellEnds.push_back(static_cast<std::uint32_t>(write));
                // A separator at the very end does not stop the loop, so the line a, has two
                // cells, the second empty.
                if (j >= lineEnd) {
                    break;
                }
                i = j + 1;
            }
            const std::size_t cells = m_cellEnds.size() - firstCell;
            if (static_cast<int>(cells) > m_columnCount) {
                m_columnCount = static_cast<int>(cells);
            }
            // Stores the running total of cells: rows of 2 and 3 cells give 2 and 5.
            m_rowEnds.push_back(static_cast<std::uint32_t>(m_cellEnds.size()));
        }
        read = end + 1;
    }
    // Cuts off the raw remains behind the last cell; the next load relies on size() being the end
    // of the cells.
    m_text.resize(write);
}

std::string HCSVFile::cellText(std::size_t cell) const
{
    const std::size_t begin = cellBegin(cell);
    return std::string(m_text, begin, m_cellEnds[cell] - begin);
}

// Appends to the vector without clearing it, as split does with its cells.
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

// Expects i just after the opening quote and returns the index of the separator that ends the
// cell, or the line size. From "x""y"z, it takes x"yz and returns 7.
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
    // After a trailing separator i equals the line size; the result is then an empty cell and an
    // index that ends the loop in split.
    std::size_t j = i < size ? line.find_first_of(m_separators, i) : std::string::npos;
    if (j == std::string::npos) {
        j = size;
    }
    cell.assign(line, i < size ? i : size, j - (i < size ? i : size));
    return j;
}

// Rows count from 0, with the header included and across all loads. A missing cell and an empty
// one both give an empty string; getCellCount tells them apart.
std::string HCSVFile::getData(int row, int column) const
{
    if (row < 0 || column < 0 || row >= getRowCount()) {
        return std::string();
    }
    const std::size_t r = static_cast<std::size_t>(row);
    const std::size_t cell = rowBegin(r) + static_cast<std::size_t>(column);
    // Cells of all rows lie in one list, so without this check a short row would read on into the
    // next. With row ends 2 and 5, row 0 column 2 is cell 2 and gives an empty string.
    if (cell >= m_rowEnds[r]) {
        return std::string();
    }
    return cellText(cell);
}

int HCSVFile::getCellCount(int row) const
{
    if (row < 0 || row >= getRowCount()) {
        return 0;
    }
    const std::size_t r = static_cast<std::size_t>(row);
    return static_cast<int>(m_rowEnds[r] - rowBegin(r));
}

// Uses the very first row as column names, so fewer than two rows give no records. The first row
// of a later load counts as an ordinary record.
std::vector<HCSVFile::Record> HCSVFile::getData() const
{
    std::vector<Record> records;
    if (m_rowEnds.size() < 2) {
        return records;
    }
    records.reserve(m_rowEnds.size() - 1);
    std::vector<std::string> header;
    for (std::size_t c = 0; c < m_rowEnds[0]; ++c) {
        header.push_back(cellText(c));
    }
    static const std::string kEmpty;
    for (std::size_t r = 1; r < m_rowEnds.size(); ++r) {
        const std::size_t first = rowBegin(r);
        const std::size_t count = m_rowEnds[r] - first;
        Record record;
        record.reserve(static_cast<std::size_t>(m_columnCount));
        for (int c = 0; c < m_columnCount; ++c) {
            const std::size_t ci = static_cast<std::size_t>(c);
            const std::string& key = ci < header.size() ? header[ci] : kEmpty;
            // Short rows are filled up with empty values: under id,name a row holding only 7 gives
            // id "7" and an empty name. Columns beyond the header share the empty key, and under
            // an equal key the last column wins.
            record[key] = eng::Value(ci < count ? cellText(first + ci) : kEmpty);
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace qv
