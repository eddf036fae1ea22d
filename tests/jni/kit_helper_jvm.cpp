// The kit's JNI helper and its Java-backed services inside a real Java VM, with the Java
// stand-ins on the class path and the library loaded by Java.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "JvmHarness.h"
#include "engine/JniHelper.h"
#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/KitJavaMethods.h"
#include "promokit/core/runtime/Localization.h"
#include "promokit/core/runtime/UserDefaultManager.h"
#include "template/jni/KRJniCall.h"
#include "template/jni/TDCCTalkingDataGA.h"

namespace {

using tolvane::JavaCall;
using tolvane::UserDefaultManager;
namespace api = tolvane::javaapi;

class KitHelperJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        jvmtest::start();
        jvmtest::resetCalls();
    }
    void TearDown() override { jvmtest::setContext(true); }
};

// Every Java method the kit and the template look up exists, with that signature, in the
// stand-ins; every native method the stand-ins declare is exported by the library.
TEST_F(KitHelperJvm, EveryLookedUpMethodAndEveryNativeResolves)
{
    for (const tolvane::JavaMethod& m : api::staticMethods()) {
        tolvane::JniMethodInfo_ info;
        EXPECT_TRUE(TLJniHelper::getStaticMethodInfo(info, m.className, m.methodName, m.signature))
            << m.className << "." << m.methodName << m.signature;
        if (info.classID != nullptr) info.env->DeleteLocalRef(info.classID);
    }
    for (const tolvane::JavaMethod& m : api::vmInstanceMethods()) {
        tolvane::JniMethodInfo_ info;
        EXPECT_TRUE(TLJniHelper::getMethodInfo_DefaultClassLoader(info, m.className, m.methodName, m.signature))
            << m.className << "." << m.methodName << m.signature;
        if (info.classID != nullptr) info.env->DeleteLocalRef(info.classID);
    }
    // The template's helpers find their methods through the engine's look-up.
    std::vector<krjni::Method> templateMethods = krjni::methods();
    for (const krjni::Method& m : TDCCTalkingDataGA::javaMethods()) templateMethods.push_back(m);
    EXPECT_EQ(templateMethods.size(), 109u + 9u);
    for (const krjni::Method& m : templateMethods) {
        eng::JniMethodInfo info;
        EXPECT_TRUE(eng::JniHelper::getStaticMethodInfo(info, m.className, m.name, m.signature))
            << m.className << "." << m.name << m.signature;
        if (info.classID != nullptr) info.env->DeleteLocalRef(info.classID);
    }
    const std::vector<std::string> exports =
        jvmtest::exportNames({"com/marpo/qelvogameshow/QelvoGameShow", "com/marpo/qelvogameshow/QelvoUserTrack",
                              "com/marpo/qelvogameshow/QelvoSta", "com/marpo/qelvogameshow/TLHelper",
                              "com/marpo/qelvogameshow/TLScreenShower", "com/marpo/qelvogameshow/TLStickeeShower",
                              "com/marpo/qelvogameshow/TLBannerShower", "com/marpo/qelvogameshow/TLMoreShower",
                              "com/velmora/qelvo/template/KRJni", "com/velmora/qelvo/template/AppConfig",
                              "com/velmora/qelvo/template/PubShareService"});
    EXPECT_GE(exports.size(), 21u + 23u + 1u);
    for (const std::string& name : exports) {
        EXPECT_TRUE(jvmtest::libraryExports(name)) << name;
    }
}

// Without a context that sees the kit classes every Java-backed answer is its default, and a
// later context call makes the classes reachable again.
TEST_F(KitHelperJvm, BeforeAUsableContextGettersAnswerDefaultsAndSettersDoNothing)
{
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    jvmtest::setContext(false);
    EXPECT_TRUE(settings->getBoolForKey("k", true));
    EXPECT_EQ(settings->getIntegerForKey("k", 7), 7);
    EXPECT_EQ(settings->getStringForKey("k", "fallback"), "fallback");
    settings->setIntegerForKey("k", 3);
    EXPECT_EQ(tolvane::Localization::getLocalizedString("more_install"), "");
    EXPECT_EQ(tolvane::DeviceInfoManager::getInstance()->getCountry(), "");
    EXPECT_EQ(jvmtest::count("TLUserDefault.setIntegerForKey"), 0);

    jvmtest::setContext(true);
    settings->setIntegerForKey("k", 3);
    EXPECT_EQ(settings->getIntegerForKey("k", 7), 3);
    EXPECT_EQ(jvmtest::count("TLUserDefault.setIntegerForKey"), 1);
}

