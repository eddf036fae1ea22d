// What the CSV reader holds after reading a table, counted by this program's allocator.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "template/ui/HCSVFile.h"

namespace {
std::atomic<long long> g_live{0};
}

// The replaced operators pair malloc with free; gcc sees only operator new returning the
// pointer that reaches free once both are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    g_live += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept
{
    if (!p) return;
    g_live -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

long long heldAfterReading(const std::string& text, int* rows)
{
    const long long before = g_live;
    std::string copy = text;
    auto* file = new qv::HCSVFile(",");
    file->getNetCSVString(std::move(copy));
    const long long held = g_live - before;
    *rows = file->getRowCount();
    delete file;
    return held;
}

// Each row reserved room for as many cells as the header has: a wide header took about
// 6 MB per row here.
TEST(CsvMemory, AWideHeaderDoesNotMakeEveryRowWide)
{
    std::string text;
    for (int c = 0; c < 200000; ++c) text += "h,";
    text += "h\n";
    for (int r = 0; r < 50; ++r) text += std::to_string(r) + "\n";
    int rows = 0;
    const long long held = heldAfterReading(text, &rows);
    EXPECT_EQ(rows, 51);
    EXPECT_LT(held, static_cast<long long>(4 * text.size())) << "bytes held for " << text.size() << " of text";
}

TEST(CsvMemory, ATypicalTableHoldsAtMostTwiceItsSize)
{
    std::string text = "ID,icon,name,scale,sound\r\n";
    for (int id = 1; text.size() < 2000000; ++id)
        text += std::to_string(id) + ",Images/ui/tool_" + std::to_string(id) + ".png,\"Tent \"\"" + std::to_string(id) +
                "\"\"\",0.8,sound/touch.mp3\r\n";
    int rows = 0;
    const long long held = heldAfterReading(text, &rows);
    EXPECT_GT(rows, 1000);
    EXPECT_LE(held, static_cast<long long>(2 * text.size()));
}

}  // namespace
