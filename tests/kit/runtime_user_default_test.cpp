// The kit's stored settings on a host: typed values with their defaults, and a backing file
// that carries them to the next run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "promokit/core/runtime/UserDefaultManagerHost.h"

using tolvane::UserDefaultManager;
using tolvane::UserDefaultManagerHost;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings()->reset();
        char pattern[] = "/tmp/kit-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        settings()->reset();
        std::filesystem::remove_all(folder_);
    }
    static UserDefaultManagerHost* settings() { return UserDefaultManagerHost::host(); }

    std::string folder_;
};

}  // namespace

TEST_F(UserDefaultTest, AbsentKeysAndOtherTypesGiveTheDefault)
{
    UserDefaultManager* s = UserDefaultManager::getInstance();
    ASSERT_EQ(s, settings());
    EXPECT_TRUE(s->getBoolForKey("StartInterstitialFirstStart", true));
    EXPECT_EQ(s->getIntegerForKey("AppMethodTimes_com.a", 7), 7);
    EXPECT_EQ(s->getStringForKey("https://cdn/x.png", "none"), "none");

    s->setBoolForKey("StartInterstitialFirstStart", false);
    s->setIntegerForKey("AppMethodTimes_com.a", 3);
    s->setFloatForKey("f", 0.1f);
    s->setDoubleForKey("AppMethodWait_com.a", 1700000000.25);
    s->setStringForKey("https://cdn/x.png", "\"etag-1\"");
    s->setStringForKey("empty", "");

    EXPECT_FALSE(s->getBoolForKey("StartInterstitialFirstStart", true));
    EXPECT_EQ(s->getIntegerForKey("AppMethodTimes_com.a", 7), 3);
    EXPECT_EQ(s->getFloatForKey("f", 9.0f), 0.1f);
    EXPECT_EQ(s->getDoubleForKey("AppMethodWait_com.a", 0.0), 1700000000.25);
    EXPECT_EQ(s->getStringForKey("https://cdn/x.png", "none"), "\"etag-1\"");
    EXPECT_EQ(s->getStringForKey("empty", "none"), "");

    // A key read as another type than it was stored with answers the default.
    EXPECT_EQ(s->getIntegerForKey("StartInterstitialFirstStart", 5), 5);
    EXPECT_EQ(s->getDoubleForKey("f", 2.0), 2.0);
    EXPECT_EQ(s->getStringForKey("AppMethodTimes_com.a", "d"), "d");
    // A later write of another type replaces the value.
    s->setStringForKey("AppMethodTimes_com.a", "x");
    EXPECT_EQ(s->getIntegerForKey("AppMethodTimes_com.a", 7), 7);

    // A null key reads as absent and writes nothing.
    EXPECT_EQ(s->getIntegerForKey(nullptr, 4), 4);
    s->setIntegerForKey(nullptr, 1);
    s->flush();
    EXPECT_FALSE(settings()->hasKey(""));
}

TEST_F(UserDefaultTest, ABackingFileCarriesEveryTypeToTheNextRun)
{
    const std::string file = folder_ + "/settings.json";
    settings()->setBackingFile(file);
    UserDefaultManager* s = UserDefaultManager::getInstance();
    s->setBoolForKey("TolvaneInitFirstLoad", false);
    s->setIntegerForKey("sta_count", -12);
    s->setFloatForKey("rate", 0.3f);
    s->setDoubleForKey("time", 0.1 + 0.2);
    s->setStringForKey("quote\"key\n", "v\xC3\xA4lue");
    s->setDoubleForKey("nan", std::numeric_limits<double>::quiet_NaN());

    // A new run: only the file remains.
    settings()->reset();
    EXPECT_EQ(s->getIntegerForKey("sta_count", 0), 0);
    settings()->setBackingFile(file);
    EXPECT_FALSE(s->getBoolForKey("TolvaneInitFirstLoad", true));
    EXPECT_EQ(s->getIntegerForKey("sta_count", 0), -12);
    EXPECT_EQ(s->getFloatForKey("rate", 0.0f), 0.3f);
    EXPECT_EQ(s->getDoubleForKey("time", 0.0), 0.1 + 0.2);
    EXPECT_EQ(s->getStringForKey("quote\"key\n", ""), "v\xC3\xA4lue");
    // A value JSON cannot hold stays out of the file without spoiling the rest.
    EXPECT_FALSE(settings()->hasKey("nan"));
}

TEST_F(UserDefaultTest, AnUnreadableFileStartsEmpty)
{
    const std::string file = folder_ + "/broken.json";
    for (const char* content : {"{\"a\":{\"i\":1}", "[1,2]", "", "{\"a\":{\"i\":\"x\"},\"b\":{\"i\":2}}"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        settings()->reset();
        settings()->setBackingFile(file);
        EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey("a", -1), -1) << content;
    }
    // Entries of the wrong shape are skipped one by one.
    EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey("b", -1), 2);
    settings()->setBackingFile(folder_ + "/missing/settings.json");
    EXPECT_FALSE(settings()->hasKey("b"));
}
