// The "template-java" session of camp_host (opt-in: --session template-java): the template's
// services inside a Java VM with the template's and the kit's Java stand-ins. The library's
// natives are bound to the stand-ins' classes, the VM is handed to the engine, the analytics
// wrapper and the kit as the load hook does on a device, and the session plays the reward
// road (a screen asks for a rewarded video, Java shows it and reports it closed from its own
// thread, the diamonds are credited and the event arrives), an interstitial and a banner, and
// the daily bonus, then the story session; each Java call that Java received is a line of the timeline.
#include <jni.h>

#include <map>
#include <string>

#include "HostJava.h"
#include "HostSession.h"
#include "engine/JniHelper.h"
#include "engine/eng.h"
#include "promokit/core/runtime/JniHelper.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/jni/TDGAJniHelper.h"
#include "template/screens/DailyBonus.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/PopoverLayer.h"

namespace {

const char* const kTemplate = "com/velmora/qelvo/template/";

bool fail(const std::string& why)
{
    host::timeline("template-java", "FAILED: " + why);
    return false;
}

// Prints the calls Java received since the last print.
class JavaLines {
public:
    explicit JavaLines(host::Java& java) : java_(java) {}
    int print()
    {
        const std::string all = java_.names();
        int n = 0;
        std::size_t at = 0;
        int index = 0;
        while (at <= all.size() && !all.empty()) {
            const std::size_t end = all.find('\n', at);
            const std::string name = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const int call = calls_[name]++;
            if (index++ >= seen_ && name.rfind("Calls.", 0) != 0) {
                std::string text = name + "(";
                const int count = java_.argCount(name, call);
                for (int i = 0; i < count; ++i) text += (i ? ", " : "") + java_.arg(name, call, i);
                host::timeline("java-got", text + ")");
                ++n;
            }
            if (end == std::string::npos) break;
            at = end + 1;
        }
        seen_ = index;
        calls_.clear();
        return n;
    }

private:
    host::Java& java_;
    int seen_ = 0;
    std::map<std::string, int> calls_;  // calls of each name met in this pass
};

bool playTemplateJava(const host::Tick& tick)
{
    std::string why;
    JNIEnv* env = nullptr;
    JavaVM* vm = host::startJava(&env, &why);
    if (vm == nullptr) return fail(why);
    // What the library's load hook does on a device.
    eng::JniHelper::setJavaVM(vm);
    TDGAJniHelper::setJavaVM(vm);
    TLJniHelper::setJavaVM(vm);
    host::Java java(env);
    int bound = 0;
    for (const char* c : {"KRJni", "AppConfig", "PubShareService"}) {
        const int n = java.bindNatives(std::string(kTemplate) + c);
        if (n < 0) return fail(std::string("natives of ") + c + " not bound");
        bound += n;
    }
    host::timeline("template-java", "Java VM up; " + std::to_string(bound) + " template natives bound");
    java.voidCall("standin/Calls", "clearCalls", "()V");
    JavaLines lines(java);

    // The reward road.
    java.answerBool("KRJni.isRewardedVideoReady", true);
    java.answerInt("KRJni.dismissKind", 1);
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    int credited = -1;
    int animations = 0;
    auto* finished = dispatcher->addCustomEventListener(
        kWatchVideoFinishedEvent, [&](eng::EventCustom* e) { credited = *static_cast<int*>(e->getUserData()); });
    auto* animation =
        dispatcher->addCustomEventListener("onCreateDiamondAnimation", [&](eng::EventCustom*) { ++animations; });
    const int before = GameDiamondService::getInstance()->getDiamondCount();
    host::timeline("template-java",
                   "a screen asks for a rewarded video (998, \"GetDiamond\"); balance " + std::to_string(before));
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardDiamondsByVideo,
                                                    GameRewardService::kChannelRewardedVideo, "GetDiamond", {});
    lines.print();
    if (java.count("KRJni.showRewardedVideo") != 1 || java.count("KRJni.dismissing") != 1) {
        return fail("Java did not show and dismiss the rewarded video");
    }
    tick(1.0f / 60);
    const int after = GameDiamondService::getInstance()->getDiamondCount();
    host::timeline("template-java",
                   "dismissal handed to the engine's thread: balance " + std::to_string(after) + " (stored)");
    tick(0.4f);
    dispatcher->removeEventListener(finished);
    dispatcher->removeEventListener(animation);
    if (after != before + 30 || credited != 30) return fail("the video paid " + std::to_string(after - before));
    host::timeline("template-java",
                   "kWatchVideoFinishedEvent with 30; " + std::to_string(animations) + " diamond animation(s) started");

    // The daily bonus: open on a fresh install (or a new day), its video watched through Java.
    if (!qv::DailyBonusService::getInstance()->checkAndShowDailyBonus()) {
        host::timeline("template-java", "daily bonus: already claimed today, not shown");
    } else {
        tick(0.5f);
        const auto& popovers = qv::Singleton<QVPopoverManager>::getInstance()->getPopoverLayers();
        auto* bonus = popovers.empty() ? nullptr : dynamic_cast<DailyBonusNode*>(popovers.back()->getContentNode());
        if (bonus == nullptr) return fail("the daily bonus did not open");
        const int was = GameDiamondService::getInstance()->getDiamondCount();
        host::timeline("template-java",
                       "daily bonus opens; the player watches its video; balance " + std::to_string(was));
        bonus->wathcVideo(nullptr);
        lines.print();
        tick(1.0f / 60);
        const int now = GameDiamondService::getInstance()->getDiamondCount();
        tick(1.0f);
        if (now != was + 30) return fail("the daily bonus paid " + std::to_string(now - was));
        host::timeline("template-java", "daily bonus credited 30: balance " + std::to_string(now) +
                                            "; claimed today, reminder in a day");
    }

    // An interstitial chosen by the default rates, and the banner.
    java.answerBool("KRJni.hasChartboostOnly", true);
    KRADManager::loadCB(kCBLocationTaskIntro, 0.6f, nullptr, {{1, "host"}});
    tick(0.7f);
    KRADManager::showBanner(true, true, KRAnalytics::getToken(kTrackMissionBanner, -1));
    tick(0.1f);
    lines.print();
    if (java.count("KRJni.showChartboostOnly") != 1 || java.count("KRJni.showBanner") < 1) {
        return fail("Java received no interstitial or banner");
    }

    // The story, with Java answering.
    host::timeline("template-java", "the story session, with the analytics reaching Java");
    int got = 0;
    const host::Tick heard = [&](float seconds) {
        tick(seconds);
        got += lines.print();
    };
    const bool story = host::runSession("story", heard);
    got += lines.print();
    host::timeline("template-java", std::to_string(got) + " Java calls received during the story");
    if (!story) return fail("the story session failed");
    if (java.count("TDCCTalkingDataGA.onEvent") + java.count("TDCCMission.onBegin") +
            java.count("KRJni.flurryLogEventForCommon") ==
        0) {
        return fail("no analytics event reached Java");
    }
    return true;
}

const bool registered = host::registerSession("template-java", playTemplateJava, /*runByDefault=*/false);

}  // namespace