TEST_F(KitHelperJvm, SettingsTravelToJavaAndBack)
{
    UserDefaultManager* s = UserDefaultManager::getInstance();
    s->setBoolForKey("b", false);
    s->setIntegerForKey("i", -12);
    s->setFloatForKey("f", 2.5f);
    s->setDoubleForKey("d", 1e300);
    s->setStringForKey("s", "caf\xC3\xA9");
    EXPECT_FALSE(s->getBoolForKey("b", true));
    EXPECT_EQ(s->getIntegerForKey("i", 0), -12);
    EXPECT_FLOAT_EQ(s->getFloatForKey("f", 0), 2.5f);
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("d", 0), 1e300);
    EXPECT_EQ(s->getStringForKey("s", ""), "caf\xC3\xA9");
    EXPECT_EQ(s->getStringForKey("absent", "dflt"), "dflt");
    EXPECT_EQ(jvmtest::arg("TLUserDefault.getStringForKey", 1, 1), "dflt");  // the default reaches Java

    // Java answering null gives the empty string, not the default.
    jvmtest::answerNull("TLUserDefault.getStringForKey");
    EXPECT_EQ(s->getStringForKey("s", "dflt"), "");
}

// A Java method that throws is answered like a missing one, and the exception does not stay
// pending (the next call works; -Xcheck:jni would abort on a call with one pending).
TEST_F(KitHelperJvm, ExceptionsThrownByJavaAreClearedAndAnsweredLikeAMissingMethod)
{
    UserDefaultManager* s = UserDefaultManager::getInstance();
    struct Case {
        const char* method;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"TLUserDefault.getIntegerForKey", [&] { EXPECT_EQ(s->getIntegerForKey("i", 41), 41); }},
        {"TLUserDefault.getStringForKey", [&] { EXPECT_EQ(s->getStringForKey("s", "d"), "d"); }},
        {"TLHelper.getCountry", [] { EXPECT_EQ(tolvane::DeviceInfoManager::getInstance()->getCountry(), ""); }},
        {"TLHelper.getAppIsInstalled",
         [] { EXPECT_FALSE(tolvane::DeviceInfoManager::getInstance()->getAppIsInstalled("a")); }},
        {"TLHelper.getWritablePath", [] { EXPECT_EQ(tolvane::FileManager::getInstance()->getWritablePath(), ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        jvmtest::setThrows(c.method, true);
        c.check();
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
        jvmtest::setThrows(c.method, false);
    }
    EXPECT_EQ(tolvane::DeviceInfoManager::getInstance()->getCountry(), "us");
}

TEST_F(KitHelperJvm, DeviceAnswersComeFromJavaOnEveryCall)
{
    tolvane::DeviceInfoManager* d = tolvane::DeviceInfoManager::getInstance();
    EXPECT_EQ(d->getOSName(), "android");
    EXPECT_EQ(static_cast<int>(d->getDeviceType()), 3);
    EXPECT_EQ(static_cast<int>(d->getPlatform()), 2);
    jvmtest::answerString("TLHelper.getCountry", "GB");
    EXPECT_EQ(d->getCountry(), "gb");
    jvmtest::answerString("TLHelper.getCountry", "");
    EXPECT_EQ(d->getCountry(), "");
    jvmtest::answerInt("TLHelper.getDeviceWidth", 1080);
    EXPECT_EQ(d->getDeviceWidth(), 1080);
    jvmtest::answerBool("TLHelper.getAppIsInstalled", true);
    EXPECT_TRUE(d->getAppIsInstalled("com.other"));
    EXPECT_EQ(jvmtest::arg("TLHelper.getAppIsInstalled", 0, 0), "com.other");

    d->openStoreURL("com.other", "market://details?id=com.other", tolvane::StoreJumpAction::Preload);
    EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 0), "com.other");
    EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 1), "market://details?id=com.other");
    d->preloadStoreURL("com.other", "x");
    EXPECT_EQ(jvmtest::count("TLHelper.openStoreURL"), 1);
}

