// The template's exports and its reward road inside a real Java VM: Java reports a video
// closed, a Bee7 reward, a link, a notification or a Facebook result on a thread of its own;
// the work reaches the engine's thread on the next frame, pays once per request and posts
// the custom events the scenes listen for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "engine/Audio.h"
#include "engine/Boxed.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRSocial.h"
#include "template/ui/PNIAPScene.h"

namespace {

const char* const kKRJni = "com/velmora/qelvo/template/KRJni";

class TemplateExportsJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = jvmtest::resetTemplateEngine("tpl-exports");
        AppConfig::resetHostAnswers();
        listen(kWatchVideoFinishedEvent, &finished);
        listen(kOpenLinkerParamEvent, nullptr);
        listen(kReceivedRewardFromBee7Event, &bee7);
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void listen(const char* event, std::vector<int>* amounts)
    {
        eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            event, [this, amounts, event](eng::EventCustom* e) {
                if (amounts != nullptr) {
                    amounts->push_back(*static_cast<int*>(e->getUserData()));
                } else if (std::string(event) == kOpenLinkerParamEvent) {
                    links.push_back(*static_cast<std::string*>(e->getUserData()));
                }
            });
    }

    static void step(float seconds = 1.0f / 60)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) eng::Director::getInstance()->step(1.0f / 60);
    }
    static int diamonds() { return GameDiamondService::getInstance()->getDiamondCount(); }
    static int stored() { return eng::UserDefault::getInstance()->getIntegerForKey("PROJECT_GAME_DIAMOND", -1); }

    static void request(int type)
    {
        GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(type),
                                                        static_cast<GameRewardService::ChannelType>(2), "GetDiamond",
                                                        {});
    }
    static void dismiss(int kind) { jvmtest::callVoid(kKRJni, "videoDismiss", "(I)V", kind); }

    std::filesystem::path folder;
    std::vector<int> finished;
    std::vector<int> bee7;
    std::vector<std::string> links;
};

// A screen asks for a rewarded video; Java shows it and reports it closed from its own
// thread; the diamonds are stored on the next frame, the event comes 0.3 s later with the
// amount, and the base scene starts its diamond animation.
TEST_F(TemplateExportsJvm, RewardRoadFromRequestToTheDiamondAnimation)
{
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    PNIAPScene* base = PNIAPScene::create();
    ASSERT_NE(base, nullptr);
    scene->addChild(base);
    step();
    int animations = 0;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "onCreateDiamondAnimation", [&](eng::EventCustom*) { ++animations; });

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    request(998);
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    ASSERT_EQ(jvmtest::count("KRJni.dismissing"), 1);
    EXPECT_FALSE(jvmtest::threadAlive("KRJni.dismissing", 0));  // Java's own callback thread, ended
    EXPECT_EQ(diamonds(), 20);                                  // handed to the engine's thread, not run on Java's
    step();
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(stored(), 50);  // credited and stored at once
    EXPECT_TRUE(finished.empty());
    step(0.25f);
    EXPECT_TRUE(finished.empty());
    step(0.1f);
    EXPECT_EQ(finished, std::vector<int>{30});
    EXPECT_EQ(animations, 1);
    EXPECT_EQ(GameRewardService::getInstance()->getCurrentRewardType(), 998);  // still readable

    // A second dismissal of the same request pays nothing.
    dismiss(1);
    step(0.5f);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TemplateExportsJvm, RewardTypesAndDismissalKindsPayByTheTable)
{
    struct Case {
        int type, kind, credit;
        bool event;
    };
    for (const Case& c : {Case{998, 1, 30, true}, Case{998, 2, 5, true}, Case{999, 1, 30, true}, Case{999, 2, 5, true},
                          Case{1, 1, 0, true}, Case{2, 2, 0, true}, Case{997, 1, 0, false}, Case{12345, 1, 0, false},
                          Case{998, 0, 0, false}, Case{998, 3, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.kind));
        finished.clear();
        const int before = diamonds();
        request(c.type);
        dismiss(c.kind);
        step(0.4f);
        EXPECT_EQ(diamonds(), before + c.credit);
        if (c.event) {
            EXPECT_EQ(finished, std::vector<int>{c.credit});
        } else {
            EXPECT_TRUE(finished.empty());
        }
    }
    // A dismissal with no request pays nothing, even right after a paid type.
    finished.clear();
    const int before = diamonds();
    dismiss(1);
    step(0.4f);
    EXPECT_EQ(diamonds(), before);
    EXPECT_TRUE(finished.empty());
}

