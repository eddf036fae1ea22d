// The kit's file service on a host: regular files only, whole-file reads sized to what was
// read, writes that replace a file completely or not at all, and paths kept inside their
// folder.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/FileManagerHost.h"

namespace fs = std::filesystem;
using tolvane::FileManager;
using tolvane::FileManagerHost;

namespace {

// Fixture that gives each test a fresh temporary tree with a writable and an asset folder and
// points the file manager at it. The manager comes from a static accessor and outlives the single
// test, so whatever a test sets on it has to be taken back in TearDown.
class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a string literal.
        char pattern[] = "/tmp/kit-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        writable_ = root_ + "/writable/";
        assets_ = root_ + "/assets/";
        fs::create_directories(writable_);
        fs::create_directories(assets_ + "Configs/JSON");
        // The folder is passed without its closing slash here, while writable_ has one.
        // PathsAndNames compares getWritablePath() with writable_, so the manager has to add the
        // slash itself.
        files()->setWritablePath(root_ + "/writable");
        files()->setAssetPath(assets_);
    }
    void TearDown() override
    {
        // The paths are cleared before the tree is removed, so the shared manager is not left
        // pointing at a folder that no longer exists.
        files()->setWritablePath("");
        files()->setAssetPath("");
        fs::remove_all(root_);
    }

    static FileManagerHost* files() { return FileManagerHost::host(); }

    static void put(const std::string& path, const std::string& bytes)
    {
        // The unnamed stream is closed at the end of this statement, so the bytes can be read back
        // as soon as put returns. A plain stream keeps the set-up independent of the manager's own
        // writing.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string contentOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened also gives an empty string, so comparing with non-empty
        // content proves that the file exists as well.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names in the writable folder, to see that no temporary file is left behind.
    std::vector<std::string> writableEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(writable_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::string root_;
    std::string writable_;
    std::string assets_;
};

}  // namespace

