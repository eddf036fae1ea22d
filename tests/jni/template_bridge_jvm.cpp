// The template's native helpers inside a real Java VM: each reaches its static method of the
// Java class KRJni with its arguments in Java's order and brings the Java answer back; a
// throwing method, a null text and a missing VM class give the neutral answers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "JvmHarness.h"
#include "template/jni/KRJni.h"
#include "template/jni/KRJniCall.h"

namespace {

// Drives the native helpers from one table that pairs a Java method name with a call, the kind of
// its result and the arguments Java should receive. Two tests walk the table: they script Java's
// answer, run the call, then compare what Java recorded and the text the call left in a shared
// variable. The other tests probe single helpers for number limits, null and Unicode text, thread
// attachment and local references. The records are cleared before each test, since calls are
// looked up by index from 0.
enum Kind { Void, Bool, Int, Float, Text };

// Shared by the table's calls and the two tests that walk the table. Most Void rows leave it
// untouched, so a test must reset it before each call or it could read the previous row's answer.
std::string last;  // the helper's answer, as text

// Without this overload a bool would be promoted to int and read "1" instead of "true".
std::string answerOf(bool b)
{
    return b ? "true" : "false";
}
std::string answerOf(int i)
{
    return std::to_string(i);
}
std::string answerOf(float f)
{
    // The expected texts are short forms such as "2.25"; std::to_string would give "2.250000".
    return krjni::logText(f);
}
std::string answerOf(const std::string& s)
{
    return s;
}

struct Row {
    // The bare Java name; the tests put "KRJni." in front to look up its record.
    const char* method;
    // Picks the scripted answer and the text it is compared with; Void means the result is not
    // compared.
    Kind kind;
    // Runs the helper and, where a result is to be compared, stores it as text in last.
    std::function<void()> call;
    // Written in the order of Java's parameters, not the helper's. Its size is checked as well, so
    // a row without arguments also proves that none were sent.
    std::vector<std::string> javaArgs;
};

// One row per helper; every argument differs from its neighbours so a swap shows.
const std::vector<Row>& rows()
{
    // Built on the first call and shared afterwards. The first column is not always the helper's
    // name without JNI: shareByTwitterWithFile is reached through shareToTwitterWithFileJNI. Among
    // the last three rows, setNotificationJNI("msg", 3600, "key", 7) must arrive as msg, key,
    // 3600, 7, and boundsOfTextsJNI must turn 99.9 into 99. That last row is Void although its
    // helper returns a number, so the table does not compare the number.
    static const std::vector<Row> all{
        {"isRewardedVideoReady", Bool, [] { last = answerOf(isRewardedVideoReadyJNI()); }, {}},
        {"showRewardedVideo", Void, [] { showRewardedVideoJNI("t0", "t1"); }, {"t0", "t1"}},
        {"isVideoOnlyReady", Bool, [] { last = answerOf(isVideoOnlyReadyJNI()); }, {}},
        {"showVideoOnly", Void, [] { showVideoOnlyJNI("t0"); }, {"t0"}},
        {"isTapjoyOfferWallHasReward", Bool, [] { last = answerOf(isTapjoyOfferWallHasRewardJNI()); }, {}},
        {"showTapjoyOfferWall", Void, [] { showTapjoyOfferWallJNI(); }, {}},
        {"isCBHasMoreGames", Bool, [] { last = answerOf(isCBHasMoreGamesJNI()); }, {}},
        {"showCBMoreGames", Void, [] { showCBMoreGamesJNI(); }, {}},
        {"gotoRateApp", Void, [] { gotoRateAppJNI(); }, {}},
        {"loadAD", Void, [] { loadADJNI(); }, {}},
        {"removeAD", Void, [] { removeADJNI(); }, {}},
        {"getAdHeight", Float, [] { last = answerOf(getAdHeightJNI()); }, {}},
        {"gotoCheckingIsFBLike", Void, [] { gotoCheckingIsFBLikeJNI(); }, {}},
        {"showAD", Void, [] { showADJNI(true, false, 9); }, {"true", "false", "9"}},
        {"setADPosition", Void, [] { setADPositionJNI(true); }, {"true"}},
        {"showMoreApp", Void, [] { showMoreAppJNI(); }, {}},
        {"isStickeeReady", Bool, [] { last = answerOf(isStickeeReadyJNI()); }, {}},
        {"showMCAdStickee", Void, [] { showMCAdStickeeJNI(true, 8); }, {"true", "8"}},
        {"pauseMCAdStickee", Void, [] { pauseMCAdStickeeJNI(); }, {}},
        {"resumeMCAdStickee", Void, [] { resumeMCAdStickeeJNI(); }, {}},
        {"loadChartBoost", Void, [] { loadChartBoostJNI(); }, {}},
        {"loadChartBoostWithLocation", Bool, [] { last = answerOf(loadChartBoostWithLocationJNI("t0")); }, {"t0"}},
        {"startGAIScreenForApp", Void, [] { startGAIScreenForAppJNI("t0"); }, {"t0"}},
        {"flurryLogEventForApp", Void, [] { flurryLogEventForAppJNI("t0", false); }, {"t0", "false"}},
        {"flurryEndTimedEventForApp", Void, [] { flurryEndTimedEventForAppJNI("t0"); }, {"t0"}},
        {"flurryLogEventForCommon", Void, [] { flurryLogEventForCommonJNI("t0"); }, {"t0"}},
        {"setIsPlayingMiniGame", Void, [] { setIsPlayingMiniGameJNI(true); }, {"true"}},
        {"cacheInterstritial", Void, [] { cacheInterstritialJNI(); }, {}},
        {"showInterstritial", Void, [] { showInterstritialJNI("t0"); }, {"t0"}},
        {"showInterstritialOnly", Void, [] { showInterstritialOnlyJNI("t0"); }, {"t0"}},
        {"showTJ", Void, [] { showTJJNI(); }, {}},
        {"canShare", Bool, [] { last = answerOf(canShareJNI()); }, {}},
        {"showPickPhotoWindow", Void, [] { showPickPhotoWindowJNI(); }, {}},
        {"saveToAlbumWithFile", Void, [] { saveToAlbumWithFileJNI("t0"); }, {"t0"}},
        {"shareByEmailWithFile", Void, [] { shareByEmailWithFileJNI("t0"); }, {"t0"}},
        {"shareByTwitterWithFile", Void, [] { shareToTwitterWithFileJNI("t0"); }, {"t0"}},
        {"shareByFacebookWithFile", Void, [] { shareToFaceBookWithFileJNI("t0"); }, {"t0"}},
        {"showExitConfirmDlg", Void, [] { showExitConfirmDlgJNI(); }, {}},
        {"showLoadingIndicator", Void, [] { showLoadingIndicatorJNI(); }, {}},
        {"hideLoadingIndicator", Void, [] { hideLoadingIndicatorJNI(); }, {}},
        {"showBanner",
         Void,
         [] { showBannerJNI(1.5f, false, true, 10, "t4", "t5"); },
         {"1.5", "false", "true", "10", "t4", "t5"}},
        {"hasChartboostOnly", Bool, [] { last = answerOf(hasChartboostOnlyJNI()); }, {}},
        {"showChartboostOnly", Void, [] { showChartboostOnlyJNI("t0"); }, {"t0"}},
        {"hasADMobInterstitialOnly", Bool, [] { last = answerOf(hasADMobInterstitialOnlyJNI()); }, {}},
        {"showADMobInterstitialOnly", Void, [] { showADMobInterstitialOnlyJNI("t0"); }, {"t0"}},
        {"hasQelvoInterstitialOnly", Bool, [] { last = answerOf(hasQelvoInterstitialOnlyJNI()); }, {}},
        {"showQelvoInterstitialOnly", Void, [] { showQelvoInterstitialOnlyJNI(); }, {}},
        {"willShowInterstitlal", Void, [] { willShowInterstitlalJNI(); }, {}},
        {"tapjoyActionComplete", Void, [] { tapjoyActionCompleteJNI(); }, {}},
        {"isSessionOpenFB", Bool, [] { last = answerOf(isSessionOpenFBJNI()); }, {}},
        {"logoutFB", Void, [] { logoutFBJNI(); }, {}},
        {"loginFB", Void, [] { loginFBJNI(); }, {}},
        {"getFriendsFB", Void, [] { getFriendsFBJNI(); }, {}},
        {"shareScoreFB", Void, [] { shareScoreFBJNI(7); }, {"7"}},
        {"sharePictureFB", Void, [] { sharePictureFBJNI("t0", "t1"); }, {"t0", "t1"}},
        {"shareAppLinkFB", Void, [] { shareAppLinkFBJNI("t0", "t1"); }, {"t0", "t1"}},
        {"sendRequestFB", Void, [] { sendRequestFBJNI("t0", "t1", "t2", "t3", "t4"); }, {"t0", "t1", "t2", "t3", "t4"}},
        {"shareResultToFB", Void, [] { JNIshareResultToFB("t0"); }, {"t0"}},
        {"sendFBFeedDialog", Void, [] { sendFBFeedDialogJNI(); }, {}},
        {"askForHelpToFB", Void, [] { JNIaskForHelpToFB("t0"); }, {"t0"}},
        {"shareResultToInstagram", Void, [] { JNIshareResultToInstagram("t0"); }, {"t0"}},
        {"askForHelpToInstagram", Void, [] { JNIaskForHelpToInstagram("t0"); }, {"t0"}},
        {"shareResultToTwitter", Void, [] { JNIshareResultToTwitter("t0"); }, {"t0"}},
        {"askForHelpToTwitter", Void, [] { JNIaskForHelpToTwitter("t0"); }, {"t0"}},
        {"getCountryCode", Text, [] { last = answerOf(currentCountryCodeJNI()); }, {}},
        {"getLanguageCode", Text, [] { last = answerOf(currentLanguageCodeJNI()); }, {}},
        {"getDeviceID", Text, [] { last = answerOf(getDeviceIDJNI()); }, {}},
        {"getTalkingDataDeviceID", Text, [] { last = answerOf(getTalkingDataDeviceIDJNI()); }, {}},
        {"getDeviceName", Text, [] { last = answerOf(getDeviceNameJNI()); }, {}},
        {"getDeviceMac", Text, [] { last = answerOf(getDeviceMacJNI()); }, {}},
        {"getAppID", Text, [] { last = answerOf(getAppIDJNI()); }, {}},
        {"getAppVersion", Text, [] { last = answerOf(getAppVersionJNI()); }, {}},
        {"openURL", Void, [] { openURLJNI("t0"); }, {"t0"}},
        {"setBonusNotification", Void, [] { setBonusNotificationJNI("t0", "t1", 9); }, {"t0", "t1", "9"}},
        {"setOpenAppNotification", Void, [] { setOpenAppNotificationJNI("t0", "t1", 9); }, {"t0", "t1", "9"}},
        {"setLocalNotification", Void, [] { setLocalNotificationJNI("t0", "t1", 9); }, {"t0", "t1", "9"}},
        {"cancelLocalNotification", Void, [] { cancelLocalNotificationJNI(7); }, {"7"}},
        {"open4488qUrl", Void, [] { open4488qUrlJNI(); }, {}},
        {"openOtherAppUrl", Bool, [] { last = answerOf(openOtherAppUrlJNI("t0", "t1")); }, {"t0", "t1"}},
        {"jumpBackToFirstApp", Void, [] { jumpBackToFirstAppJNI("t0", "t1"); }, {"t0", "t1"}},
        {"didAddToScreen", Bool, [] { last = answerOf(didAddToScreenJNI()); }, {}},
        {"showPrivacyPolicy", Void, [] { showPrivacyPolicyJNI(); }, {}},
        {"addToScreen", Void, [] { addToScreenJNI(); }, {}},
        {"getZonePassTime", Int, [] { last = answerOf(getZonePassTimeJNI()); }, {}},
        {"isFriendGamesHasAd", Bool, [] { last = answerOf(isFriendGamesHasAdJNI()); }, {}},
        {"getCurrentFriendGamesType", Int, [] { last = answerOf(getCurrentFriendGamesTypeJNI()); }, {}},
        {"openFriendGamesAdType", Void, [] { openFriendGamesAdTypeJNI(7); }, {"7"}},
        {"sendRatingEmail", Void, [] { sendRatingEmailJNI(); }, {}},
        {"shareImage", Void, [] { shareImageJNI("t0"); }, {"t0"}},
        {"getAppName", Text, [] { last = answerOf(getAppNameJNI()); }, {}},
        {"getAppPackage", Text, [] { last = answerOf(getAppPackageJNI()); }, {}},
        {"isCBHasInterstitial", Bool, [] { last = answerOf(isCBHasInterstitialJNI()); }, {}},
        {"isSupportChargingBoost", Bool, [] { last = answerOf(isSupportChargingBoostJNI()); }, {}},
        {"isChargingBoostOpen", Bool, [] { last = answerOf(isChargingBoostOpenJNI()); }, {}},
        {"showChargingBoostAlert", Void, [] { showChargingBoostAlertJNI(); }, {}},
        {"openChargingBoostDirectly", Void, [] { openChargingBoostDirectlyJNI(); }, {}},
        {"isAppInstalled", Bool, [] { last = answerOf(isAppInstalledJNI("t0")); }, {"t0"}},
        {"setWillPausingAllAdsOnNativeShow", Void, [] { setWillPausingAllAdsOnNativeShowJNI(); }, {}},
        {"hasNativeAD", Bool, [] { last = answerOf(hasNativeADJNI()); }, {}},
        {"showNativeAD",
         Void,
         [] { showNativeADJNI("t0", 2.5f, 3.5f, 4.5f, 5.5f, "t5"); },
         {"t0", "2.5", "3.5", "4.5", "5.5", "t5"}},
        {"hideNativeAD", Void, [] { hideNativeADJNI(); }, {}},
        {"pauseNativeAD", Void, [] { pauseNativeADJNI(); }, {}},
        {"resumeNativeAD", Void, [] { resumeNativeADJNI(); }, {}},
        {"setInnerNativeTokens", Void, [] { setInnerNativeTokensJNI("t0", "t1"); }, {"t0", "t1"}},
        {"willShowADToGetBonus", Void, [] { willShowADToGetBonusJNI(); }, {}},
        {"isClickBackToStart", Bool, [] { last = answerOf(isClickBackToStartJNI()); }, {}},
        // The three whose Java arguments differ from the helper's.
        {"setNotificationNew", Void, [] { setNotificationJNI("msg", 3600, "key", 7); }, {"msg", "key", "3600", "7"}},
        {"cancelAllNotificationNew", Void, [] { cancelNotificationJNI("key", 7); }, {"7"}},
        {"boundsOfTexts",
         Void,
         [] { last = std::to_string(boundsOfTextsJNI("txt", "font", 12.5f, 99.9f, 40.2f)); },
         {"txt", "font", "12.5", "99", "40"}},
    };
    return all;
}

// In UTF-8 the é takes two bytes and the emoji four. JNI's modified UTF-8 writes the emoji as two
// surrogates of three bytes each, so text passed through JNI's own UTF functions would not come
// back as these bytes.
const char* const kAnswerText = "r\xc3\xa9ponse \xf0\x9f\x98\x80";  // "réponse 😀"

class TemplateBridgeJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        jvmtest::start();
        jvmtest::resetCalls();
        // The native call log is separate from what the Java side records, so it needs its own
        // clearing.
        KRJavaCallLog::clear();
    }

    // Scripts an answer that differs from the neutral one of its kind, so a call that failed
    // quietly cannot pass for a success. The float 2.25 is exact in binary and therefore in text.
    static void answer(const Row& row)
    {
        const std::string name = std::string("KRJni.") + row.method;
        switch (row.kind) {
            case Bool: jvmtest::answerBool(name, true); break;
            case Int: jvmtest::answerInt(name, 42); break;
            case Float: jvmtest::answerFloat(name, 2.25f); break;
            case Text: jvmtest::answerString(name, kAnswerText); break;
            case Void: break;
        }
    }

    // Must stay in step with answer(): a value changed there has to change here too.
    static std::string expectedAnswer(Kind kind)
    {
        switch (kind) {
            case Bool: return "true";
            case Int: return "42";
            case Float: return "2.25";
            case Text: return kAnswerText;
            case Void: return "";
        }
        // Not reached for the five kinds above; it gives the function a result for any other
        // value.
        return "";
    }

    static std::string neutralAnswer(Kind kind)
    {
        switch (kind) {
            case Bool: return "false";
            case Int: return "0";
            case Float: return "0";
            // Covers Text and Void; the caller skips Void, so the empty string matters for Text
            // only.
            default: return "";
        }
    }
};