TEST_F(TemplateExportsJvm, SoundResumesForKindOneOrWhenTheVideoPausedIt)
{
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    request(1);
    dismiss(0);  // kind 0: resumes, pays nothing
    step();
    EXPECT_EQ(audio->countCalls("resumeBackgroundMusic"), 1u);
    EXPECT_EQ(audio->countCalls("resumeAllEffects"), 1u);
    audio->reset();
    request(999);
    dismiss(2);  // kind 2 without a pause of ours: sound stays as it is
    step();
    EXPECT_EQ(audio->countCalls("resumeBackgroundMusic"), 0u);
    JSBCommonFunctions::getInstance()->videoWillShow();
    EXPECT_EQ(audio->countCalls("pauseBackgroundMusic"), 1u);
    EXPECT_EQ(audio->countCalls("pauseAllEffects"), 1u);
    request(999);
    dismiss(2);  // paused for the ad: resumed whatever the kind
    step();
    EXPECT_EQ(audio->countCalls("resumeBackgroundMusic"), 1u);
}

TEST_F(TemplateExportsJvm, Bee7AndMiniGameCreditsPostTheirEventsAndIgnoreNonPositiveAmounts)
{
    jvmtest::callVoid(kKRJni, "receivedRewardFromBee7", "(I)V", 7);
    jvmtest::callVoid(kKRJni, "receivedRewardFromBee7", "(I)V", 0);
    jvmtest::callVoid(kKRJni, "receivedRewardFromBee7", "(I)V", -5);
    jvmtest::callVoid(kKRJni, "didCloseRewardFromBee7", "(I)V", 4);
    jvmtest::callVoid(kKRJni, "didCloseRewardFromBee7", "(I)V", -4);
    EXPECT_TRUE(bee7.empty());
    step();
    EXPECT_EQ(diamonds(), 27);
    EXPECT_EQ(bee7, std::vector<int>{4});
    step(0.4f);
    EXPECT_EQ(finished, std::vector<int>{7});
    // A balance near the top saturates instead of wrapping.
    GameDiamondService::getInstance()->setDiamondCount(2147483640);
    JSBCommonFunctions::getInstance()->miniGameIncreaseDiamonds(100);
    EXPECT_EQ(diamonds(), 2147483647);
    jvmtest::callVoid("com/velmora/qelvo/template/PubShareService", "changeTotalMoney", "(I)V", 5);
    jvmtest::callVoid(kKRJni, "nativeAddTapjoyCurrency", "(I)V", 5);
    step();
    EXPECT_EQ(diamonds(), 2147483647);
}

// Credits close together each announce their own amount: a Bee7 reward and a mini-game
// credit in one frame, then two videos dismissed within the event's 0.3 s.
TEST_F(TemplateExportsJvm, EachCreditPostsItsOwnEventWithItsOwnAmount)
{
    JSBCommonFunctions::getInstance()->receivedRewardFromBee7(10);
    JSBCommonFunctions::getInstance()->miniGameIncreaseDiamonds(5);
    EXPECT_EQ(diamonds(), 35);
    step(0.25f);
    EXPECT_TRUE(finished.empty());
    step(0.1f);
    EXPECT_EQ(finished, (std::vector<int>{10, 5}));

    finished.clear();
    request(998);
    dismiss(1);
    step(0.1f);
    request(999);
    dismiss(2);
    step(0.5f);
    EXPECT_EQ(diamonds(), 70);
    EXPECT_EQ(finished, (std::vector<int>{30, 5}));
}