TEST_F(FileManagerTest, PathsAndNames)
{
    EXPECT_EQ(files()->getWritablePath(), writable_);
    // The packaged path is the name with "assets/" in front, but an empty name stays empty and
    // does not turn into the bare folder.
    EXPECT_EQ(files()->getPackagePathForFile("Configs/JSON/appconfig.json"), "assets/Configs/JSON/appconfig.json");
    EXPECT_EQ(files()->getPackagePathForFile(""), "");

    struct Case {
        const char* path;
        const char* name;
    };
    // The name is what follows the last slash, so a path that ends in a slash has an empty name.
    const Case cases[] = {
        {"/data/app/files/y.png", "y.png"},
        {"y.png", "y.png"},
        {"/data/app/files/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files()->getFileNameOfPath(c.path), c.name) << c.path;
    }

    // With no folder set (no answer from the platform) there is no lone "/".
    files()->setWritablePath("");
    // If a slash were added to an empty folder, the result "/" would be a prefix of any absolute
    // path, and the write to "/x" below would count as inside the writable folder.
    EXPECT_EQ(files()->getWritablePath(), "");
    EXPECT_FALSE(files()->writeStringToFile("x", "/x"));
}

TEST_F(FileManagerTest, OnlyRegularFilesExist)
{
    put(writable_ + "image.png", "png");
    fs::create_directories(writable_ + "folder.png");
    put(assets_ + "Configs/JSON/appconfig.json", "{}");
    fs::create_directories(assets_ + "Configs/Images");

    struct Case {
        std::string path;
        bool exists;
    };
    // Absolute paths are judged against the writable folder, relative ones against the asset
    // folder, with or without the leading "assets/".
    const Case cases[] = {
        {writable_ + "image.png", true},
        {writable_ + "folder.png", false},  // a folder is not a downloaded image
        {writable_ + "missing.png", false},
        {writable_, false},
        {"Configs/JSON/appconfig.json", true},
        {"assets/Configs/JSON/appconfig.json", true},  // the packaged path of the same file
        {"Configs/Images", false},
        {"assets/Configs/Images", false},
        {"Configs/JSON/missing.json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files()->isFileExist(c.path), c.exists) << c.path;
    }
}

TEST_F(FileManagerTest, PathsStayInsideTheirFolder)
{
    put(root_ + "/outside.txt", "secret");
    put(assets_ + "inside.txt", "fine");
    fs::create_directories(root_ + "/writable-other");
    put(root_ + "/writable-other/x.txt", "neighbour");

    // Most targets really exist, so a refusal comes from the path check and not from a missing
    // file. "Configs/../../outside.txt" climbs from Configs to the asset folder and then to root_,
    // where outside.txt lies. In "assets//etc/hostname", cutting off "assets/" leaves the absolute
    // path "/etc/hostname".
    const std::string escaping[] = {
        writable_ + "../outside.txt",
        root_ + "/writable-other/x.txt",  // shares the folder's name as a prefix
        root_ + "/outside.txt",          "/etc/hostname",        "../outside.txt", "assets/../outside.txt",
        "Configs/../../outside.txt",     "assets//etc/hostname",
    };
    for (const std::string& path : escaping) {
        EXPECT_FALSE(files()->isFileExist(path)) << path;
        EXPECT_EQ(files()->getStringFromFile(path), "") << path;
        EXPECT_FALSE(files()->writeStringToFile("overwritten", path)) << path;
    }
    // A write can report failure and still have truncated its target, so the contents are read
    // back directly, without the manager.
    EXPECT_EQ(contentOf(root_ + "/outside.txt"), "secret");
    EXPECT_EQ(contentOf(root_ + "/writable-other/x.txt"), "neighbour");
    // A packaged path cannot be written.
    EXPECT_FALSE(files()->writeStringToFile("x", "inside.txt"));
    EXPECT_EQ(contentOf(assets_ + "inside.txt"), "fine");
    // A name that merely contains dots is an ordinary name.
    EXPECT_TRUE(files()->writeStringToFile("dots", writable_ + "a..b"));
    EXPECT_EQ(files()->getStringFromFile(writable_ + "a..b"), "dots");
}

TEST_F(FileManagerTest, ReadsGiveExactlyTheBytesOrTheRightKindOfNothing)
{
    put(writable_ + "empty.json", "{}");
    // The length of 4 is needed: built from the literal alone, the string would end at the zero
    // byte and hold just "a".
    const std::string binary("a\0b\xff", 4);
    put(writable_ + "bin", binary);
    put(assets_ + "Configs/JSON/ccbconfig.json", "[1]");
    put(writable_ + "zero", "");

    const std::string text = files()->getStringFromFile(writable_ + "empty.json");
    EXPECT_EQ(text, "{}");
    EXPECT_EQ(text.size(), 2u);
    EXPECT_EQ(files()->getStringFromFile(writable_ + "bin"), binary);
    EXPECT_EQ(files()->getStringFromFile("assets/Configs/JSON/ccbconfig.json"), "[1]");
    EXPECT_EQ(files()->getStringFromFile(writable_ + "zero"), "");

    // Binary data is the bytes; text data has one zero byte after them.
    FileManager::Data data = files()->getDataFromFile(writable_ + "bin");
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), binary);
    data = files()->getData("Configs/JSON/ccbconfig.json", true);
    ASSERT_TRUE(data);
    // Comparing the whole vector fixes its size too: three bytes of "[1]" and the zero byte make
    // four.
    EXPECT_EQ(*data, (std::vector<char>{'[', '1', ']', '\0'}));

    // A missing absolute file is an empty vector, a missing packaged file null.
    for (bool asText : {false, true}) {
        // Even when text is asked for, a missing file gets no closing zero byte. Callers must
        // check for an empty vector before they use the data as a C string.
        data = files()->getData(writable_ + "missing.json", asText);
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->empty());
    }
    EXPECT_FALSE(files()->getData("Configs/JSON/missing.json", false));
    EXPECT_FALSE(files()->getData("", false));
    EXPECT_EQ(files()->getStringFromFile(writable_ + "missing.json"), "");
    EXPECT_EQ(files()->getStringFromFile("Configs/JSON/missing.json"), "");
    // A folder reads as nothing.
    EXPECT_EQ(files()->getStringFromFile(writable_), "");

    // Each call hands out a vector of its own.
    FileManager::Data a = files()->getDataFromFile(writable_ + "bin");
    FileManager::Data b = files()->getDataFromFile(writable_ + "bin");
    a->clear();
    EXPECT_EQ(b->size(), 4u);

    // Without an asset folder no packaged file exists.
    files()->setAssetPath("");
    // The file is still on disk in assets_, so the null result comes from the cleared asset path
    // alone.
    EXPECT_FALSE(files()->getData("Configs/JSON/ccbconfig.json", false));
    EXPECT_FALSE(files()->isFileExist("Configs/JSON/ccbconfig.json"));
}