TEST_F(TemplateBridgeJvm, EveryHelperReachesJavaWithItsArgumentsInOrderAndBringsTheAnswerBack)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.method);
        const std::string name = std::string("KRJni.") + row.method;
        answer(row);
        last.clear();
        row.call();
        // Stops here when the call is absent, before its arguments are read. It also relies on a
        // Java method having one row: a second row for the same name would make the count 2.
        ASSERT_EQ(jvmtest::count(name), 1);
        ASSERT_EQ(jvmtest::argCount(name, 0), static_cast<int>(row.javaArgs.size()));
        for (std::size_t i = 0; i < row.javaArgs.size(); ++i) {
            // An argument without a value shows as "<null>", which no row expects, so it cannot be
            // mistaken for an empty text.
            EXPECT_EQ(jvmtest::arg(name, 0, static_cast<int>(i)).value_or("<null>"), row.javaArgs[i]) << "arg " << i;
        }
        if (row.kind != Void) {
            EXPECT_EQ(last, expectedAnswer(row.kind));
        }
        // The call log notes the same call in Java's order.
        const auto calls = KRJavaCallLog::calls();
        // Calling back() on an empty list is undefined, so the test must stop first.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().method, row.method);
        EXPECT_EQ(calls.back().args.size(), row.javaArgs.size());
    }
    // Ties the table to the list of declared methods: one added there without a row here fails the
    // test.
    EXPECT_EQ(rows().size(), krjni::methods().size());
}

