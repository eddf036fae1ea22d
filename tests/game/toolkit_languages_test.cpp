// The per-language string table: file choice by device language, the entry format, and the
// fall-back to English when a file is missing or empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "extension/utils/PNLanguages.h"

namespace fs = std::filesystem;

namespace {

struct TestApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

const std::string kFixtures = std::string(CAMP_SOURCE_DIR) + "/tests/game/data/languages";

class LanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { eng::FileUtils::getInstance()->reset(); }
    void TearDown() override { eng::FileUtils::getInstance()->reset(); }

    PNLanguages* load(eng::LanguageType language, const std::string& root)
    {
        app.setCurrentLanguage(language);
        eng::FileUtils::getInstance()->setResourceRoot(root);
        PNLanguages* table = PNLanguages::curLanguages();
        table->resetLanguage();
        return table;
    }

    std::string tempDir()
    {
        char tmpl[] = "/tmp/toolkit_lang_XXXXXX";
        const char* dir = mkdtemp(tmpl);
        EXPECT_NE(dir, nullptr);
        dirs.push_back(dir);
        return dir;
    }

    static void write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    ~LanguagesTest() override
    {
        for (const auto& d : dirs) fs::remove_all(d);
    }

    TestApp app;
    std::vector<std::string> dirs;
};

TEST_F(LanguagesTest, DeviceLanguagePicksItsFile)
{
    struct Case {
        eng::LanguageType language;
        const char* title;
        const char* file;
    };
    const Case cases[] = {
        {eng::LanguageType::CHINESE, "欢迎", "zh.txt"},   {eng::LanguageType::JAPANESE, "ようこそ", "jp.txt"},
        {eng::LanguageType::KOREAN, "Welcome", "en.txt"}, {eng::LanguageType::ENGLISH, "Welcome", "en.txt"},
        {eng::LanguageType::FRENCH, "Welcome", "en.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PNLanguages* table = load(c.language, kFixtures);
        EXPECT_EQ(table->getLanguageType(), static_cast<int>(c.language));
        EXPECT_EQ(PNLanguages::fileForLanguage(static_cast<int>(c.language)), c.file);
        EXPECT_EQ(table->valueForString("Title"), c.title);
    }
}

TEST_F(LanguagesTest, EnglishFileEntries)
{
    PNLanguages* table = load(eng::LanguageType::ENGLISH, kFixtures);
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Title", "Welcome"},      {"Play", "Play now"},  // no blanks around the equals sign
        {"Equation", "a=b"},                              // an equals sign inside the value
        {"Quote", "Say \\"},                              // a backslash does not escape a quote: the value ends there
        {"Escaped", "line\\none"},                        // escapes are kept as written, not turned into a line end
        {"Empty", "Empty"},                               // an empty value answers the key
        {"Lonely", "Lonely"},                             // a key without a value is ignored
        {"Repeat", "second"},                             // a later entry replaces an earlier one
        {"Last", "End"},                                  // the last entry needs no closing semicolon
        {"Missing", "Missing"},                           // a key that is not in the file answers itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table->valueForString(c.key), c.value);
    }
    EXPECT_EQ(table->entries().count("Empty"), 0u);
    EXPECT_EQ(table->entries().count("Lonely"), 0u);
}

TEST_F(LanguagesTest, WindowsLineEndsAndMultiByteText)
{
    PNLanguages* table = load(eng::LanguageType::JAPANESE, kFixtures);
    EXPECT_EQ(table->valueForString("Title"), "ようこそ");
    EXPECT_EQ(table->valueForString("Play"), "あそぶ");
    EXPECT_EQ(table->entries().size(), 2u);
}

TEST_F(LanguagesTest, MissingOrEmptyFileFallsBackToEnglish)
{
    // Japanese device, no jp.txt: English strings.
    std::string onlyEnglish = tempDir();
    write(onlyEnglish + "/en.txt", "\"Title\" = \"Hello\";");
    EXPECT_EQ(load(eng::LanguageType::JAPANESE, onlyEnglish)->valueForString("Title"), "Hello");

    // Chinese device, zh.txt present but empty: English strings.
    std::string emptyChinese = tempDir();
    write(emptyChinese + "/zh.txt", "");
    write(emptyChinese + "/en.txt", "\"Title\" = \"Hi\";");
    EXPECT_EQ(load(eng::LanguageType::CHINESE, emptyChinese)->valueForString("Title"), "Hi");

    // Nothing to read at all: the table stays empty and keys answer themselves.
    std::string nothing = tempDir();
    PNLanguages* table = load(eng::LanguageType::CHINESE, nothing);
    EXPECT_TRUE(table->entries().empty());
    EXPECT_EQ(table->valueForString("Title"), "Title");
}

TEST_F(LanguagesTest, ResetReadsTheNewLanguageAndDropsOldEntries)
{
    std::string dir = tempDir();
    write(dir + "/zh.txt", "\"OnlyChinese\" = \"x\";\"Title\" = \"zh\";");
    write(dir + "/en.txt", "\"Title\" = \"en\";");
    PNLanguages* table = load(eng::LanguageType::CHINESE, dir);
    EXPECT_EQ(table->valueForString("OnlyChinese"), "x");
    table = load(eng::LanguageType::ENGLISH, dir);
    EXPECT_EQ(table->valueForString("Title"), "en");
    EXPECT_EQ(table->valueForString("OnlyChinese"), "OnlyChinese");
}

TEST(LanguagesParse, LongEntriesAreReadWhole)
{
    // Far beyond any fixed line buffer.
    std::string value(50000, 'v');
    std::string key(20000, 'k');
    auto map = PNLanguages::parse("\"" + key + "\" = \"" + value + "\";\"Next\" = \"ok\";");
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[key], value);
    EXPECT_EQ(map["Next"], "ok");
}

TEST(LanguagesParse, BrokenEntriesAreSkipped)
{
    struct Case {
        const char* text;
        size_t entries;
    };
    const Case cases[] = {
        {"", 0},
        {"no quotes at all;", 0},
        {"\"Key\" = \"unclosed;\"B\" = \"b\";", 1},  // the unclosed value ends its entry unread
        {"\"\" = \"empty key\";", 0},
        {"\"A\";\"B\" = \"b\"", 1},
        {";;;\"A\" = \"a\";;;", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PNLanguages::parse(c.text).size(), c.entries);
    }
    EXPECT_EQ(PNLanguages::parse("\"Key\" = \"unclosed;\"B\" = \"b\";").count("B"), 1u);
}

TEST(LanguagesFiles, ValueForFileKeepsTheName)
{
    EXPECT_EQ(PNLanguages::curLanguages()->valueForFile("Images/start_cn.png"), "Images/start_cn.png");
}

}  // namespace
