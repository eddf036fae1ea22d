// The template's Java boundary against one list written from its interface tables: the static
// methods of KRJni the library calls (helper, Java method, signature) and the natives Java calls
// in KRJni, PubShareService and AppConfig. The C++ bridge table, the Java stand-ins and the
// library's exports are each checked against these lists, so a name or a signature changed in
// two of them alike still fails. Every native is then called through the VM once, as one table:
// the native, its arguments, and what C++ received or answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "engine/Boxed.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/NotificationCenter.h"
#include "kitserver/MockServer.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/LocalCBManager.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/jni/KRJniCall.h"
#include "template/jni/KRJniMethods.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRSocial.h"

namespace {

struct JavaMethod {
    std::string helper;
    std::string name;
    std::string signature;
    bool operator==(const JavaMethod& o) const
    {
        return helper == o.helper && name == o.name && signature == o.signature;
    }
};

// The static methods of com/velmora/qelvo/template/KRJni, in the order of the template's table.
const std::vector<JavaMethod> kJavaMethods = {
    {"isRewardedVideoReadyJNI", "isRewardedVideoReady", "()Z"},
    {"showRewardedVideoJNI", "showRewardedVideo", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"isVideoOnlyReadyJNI", "isVideoOnlyReady", "()Z"},
    {"showVideoOnlyJNI", "showVideoOnly", "(Ljava/lang/String;)V"},
    {"isTapjoyOfferWallHasRewardJNI", "isTapjoyOfferWallHasReward", "()Z"},
    {"showTapjoyOfferWallJNI", "showTapjoyOfferWall", "()V"},
    {"isCBHasMoreGamesJNI", "isCBHasMoreGames", "()Z"},
    {"showCBMoreGamesJNI", "showCBMoreGames", "()V"},
    {"gotoRateAppJNI", "gotoRateApp", "()V"},
    {"loadADJNI", "loadAD", "()V"},
    {"removeADJNI", "removeAD", "()V"},
    {"getAdHeightJNI", "getAdHeight", "()F"},
    {"gotoCheckingIsFBLikeJNI", "gotoCheckingIsFBLike", "()V"},
    {"showADJNI", "showAD", "(ZZI)V"},
    {"setADPositionJNI", "setADPosition", "(Z)V"},
    {"showMoreAppJNI", "showMoreApp", "()V"},
    {"isStickeeReadyJNI", "isStickeeReady", "()Z"},
    {"showMCAdStickeeJNI", "showMCAdStickee", "(ZI)V"},
    {"pauseMCAdStickeeJNI", "pauseMCAdStickee", "()V"},
    {"resumeMCAdStickeeJNI", "resumeMCAdStickee", "()V"},
    {"loadChartBoostJNI", "loadChartBoost", "()V"},
    {"loadChartBoostWithLocationJNI", "loadChartBoostWithLocation", "(Ljava/lang/String;)Z"},
    {"startGAIScreenForAppJNI", "startGAIScreenForApp", "(Ljava/lang/String;)V"},
    {"flurryLogEventForAppJNI", "flurryLogEventForApp", "(Ljava/lang/String;Z)V"},
    {"flurryEndTimedEventForAppJNI", "flurryEndTimedEventForApp", "(Ljava/lang/String;)V"},
    {"flurryLogEventForCommonJNI", "flurryLogEventForCommon", "(Ljava/lang/String;)V"},
    {"setIsPlayingMiniGameJNI", "setIsPlayingMiniGame", "(Z)V"},
    {"cacheInterstritialJNI", "cacheInterstritial", "()V"},
    {"showInterstritialJNI", "showInterstritial", "(Ljava/lang/String;)V"},
    {"showInterstritialOnlyJNI", "showInterstritialOnly", "(Ljava/lang/String;)V"},
    {"showTJJNI", "showTJ", "()V"},
    {"canShareJNI", "canShare", "()Z"},
    {"showPickPhotoWindowJNI", "showPickPhotoWindow", "()V"},
    {"saveToAlbumWithFileJNI", "saveToAlbumWithFile", "(Ljava/lang/String;)V"},
    {"shareByEmailWithFileJNI", "shareByEmailWithFile", "(Ljava/lang/String;)V"},
    {"shareToTwitterWithFileJNI", "shareByTwitterWithFile", "(Ljava/lang/String;)V"},
    {"shareToFaceBookWithFileJNI", "shareByFacebookWithFile", "(Ljava/lang/String;)V"},
    {"showExitConfirmDlgJNI", "showExitConfirmDlg", "()V"},
    {"showLoadingIndicatorJNI", "showLoadingIndicator", "()V"},
    {"hideLoadingIndicatorJNI", "hideLoadingIndicator", "()V"},
    {"showBannerJNI", "showBanner", "(FZZILjava/lang/String;Ljava/lang/String;)V"},
    {"hasChartboostOnlyJNI", "hasChartboostOnly", "()Z"},
    {"showChartboostOnlyJNI", "showChartboostOnly", "(Ljava/lang/String;)V"},
    {"hasADMobInterstitialOnlyJNI", "hasADMobInterstitialOnly", "()Z"},
    {"showADMobInterstitialOnlyJNI", "showADMobInterstitialOnly", "(Ljava/lang/String;)V"},
    {"hasQelvoInterstitialOnlyJNI", "hasQelvoInterstitialOnly", "()Z"},
    {"showQelvoInterstitialOnlyJNI", "showQelvoInterstitialOnly", "()V"},
    {"willShowInterstitlalJNI", "willShowInterstitlal", "()V"},
    {"tapjoyActionCompleteJNI", "tapjoyActionComplete", "()V"},
    {"isSessionOpenFBJNI", "isSessionOpenFB", "()Z"},
    {"logoutFBJNI", "logoutFB", "()V"},
    {"loginFBJNI", "loginFB", "()V"},
    {"getFriendsFBJNI", "getFriendsFB", "()V"},
    {"shareScoreFBJNI", "shareScoreFB", "(I)V"},
    {"sharePictureFBJNI", "sharePictureFB", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"shareAppLinkFBJNI", "shareAppLinkFB", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"sendRequestFBJNI", "sendRequestFB",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {"JNIshareResultToFB", "shareResultToFB", "(Ljava/lang/String;)V"},
    {"sendFBFeedDialogJNI", "sendFBFeedDialog", "()V"},
    {"JNIaskForHelpToFB", "askForHelpToFB", "(Ljava/lang/String;)V"},
    {"JNIshareResultToInstagram", "shareResultToInstagram", "(Ljava/lang/String;)V"},
    {"JNIaskForHelpToInstagram", "askForHelpToInstagram", "(Ljava/lang/String;)V"},
    {"JNIshareResultToTwitter", "shareResultToTwitter", "(Ljava/lang/String;)V"},
    {"JNIaskForHelpToTwitter", "askForHelpToTwitter", "(Ljava/lang/String;)V"},
    {"currentCountryCodeJNI", "getCountryCode", "()Ljava/lang/String;"},
    {"currentLanguageCodeJNI", "getLanguageCode", "()Ljava/lang/String;"},
    {"getDeviceIDJNI", "getDeviceID", "()Ljava/lang/String;"},
    {"getTalkingDataDeviceIDJNI", "getTalkingDataDeviceID", "()Ljava/lang/String;"},
    {"getDeviceNameJNI", "getDeviceName", "()Ljava/lang/String;"},
    {"getDeviceMacJNI", "getDeviceMac", "()Ljava/lang/String;"},
    {"getAppIDJNI", "getAppID", "()Ljava/lang/String;"},
    {"getAppVersionJNI", "getAppVersion", "()Ljava/lang/String;"},
    {"openURLJNI", "openURL", "(Ljava/lang/String;)V"},
    {"setBonusNotificationJNI", "setBonusNotification", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"setOpenAppNotificationJNI", "setOpenAppNotification", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"setLocalNotificationJNI", "setLocalNotification", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"cancelLocalNotificationJNI", "cancelLocalNotification", "(I)V"},
    {"boundsOfTextsJNI", "boundsOfTexts", "(Ljava/lang/String;Ljava/lang/String;FII)J"},
    {"open4488qUrlJNI", "open4488qUrl", "()V"},
    {"openOtherAppUrlJNI", "openOtherAppUrl", "(Ljava/lang/String;Ljava/lang/String;)Z"},
    {"jumpBackToFirstAppJNI", "jumpBackToFirstApp", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"didAddToScreenJNI", "didAddToScreen", "()Z"},
    {"showPrivacyPolicyJNI", "showPrivacyPolicy", "()V"},
    {"addToScreenJNI", "addToScreen", "()V"},
    {"getZonePassTimeJNI", "getZonePassTime", "()I"},
    {"setNotificationJNI", "setNotificationNew", "(Ljava/lang/String;Ljava/lang/String;II)V"},
    {"cancelNotificationJNI", "cancelAllNotificationNew", "(I)V"},
    {"isFriendGamesHasAdJNI", "isFriendGamesHasAd", "()Z"},
    {"getCurrentFriendGamesTypeJNI", "getCurrentFriendGamesType", "()I"},
    {"openFriendGamesAdTypeJNI", "openFriendGamesAdType", "(I)V"},
    {"sendRatingEmailJNI", "sendRatingEmail", "()V"},
    {"shareImageJNI", "shareImage", "(Ljava/lang/String;)V"},
    {"getAppNameJNI", "getAppName", "()Ljava/lang/String;"},
    {"getAppPackageJNI", "getAppPackage", "()Ljava/lang/String;"},
    {"isCBHasInterstitialJNI", "isCBHasInterstitial", "()Z"},
    {"isSupportChargingBoostJNI", "isSupportChargingBoost", "()Z"},
    {"isChargingBoostOpenJNI", "isChargingBoostOpen", "()Z"},
    {"showChargingBoostAlertJNI", "showChargingBoostAlert", "()V"},
    {"openChargingBoostDirectlyJNI", "openChargingBoostDirectly", "()V"},
    {"isAppInstalledJNI", "isAppInstalled", "(Ljava/lang/String;)Z"},
    {"setWillPausingAllAdsOnNativeShowJNI", "setWillPausingAllAdsOnNativeShow", "()V"},
    {"hasNativeADJNI", "hasNativeAD", "()Z"},
    {"showNativeADJNI", "showNativeAD", "(Ljava/lang/String;FFFFLjava/lang/String;)V"},
    {"hideNativeADJNI", "hideNativeAD", "()V"},
    {"pauseNativeADJNI", "pauseNativeAD", "()V"},
    {"resumeNativeADJNI", "resumeNativeAD", "()V"},
    {"setInnerNativeTokensJNI", "setInnerNativeTokens", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"willShowADToGetBonusJNI", "willShowADToGetBonus", "()V"},
    {"isClickBackToStartJNI", "isClickBackToStart", "()Z"},
};

const char* const kPackage = "com/velmora/qelvo/template/";
const char* const kSymbolPrefix = "Java_com_velmora_qelvo_template_";

struct Native {
    std::string cls;
    std::string name;
    std::string signature;
};

const char* const S = "Ljava/lang/String;";

// The natives of the template's Java classes, as the template's export tables give them.
std::vector<Native> listedNatives()
{
    const std::string s = S;
    return {
        {"KRJni", "videoDismiss", "(I)V"},
        {"KRJni", "receivedRewardFromBee7", "(I)V"},
        {"KRJni", "didCloseRewardFromBee7", "(I)V"},
        {"KRJni", "nativeAddTapjoyCurrency", "(I)V"},
        {"KRJni", "nativeSetLinkerFromParam", "(" + s + ")V"},
        {"KRJni", "nativePhotoIsPickedWithData", "(" + s + ")V"},
        {"KRJni", "nativeDidReceiveRemoteNotification", "(" + s + s + ")V"},
        {"KRJni", "nativeDidRegisterForRemoteNotificationsWithDeviceToken", "(" + s + ")V"},
        {"KRJni", "nativeDidReceiveFacebookRequestData", "(" + s + ")V"},
        {"KRJni", "nativeFbShareScoreDidFinish", "()V"},
        {"KRJni", "nativeFbShareScoreDidFailed", "()V"},
        {"KRJni", "nativeFbSharePictureDidFailed", "()V"},
        {"KRJni", "nativeFbSharePictureDidFinish", "()V"},
        {"KRJni", "nativeFbShareAppLinkDidFailed", "()V"},
        {"KRJni", "nativeFbShareAppLinkDidFinish", "()V"},
        {"KRJni", "nativeFbGetFriendsDidFailed", "(" + s + ")V"},
        {"KRJni", "nativeFbGetFriendsDidFinish", "([Ljava/lang/Object;)V"},
        {"KRJni", "nativeFbSendRequstDidFinish", "(" + s + ")V"},
        {"KRJni", "nativeFbSendRequstDidFailed", "(" + s + ")V"},
        {"KRJni", "nativeFbLoginDidFailed", "(" + s + ")V"},
        {"KRJni", "nativeFbLoginDidFinish", "(" + s + s + s + s + s + "J)V"},
        {"PubShareService", "changeTotalMoney", "(I)V"},
        {"AppConfig", "getIsStartInterstitial", "()Z"},
        {"AppConfig", "getIsStickee", "()Z"},
        {"AppConfig", "getIsLocalCBInterstititial", "()Z"},
        {"AppConfig", "getIsChargingBoost", "()Z"},
        {"AppConfig", "getIsFriendGame", "()Z"},
        {"AppConfig", "getIsMoreGame", "()Z"},
        {"AppConfig", "getIsRatingPage", "()Z"},
        {"AppConfig", "getIsGameWall", "()Z"},
        {"AppConfig", "getIsRewardVideo", "()Z"},
        {"AppConfig", "getHBannerShowTime", "()F"},
        {"AppConfig", "getIsCBVideoFirst", "()Z"},
        {"AppConfig", "getCBVideoRate", "()F"},
        {"AppConfig", "getCBInterstitialRate", "()F"},
        {"AppConfig", "getCBInterstitialLocation", "()" + s},
        {"AppConfig", "getCustomCBDataTheId", "()I"},
        {"AppConfig", "getCustomCBDataName", "()" + s},
        {"AppConfig", "getCustomCBDataBundleId", "()" + s},
        {"AppConfig", "getCustomCBDataStoreURL", "()" + s},
        {"AppConfig", "getCustomCBDataLocalImagePath", "()" + s},
        {"AppConfig", "setCurrentCustomCBShowed", "()V"},
        {"AppConfig", "getGameFunctionSettingBool", "(" + s + "Z)Z"},
        {"AppConfig", "getGameFunctionSettingFloat", "(" + s + "F)F"},
        {"AppConfig", "getGameFunctionSettingString", "(" + s + s + ")" + s},
    };
}

// "name|signature" of the public static methods the stand-in declares, natives or the others.
std::set<std::string> declared(const std::string& cls, bool natives)
{
    JNIEnv* env = jvmtest::env();
    jclass signatures = jvmtest::findClass("standin/Signatures");
    jmethodID m = env->GetStaticMethodID(signatures, "staticMethods", "(Ljava/lang/String;Z)[Ljava/lang/String;");
    jstring name = jvmtest::javaStringUtf8(kPackage + cls);
    auto out =
        static_cast<jobjectArray>(env->CallStaticObjectMethod(signatures, m, name, natives ? JNI_TRUE : JNI_FALSE));
    env->DeleteLocalRef(name);
    std::set<std::string> found;
    if (env->ExceptionCheck() || out == nullptr) {
        env->ExceptionClear();
        ADD_FAILURE() << "no methods of " << cls;
        return found;
    }
    for (jsize i = 0; i < env->GetArrayLength(out); ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(out, i));
        found.insert(jvmtest::utf8Of(text).value_or(""));
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(out);
    return found;
}

TEST(TemplateNativesJvm, BridgeTableIsTheListInItsOrder)
{
    std::vector<JavaMethod> table;
#define ROW(helper, name, signature) table.push_back({#helper, name, signature});
    KRJNI_STATIC_METHODS(ROW)
#undef ROW
    ASSERT_EQ(table.size(), kJavaMethods.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].helper, kJavaMethods[i].helper) << i;
        EXPECT_EQ(table[i].name, kJavaMethods[i].name) << kJavaMethods[i].helper;
        EXPECT_EQ(table[i].signature, kJavaMethods[i].signature) << kJavaMethods[i].helper;
    }
    // The helpers look up what the table names.
    ASSERT_EQ(krjni::methods().size(), kJavaMethods.size());
    for (std::size_t i = 0; i < kJavaMethods.size(); ++i) {
        EXPECT_EQ(krjni::methods()[i].name, kJavaMethods[i].name);
        EXPECT_EQ(krjni::methods()[i].signature, kJavaMethods[i].signature);
        EXPECT_STREQ(krjni::methods()[i].className, "com/velmora/qelvo/template/KRJni");
    }
}

