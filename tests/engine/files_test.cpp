#include <functional>
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class FilesTest : public EngineTest {
protected:
    FileUtils* fu = FileUtils::getInstance();
};

TEST_F(FilesTest, SearchPathsResolveInOrderWithTheRootFirst)
{
    asset("both.txt", "root");
    asset("sd/both.txt", "sd");
    asset("sd/only-sd.txt", "sd");
    asset("sd/Extensions/ext.txt", "ext");
    asset("hd/only-sd.txt", "hd");
    fu->addSearchPath("sd");
    fu->addSearchPath("sd/Extensions");
    EXPECT_EQ(fu->getStringFromFile("both.txt"), "root");
    EXPECT_EQ(fu->fullPathForFilename("only-sd.txt"), assets + "sd/only-sd.txt");
    EXPECT_EQ(fu->getStringFromFile("ext.txt"), "ext");
    fu->addSearchPath("hd", true);
    EXPECT_EQ(fu->getStringFromFile("only-sd.txt"), "hd") << "front paths win";
    EXPECT_EQ(fu->getSearchPaths(),
              (std::vector<std::string>{assets + "hd/", assets, assets + "sd/", assets + "sd/Extensions/"}));
}

// A name once found is not looked for again on disk (a file that appears in front of it later
// is not seen) until the look-up changes: the search paths or the root.
TEST_F(FilesTest, FoundNamesAreKeptUntilTheSearchPathsChange)
{
    asset("sd/a.png", "sd");
    fu->addSearchPath("sd");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), assets + "sd/a.png");
    asset("a.png", "root");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), assets + "sd/a.png") << "answered from memory";
    EXPECT_EQ(fu->getStringFromFile("a.png"), "sd");

    struct Change {
        const char* what;
        std::function<void()> apply;
        std::string expected;
    };
    const std::string other = engtest::makeTempDir("other-root");
    engtest::writeFile(other + "a.png", "other");
    const Change changes[] = {
        {"search path added", [&] { fu->addSearchPath("hd"); }, assets + "a.png"},
        {"search paths set", [&] { fu->setSearchPaths({"sd"}); }, assets + "sd/a.png"},
        {"root set", [&] { fu->setResourceRoot(other); }, other + "a.png"},
    };
    for (const Change& c : changes) {
        fu->fullPathForFilename("a.png");
        c.apply();
        EXPECT_EQ(fu->fullPathForFilename("a.png"), c.expected) << c.what;
    }
    std::filesystem::remove_all(other);
    fu->setResourceRoot(assets);

    // Names not found are looked for again: a file that appears later is found.
    EXPECT_FALSE(fu->isFileExist("late.png"));
    asset("late.png", "x");
    EXPECT_TRUE(fu->isFileExist("late.png"));
}

TEST_F(FilesTest, SetSearchPathsKeepsTheRoot)
{
    asset("x.txt", "root");
    fu->setSearchPaths({"sd"});
    EXPECT_EQ(fu->getSearchPaths().back(), assets);
    EXPECT_EQ(fu->getStringFromFile("x.txt"), "root");
}

TEST_F(FilesTest, MissingFilesAndAbsolutePaths)
{
    asset("GameData/Mission.csv", "ID\n1\n");
    EXPECT_TRUE(fu->isFileExist("GameData/Mission.csv"));
    EXPECT_FALSE(fu->isFileExist("GameData"));
    EXPECT_TRUE(fu->isDirectoryExist("GameData"));
    EXPECT_EQ(fu->fullPathForFilename("GameData/None.csv"), "");
    EXPECT_TRUE(logContains("file not found: GameData/None.csv"));
    fu->setPopupNotify(false);
    clearCapturedLog();
    std::string out = "stale";
    EXPECT_FALSE(fu->getContents("GameData/None.csv", &out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(logContains("file not found"));
    EXPECT_EQ(fu->getStringFromFile(assets + "GameData/Mission.csv"), "ID\n1\n");
}

// Without a writable folder the engine falls back to a folder under the system temp dir whose
// name the program gives; the engine itself names no product.
TEST_F(FilesTest, WritableFallbackIsNamedByTheProgram)
{
    fu->reset();
    const std::string tmp = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(fu->getWritablePath(), (std::filesystem::path(tmp) / "eng-writable").string() + "/");
    fu->setWritableFallbackName("host-folder-test");
    fu->reset();
    const std::string named = (std::filesystem::path(tmp) / "host-folder-test").string() + "/";
    EXPECT_EQ(fu->getWritablePath(), named) << "the name outlives a reset";
    EXPECT_TRUE(std::filesystem::is_directory(named));
    std::filesystem::remove_all(named);
    fu->setWritableFallbackName("eng-writable");
    fu->setWritablePath(writable);
}

}  // namespace
