/*
 * Turns platform reports into sound changes, diamonds and custom events. Rewards that are
 * announced go through postLater, which queues a timer with its own copy of the amount; links take
 * a similar path with a text. The pause flag links videoWillShow to the videoDismiss that follows
 * it.
 */
#include "template/exports/JSBCommonFunctions.h"

#include <functional>
#include <memory>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"

const char* const kWatchVideoFinishedEvent = "kWatchVideoFinishedEvent";
const char* const kOpenLinkerParamEvent = "kOpenLinkerParamEvent";
const char* const kReceivedRewardFromBee7Event = "kReceivedRewardFromBee7Event";

JSBCommonFunctions* JSBCommonFunctions::m_pInstance = nullptr;

JSBCommonFunctions* JSBCommonFunctions::getInstance()
{
    // The assignment sits inside the static's initializer, so the object is built once even if two
    // threads make the first call together.
    static JSBCommonFunctions* made = (m_pInstance = new JSBCommonFunctions());  // never released
    return made;
}

void JSBCommonFunctions::videoWillShow()
{
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    soundPaused = true;
}

void JSBCommonFunctions::videoDismiss(int kind)
{
    // Kind 2 without an earlier videoWillShow leaves the sound alone; after one, it resumes it
    // like any other kind.
    if (kind <= 1 || soundPaused) {
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        audio->resumeBackgroundMusic();
        audio->resumeAllEffects();
        soundPaused = false;
    }
    GameRewardService* rewards = GameRewardService::getInstance();
    const GameRewardService::RewardType type = rewards->getCurrentRewardType();
    // One pay-out per request: a second dismissal, or one with no request, pays nothing.
    const std::function<void()> screenCredit = rewards->takeDismissalCredit();
    // takePayout stands first so that it runs for every kind: a dismissal with kind 0 also uses up
    // the request, and a later kind 1 finds nothing to pay.
    if (!rewards->takePayout() || (kind != 1 && kind != 2)) return;
    if (type == GameRewardService::kRewardDiamondsByVideo || type == GameRewardService::kRewardDailyBonusByVideo) {
        const int amount = kind == 1 ? 30 : 5;
        // The event follows only a credit that addDiamond accepted, so listeners never announce
        // diamonds that were not added.
        if (GameDiamondService::getInstance()->addDiamond(amount)) {
            postLater(kWatchVideoFinishedEvent, 0.3f, amount);
        }
    } else if (type == GameRewardService::kRewardUnlockByVideo || type == GameRewardService::kRewardUnused) {
        postLater(kWatchVideoFinishedEvent, 0.3f, 0);
    } else if (screenCredit) {
        screenCredit();  // kRewardPaidByScreen: its own screen pays
    }
}

void JSBCommonFunctions::receivedRewardFromBee7(int amount)
{
    if (amount <= 0) return;
    if (GameDiamondService::getInstance()->addDiamond(amount)) {
        postLater(kWatchVideoFinishedEvent, 0.3f, amount);
    }
}

void JSBCommonFunctions::miniGameIncreaseDiamonds(int amount)
{
    receivedRewardFromBee7(amount);
}

void JSBCommonFunctions::didCloseRewardFromBee7(int amount)
{
    if (amount <= 0) return;
    // Listeners receive a pointer to this local, so they must read the amount during the dispatch
    // and not keep the pointer.
    int copy = amount;
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kReceivedRewardFromBee7Event, &copy);
}

void JSBCommonFunctions::postLater(const char* event, float delay, int amount)
{
    // The timer's lambda shares ownership of the amount, which keeps the pointer given to
    // listeners valid after this method has returned.
    auto copy = std::make_shared<int>(amount);
    const std::string name = event;
    // Each credit under a key of its own: under one key the scheduler keeps the pending timer
    // and a second credit within the delay would never be announced.
    const std::string key = name + "#" + std::to_string(++posted);
    eng::Director::getInstance()->getScheduler()->schedule(
        [copy, name](float) {
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, copy.get());
        },
        this, delay, 0, delay, false, key);
}

void JSBCommonFunctions::setLinkerFromUrlParam(const char* link)
{
    const std::string text = link != nullptr ? link : "";
#ifndef NDEBUG
    // The link may carry what a player was sent; release logs keep it out.
    eng::log("back url param:%s", text.c_str());
#endif
    const std::size_t at = text.find("//");
    if (at == std::string::npos) {
        eng::log("error open url!");
        return;
    }
    auto param = std::make_shared<std::string>(text.substr(at + 2));
    if (param->empty()) return;
    eng::Director::getInstance()->getScheduler()->schedule(
        [param](float) {
            // The data of this event is a std::string, whereas the two reward events carry an int;
            // a listener must cast accordingly.
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kOpenLinkerParamEvent, param.get());
        },
        this, 0.0f, 0, 0.1f, false, kOpenLinkerParamEvent);
}