// The device-id export wins over Java's answer; an empty id leaves a kept one. (Runs last in
// the program's state: the pushed id stays for the process.)
TEST_F(KitHelperJvm, ZDeviceIdPushedFromJavaWinsAndEmptyIdsAreIgnored)
{
    tolvane::DeviceInfoManager* d = tolvane::DeviceInfoManager::getInstance();
    EXPECT_EQ(d->getDeviceId(), "java-device-id");
    EXPECT_EQ(d->getDeviceId(), "java-device-id");
    EXPECT_EQ(jvmtest::count("TLHelper.getDeviceId"), 2);

    jstring abc = jvmtest::javaStringUtf8("abc");
    jvmtest::callVoid("com/marpo/qelvogameshow/TLHelper", "setDeviceId", "(Ljava/lang/String;)V", abc);
    jstring empty = jvmtest::javaStringUtf8("");
    jvmtest::callVoid("com/marpo/qelvogameshow/TLHelper", "setDeviceId", "(Ljava/lang/String;)V", empty);
    jvmtest::callVoid("com/marpo/qelvogameshow/TLHelper", "setDeviceId", "(Ljava/lang/String;)V",
                      static_cast<jstring>(nullptr));
    EXPECT_EQ(d->getDeviceId(), "abc");
    EXPECT_EQ(jvmtest::count("TLHelper.getDeviceId"), 2);
    jvmtest::env()->DeleteLocalRef(abc);
    jvmtest::env()->DeleteLocalRef(empty);
}

TEST_F(KitHelperJvm, FilesComeFromJavasWritableFolderAndAssetManager)
{
    tolvane::FileManager* f = tolvane::FileManager::getInstance();
    jvmtest::answerString("TLHelper.getWritablePath", "");
    EXPECT_EQ(f->getWritablePath(), "");

    char folder[] = "/tmp/kit-files-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    jvmtest::answerString("TLHelper.getWritablePath", folder);
    EXPECT_EQ(f->getWritablePath(), std::string(folder) + "/");
    const std::string path = f->getWritablePath() + "appconfig.json";
    EXPECT_TRUE(f->writeStringToFile("{}", path));
    EXPECT_EQ(f->getStringFromFile(path), "{}");

    // Packaged files through the asset manager handed over by the context export.
    char assets[] = "/tmp/kit-assets-XXXXXX";
    ASSERT_NE(mkdtemp(assets), nullptr);
    const std::string configFolder = std::string(assets) + "/Configs/JSON";
    std::filesystem::create_directories(configFolder);
    std::FILE* out = std::fopen((configFolder + "/appconfig.json").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("{\"k\":1}", out);
    std::fclose(out);
    jvmtest::setContext(true, assets);
    const std::string packaged = f->getPackagePathForFile("Configs/JSON/appconfig.json");
    EXPECT_EQ(packaged, "assets/Configs/JSON/appconfig.json");
    EXPECT_TRUE(f->isFileExist(packaged));
    EXPECT_TRUE(f->isFileExist("Configs/JSON/appconfig.json"));
    EXPECT_EQ(f->getStringFromFile(packaged), "{\"k\":1}");
    EXPECT_EQ(f->getDataFromFile("Configs/JSON/appconfig.json")->size(), 7u);
    EXPECT_FALSE(f->isFileExist("Configs/../Configs/JSON/appconfig.json")) << "no way out of the package";
    EXPECT_EQ(f->getDataFromFile("no/such/file.json"), nullptr);
    EXPECT_NE(f->getDataFromFile("/no/such/file.json"), nullptr);
    EXPECT_EQ(f->getStringFromFile("no/such/file.json"), "");
    std::filesystem::remove_all(assets);
    std::remove(path.c_str());
    rmdir(folder);
}

// Strings both ways: 4-byte characters, a NUL and invalid bytes never reach the VM as
// modified UTF-8 (which -Xcheck:jni refuses); Java's own encoder checks what arrived.
TEST_F(KitHelperJvm, StringsCrossAsProperUtf8AndUtf16)
{
    struct Case {
        const char* name;
        std::string sent;      // UTF-8 bytes the kit hands to Java
        std::u16string units;  // what Java must receive
    };
    const Case cases[] = {
        {"ascii", "market://x", u"market://x"},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated sequence", "a\xE2\x82", u"a\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"empty", "", u""},
    };
    int call = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavaCall(api::TLHelper_openStoreURL).callVoid(c.sent, std::string("second"));
        EXPECT_EQ(jvmtest::units("TLHelper.openStoreURL", call, 0), c.units);
        ++call;
    }

    struct Back {
        const char* name;
        std::u16string units;  // what Java answers
        std::string expected;  // UTF-8 the kit gets
    };
    const Back backs[] = {
        {"four bytes", u"\U0001F600x", "\xF0\x9F\x98\x80x"},
        {"NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"lone high surrogate",
         u"a\xD83D"
         u"b",
         "a\xEF\xBF\xBD"
         "b"},
        {"lone low surrogate", u"\xDE00", "\xEF\xBF\xBD"},
        {"byte-order mark dropped",
         u"\xFEFF"
         u"ok",
         "ok"},
        {"swapped byte-order mark", u"\xFFFE\x6F00\x6B00", "ok"},
    };
    for (const Back& b : backs) {
        SCOPED_TRACE(b.name);
        jvmtest::answerUnits("TLHelper.getLocalizedString", b.units);
        EXPECT_EQ(tolvane::Localization::getLocalizedString("k"), b.expected);
    }
    jvmtest::answerNull("TLHelper.getLocalizedString");
    EXPECT_EQ(tolvane::Localization::getLocalizedString("k"), "");
    EXPECT_EQ(TLJniHelper::jstring2string(nullptr), "");
}