TEST_F(TemplateExportsJvm, LinkParametersPostWhatFollowsTheFirstDoubleSlash)
{
    eng::clearCapturedLog();
    auto link = [](const std::string& text) {
        jstring j = jvmtest::javaStringUtf8(text);
        jvmtest::callVoid(kKRJni, "nativeSetLinkerFromParam", "(Ljava/lang/String;)V", j);
        jvmtest::env()->DeleteLocalRef(j);
    };
    link("camp://abc//d");
    link("camp://");
    link("no link %s %n");
    jvmtest::callVoid(kKRJni, "nativeSetLinkerFromParam", "(Ljava/lang/String;)V", nullptr);
    step();
    EXPECT_TRUE(links.empty());
    step(0.1f);
    EXPECT_EQ(links, std::vector<std::string>{"abc//d"});
    EXPECT_TRUE(eng::logContains("error open url!"));
#ifdef NDEBUG
    EXPECT_FALSE(eng::logContains("back url param")) << "a release build keeps the link out of the log";
    EXPECT_FALSE(eng::logContains("camp://abc//d"));
#else
    EXPECT_TRUE(eng::logContains("back url param:no link %s %n"));  // the link is an argument
#endif
}

TEST_F(TemplateExportsJvm, RemoteNotificationAndFacebookRequestArePostedAsEngineObjects)
{
    std::vector<std::string> seen;
    int marker = 0;
    eng::NotificationCenter* centre = eng::NotificationCenter::getInstance();
    centre->addObserver(
        &marker,
        [&](eng::Ref* o) {
            auto* d = dynamic_cast<eng::Dictionary*>(o);
            ASSERT_NE(d, nullptr);
            seen.push_back(d->valueForKey("KRAPPLICATION_NOTIFICATION_CONTENT") + "|" +
                           (d->hasKey("KRAPPLICATION_NOTIFICATION_KEY")
                                ? d->valueForKey("KRAPPLICATION_NOTIFICATION_KEY")
                                : "<none>"));
        },
        "KRAPPLICATION_NOTIFICATION");
    centre->addObserver(
        &seen,
        [&](eng::Ref* o) {
            auto* s = dynamic_cast<eng::String*>(o);
            ASSERT_NE(s, nullptr);
            seen.push_back("fb:" + s->getString());
        },
        "KRFACEBOOK_NOTIFICATION_REQUEST");
    const char* sig = "(Ljava/lang/String;Ljava/lang/String;)V";
    jstring content = jvmtest::javaString(u"\u4e2d \U0001F600");
    jstring key = jvmtest::javaStringUtf8("k1");
    jvmtest::callVoid(kKRJni, "nativeDidReceiveRemoteNotification", sig, content, key);
    jvmtest::callVoid(kKRJni, "nativeDidReceiveRemoteNotification", sig, content, nullptr);
    jvmtest::callVoid(kKRJni, "nativeDidReceiveRemoteNotification", sig, nullptr, key);
    jvmtest::callVoid(kKRJni, "nativeDidReceiveFacebookRequestData", "(Ljava/lang/String;)V", key);
    jvmtest::callVoid(kKRJni, "nativeDidReceiveFacebookRequestData", "(Ljava/lang/String;)V", nullptr);
    jvmtest::callVoid(kKRJni, "nativeDidRegisterForRemoteNotificationsWithDeviceToken", "(Ljava/lang/String;)V",
                      nullptr);
    jvmtest::callVoid(kKRJni, "nativePhotoIsPickedWithData", "(Ljava/lang/String;)V", nullptr);
    EXPECT_TRUE(seen.empty());
    step();
    const std::string emoji = "\xe4\xb8\xad \xf0\x9f\x98\x80";
    EXPECT_EQ(seen, (std::vector<std::string>{emoji + "|k1", emoji + "|<none>", "fb:k1"}));
}

