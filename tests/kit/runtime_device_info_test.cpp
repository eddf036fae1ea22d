// The kit's device service on a host: the answers an Android device gives, the pushed device
// id that wins over the platform's, the lower-cased country and store pages.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/KitLifecycle.h"
#include "promokit/core/runtime/TypeConvert.h"

using tolvane::DeviceInfoManager;
using tolvane::DeviceInfoManagerHost;
using tolvane::Language;
using tolvane::StoreJumpAction;

namespace {

// The device object is shared by the whole process, so it is reset on both sides of each test:
// before, to start from known answers, and after, to leave nothing behind for other suites.
class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override { device()->reset(); }
    void TearDown() override { device()->reset(); }
    // Gives access to the host type, which has the setters and counters. The tests read the
    // answers back through the general DeviceInfoManager interface, as kit code does.
    static DeviceInfoManagerHost* device() { return DeviceInfoManagerHost::host(); }
};

}  // namespace

TEST_F(DeviceInfoTest, TheProcessServiceIsTheHostOne)
{
    // Checked fatally, since the tests below use the pointer without looking at it again.
    ASSERT_NE(DeviceInfoManagerHost::host(), nullptr);
    EXPECT_EQ(DeviceInfoManager::getInstance(), DeviceInfoManagerHost::host());
    // Built once even when first asked from several threads at once: checked by every
    // thread seeing the same object.
    std::vector<std::thread> threads;
    // Sized in advance because each thread keeps a reference to its own element. Growing the
    // vector while they run would leave those references dangling.
    std::vector<DeviceInfoManager*> seen(4);
    for (auto& s : seen) {
        threads.emplace_back([&s] { s = DeviceInfoManager::getInstance(); });
    }
    // The results may be read only after every thread has been joined.
    for (auto& t : threads) {
        t.join();
    }
    for (DeviceInfoManager* s : seen) {
        EXPECT_EQ(s, DeviceInfoManager::getInstance());
    }
}

TEST_F(DeviceInfoTest, AnswersLikeAnAndroidDevice)
{
    DeviceInfoManager* info = DeviceInfoManager::getInstance();
    EXPECT_EQ(info->getDeviceType(), tolvane::DeviceType::Android);
    EXPECT_EQ(info->getOSName(), "android");
    EXPECT_EQ(info->getPlatform(), tolvane::Platform::GooglePlay);
    EXPECT_EQ(info->getDeviceDirection(), tolvane::DeviceDirection::Vertical);
    // Nothing set: what a device without the kit's Java helper answers.
    EXPECT_EQ(info->getPackageName(), "");
    EXPECT_EQ(info->getCountry(), "");
    EXPECT_EQ(info->getLanguage(), Language::Other);

    // The pointer fetched above stays valid across these changes: answers are looked up per call,
    // so the new values show without asking for the instance again.
    device()->setPackageName("com.velmora.camp");
    device()->setAppVersion("1.2.3");
    device()->setScreenSize(720, 1280);
    device()->setNetworkAvailable(false);
    device()->setAppInstalled("com.other.game", true);
    EXPECT_EQ(info->getPackageName(), "com.velmora.camp");
    EXPECT_EQ(info->getAppVersion(), "1.2.3");
    EXPECT_EQ(info->getDeviceWidth(), 720);
    EXPECT_EQ(info->getDeviceHeight(), 1280);
    EXPECT_FALSE(info->getNetworkIsAvailable());
    EXPECT_TRUE(info->getAppIsInstalled("com.other.game"));
    // The queried name is a leading part of the installed one, so this holds only if whole package
    // names are compared.
    EXPECT_FALSE(info->getAppIsInstalled("com.other"));
    // Passing false takes the package off again.
    device()->setAppInstalled("com.other.game", false);
    EXPECT_FALSE(info->getAppIsInstalled("com.other.game"));
}

TEST_F(DeviceInfoTest, CountryIsLowerCasedAndLanguageConverted)
{
    struct Case {
        const char* country;
        const char* expected;
    };
    // The last entry is a UTF-8 letter followed by a plain T. Only the ASCII letter is lowered and
    // the two other bytes stay as they are, so lowering must not depend on the locale. The hex
    // escapes end correctly because neither T nor t is a hex digit.
    const Case countries[] = {{"GB", "gb"}, {"us", "us"}, {"", ""}, {"\xC3\x84T", "\xC3\x84t"}};
    for (const Case& c : countries) {
        device()->setCountry(c.country);
        EXPECT_EQ(DeviceInfoManager::getInstance()->getCountry(), c.expected);
    }
    struct LanguageCase {
        const char* text;
        Language language;
    };
    // Unlike the country, the language text is matched exactly and not lowered first: "en" is
    // English but "EN" falls to Other, as do unlisted and empty texts.
    const LanguageCase languages[] = {
        {"zh", Language::Zh},    {"ja", Language::Ja},    {"en", Language::En},
        {"EN", Language::Other}, {"de", Language::Other}, {"", Language::Other},
    };
    for (const LanguageCase& c : languages) {
        device()->setLanguage(c.text);
        EXPECT_EQ(DeviceInfoManager::getInstance()->getLanguage(), c.language) << c.text;
    }
}

