#pragma once
// Fixture of the game foundation's tests: a scratch writable folder with an empty settings
// store, a scratch packaged-assets folder, and a clean engine, language table and logs.
#include <gtest/gtest.h>

#include <string>

#include "Game/DataTable/LanguageDataTable.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "platform/AndroidLog.h"
#include "support/toolkit_env.h"

namespace foundation_test {

// The packaged sample assets of the repository.
inline std::string sampleAssets()
{
    return std::string(CAMP_SOURCE_DIR) + "/assets";
}

class GameEnv : public ::testing::Test {
protected:
    void SetUp() override { resetAll(assets.path()); }

    void resetAll(const std::string& resourceRoot)
    {
        toolkit_test::resetEngine(writable.path(), resourceRoot);
        qv::LanguageDataTable::getInstance()->clear();
        eng::AudioEngine::getInstance()->reset();
        eng::setLogEcho(false);
        platform::setAndroidLogEcho(false);
        eng::clearCapturedLog();
        platform::clearAndroidLog();
    }

    // Writes a packaged file under the scratch assets folder.
    void asset(const std::string& relative, const std::string& text) { assets.write(relative, text); }

    // A restart of the settings store: memory forgotten, the file read again.
    void restartStore() { eng::UserDefault::getInstance()->reload(); }

    // Whether the assertion line of a file, function and line was logged at error level.
    static bool assertLogged(const std::string& file, const std::string& function, int line)
    {
        const std::string text = file + " function:" + function + " line:" + std::to_string(line);
        for (const auto& entry : platform::capturedAndroidLog()) {
            if (entry.priority == platform::LOG_ERROR && entry.tag == eng::kAssertLogTag && entry.text == text) {
                return true;
            }
        }
        return false;
    }

    toolkit_test::TempDir writable;
    toolkit_test::TempDir assets;
};

}  // namespace foundation_test
