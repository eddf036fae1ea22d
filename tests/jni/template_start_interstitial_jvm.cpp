// The template's start interstitial against the real kit, with Java asking for one of its own:
// the kit drops a request made while Java's is pending, and the template's completion still
// runs once, on the engine's thread, for that request and every later one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "engine/Director.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/requests/KitEndpoints.h"
#include "support/FakeKitClock.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAD.h"

namespace {

using testsupport::MockReply;

const char* const kShow = "com/marpo/qelvogameshow/QelvoGameShow";
const std::string kJavaDone = "QelvoGameShow.showStartInterstitialFinishedCallback";

class StartInterstitialJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock = std::make_shared<testsupport::FakeKitClock>(1000.0, std::time(nullptr));
        tolvane::setKitClock(clock);
        folder = jvmtest::resetTemplateEngine("tpl-start");
        kitFolder = folder / "kit";
        std::filesystem::create_directories(kitFolder);
        jvmtest::answerString("TLHelper.getWritablePath", kitFolder.string() + "/");
        tolvane::KitEndpoints endpoints;
        endpoints.kitServer = server.url("/");
        endpoints.appConfig = server.url("/cfg/");
        endpoints.localCB = server.url("/ccb/");
        tolvane::setKitEndpoints(endpoints);
        MockReply empty;
        empty.body = "{}";
        server.on("POST", "/app/action", empty);
        server.on("POST", "/app/init", empty);
        MockReply png;
        png.contentType = "image/png";
        png.body = "png";
        server.on("GET", "/img/com.one.png", png);
        const std::string image = server.url("/img/com.one.png");
        MockReply start;
        start.body = "{\"time\":" + std::to_string(std::time(nullptr)) +
                     ",\"method\":0,\"frame\":0,\"cache\":10,\"stickee_time\":10,\"stickee_close\":0,"
                     "\"time_interval\":2,\"merge_interval\":600,\"banner_time\":30,\"full_delay_time\":0,"
                     "\"ios_jump_mode\":1,\"full_store_mode\":0,\"full_show_mode\":\"once\",\"apps\":[{\"package\":"
                     "\"com.one\",\"store_url\":\"market://details?id=com.one\",\"screen_url\":\"" +
                     image + "\",\"name\":\"n\"}]}";
        server.on("POST", "/app/start", start);
        AppConfigAnswers answers;
        answers.isStartInterstitial = true;
        AppConfig::setHostAnswers(answers);
    }
    void TearDown() override
    {
        jvmtest::leaveTemplateEngine(folder);
        tolvane::setKitClock(nullptr);
    }

    static bool javaIs(const char* method) { return jvmtest::callBool(kShow, method, "()Z"); }
    static void javaCall(const char* method, const std::string& text)
    {
        jstring s = jvmtest::javaStringUtf8(text);
        jvmtest::callVoid(kShow, method, "(Ljava/lang/String;)V", s);
        jvmtest::env()->DeleteLocalRef(s);
    }
    static bool pump(const std::function<bool()>& pred)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            jvmtest::mainLoop();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // The interstitial view reports a display or a close of the start frame.
    static void report(const char* method)
    {
        jstring p = jvmtest::javaStringUtf8("com.one");
        jvmtest::callVoid("com/marpo/qelvogameshow/TLScreenShower", method,
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V", p, nullptr,
                          nullptr, 4, nullptr, 1, 0.0);
        jvmtest::env()->DeleteLocalRef(p);
    }
    static void frame() { eng::Director::getInstance()->step(1.0f / 60); }

    std::shared_ptr<testsupport::FakeKitClock> clock;
    testsupport::MockServer server;
    std::filesystem::path folder;
    std::filesystem::path kitFolder;
};

TEST_F(StartInterstitialJvm, CompletionRunsOnceWhenJavasOwnIsPending)
{
    ASSERT_TRUE(javaIs("start"));
    ASSERT_TRUE(pump([&] { return !server.requestsTo("POST", "/app/init").empty(); }));
    jvmtest::mainLoop(3);
    jvmtest::callVoid(kShow, "cacheInterstitial", "()V");
    ASSERT_TRUE(pump([] { return javaIs("hasInterstitial"); }));
    jvmtest::callVoid(kShow, "enableStartInterstitialFirstStart", "()V");

    javaCall("showStartInterstitial", "java");  // Java's own, now pending in the kit
    ASSERT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);

    int ours = 0;
    KRAD::showStartInterstritial([&] { ++ours; });
    EXPECT_EQ(ours, 0);  // on the engine's thread, at its next frame
    frame();
    EXPECT_EQ(ours, 1);
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);  // nothing more was shown for it

    // Java's goes on as before: shown, closed, its own completion once 0.1 s later.
    report("onDisplay");
    report("onClose");
    for (int i = 0; i < 20 && jvmtest::count(kJavaDone) == 0; ++i) {
        clock->advance(0.05);
        jvmtest::mainLoop();
    }
    EXPECT_EQ(jvmtest::count(kJavaDone), 1);
    frame();
    EXPECT_EQ(ours, 1);

    // A later request is not stuck behind the dropped one.
    int later = 0;
    KRAD::showStartInterstritial([&] { ++later; });
    frame();
    EXPECT_EQ(later, 1);
    frame();
    EXPECT_EQ(ours + later, 2);
}

}  // namespace
