// The configuration facade with no configuration file at all (neither downloaded nor
// packaged) and no reply yet: every setting answers its default, the getters the item's.
#include <gtest/gtest.h>

#include <filesystem>

#include "promokit/core/runtime/FileManagerHost.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/services/KRSpread.h"

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nothing here creates this folder or the two below it, so the kit finds no file in either
        // place.
        const std::filesystem::path none = std::filesystem::temp_directory_path() / "tpl-config-none";
        tolvane::FileManagerHost::host()->setWritablePath((none / "writable").string());
        tolvane::FileManagerHost::host()->setAssetPath((none / "assets").string());
        // Host answers stand in for the file while they are set, so any left by an earlier test
        // would hide the defaults.
        AppConfig::resetHostAnswers();
    }
};

TEST_F(AppConfigTest, WithNoFileEverySettingAnswersItsDefaultAndTheGettersTheItemDefaults)
{
    AppConfig* config = AppConfig::getInstance();
    EXPECT_FALSE(config->getGameFunctionSettingBool("isShow_NativeAD", false));
    // The fallback given in the call comes back unchanged: 0.6 in, 0.6 out.
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat("time_CBShow_TaskIntroScreen", 0.6f), 0.6f);
    EXPECT_EQ(config->getGameFunctionSettingString("label", "d"), "d");
    // These getters take no fallback, so 2.0, "None" and the country list come from the
    // configuration items themselves.
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 2.0f);
    EXPECT_EQ(config->getCBInterstitialLocation(), "None");
    EXPECT_FALSE(config->getIsStartInterstitial());
    EXPECT_TRUE(config->getStaIsAdOn());
    EXPECT_EQ(config->getStaCountries(), "US,CA,AU,GB,DE,FR");
    EXPECT_FALSE(KRADManager::hasNativeAd("TaskIntro"));
    EXPECT_EQ(KRSpread::getCurrentFriendGamesType(), -1);
    // A record is returned even with nothing configured; its id is -1 and isAvailable() tells the
    // caller not to use it.
    const CustomCBData record = config->getCustomCBData();
    EXPECT_EQ(record.theId, -1);
    EXPECT_FALSE(record.isAvailable());
}

}  // namespace
