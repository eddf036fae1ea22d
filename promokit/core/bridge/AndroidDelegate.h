#pragma once
// The delegate on Android: every event becomes a call of the static method of the same name
// of the Java class QelvoGameShowResponder, on the thread that raises it. Keeps no state.

#include <functional>

#include "promokit/core/bridge/QelvoGameShowDelegate.h"

class AndroidDelegate : public QelvoGameShowDelegate {
public:
    // The process's instance, made at library load and never deleted.
    static AndroidDelegate* getInstance();
    virtual ~AndroidDelegate() = default;

    // A missing Java method lets interstitials show...
    bool shouldDisplayInterstitial() override;
    void didDisplayInterstitial(const std::string& location) override;
    void didCloseInterstitial() override;
    void didClickInterstitial(const std::string& location) override;
    void didFailedToShowInterstitial(const std::string& location) override;
    // ...and refuses start interstitials.
    bool shouldDisplayStartInterstitial() override;
    void didDisplayStartInterstitial(const std::string& location) override;
    void didCloseStartInterstitial() override;
    void didClickStartInterstitial(const std::string& location) override;
    void didDisplayStickee(const std::string& location) override;
    void didCloseStickee() override;
    void didClickStickee(const std::string& location) override;
    void didCacheAlertData() override;
    void didDisplayAlert(const std::string& location) override;
    void didCloseAlert() override;
    void didClickAlert(const std::string& location) override;
    void didDisplayBanner(const std::string& location) override;
    void didHideBanner(const std::string& location) override;
    void didClickBanner(const std::string& location) override;
    void didDisplayNative(const std::string& token) override;
    void didHideNative(const std::string& token) override;
    void didClickNative(const std::string& token) override;
    // True without asking Java.
    bool shouldDisplayMore() override;
    void didDisplayMore(const std::string& location) override;
    void didCloseMore() override;
    void didClickMore(const std::string& location) override;
    void didReciveError(const std::string& name, const std::string& event, const std::string& reason) override;
    void didReciveWebRespondTimeTrack(const std::string& name, const std::string& country,
                                      const std::string& seconds) override;

    // The start-interstitial completion for Java: calls
    // QelvoGameShow.showStartInterstitialFinishedCallback() on the thread that runs it.
    static std::function<void()> startInterstitialCompletion();
};
