#pragma once
// The promotion kit's one entry point for the app: start it with a delegate, ask each
// placement to fetch its items (cache...), ask whether one is ready, show or hide it with a
// location string of the app's own, and report shows and clicks of placements the app draws
// itself (the dialog, the native ad). Events come back through QelvoGameShowDelegate.
//
// Threads: the cache operations and the stickee and banner display calls queue their work on
// the kit's main thread; queries run on the calling thread. Everything that changes the
// placement controller's state runs on the kit's main thread (calls from other threads are
// queued there), and every event that follows such a change is raised there after it.

#include <functional>
#include <string>

#include "promokit/core/bridge/QelvoGameShowDelegate.h"
#include "promokit/model/AppItems.h"

namespace tolvane {
class NativeShower;
}

// A dialog the app draws itself from the current alert item.
struct QelvoAlertData {
    unsigned int tag = 0;
    std::string package;
    std::string imageURL;
    std::string storeURL;
    std::string name;
    std::string description;
};

class QelvoGameShow {
public:
    // Stickee screen positions, handed to the stickee view unchanged; 100 keeps the last one.
    enum StickeePosition : int { KeepLastPosition = 100 };

    static bool startWithDelegate(QelvoGameShowDelegate* delegate);

    // Interstitial.
    static void cacheInterstitial();
    static bool hasInterstitial();
    // As hasInterstitial; on false tells the delegate didFailedToShowInterstitial("").
    static bool willShowInterstitlal();
    static void showInterstitial(const std::string& location);
    static bool isInterstitialCheckEnable();
    static int getInterstitialDownloadMode();
    static bool isInterstitialEnable();
    static void setInterstitialEnable(bool enable);
    static void showInterstitialAsS3ConfigFirst();

    // Start interstitial: shown once at app start, then the completion runs.
    static bool isStartInterstitialShowed();
    static void enableStartInterstitialFirstStart();
    // False when a start interstitial was already pending: this call's completion never runs.
    static bool showStartInterstitial(const std::function<void()>& completion, const std::string& location);

    // Stickee.
    static void cacheStickee();
    static void showStickee(int position, const std::string& location);
    static void hideStickee();
    static bool getStickeeIsShowing();
    static void pauseStickee();
    static void resumeStickee();

    // Alert (drawn by the app).
    static void cacheAlert();
    static bool hasAlert();
    static QelvoAlertData getQelvoAlertData();
    static void setAlertIsPresented(const std::string& location, bool counts);
    static void setAlertIsClicked();

    // Banner.
    static void cacheBanner();
    static void showBanner(const std::string& location);
    static void hideBanner(bool flag);
    static void setBannerPos(bool flag, int value);

    // Native ad.
    static void cacheNative();
    static bool hasNative();
    static tolvane::AppNativeItem getNativeItem();
    // None on Android; the caller owns a presenter it gets.
    static tolvane::NativeShower* buildNative(const std::string& token);
    static void setNativeIsPresented(int tag, const std::string& package, const std::string& storeURL,
                                     const std::string& token);
    static void setNativeIsClicked(int tag, const std::string& package, const std::string& storeURL,
                                   const std::string& token);

    // More games.
    static void cacheMore();
    static bool hasMore();
    static void showMore(const std::string& location);
};