TEST(TemplateNativesJvm, JavaStandInDeclaresExactlyTheListedMethods)
{
    jvmtest::start();
    std::set<std::string> listed;
    for (const JavaMethod& m : kJavaMethods) listed.insert(m.name + "|" + m.signature);
    EXPECT_EQ(listed.size(), kJavaMethods.size()) << "a method listed twice";
    const std::set<std::string> java = declared("KRJni", false);
    std::vector<std::string> missing, extra;
    std::set_difference(listed.begin(), listed.end(), java.begin(), java.end(), std::back_inserter(missing));
    std::set_difference(java.begin(), java.end(), listed.begin(), listed.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "not in the Java stand-in: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "not in the list: " << ::testing::PrintToString(extra);
}

TEST(TemplateNativesJvm, NativesAreTheListedOnesAndTheLibraryExportsEach)
{
    jvmtest::start();
    const std::vector<Native> natives = listedNatives();
    EXPECT_EQ(natives.size(), 45u);
    for (const char* cls : {"KRJni", "PubShareService", "AppConfig"}) {
        SCOPED_TRACE(cls);
        std::set<std::string> listed;
        for (const Native& n : natives) {
            if (n.cls == cls) listed.insert(n.name + "|" + n.signature);
        }
        EXPECT_EQ(declared(cls, true), listed);
        // Nothing else of the stand-in is native-looking: every other public static is Java's own.
        for (const std::string& javaOwn : declared(cls, false)) EXPECT_EQ(listed.count(javaOwn), 0u) << javaOwn;
    }
    for (const Native& n : natives) {
        EXPECT_TRUE(jvmtest::libraryExports(kSymbolPrefix + n.cls + "_" + n.name)) << n.cls << "." << n.name;
    }
}

// ---- every native through Java, once

class Delegate : public KRFacebookDelegate {
public:
    explicit Delegate(std::vector<std::string>& seen) : seen_(seen) {}
    void shareScoreDidFinish() override { seen_.push_back("shareScoreDidFinish"); }
    void shareScoreDidFailed() override { seen_.push_back("shareScoreDidFailed"); }
    void sharePictureDidFailed() override { seen_.push_back("sharePictureDidFailed"); }
    void sharePictureDidFinish() override { seen_.push_back("sharePictureDidFinish"); }
    void shareAppLinkDidFailed() override { seen_.push_back("shareAppLinkDidFailed"); }
    void shareAppLinkDidFinish() override { seen_.push_back("shareAppLinkDidFinish"); }
    void getFriendsDidFailed(const std::string& e) override { seen_.push_back("getFriendsDidFailed " + e); }
    void getFriendsDidFinish(std::vector<KRFBFriend>& list) override
    {
        std::string text = "getFriendsDidFinish";
        for (const KRFBFriend& f : list) text += " " + std::to_string(f.installed) + ":" + f.uid + ":" + f.devices;
        seen_.push_back(text);
    }
    void sendRequestDidFinish(const std::string& r) override { seen_.push_back("sendRequestDidFinish " + r); }
    void sendRequestDidFailed(const std::string& e) override { seen_.push_back("sendRequestDidFailed " + e); }
    void loginDidFailed(const std::string& e) override { seen_.push_back("loginDidFailed " + e); }
    void loginDidFinish(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                        const std::string& e, long long n) override
    {
        seen_.push_back("loginDidFinish " + a + "|" + b + "|" + c + "|" + d + "|" + e + "|" + std::to_string(n));
    }

private:
    std::vector<std::string>& seen_;
};

struct Call {
    std::string cls;
    std::string name;
    std::string signature;
    std::string arguments;                // as Java passes them
    std::function<std::string()> answer;  // calls the native, then what C++ received or answered
    std::string expected;
};

class TemplateNativesCallsJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = jvmtest::resetTemplateEngine("tpl-natives");
        kitFolder = folder / "kit";
        std::filesystem::create_directories(kitFolder);
        jvmtest::answerString("TLHelper.getWritablePath", kitFolder.string());
        tolvane::KitEndpoints endpoints;
        endpoints.kitServer = server.url("/");
        endpoints.appConfig = server.url("/cfg/");
        endpoints.localCB = server.url("/ccb/");
        tolvane::setKitEndpoints(endpoints);
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step(1);
        auto* events = eng::Director::getInstance()->getEventDispatcher();
        events->addCustomEventListener(kWatchVideoFinishedEvent, [this](eng::EventCustom* e) {
            seen.push_back("kWatchVideoFinishedEvent " + std::to_string(*static_cast<int*>(e->getUserData())));
        });
        events->addCustomEventListener(kReceivedRewardFromBee7Event, [this](eng::EventCustom* e) {
            seen.push_back("kReceivedRewardFromBee7Event " + std::to_string(*static_cast<int*>(e->getUserData())));
        });
        events->addCustomEventListener(kOpenLinkerParamEvent, [this](eng::EventCustom* e) {
            seen.push_back("kOpenLinkerParamEvent " + *static_cast<std::string*>(e->getUserData()));
        });
        eng::NotificationCenter* centre = eng::NotificationCenter::getInstance();
        centre->addObserver(
            this,
            [this](eng::Ref* o) {
                auto* d = dynamic_cast<eng::Dictionary*>(o);
                seen.push_back("KRAPPLICATION_NOTIFICATION " +
                               (d != nullptr ? d->valueForKey("KRAPPLICATION_NOTIFICATION_CONTENT") + "|" +
                                                   d->valueForKey("KRAPPLICATION_NOTIFICATION_KEY")
                                             : std::string("?")));
            },
            "KRAPPLICATION_NOTIFICATION");
        centre->addObserver(
            &seen,
            [this](eng::Ref* o) {
                auto* text = dynamic_cast<eng::String*>(o);
                seen.push_back("KRFACEBOOK_NOTIFICATION_REQUEST " + (text != nullptr ? text->getString() : "?"));
            },
            "KRFACEBOOK_NOTIFICATION_REQUEST");
    }
    void TearDown() override { jvmtest::leaveTemplateEngine(folder); }

    static void step(int frames) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static int diamonds() { return GameDiamondService::getInstance()->getDiamondCount(); }

    // Two cross-promotion entries with their pictures on the local server, the list as the kit
    // keeps it in its writable folder; waits until the pictures are in.
    void offerCrossPromotion()
    {
        std::string list = "[";
        for (int id = 1; id <= 2; ++id) {
            const std::string file = "cb" + std::to_string(id) + ".png";
            testsupport::MockReply png;
            png.contentType = "image/png";
            png.body = "png " + file;
            server.on("GET", "/img/" + file, png);
            list += std::string(id > 1 ? "," : "") + "{\"id\":" + std::to_string(id) + ",\"name\":\"Friend " +
                    std::to_string(id) + "\",\"description\":\"d\",\"weight\":" + std::to_string(id) +
                    ",\"bundleId\":\"com.friend.app" + std::to_string(id) + "\",\"imageURL\":\"" +
                    server.url("/img/" + file) + "\",\"storeURL\":\"market://details?id=com.friend.app" +
                    std::to_string(id) + "\"}";
        }
        std::ofstream(kitFolder / "ccbconfig.json") << list << "]";
        testsupport::MockReply empty;
        empty.body = "{}";
        server.on("POST", "/app/init", empty);
        ASSERT_TRUE(jvmtest::callBool("com/marpo/qelvogameshow/QelvoGameShow", "start", "()Z"));  // as Java does
        for (int i = 0; i < 2000 && !AppConfig::getInstance()->getCustomCBData().isAvailable(); ++i) {
            jvmtest::mainLoop();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(AppConfig::getInstance()->getCustomCBData().isAvailable());
        waitForPictures();
    }
    // Runs the kit's loop until no cross-promotion picture waits for its download.
    static void waitForPictures()
    {
        auto* pictures = tolvane::Singleton<tolvane::DownloadManager<tolvane::LocalCBItem>>::getInstance();
        auto pending = [pictures] {
            for (const tolvane::LocalCBItem& item : tolvane::Singleton<LocalCBManagerAux>::getInstance()->getItems())
                if (pictures->isImagePending(item.getImageURL())) return true;
            return pictures->isBusy();
        };
        for (int i = 0; i < 2000 && pending(); ++i) {
            jvmtest::mainLoop();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(pending());
    }

    // What one native call led to on the engine's side within half a second: the events and
    // notifications posted, the delegate calls and the credit.
    std::string heard(const std::function<void()>& call)
    {
        seen.clear();
        const int before = diamonds();
        call();
        step(30);
        std::string text = "credit " + std::to_string(diamonds() - before);
        for (const std::string& s : seen) text += "; " + s;
        return text;
    }

    std::filesystem::path folder;
    std::filesystem::path kitFolder;
    testsupport::MockServer server;
    std::vector<std::string> seen;
};

// A static float query through JNI (the harness calls the other kinds).
float callFloat(const char* cls, const char* name, const char* signature)
{
    JNIEnv* env = jvmtest::env();
    jmethodID m = env->GetStaticMethodID(jvmtest::findClass(cls), name, signature);
    if (m == nullptr) {
        env->ExceptionClear();
        ADD_FAILURE() << "no " << name << signature;
        return -1;
    }
    const float answer = env->CallStaticFloatMethod(jvmtest::findClass(cls), m);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        ADD_FAILURE() << name << " threw";
    }
    return answer;
}