TEST_F(TemplateBridgeJvm, AThrowingJavaMethodGivesTheNeutralAnswerAndLeavesNoException)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.method);
        const std::string name = std::string("KRJni.") + row.method;
        answer(row);
        jvmtest::setThrows(name, true);
        // No kind has "unset" as its neutral answer. Clearing the text instead would let a Text
        // row pass even if its call stored nothing.
        last = "unset";
        row.call();
        EXPECT_EQ(jvmtest::count(name), 1);
        // Most JNI functions must not be called while an exception is pending, so one left behind
        // would spoil the following rows.
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
        if (row.kind != Void) {
            EXPECT_EQ(last, neutralAnswer(row.kind));
        }
        // Switched off again so that the method does not go on throwing beyond its own row.
        jvmtest::setThrows(name, false);
    }
    jvmtest::setThrows("KRJni.boundsOfTexts", true);
    // The row for this method is Void, so the loop above never looked at its returned number; this
    // line checks that it falls back to 0.
    EXPECT_EQ(boundsOfTextsJNI("a", "b", 1, 2, 3), 0);
}

// Converting a float outside int's range is undefined in C++, so the helper has to limit the value
// itself. The expected results match Java's own float-to-int cast.
TEST_F(TemplateBridgeJvm, TextBoundsTruncateOutOfRangeSizesToTheEndsOfInt)
{
    jvmtest::answerInt("KRJni.boundsOfTexts", 0);
    jvmtest::forget("KRJni.boundsOfTexts");
    // Recorded as call 0: 1e20 is cut to 2147483647 and NaN becomes 0.
    boundsOfTextsJNI("a", "b", 1, 1e20f, std::nanf(""));
    // Recorded as call 1: -1e20 is cut to -2147483648, and -7.9 becomes -7 because the fraction is
    // dropped toward zero, where rounding down would give -8.
    boundsOfTextsJNI("a", "b", 1, -1e20f, -7.9f);
    EXPECT_EQ(jvmtest::arg("KRJni.boundsOfTexts", 0, 3), std::optional<std::string>("2147483647"));
    EXPECT_EQ(jvmtest::arg("KRJni.boundsOfTexts", 0, 4), std::optional<std::string>("0"));
    EXPECT_EQ(jvmtest::arg("KRJni.boundsOfTexts", 1, 3), std::optional<std::string>("-2147483648"));
    EXPECT_EQ(jvmtest::arg("KRJni.boundsOfTexts", 1, 4), std::optional<std::string>("-7"));
}

