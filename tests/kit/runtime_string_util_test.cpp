// Text helpers of the kit: formatting with its buffer limit, ASCII-only case changes,
// white-space stripping and splitting.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/StringUtil.h"

using tolvane::StringUtil;

TEST(StringUtilFormat, FormatsAndCutsAtTheBufferSize)
{
    EXPECT_EQ(StringUtil::format("Code: %d", 28), "Code: 28");
    EXPECT_EQ(StringUtil::format("%s|%s", "us", "Code: 6"), "us|Code: 6");
    EXPECT_EQ(StringUtil::format("%.3d", 7), "007");
    EXPECT_EQ(StringUtil::format(nullptr), "");

    const std::string longText(200000, 'x');
    const std::string cut = StringUtil::format("%s", longText.c_str());
    EXPECT_EQ(cut.size(), 102399u);
    EXPECT_EQ(cut, longText.substr(0, 102399));
    EXPECT_EQ(StringUtil::format("%s", std::string(102399, 'y').c_str()).size(), 102399u);
}

TEST(StringUtilCase, ChangesAsciiLettersOnly)
{
    struct Case {
        const char* text;
        std::string lower;
        std::string upper;
    };
    const Case cases[] = {
        {"US", "us", "US"},
        {"MiXeD 123 _-", "mixed 123 _-", "MIXED 123 _-"},
        {"\xC3\x84"
         "BC",
         "\xC3\x84"
         "bc",
         "\xC3\x84"
         "BC"},  // capital A with diaeresis stays
        {"\xC3\xA4"
         "bc",
         "\xC3\xA4"
         "bc",
         "\xC3\xA4"
         "BC"},
        {"", "", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::tolower(c.text), c.lower);
        EXPECT_EQ(StringUtil::toupper(c.text), c.upper);
    }
}

TEST(StringUtilTrim, RemovesTheSixWhiteSpacesAnywhere)
{
    const std::string trimmed = StringUtil::trimAll(" a \tb c\n");
    EXPECT_EQ(trimmed, "abc");
    EXPECT_EQ(trimmed.size(), 3u);
    EXPECT_EQ(StringUtil::trimAll(" \t\n\v\f\r"), "");
    EXPECT_EQ(StringUtil::trimAll(nullptr), "");
    // Non-breaking space bytes and other high bytes are kept in order.
    EXPECT_EQ(StringUtil::trimAll("\xC2\xA0x\x85y"), "\xC2\xA0x\x85y");
}

TEST(StringUtilSplit, AppendsNonEmptyPiecesInOrder)
{
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {",a,,b,", ",", {"a", "b"}},
        {"1.2.3", ".", {"1", "2", "3"}},
        {"a; b;c", "; ", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"abc", "", {"abc"}},
        {nullptr, ",", {}},
        {"a,b", nullptr, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces{"kept"};
        StringUtil::split(c.text, c.delimiters, pieces);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << (c.text ? c.text : "(null)");
    }

    // The caller's text is not touched, also when threads split the same text at once.
    const std::string shared = "x,y,z,w";
    std::vector<std::thread> threads;
    std::vector<std::vector<std::string>> results(4);
    for (auto& result : results) {
        threads.emplace_back([&shared, &result] {
            for (int i = 0; i < 1000; ++i) {
                result.clear();
                StringUtil::split(shared.c_str(), ",", result);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (const auto& result : results) {
        EXPECT_EQ(result, (std::vector<std::string>{"x", "y", "z", "w"}));
    }
    EXPECT_EQ(shared, "x,y,z,w");
}