std::string yes(bool b)
{
    return b ? "true" : "false";
}

std::string number(float f)
{
    return krjni::logText(f);
}

TEST_F(TemplateNativesCallsJvm, EveryNativeIsCalledThroughJavaOnce)
{
    offerCrossPromotion();
    Delegate delegate(seen);
    KRFacebook::getFriends(&delegate);  // registers the delegate
    const std::string k = "com/velmora/qelvo/template/KRJni";
    const std::string pub = "com/velmora/qelvo/template/PubShareService";
    const std::string ac = "com/velmora/qelvo/template/AppConfig";
    JNIEnv* env = jvmtest::env();
    auto j = [](const char* text) { return jvmtest::javaStringUtf8(text); };
    auto voidCall = [this](const std::string& cls, const char* name, const char* sig, auto... args) {
        return heard([&] { jvmtest::callVoid(cls.c_str(), name, sig, args...); });
    };

    // Ten switches, each with its own pattern over four configurations: a query answering
    // another switch's value shows.
    const std::vector<std::pair<const char*, bool AppConfigAnswers::*>> switches = {
        {"getIsStartInterstitial", &AppConfigAnswers::isStartInterstitial},
        {"getIsStickee", &AppConfigAnswers::isStickee},
        {"getIsLocalCBInterstititial", &AppConfigAnswers::isLocalCBInterstitial},
        {"getIsChargingBoost", &AppConfigAnswers::isChargingBoost},
        {"getIsFriendGame", &AppConfigAnswers::isFriendGame},
        {"getIsMoreGame", &AppConfigAnswers::isMoreGame},
        {"getIsRatingPage", &AppConfigAnswers::isRatingPage},
        {"getIsGameWall", &AppConfigAnswers::isGameWall},
        {"getIsRewardVideo", &AppConfigAnswers::isRewardVideo},
        {"getIsCBVideoFirst", &AppConfigAnswers::isCBVideoFirst},
    };
    auto pattern = [&](int code) {
        std::string bits;
        for (int config = 0; config < 4; ++config) bits += (code >> config) & 1 ? '1' : '0';
        return bits;
    };
    auto switchAnswers = [&](const char* name) {
        std::string bits;
        for (int config = 0; config < 4; ++config) {
            AppConfigAnswers answers;
            for (std::size_t i = 0; i < switches.size(); ++i) {
                answers.*(switches[i].second) = ((static_cast<int>(i) + 1) >> config) & 1;
            }
            AppConfig::setHostAnswers(answers);
            bits += jvmtest::callBool(ac.c_str(), name, "()Z") ? '1' : '0';
        }
        return bits;
    };
    AppConfigAnswers numbers;
    numbers.hBannerShowTime = 3.25f;
    numbers.cbVideoRate = 0.125f;
    numbers.cbInterstitialRate = 0.75f;
    numbers.cbInterstitialLocation = "Hub \xe4\xb8\xad";
    numbers.bools["isOn_Key"] = true;
    numbers.floats["time_Key"] = 2.5f;
    numbers.strings["name_Key"] = "\xf0\x9f\x98\x80";
    auto floatAnswer = [&](const char* name) {
        AppConfig::setHostAnswers(numbers);
        return number(callFloat(ac.c_str(), name, "()F"));
    };
    auto textAnswer = [&](const char* name) {
        AppConfig::setHostAnswers(numbers);
        return jvmtest::callString(ac.c_str(), name, "()Ljava/lang/String;").value_or("<null>");
    };
    int offeredId = -1;

    std::vector<Call> calls = {
        {"KRJni", "videoDismiss", "(I)V", "1 after a 998 request",
         [&] {
             GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(998),
                                                             static_cast<GameRewardService::ChannelType>(2),
                                                             "GetDiamond", {});
             return voidCall(k, "videoDismiss", "(I)V", 1);
         },
         "credit 30; kWatchVideoFinishedEvent 30"},
        {"KRJni", "receivedRewardFromBee7", "(I)V", "7",
         [&] { return voidCall(k, "receivedRewardFromBee7", "(I)V", 7); }, "credit 7; kWatchVideoFinishedEvent 7"},
        {"KRJni", "didCloseRewardFromBee7", "(I)V", "4",
         [&] { return voidCall(k, "didCloseRewardFromBee7", "(I)V", 4); }, "credit 0; kReceivedRewardFromBee7Event 4"},
        {"KRJni", "nativeAddTapjoyCurrency", "(I)V", "30",
         [&] { return voidCall(k, "nativeAddTapjoyCurrency", "(I)V", 30); }, "credit 0"},
        {"KRJni", "nativeSetLinkerFromParam", "(Ljava/lang/String;)V", "\"camp://open/tent\"",
         [&] { return voidCall(k, "nativeSetLinkerFromParam", "(Ljava/lang/String;)V", j("camp://open/tent")); },
         "credit 0; kOpenLinkerParamEvent open/tent"},
        {"KRJni", "nativePhotoIsPickedWithData", "(Ljava/lang/String;)V", "\"photo\"",
         [&] { return voidCall(k, "nativePhotoIsPickedWithData", "(Ljava/lang/String;)V", j("photo")); }, "credit 0"},
        {"KRJni", "nativeDidReceiveRemoteNotification", "(Ljava/lang/String;Ljava/lang/String;)V",
         "\"Come back\", \"k7\"",
         [&] {
             return voidCall(k, "nativeDidReceiveRemoteNotification", "(Ljava/lang/String;Ljava/lang/String;)V",
                             j("Come back"), j("k7"));
         },
         "credit 0; KRAPPLICATION_NOTIFICATION Come back|k7"},
        {"KRJni", "nativeDidRegisterForRemoteNotificationsWithDeviceToken", "(Ljava/lang/String;)V", "\"token\"",
         [&] {
             return voidCall(k, "nativeDidRegisterForRemoteNotificationsWithDeviceToken", "(Ljava/lang/String;)V",
                             j("token"));
         },
         "credit 0"},
        {"KRJni", "nativeDidReceiveFacebookRequestData", "(Ljava/lang/String;)V", "\"req-9\"",
         [&] { return voidCall(k, "nativeDidReceiveFacebookRequestData", "(Ljava/lang/String;)V", j("req-9")); },
         "credit 0; KRFACEBOOK_NOTIFICATION_REQUEST req-9"},
        {"KRJni", "nativeFbShareScoreDidFinish", "()V", "",
         [&] { return voidCall(k, "nativeFbShareScoreDidFinish", "()V"); }, "credit 0; shareScoreDidFinish"},
        {"KRJni", "nativeFbShareScoreDidFailed", "()V", "",
         [&] { return voidCall(k, "nativeFbShareScoreDidFailed", "()V"); }, "credit 0; shareScoreDidFailed"},
        {"KRJni", "nativeFbSharePictureDidFailed", "()V", "",
         [&] { return voidCall(k, "nativeFbSharePictureDidFailed", "()V"); }, "credit 0; sharePictureDidFailed"},
        {"KRJni", "nativeFbSharePictureDidFinish", "()V", "",
         [&] { return voidCall(k, "nativeFbSharePictureDidFinish", "()V"); }, "credit 0; sharePictureDidFinish"},
        {"KRJni", "nativeFbShareAppLinkDidFailed", "()V", "",
         [&] { return voidCall(k, "nativeFbShareAppLinkDidFailed", "()V"); }, "credit 0; shareAppLinkDidFailed"},
        {"KRJni", "nativeFbShareAppLinkDidFinish", "()V", "",
         [&] { return voidCall(k, "nativeFbShareAppLinkDidFinish", "()V"); }, "credit 0; shareAppLinkDidFinish"},
        {"KRJni", "nativeFbGetFriendsDidFailed", "(Ljava/lang/String;)V", "\"offline\"",
         [&] { return voidCall(k, "nativeFbGetFriendsDidFailed", "(Ljava/lang/String;)V", j("offline")); },
         "credit 0; getFriendsDidFailed offline"},
        {"KRJni", "nativeFbGetFriendsDidFinish", "([Ljava/lang/Object;)V", "[friend u1 installed, friend u2 on d2]",
         [&] {
             jclass friendClass = jvmtest::findClass("standin/FbFriend");
             jmethodID make = env->GetMethodID(friendClass, "<init>", "(ZLjava/lang/String;Ljava/lang/String;)V");
             jobjectArray array = env->NewObjectArray(2, env->FindClass("java/lang/Object"), nullptr);
             env->SetObjectArrayElement(array, 0, env->NewObject(friendClass, make, JNI_TRUE, j("u1"), nullptr));
             env->SetObjectArrayElement(array, 1, env->NewObject(friendClass, make, JNI_FALSE, j("u2"), j("d2")));
             return voidCall(k, "nativeFbGetFriendsDidFinish", "([Ljava/lang/Object;)V", array);
         },
         "credit 0; getFriendsDidFinish 1:u1: 0:u2:d2"},
        {"KRJni", "nativeFbSendRequstDidFinish", "(Ljava/lang/String;)V", "\"sent\"",
         [&] { return voidCall(k, "nativeFbSendRequstDidFinish", "(Ljava/lang/String;)V", j("sent")); },
         "credit 0; sendRequestDidFinish sent"},
        {"KRJni", "nativeFbSendRequstDidFailed", "(Ljava/lang/String;)V", "\"denied\"",
         [&] { return voidCall(k, "nativeFbSendRequstDidFailed", "(Ljava/lang/String;)V", j("denied")); },
         "credit 0; sendRequestDidFailed denied"},
        {"KRJni", "nativeFbLoginDidFailed", "(Ljava/lang/String;)V", "\"cancelled\"",
         [&] { return voidCall(k, "nativeFbLoginDidFailed", "(Ljava/lang/String;)V", j("cancelled")); },
         "credit 0; loginDidFailed cancelled"},
        {"KRJni", "nativeFbLoginDidFinish",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
         "\"a\", \"b\", \"c\", \"d\", \"e\", 2^40",
         [&] {
             return voidCall(
                 k, "nativeFbLoginDidFinish",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
                 j("a"), j("b"), j("c"), j("d"), j("e"), static_cast<jlong>(1LL << 40));
         },
         "credit 0; loginDidFinish a|b|c|d|e|1099511627776"},
        {"PubShareService", "changeTotalMoney", "(I)V", "30",
         [&] { return voidCall(pub, "changeTotalMoney", "(I)V", 30); }, "credit 0"},
        {"AppConfig", "getHBannerShowTime", "()F", "", [&] { return floatAnswer("getHBannerShowTime"); }, "3.25"},
        {"AppConfig", "getCBVideoRate", "()F", "", [&] { return floatAnswer("getCBVideoRate"); }, "0.125"},
        {"AppConfig", "getCBInterstitialRate", "()F", "", [&] { return floatAnswer("getCBInterstitialRate"); }, "0.75"},
        {"AppConfig", "getCBInterstitialLocation", "()Ljava/lang/String;", "",
         [&] { return textAnswer("getCBInterstitialLocation"); }, "Hub \xe4\xb8\xad"},
        {"AppConfig", "getCustomCBDataTheId", "()I", "",
         [&] {
             offeredId = jvmtest::callInt(ac.c_str(), "getCustomCBDataTheId", "()I");
             return std::string(offeredId == 1 || offeredId == 2 ? "an entry's id" : "none");
         },
         "an entry's id"},
        {"AppConfig", "getCustomCBDataName", "()Ljava/lang/String;", "",
         [&] { return jvmtest::callString(ac.c_str(), "getCustomCBDataName", "()Ljava/lang/String;").value_or(""); },
         "Friend " + std::string("#")},
        {"AppConfig", "getCustomCBDataBundleId", "()Ljava/lang/String;", "",
         [&] {
             return jvmtest::callString(ac.c_str(), "getCustomCBDataBundleId", "()Ljava/lang/String;").value_or("");
         },
         "com.friend.app#"},
        {"AppConfig", "getCustomCBDataStoreURL", "()Ljava/lang/String;", "",
         [&] {
             return jvmtest::callString(ac.c_str(), "getCustomCBDataStoreURL", "()Ljava/lang/String;").value_or("");
         },
         "market://details?id=com.friend.app#"},
        {"AppConfig", "getCustomCBDataLocalImagePath", "()Ljava/lang/String;", "",
         [&] {
             return jvmtest::callString(ac.c_str(), "getCustomCBDataLocalImagePath", "()Ljava/lang/String;")
                 .value_or("");
         },
         "<kit folder>/com_friend_app#_cb#.png"},
        {"AppConfig", "setCurrentCustomCBShowed", "()V", "",
         [&] {
             jvmtest::callVoid(ac.c_str(), "setCurrentCustomCBShowed", "()V");
             waitForPictures();  // a shown entry sends the others' pictures to be checked again
             const int next = jvmtest::callInt(ac.c_str(), "getCustomCBDataTheId", "()I");
             return std::string(next == 3 - offeredId ? "the other entry next" : "the same entry next");
         },
         "the other entry next"},
        {"AppConfig", "getGameFunctionSettingBool", "(Ljava/lang/String;Z)Z", "\"isOn_Key\", false / \"none\", true",
         [&] {
             AppConfig::setHostAnswers(numbers);
             const std::string sig = "(Ljava/lang/String;Z)Z";
             return yes(jvmtest::callBool(ac.c_str(), "getGameFunctionSettingBool", sig.c_str(), j("isOn_Key"),
                                          JNI_FALSE)) +
                    "," +
                    yes(jvmtest::callBool(ac.c_str(), "getGameFunctionSettingBool", sig.c_str(), j("none"), JNI_TRUE));
         },
         "true,true"},
        {"AppConfig", "getGameFunctionSettingFloat", "(Ljava/lang/String;F)F", "\"time_Key\", 1 / \"none\", 1.5",
         [&] {
             AppConfig::setHostAnswers(numbers);
             JNIEnv* e = jvmtest::env();
             jclass cls = jvmtest::findClass(ac.c_str());
             jmethodID m = e->GetStaticMethodID(cls, "getGameFunctionSettingFloat", "(Ljava/lang/String;F)F");
             const float present = e->CallStaticFloatMethod(cls, m, j("time_Key"), static_cast<jdouble>(1.0f));
             if (e->ExceptionCheck()) e->ExceptionClear();
             const float missing = e->CallStaticFloatMethod(cls, m, j("none"), static_cast<jdouble>(1.5f));
             if (e->ExceptionCheck()) e->ExceptionClear();
             return number(present) + "," + number(missing);
         },
         "2.5,1.5"},
        {"AppConfig", "getGameFunctionSettingString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
         "\"name_Key\", \"d\" / \"none\", \"d\"",
         [&] {
             AppConfig::setHostAnswers(numbers);
             const char* sig = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
             return jvmtest::callString(ac.c_str(), "getGameFunctionSettingString", sig, j("name_Key"), j("d"))
                        .value_or("<null>") +
                    "," +
                    jvmtest::callString(ac.c_str(), "getGameFunctionSettingString", sig, j("none"), j("d"))
                        .value_or("<null>");
         },
         "\xf0\x9f\x98\x80,d"},
    };
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const char* name = switches[i].first;
        calls.push_back({"AppConfig", name, "()Z", "", [&, name] { return switchAnswers(name); },
                         pattern(static_cast<int>(i) + 1)});
    }

    // The table covers every listed native once.
    std::multiset<std::string> covered, listed;
    for (const Call& c : calls) covered.insert(c.cls + "." + c.name + c.signature);
    for (const Native& n : listedNatives()) listed.insert(n.cls + "." + n.name + n.signature);
    ASSERT_EQ(covered, listed);

    for (const Call& c : calls) {
        SCOPED_TRACE(c.cls + "." + c.name + "(" + c.arguments + ")");
        env->PushLocalFrame(64);  // the row's Java strings and objects go with it
        std::string answer = c.answer();
        env->PopLocalFrame(nullptr);
        // The entry's own number stands for the one the kit offered first.
        if (c.expected.find('#') != std::string::npos && offeredId > 0) {
            std::string expected = c.expected;
            std::replace(expected.begin(), expected.end(), '#', static_cast<char>('0' + offeredId));
            const std::string kit = kitFolder.string() + "/";
            if (answer.rfind(kit, 0) == 0) answer = "<kit folder>/" + answer.substr(kit.size());
            EXPECT_EQ(answer, expected);
        } else {
            EXPECT_EQ(answer, c.expected);
        }
    }
}

}  // namespace