class Friends : public KRFacebookDelegate {
public:
    void getFriendsDidFinish(std::vector<KRFBFriend>& list) override { got.push_back(list); }
    void loginDidFinish(const std::string& a, const std::string&, const std::string&, const std::string&,
                        const std::string& e, long long n) override
    {
        login = a + "|" + e + "|" + std::to_string(n);
    }
    void shareScoreDidFinish() override { ++scores; }
    std::vector<std::vector<KRFBFriend>> got;
    std::string login;
    int scores = 0;
};

TEST_F(TemplateExportsJvm, FacebookResultsReachTheDelegateAndSkipStrangeFriends)
{
    JNIEnv* env = jvmtest::env();
    jclass friendClass = jvmtest::findClass("standin/FbFriend");
    jmethodID make = env->GetMethodID(friendClass, "<init>", "(ZLjava/lang/String;Ljava/lang/String;)V");
    jobjectArray array = env->NewObjectArray(4, env->FindClass("java/lang/Object"), nullptr);
    jstring uid = jvmtest::javaStringUtf8("u1");
    env->SetObjectArrayElement(array, 0, env->NewObject(friendClass, make, JNI_TRUE, uid, nullptr));
    env->SetObjectArrayElement(array, 1, nullptr);
    env->SetObjectArrayElement(array, 2, uid);  // a string, not a friend
    env->SetObjectArrayElement(array, 3, env->NewObject(friendClass, make, JNI_FALSE, nullptr, uid));

    const char* friendsSig = "([Ljava/lang/Object;)V";
    jvmtest::callVoid(kKRJni, "nativeFbGetFriendsDidFinish", friendsSig, array);  // no delegate yet
    step();
    {
        Friends delegate;
        KRFacebook::getFriends(&delegate);
        EXPECT_EQ(jvmtest::count("KRJni.getFriendsFB"), 1);
        jvmtest::callVoid(kKRJni, "nativeFbGetFriendsDidFinish", friendsSig, array);
        jvmtest::callVoid(kKRJni, "nativeFbShareScoreDidFinish", "()V");
        jstring a = jvmtest::javaStringUtf8("a");
        jvmtest::callVoid(kKRJni, "nativeFbLoginDidFinish",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                          "String;J)V",
                          a, nullptr, nullptr, nullptr, nullptr, static_cast<jlong>(1LL << 40));
        EXPECT_TRUE(delegate.got.empty());  // on the engine's thread, next frame
        step();
        ASSERT_EQ(delegate.got.size(), 1u);
        ASSERT_EQ(delegate.got[0].size(), 2u);
        EXPECT_TRUE(delegate.got[0][0].installed);
        EXPECT_EQ(delegate.got[0][0].uid, "u1");
        EXPECT_EQ(delegate.got[0][0].devices, "");
        EXPECT_FALSE(delegate.got[0][1].installed);
        EXPECT_EQ(delegate.got[0][1].devices, "u1");
        EXPECT_EQ(delegate.scores, 1);
        EXPECT_EQ(delegate.login, "a||1099511627776");
        // A result still queued when the delegate goes away finds none.
        jvmtest::callVoid(kKRJni, "nativeFbShareScoreDidFinish", "()V");
    }
    EXPECT_EQ(KRFacebook::delegate(), nullptr);
    step();  // no call into the gone delegate (a crash under the sanitizers otherwise)
}

