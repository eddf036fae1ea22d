/*
 * Checks the platform layer through what it records: log lines, sound calls and message boxes are
 * kept in memory, so a test makes a call and then reads the record back. Packaged files are read
 * through a handle that moves a position forward and is closed after use. The Java bridge is tried
 * without a virtual machine and outside the shared fixture.
 */
#include <thread>
#include "EngineFixture.h"
#include "platform/AndroidLog.h"
#include "platform/AssetManager.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class PlatformTest : public EngineTest {};

TEST_F(PlatformTest, AndroidLogKeepsPriorityTagAndTextFromAnyThread)
{
    platform::setAndroidLogEcho(false);
    platform::clearAndroidLog();
    platform::androidLog(platform::LOG_DEBUG, "main", "%s", "eng_app_native_init");
    std::thread t([] {
        platform::androidLog(platform::LOG_ERROR, kAssertLogTag, "%s function:%s line:%d", "a/b", "loadData", 78);
    });
    // Joining before the log is read fixes the order, main first and the thread's error second,
    // and makes sure both entries are there.
    t.join();
    auto entries = platform::capturedAndroidLog();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].priority, platform::LOG_DEBUG);
    EXPECT_EQ(entries[0].tag, "main");
    EXPECT_EQ(entries[0].text, "eng_app_native_init");
    EXPECT_EQ(entries[1].text, "a/b function:loadData line:78");
    EXPECT_TRUE(platform::androidLogContains(kAssertLogTag, "line:78"));
    EXPECT_FALSE(platform::androidLogContains("main", "line:78"));
}

TEST_F(PlatformTest, EngineLogIsCapturedInOrder)
{
    eng::log("replace the same scene!");
    // Text passed to logText is not a format, so the percent sign has to come out unchanged.
    logText("100% literal");
    auto lines = capturedLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "replace the same scene!");
    EXPECT_EQ(lines[1], "100% literal");
}

TEST_F(PlatformTest, AssetManagerReadsPackagedFilesAndStaysInItsFolder)
{
    asset("Configs/JSON/default.json", "{\"a\":1}");
    engtest::writeFile(writable + "secret.txt", "no");
    platform::AssetManager am(assets);
    platform::Asset* a = am.open("Configs/JSON/default.json");
    ASSERT_NE(a, nullptr);
    // The text is 7 bytes long: a read of 4 leaves 3, the next asks for 4 but gets 3, and at the
    // end a read gives 0.
    EXPECT_EQ(platform::assetGetLength(a), 7);
    char buf[4];
    EXPECT_EQ(platform::assetRead(a, buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "{\"a\"");
    EXPECT_EQ(platform::assetGetRemainingLength(a), 3);
    EXPECT_EQ(platform::assetRead(a, buf, 4), 3);
    EXPECT_EQ(platform::assetRead(a, buf, 4), 0);
    // The buffer holds the whole content, wherever the read position stands.
    EXPECT_EQ(*platform::assetGetBuffer(a), "{\"a\":1}");
    platform::assetClose(a);
    for (const char* bad : {"missing.json", "../secret.txt", "Configs/../../secret.txt", "/etc/hostname", ""})
        EXPECT_EQ(am.open(bad), nullptr) << bad;
    // -1 marks a null handle, apart from the 0 that means the end.
    EXPECT_EQ(platform::assetRead(nullptr, buf, 1), -1);
}

TEST_F(PlatformTest, AudioRecorderGivesIdsAndRecordsCalls)
{
    auto* audio = AudioEngine::getInstance();
    unsigned a = audio->playEffect("sound/touch.mp3");
    unsigned b = audio->playEffect("sound/Whistle.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio->playBackgroundMusic("sound/Whistle.mp3", true);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->setBackgroundMusicVolume(2.0f);
    // 2.0 is above the range and is held at 1.0.
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->effectsPaused());
    audio->stopAllEffects();
    EXPECT_EQ(audio->activeEffectCount(), 0u);
    // Stopping the effects empties the active ones, not the record of calls, so both are still
    // counted.
    EXPECT_EQ(audio->countCalls("playEffect"), 2u);
    EXPECT_EQ(audio->countCalls("playEffect", "sound/touch.mp3"), 1u);
    EXPECT_TRUE(audio->calls()[1].loop);
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(PlatformTest, MessageBoxIsRecordedAndTraced)
{
    std::string traced;
    trace::addObserver([&](const TraceEvent& e) {
        if (e.kind == TraceEvent::Kind::MessageBox) traced = e.name + ": " + e.value;
    });
    messageBox("Sorry! No free offers at this time, check back later!", "Notice");
    ASSERT_EQ(messageBoxRecords().size(), 1u);
    EXPECT_EQ(messageBoxRecords()[0].title, "Notice");
    // messageBox takes the text first and the title second; the trace has the title as its name.
    EXPECT_EQ(traced, "Notice: Sorry! No free offers at this time, check back later!");
}

TEST(JniHelperTest, WithoutAVmEverythingAnswersNone)
{
    JniHelper::setJavaVM(nullptr);
    JniMethodInfo info;
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "org/example/Foo", "bar", "()V"));
    EXPECT_EQ(info.env, nullptr);
}

}  // namespace