// A thread the kit starts is attached at its first Java call and has left the VM once it
// ended; a thread that Java attached itself stays attached.
TEST_F(KitHelperJvm, NativeThreadsAreAttachedOnDemandAndDetachedWhenTheyEnd)
{
    std::thread kitThread([] { tolvane::DeviceInfoManager::getInstance()->getCountry(); });
    kitThread.join();
    ASSERT_EQ(jvmtest::count("TLHelper.getCountry"), 1);
    // The Java thread object of the finished thread is gone from the VM.
    for (int i = 0; i < 100 && jvmtest::threadAlive("TLHelper.getCountry", 0); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(jvmtest::threadAlive("TLHelper.getCountry", 0));

    // Attached by someone else: the helper uses it, and leaves detaching to its owner.
    bool stillAttached = false;
    std::thread javaOwned([&] {
        JavaVM* vm = jvmtest::vm();
        JNIEnv* own = nullptr;
        vm->AttachCurrentThread(reinterpret_cast<void**>(&own), nullptr);
        EXPECT_EQ(TLJniHelper::getEnv(), own);
        tolvane::DeviceInfoManager::getInstance()->getCountry();
        vm->DetachCurrentThread();  // would fail the VM's checks if the helper had detached it
        stillAttached = true;
    });
    javaOwned.join();
    EXPECT_TRUE(stillAttached);
    EXPECT_EQ(jvmtest::count("TLHelper.getCountry"), 2);
}

// Class loader replaced while other threads look classes up through it.
TEST_F(KitHelperJvm, ContextReplacedWhileOtherThreadsLookUpClasses)
{
    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                JavaCall call(api::TLHelper_getDeviceWidth);
                if (call.ok()) found.fetch_add(1);
            }
        });
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int i = 0; i < 50 || (found.load() < 200 && std::chrono::steady_clock::now() < until); ++i) {
        jvmtest::setContext(true);
    }
    stop.store(true);
    for (std::thread& t : readers) t.join();
    EXPECT_GT(found.load(), 0);
    EXPECT_TRUE(JavaCall(api::TLHelper_getDeviceWidth).ok());
}

}  // namespace