TEST_F(DeviceInfoTest, APushedDeviceIdWinsAndAnEmptyOneIsIgnored)
{
    DeviceInfoManager* info = DeviceInfoManager::getInstance();
    // With no pushed id the platform's is returned, and it is not kept: two reads make two
    // queries.
    device()->setPlatformDeviceId("from-java");
    EXPECT_EQ(info->getDeviceId(), "from-java");
    EXPECT_EQ(info->getDeviceId(), "from-java");
    EXPECT_EQ(device()->deviceIdQueries(), 2);  // asked anew each time while none was pushed

    info->setDeviceId("abc");
    EXPECT_EQ(info->getDeviceId(), "abc");
    // An empty push must not wipe the id, or reads would go back to the platform and the query
    // count below would rise to 3.
    info->setDeviceId("");
    EXPECT_EQ(info->getDeviceId(), "abc");
    EXPECT_EQ(device()->deviceIdQueries(), 2);  // not asked once an id was pushed

    // The export pushes from a Java thread while kit threads read.
    std::atomic<bool> stop{false};
    // The reader accepts either complete value and nothing else, so a read overlapping a write
    // must never see a mix or an empty text. Before the first push in the loop the id is still
    // "abc" from above.
    std::thread reader([&] {
        while (!stop.load()) {
            const std::string id = info->getDeviceId();
            EXPECT_TRUE(id == "abc" || id == "xyz") << id;
        }
    });
    for (int i = 0; i < 1000; ++i) {
        // Even rounds push "xyz" and odd ones "abc", so the value changes on every round.
        info->setDeviceId(i % 2 ? "abc" : "xyz");
    }
    // Must come before the join, as the reader leaves its loop only when it sees the flag.
    stop = true;
    reader.join();
}

TEST_F(DeviceInfoTest, StorePagesAreRecordedInOrderWithTheirArguments)
{
    DeviceInfoManager* info = DeviceInfoManager::getInstance();
    info->openStoreURL("com.a", "market://details?id=com.a", StoreJumpAction::Default);
    // Preloads go to a list of their own, which is why four calls leave three opened pages and one
    // preloaded page.
    info->preloadStoreURL("com.b", "https://store/b");
    // An empty URL is still recorded, and the Preload action does not turn an open into a preload:
    // the page is expected among the opened ones.
    info->openStoreURL("com.c", "", StoreJumpAction::Preload);
    // The game opens another app's page with a plain 0.
    info->openStoreURL("com.d", "market://details?id=com.d&referrer=x", 0);

    const auto opened = device()->openedStorePages();
    // Fatal on a mismatch, because the checks below index into the list.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].package, "com.a");
    EXPECT_EQ(opened[0].storeURL, "market://details?id=com.a");
    EXPECT_EQ(opened[0].action, StoreJumpAction::Default);
    EXPECT_EQ(opened[1].package, "com.c");
    EXPECT_EQ(opened[1].action, StoreJumpAction::Preload);
    EXPECT_EQ(opened[2].package, "com.d");
    EXPECT_EQ(opened[2].storeURL, "market://details?id=com.d&referrer=x");
    const auto preloaded = device()->preloadedStorePages();
    ASSERT_EQ(preloaded.size(), 1u);
    EXPECT_EQ(preloaded[0].package, "com.b");
}

TEST_F(DeviceInfoTest, SleepAndWakeFunctionsReachThePauseAndResumeExports)
{
    int slept = 0;
    int woke = 0;
    // Both setters are expected to fill the functions that the lifecycle calls on pause and
    // resume, so the test drives the lifecycle directly and counts one call each.
    DeviceInfoManager::getInstance()->setSleepCallback([&] { ++slept; });
    DeviceInfoManager::getInstance()->setWeakupCallback([&] { ++woke; });
    tolvane::lifecycle::onPause();
    tolvane::lifecycle::onResume();
    EXPECT_EQ(slept, 1);
    EXPECT_EQ(woke, 1);
    // The lifecycle functions are process-wide and hold references to the two local counters, so
    // they are cleared before those go out of scope.
    tolvane::lifecycle::setSleepFunction(nullptr);
    tolvane::lifecycle::setWakeFunction(nullptr);
}
