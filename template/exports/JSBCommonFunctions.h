#pragma once
// The template's platform-callback singleton: turns what the Java side reports (a video
// closed, a Bee7 reward, a link that opened the app) into diamonds, paused or resumed sound
// and the custom events the game's scenes listen for. Engine thread: the exports hand their
// work over to it.
#include <string>

#include "engine/Ref.h"

extern const char* const kWatchVideoFinishedEvent;      // "kWatchVideoFinishedEvent"
extern const char* const kOpenLinkerParamEvent;         // "kOpenLinkerParamEvent"
extern const char* const kReceivedRewardFromBee7Event;  // "kReceivedRewardFromBee7Event"

class JSBCommonFunctions : public eng::Ref {
public:
    static JSBCommonFunctions* getInstance();
    virtual bool getMopubBanner() { return mopubBanner; }
    // Set by screens before they push the mini-game page; nothing reads it.
    virtual void setMopubBanner(bool on) { mopubBanner = on; }

    // Pauses the background music, then every effect.
    void videoWillShow();
    // Resumes the sound (kind 1 or less, or whenever videoWillShow paused it) and pays the
    // request's reward once: 998 and 999 credit 30 (kind 1) or 5 (kind 2) diamonds at once and
    // post "kWatchVideoFinishedEvent" with the amount 0.3 s later; 1 and 2 post it with 0; any
    // other type runs the requesting screen's own credit, if it set one.
    void videoDismiss(int kind);
    // Credits the amount (more than 0) and posts "kWatchVideoFinishedEvent" 0.3 s later.
    void receivedRewardFromBee7(int amount);
    void miniGameIncreaseDiamonds(int amount);
    // Posts "kReceivedRewardFromBee7Event" with the amount at once; credits nothing.
    void didCloseRewardFromBee7(int amount);
    // Posts what follows the first "//" as "kOpenLinkerParamEvent" 0.1 s later.
    void setLinkerFromUrlParam(const char* link);
    std::string newSGUID(const char*) { return std::string(); }
    void addTapjoyCurrency(int) {}
    void changeTotalMoneyFromTJ(int) {}
    void gameOverCallBack(int, int) {}
    void photoIsPickedWithData(const void*, int) {}

    bool init() { return true; }

private:
    JSBCommonFunctions() = default;
    void postLater(const char* event, float delay, int amount);
    bool mopubBanner = false;
    bool soundPaused = false;
    unsigned long posted = 0;  // credits announced so far: each timer's key
    static JSBCommonFunctions* m_pInstance;
};
