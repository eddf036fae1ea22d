// The configuration facade over the promotion kit's configuration: the switches and
// game-function settings of a real "appconfig.json" that the kit loads, once per process,
// from its writable folder (written before any test reads it).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "promokit/core/runtime/FileManagerHost.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/services/KRSpread.h"

namespace {

const char kConfig[] = R"({
  "show_start_interstitial": true, "show_stickee": true, "show_friend_game": false,
  "show_more_games": true, "hbanner_duration": 3.5, "cb_interstitial_location": "Level\u4e2d",
  "sta_countries": "US,GB",
  "game_function_setting": {
    "isShow_NativeAD": true, "ShortcutButton": 1, "time_CBShow_TaskIntroScreen": 1.25,
    "isShow_CB_DisplaySceneScreen": false, "label": "\ud83d\ude00"
  }
})";

class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool loaded = [] {
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() / ("tpl-config-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "appconfig.json") << kConfig;
            tolvane::FileManagerHost::host()->setWritablePath(folder.string());
            tolvane::FileManagerHost::host()->setAssetPath((folder / "none").string());
            AppConfig::getInstance()->getIsStickee();  // the kit reads the file now
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            return true;
        }();
        (void)loaded;
        AppConfig::resetHostAnswers();
    }
};

TEST_F(AppConfigTest, ARealFileGivesItsSwitchesAndSettingsByExactKeyAndKind)
{
    AppConfig* config = AppConfig::getInstance();
    EXPECT_TRUE(config->getIsStartInterstitial());
    EXPECT_TRUE(config->getIsStickee());
    EXPECT_TRUE(config->getIsMoreGame());
    EXPECT_FALSE(config->getIsFriendGame());
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 3.5f);
    EXPECT_EQ(config->getCBInterstitialLocation(), "Level\xe4\xb8\xad");
    EXPECT_EQ(config->getStaCountries(), "US,GB");
    EXPECT_TRUE(config->getGameFunctionSettingBool("isShow_NativeAD", false));
    EXPECT_FALSE(config->getGameFunctionSettingBool("isshow_nativead", false));  // byte-wise keys
    // A number is not a boolean setting: the default answers.
    EXPECT_FALSE(config->getGameFunctionSettingBool("ShortcutButton", false));
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat("ShortcutButton", 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat("time_CBShow_TaskIntroScreen", 0.6f), 1.25f);
    EXPECT_EQ(config->getGameFunctionSettingString("label", ""), "\xf0\x9f\x98\x80");
    // The composed keys of the ad facade read the same settings.
    int alerts = 0;
    KRADManager::loadCB("DisplayScene", 0, [&] { ++alerts; }, {});
    EXPECT_EQ(alerts, 0);  // "isShow_CB_DisplaySceneScreen" is off

    // The host's answers stand in for the file while set, and give way to it again.
    AppConfigAnswers answers;
    answers.isFriendGame = true;
    AppConfig::setHostAnswers(answers);
    EXPECT_TRUE(config->getIsFriendGame());
    EXPECT_FALSE(config->getGameFunctionSettingBool("isShow_NativeAD", false));
    AppConfig::resetHostAnswers();
    EXPECT_TRUE(config->getGameFunctionSettingBool("isShow_NativeAD", false));
}

// Readers on other threads take whole copies while the configuration is swapped.
TEST_F(AppConfigTest, ReadersOnOtherThreadsSeeWholeConfigurations)
{
    AppConfig* config = AppConfig::getInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const std::string label = config->getGameFunctionSettingString("label", "-");
            if (label != "-" && label != "\xf0\x9f\x98\x80" && label != "host") ++mixed;
        }
    });
    AppConfigAnswers answers;
    answers.strings["label"] = "host";
    for (int i = 0; i < 2000; ++i) {
        if (i % 2 == 0) {
            AppConfig::setHostAnswers(answers);
        } else {
            AppConfig::resetHostAnswers();
        }
    }
    stop = true;
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}

}  // namespace
