#pragma once
// A clean start for a template test inside the VM: recorded calls and answers forgotten, the
// director reset, an empty writable folder of its own (the settings store read again from
// it), the sample assets, no sounds or observers and no reward request armed.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JvmHarness.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "promokit/stores/QelvoSta.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/GameRewardService.h"
#include "template/ui/NotificationScene.h"

namespace jvmtest {

inline std::filesystem::path resetTemplateEngine(const std::string& stem)
{
    start();
    resetCalls();
    KRJavaCallLog::clear();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    eng::Director::getInstance()->reset();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->reset();
    files->setWritablePath(folder.string() + "/");
    files->setResourceRoot(std::string(CAMP_SOURCE_DIR) + "/assets");
    eng::UserDefault::getInstance()->reload();
    eng::AudioEngine::getInstance()->reset();
    eng::NotificationCenter::getInstance()->reset();
    GameRewardService::getInstance()->takePayout();  // no request armed from an earlier test
    GameRewardService::getInstance()->takeDismissalCredit();
    return folder;
}

// The end of such a test: the overlay emptied, the host's answers forgotten, the director reset
// and the test's folder removed.
inline void leaveTemplateEngine(const std::filesystem::path& folder)
{
    NotificationScene::getInstance()->removeAllChildren();
    AppConfig::resetHostAnswers();
    eng::Director::getInstance()->reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// How many daily bonus reminders were scheduled with that delay (in seconds, as text).
inline int dailyBonusReminders(const std::string& seconds)
{
    int n = 0;
    for (int i = 0; i < count("KRJni.setNotificationNew"); ++i) {
        if (arg("KRJni.setNotificationNew", i, 0) == std::string("Time to get your daily bonus!") &&
            arg("KRJni.setNotificationNew", i, 1) == std::string("TipsForDailyBonus") &&
            arg("KRJni.setNotificationNew", i, 2) == seconds &&
            arg("KRJni.setNotificationNew", i, 3) == std::string("1107")) {
            ++n;
        }
    }
    return n;
}

// The statistics token a screen hands the ad calls for a tracking id at the current level
// (-1), as the statistics facade writes it.
inline std::string statisticsToken(int id)
{
    const int level = tolvane::Singleton<tolvane::QelvoSta>::getInstance()->getLevelId(-1);
    return "{\"id\":" + std::to_string(id) + ",\"level\":" + std::to_string(level) + "}";
}

}  // namespace jvmtest
