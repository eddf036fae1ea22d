// Shared set-up for the engine tests: a fresh director, temp asset and writable folders.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "engine/eng.h"

namespace engtest {

// mkdtemp replaces the XXXXXX in place, so it needs a writable, zero-terminated buffer. The names
// it makes are unique, so tests do not share folders. The result ends in a slash because callers
// append file names directly; it is empty when the folder cannot be made.
inline std::string makeTempDir(const std::string& tag)
{
    std::string tmpl = (std::filesystem::temp_directory_path() / ("eng-" + tag + "-XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* d = mkdtemp(buf.data());
    return d ? std::string(d) + "/" : std::string();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out when
    // the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A minimal PNG header of the given size (enough for the size reader).
inline std::string pngBytes(unsigned w, unsigned h)
{
    // Explicit lengths are needed because some of these literals contain zero bytes, at which a
    // plain conversion would stop.
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += std::string("\0\0\0\x0dIHDR", 8);
    // Width and height go out most significant byte first: 320 becomes 0, 0, 1, 64.
    for (unsigned v : {w, h})
        for (int sh = 24; sh >= 0; sh -= 8) s += static_cast<char>((v >> sh) & 0xff);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::setLogEcho(false);
        eng::clearCapturedLog();
        eng::Director::getInstance()->reset();
        eng::trace::removeAllObservers();
        assets = makeTempDir("assets");
        writable = makeTempDir("writable");
        auto* fu = eng::FileUtils::getInstance();
        fu->reset();
        fu->setResourceRoot(assets);
        fu->setWritablePath(writable);
        eng::UserDefault::getInstance()->reload();
        eng::AudioEngine::getInstance()->reset();
        eng::messageBoxRecords().clear();
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::trace::removeAllObservers();
        std::error_code ec;
        // With an error code, remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::filesystem::remove_all(assets, ec);
        std::filesystem::remove_all(writable, ec);
    }
    void asset(const std::string& name, const std::string& bytes) { writeFile(assets + name, bytes); }
    // Steps the director n times by dt.
    void steps(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->step(dt);
    }
    std::string assets, writable;
};

}  // namespace engtest