// Elements that are not friends are skipped wherever they stand, the first place included.
TEST_F(TemplateExportsJvm, FriendListsSkipForeignElementsWhereverTheyStand)
{
    JNIEnv* env = jvmtest::env();
    jclass friendClass = jvmtest::findClass("standin/FbFriend");
    jmethodID make = env->GetMethodID(friendClass, "<init>", "(ZLjava/lang/String;Ljava/lang/String;)V");
    jclass objectClass = env->FindClass("java/lang/Object");
    // 'f' a friend (uid "u" and its place), 's' a string, 'o' a plain object, 'n' null.
    struct Case {
        const char* elements;
        std::vector<std::string> uids;
    };
    Friends delegate;
    KRFacebook::getFriends(&delegate);
    for (const Case& c :
         {Case{"sf", {"u1"}}, Case{"osfsf", {"u2", "u4"}}, Case{"fns", {"u0"}}, Case{"sso", {}}, Case{"", {}}}) {
        SCOPED_TRACE(c.elements);
        const std::string kinds = c.elements;
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(kinds.size()), objectClass, nullptr);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            jstring uid = jvmtest::javaStringUtf8("u" + std::to_string(i));
            jobject element = nullptr;
            if (kinds[i] == 'f') element = env->NewObject(friendClass, make, JNI_TRUE, uid, nullptr);
            if (kinds[i] == 's') element = jvmtest::javaStringUtf8("not a friend");
            if (kinds[i] == 'o') element = env->AllocObject(objectClass);
            env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
            if (element != nullptr) env->DeleteLocalRef(element);
            env->DeleteLocalRef(uid);
        }
        delegate.got.clear();
        jvmtest::callVoid(kKRJni, "nativeFbGetFriendsDidFinish", "([Ljava/lang/Object;)V", array);
        step();
        env->DeleteLocalRef(array);
        ASSERT_EQ(delegate.got.size(), 1u);
        std::vector<std::string> uids;
        for (const KRFBFriend& f : delegate.got[0]) uids.push_back(f.uid);
        EXPECT_EQ(uids, c.uids);
    }
}

TEST_F(TemplateExportsJvm, ConfigurationQueriesAnswerFromTheConfigurationWithTheCallersDefaults)
{
    AppConfigAnswers answers;
    answers.isFriendGame = true;
    answers.bools["isShow_NativeAD"] = true;
    answers.floats["time_CBShow_TaskIntroScreen"] = 2.5f;
    answers.strings["\xe4\xb8\xad"] = "\xf0\x9f\x98\x80";
    AppConfig::setHostAnswers(answers);
    const char* ac = "com/velmora/qelvo/template/AppConfig";
    EXPECT_TRUE(jvmtest::callBool(ac, "getIsFriendGame", "()Z"));
    EXPECT_FALSE(jvmtest::callBool(ac, "getIsMoreGame", "()Z"));
    jstring key = jvmtest::javaStringUtf8("isShow_NativeAD");
    EXPECT_TRUE(jvmtest::callBool(ac, "getGameFunctionSettingBool", "(Ljava/lang/String;Z)Z", key, JNI_FALSE));
    jstring missing = jvmtest::javaStringUtf8("missing");
    EXPECT_TRUE(jvmtest::callBool(ac, "getGameFunctionSettingBool", "(Ljava/lang/String;Z)Z", missing, JNI_TRUE));
    EXPECT_TRUE(jvmtest::callBool(ac, "getGameFunctionSettingBool", "(Ljava/lang/String;Z)Z", nullptr, JNI_TRUE));
    const auto text = jvmtest::callString(ac, "getGameFunctionSettingString",
                                          "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                          jvmtest::javaString(u"\u4e2d"), nullptr);
    EXPECT_EQ(text, std::optional<std::string>("\xf0\x9f\x98\x80"));  // no GB2312 detour
    EXPECT_EQ(jvmtest::callString(ac, "getCustomCBDataName", "()Ljava/lang/String;"), std::optional<std::string>(""));
    EXPECT_EQ(jvmtest::callInt(ac, "getCustomCBDataTheId", "()I"), -1);
    AppConfig::resetHostAnswers();
    EXPECT_EQ(jvmtest::callString(ac, "getCBInterstitialLocation", "()Ljava/lang/String;"),
              std::optional<std::string>("None"));
}

}  // namespace