TEST_F(TemplateBridgeJvm, NullAndMissingTextsBecomeEmptyAndUnicodeSurvivesBothWays)
{
    // Java returns a null String here; the helper must notice it, as a std::string cannot be built
    // from a null pointer.
    jvmtest::answerNull("KRJni.getCountryCode");
    EXPECT_EQ(currentCountryCodeJNI(), "");
    const std::string emoji = "\xe4\xb8\xad \xf0\x9f\x98\x80";  // "中 😀"
    jvmtest::answerString("KRJni.getAppName", emoji);
    EXPECT_EQ(getAppNameJNI(), emoji);
    showVideoOnlyJNI(emoji.c_str());
    // Compares the UTF-16 units Java holds: eight UTF-8 bytes (3 + 1 + 4) become four units, the
    // emoji taking a surrogate pair.
    EXPECT_EQ(jvmtest::units("KRJni.showVideoOnly", 0, 0), u"\u4e2d \U0001F600");
    showRewardedVideoJNI(nullptr, "b");
    // The null pointer reaches Java as an empty String, not as null; an optional without a value
    // would not equal this one.
    EXPECT_EQ(jvmtest::arg("KRJni.showRewardedVideo", 0, 0), std::optional<std::string>(""));
}

// A native thread that calls Java through a helper is attached for the call and leaves the VM
// when it ends; Java's own threads and the test's thread stay as they were.
TEST_F(TemplateBridgeJvm, NativeThreadsThatCalledJavaLeaveTheVmWhenTheyEnd)
{
    jvmtest::answerString("KRJni.getAppName", "camp");
    // Each round starts a new thread and adds one recorded call, so in round 1 the count is 2 and
    // the new record has index 1.
    for (int call = 0; call < 3; ++call) {
        std::string answer;
        std::thread native([&answer] { answer = getAppNameJNI(); });
        // The thread writes answer by reference, so it may be read only after the join. The join
        // also guarantees that the thread has ended before the VM is asked about it.
        native.join();
        EXPECT_EQ(answer, "camp");
        ASSERT_EQ(jvmtest::count("KRJni.getAppName"), call + 1);
        EXPECT_FALSE(jvmtest::threadAlive("KRJni.getAppName", call)) << "still attached after it ended";
    }
    getAppNameJNI();  // the test's own thread
    // Index 3 is the fourth recorded call, after the three made by the native threads.
    EXPECT_TRUE(jvmtest::threadAlive("KRJni.getAppName", 3));
}

