// Java reports a video closed or a reward from a thread of its own while the frame loop runs:
// the exports only queue the work, which the engine's thread runs at its next frame, so the
// scheduler, dispatcher, audio and settings store are touched by one thread. No VM is needed:
// the exports that take numbers are plain functions (this program runs under ThreadSanitizer).
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <thread>

#include "engine/Director.h"
#include "engine/Event.h"
#include "support/foundation_env.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"

extern "C" {
void Java_com_velmora_qelvo_template_KRJni_videoDismiss(JNIEnv*, jclass, jint);
void Java_com_velmora_qelvo_template_KRJni_receivedRewardFromBee7(JNIEnv*, jclass, jint);
void Java_com_velmora_qelvo_template_KRJni_didCloseRewardFromBee7(JNIEnv*, jclass, jint);
void Java_com_velmora_qelvo_template_PubShareService_changeTotalMoney(JNIEnv*, jclass, jint);
}

namespace {

class Handover : public foundation_test::GameEnv {};

TEST_F(Handover, ReportsFromAJavaThreadRunOnTheEngineThreadWhileFramesGoOn)
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    int bee7 = 0;
    dispatcher->addCustomEventListener(kReceivedRewardFromBee7Event, [&](eng::EventCustom*) { ++bee7; });
    long announced = 0;  // every credit announces its own amount
    dispatcher->addCustomEventListener(kWatchVideoFinishedEvent,
                                       [&](eng::EventCustom* e) { announced += *static_cast<int*>(e->getUserData()); });
    GameRewardService* rewards = GameRewardService::getInstance();
    rewards->takePayout();
    constexpr int kReports = 300;
    std::atomic<bool> started{false};
    std::thread java([&] {
        started = true;
        for (int i = 0; i < kReports; ++i) {
            Java_com_velmora_qelvo_template_KRJni_receivedRewardFromBee7(nullptr, nullptr, 1);
            Java_com_velmora_qelvo_template_KRJni_didCloseRewardFromBee7(nullptr, nullptr, 1);
            Java_com_velmora_qelvo_template_KRJni_videoDismiss(nullptr, nullptr, 1);
            Java_com_velmora_qelvo_template_PubShareService_changeTotalMoney(nullptr, nullptr, 9);
            if (i % 16 == 0) std::this_thread::yield();
        }
    });
    while (!started.load()) std::this_thread::yield();
    for (int frame = 0; frame < 600; ++frame) {
        rewards->requestReward(static_cast<GameRewardService::RewardType>(998),
                               static_cast<GameRewardService::ChannelType>(2), "GetDiamond", {{}});
        eng::Director::getInstance()->step(1.0f / 60);
        GameDiamondService::getInstance()->getDiamondCount();
    }
    java.join();
    for (int frame = 0; frame < 30; ++frame) eng::Director::getInstance()->step(1.0f / 60);

    EXPECT_EQ(bee7, kReports);
    // Every Bee7 reward credited one diamond; each paid video 30, at most once per report.
    const int videos = GameDiamondService::getInstance()->getDiamondCount() - 20 - kReports;
    EXPECT_EQ(videos % 30, 0);
    EXPECT_GE(videos / 30, 1);
    EXPECT_LE(videos / 30, kReports);
    // Nothing but the announced credits changed the balance: the offer wall's total pays nothing.
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount() - 20, announced);
}

}  // namespace