TEST_F(FileManagerTest, WritesReplaceTheFileWholeAndLeaveNoTemporaryFile)
{
    const std::string target = writable_ + "appconfig.json";
    EXPECT_TRUE(files()->writeStringToFile("{\"v\":1}", target));
    EXPECT_EQ(contentOf(target), "{\"v\":1}");
    EXPECT_TRUE(files()->writeStringToFile("{}", target));  // shorter: no old tail remains
    EXPECT_EQ(contentOf(target), "{}");

    // The zero byte sits at index 4, so a write that treated the data as a C string would stop
    // after "PNG" and lose the last two bytes.
    std::vector<char> bytes{'\x89', 'P', 'N', 'G', '\0', '\x1a'};
    EXPECT_TRUE(files()->writeDataToFile(&bytes, writable_ + "i.png"));
    EXPECT_EQ(contentOf(writable_ + "i.png"), std::string(bytes.begin(), bytes.end()));

    // Refused writes leave an existing file untouched.
    std::vector<char> none;
    // Empty and null input are refused instead of truncating the target, so a failed download
    // cannot wipe a good file through these calls.
    EXPECT_FALSE(files()->writeDataToFile(&none, target));
    EXPECT_FALSE(files()->writeDataToFile(nullptr, target));
    EXPECT_FALSE(files()->writeStringToFile("", target));
    EXPECT_FALSE(files()->writeStringToFile("x", ""));
    // Missing parent folders are not created by a write.
    EXPECT_FALSE(files()->writeStringToFile("x", writable_ + "no/such/folder.json"));
    EXPECT_FALSE(files()->writeStringToFile("x", writable_));  // the folder itself
    EXPECT_EQ(contentOf(target), "{}");

    std::vector<std::string> entries = writableEntries();
    // Directory order is unspecified, so the names are sorted before the comparison. The exact
    // list also shows that the refused writes left nothing behind.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"appconfig.json", "i.png"}));
}

TEST_F(FileManagerTest, AShortWriteFailsAndKeepsTheOldFile)
{
    const std::string target = writable_ + "trackers.json";
    put(target, "old content");

    // A file size limit makes the write stop part of the way, as a full disk would.
    struct sigaction ignore {};
    struct sigaction previous {};
    // Passing the file size limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write call returns an error that the manager can handle.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    // Just the soft limit is lowered. An unprivileged process could not raise the hard limit
    // again, and the restore below would fail.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    // Of the 100000 bytes at most 4096 fit. The result is kept in a variable and checked after the
    // restore, because the limit applies to the whole process, including anything the test
    // framework writes to a file.
    const bool written = files()->writeStringToFile(std::string(100000, 'n'), target);

    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(written);
    EXPECT_EQ(contentOf(target), "old content");
    EXPECT_EQ(writableEntries(), (std::vector<std::string>{"trackers.json"}));
}

TEST_F(FileManagerTest, ReadersNeverSeeAHalfWrittenFile)
{
    const std::string target = writable_ + "ccbconfig.json";
    const std::string first(300000, 'a');
    // The two contents differ in both letter and length, so a cut or mixed file equals neither:
    // 200000 b's written over the longer text, for example, would leave 100000 a's at the end.
    const std::string second(200000, 'b');
    // The file must exist before the reader starts, since a missing file reads as "" and would be
    // counted as torn.
    ASSERT_TRUE(files()->writeStringToFile(first, target));

    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const std::string seen = files()->getStringFromFile(target);
            if (seen != first && seen != second) {
                ++torn;
            }
        }
    });
    std::vector<std::thread> writers;
    for (const std::string* content : {&first, &second}) {
        // The pointer is captured by value because the loop variable changes and goes away while
        // the threads still run.
        writers.emplace_back([&, content] {
            for (int i = 0; i < 100; ++i) {
                // Both writers replace the same target at the same time, and each write must still
                // succeed.
                EXPECT_TRUE(files()->writeStringToFile(*content, target));
            }
        });
    }
    for (auto& w : writers) {
        w.join();
    }
    // The reader is stopped after the writers have finished, so it reads during the whole run. It
    // must be joined before the locals it refers to go out of scope.
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(writableEntries(), (std::vector<std::string>{"ccbconfig.json"}));
}
