#pragma once
// Test set-up shared by the toolkit's tests: a scratch folder, a stand-in application
// (for the device language and platform) and a clean engine between cases.

#include <string>

#include "engine/Application.h"

namespace toolkit_test {

// A folder under /tmp that is removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file below the folder (making its parent folders); returns its full path.
    std::string write(const std::string& relative, const std::string& text) const;
    // Writes the start of a PNG file of that pixel size (enough for the engine to size it).
    std::string writePng(const std::string& relative, int width, int height) const;

private:
    std::string path_;
};

struct TestApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Drops scenes, timers, listeners and files settings; the settings store starts empty in
// `writable`, packaged files are looked up under `resourceRoot` ("" for none).
void resetEngine(const std::string& writable, const std::string& resourceRoot = "");

// The sources' test data folder: tests/game/data/<relative>.
std::string gameDataPath(const std::string& relative);

}  // namespace toolkit_test
