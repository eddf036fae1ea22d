/*
 * Makes scratch files for tests and puts the engine back to a clean start on chosen folders. A
 * TempDir owns its folder for its lifetime, and writePng() goes through write(), so both make
 * parent folders. When resetEngine() is given a TempDir's path as the writable folder, that object
 * must outlive the engine's use of it.
 */
#include "support/toolkit_env.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace fs = std::filesystem;

namespace toolkit_test {

TempDir::TempDir()
{
    char tmpl[] = "/tmp/toolkit_test_XXXXXX";
    const char* made = mkdtemp(tmpl);
    path_ = made ? made : "/tmp";
}

TempDir::~TempDir()
{
    // A failed mkdtemp() leaves the shared /tmp as the path; without this check the destructor
    // would delete everything in it.
    if (path_ != "/tmp") {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
}

std::string TempDir::write(const std::string& relative, const std::string& text) const
{
    fs::path full = fs::path(path_) / relative;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
}

std::string TempDir::writePng(const std::string& relative, int width, int height) const
{
    std::string bytes = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width, then height, highest byte first: 320 is written as 00 00 01 40.
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    bytes += std::string(4, '\0');  // CRC, not checked
    return write(relative, bytes);
}

void resetEngine(const std::string& writable, const std::string& resourceRoot)
{
    eng::Director::getInstance()->reset();
    eng::FileUtils* fu = eng::FileUtils::getInstance();
    fu->reset();
    fu->setWritablePath(writable);
    if (!resourceRoot.empty()) fu->setResourceRoot(resourceRoot);
    // Comes last, so that the store is read from the writable path set above.
    eng::UserDefault::getInstance()->reload();
}

std::string gameDataPath(const std::string& relative)
{
    return std::string(CAMP_SOURCE_DIR) + "/tests/game/data/" + relative;
}

}  // namespace toolkit_test
