// The GameData CSV reader on arbitrary bytes: reading never crashes, its rows are exactly what
// the line and cell steps give, and records follow the header. The first byte picks the
// separators.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/fuzz_check.h"
#include "template/ui/HCSVFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static const char* const kSeparators[] = {",", ",;", "", ";\t"};
    const std::string separators = kSeparators[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    qv::HCSVFile file(separators);
    file.getNetCSVString(text);
    std::vector<std::string> lines;
    file.StringSplit(text, lines);
    FUZZ_CHECK(file.getRowCount() == static_cast<int>(lines.size()));
    int widest = 0;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        std::vector<std::string> cells;
        file.split(cells, lines[r]);
        widest = std::max(widest, static_cast<int>(cells.size()));
        for (std::size_t c = 0; c <= cells.size(); ++c) {
            const std::string want = c < cells.size() ? cells[c] : std::string();
            FUZZ_CHECK(file.getData(static_cast<int>(r), static_cast<int>(c)) == want);
        }
    }
    FUZZ_CHECK(file.getColumnCount() == widest);
    // Every record holds every column (short rows map the rest to empty text): only small
    // grids, or a wide header over many short rows fills the memory by that rule.
    if (static_cast<double>(widest) * static_cast<double>(lines.size()) <= 1e6) {
        const auto records = file.getData();
        FUZZ_CHECK(records.size() == (lines.size() < 2 ? 0 : lines.size() - 1));
    }
    return 0;
}