// Thousands of calls keep no reference each (the JDK's own natives share the environment and
// make the count wobble by a few, so the bound is loose but far below one per call).
TEST_F(TemplateBridgeJvm, HelpersInALoopKeepNoLocalReferences)
{
    jvmtest::answerString("KRJni.getDeviceID", "id");
    // Runs before the counter exists, so whatever the first calls set up once is not counted as a
    // leak.
    for (int i = 0; i < 100; ++i) {
        sendRequestFBJNI("a", "b", "c", "d", "e");
        getDeviceIDJNI();
    }
    long peak = 0;
    long left = 0;
    {
        // The counter lives only in this block, so its two readings are copied out before it is
        // destroyed.
        jvmtest::LocalRefCounter refs;
        for (int i = 0; i < 2000; ++i) {
            // Five texts go to Java here and one comes back from the next call. Keeping them all
            // would add six references a round, 12000 over the loop, far above both limits.
            sendRequestFBJNI("a", "b", "c", "d", "e");
            getDeviceIDJNI();
        }
        peak = refs.peak();
        left = refs.live();
    }
    EXPECT_LT(left, 16);
    // The peak is limited separately: references piled up during the loop and released together at
    // its end would still pass the check on what is left.
    EXPECT_LT(peak, 24);
}

}  // namespace
