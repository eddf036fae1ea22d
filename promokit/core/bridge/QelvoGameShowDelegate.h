#pragma once
// What the promotion kit tells the app about its placements, and the three questions it asks
// (may an interstitial, a start interstitial, the more-games list be shown now). The facade
// holds one delegate and never deletes it. "location" is the string the app passed with the
// last show call of that placement; "token" the native presenter's token.

#include <string>

class QelvoGameShowDelegate {
public:
    virtual bool shouldDisplayInterstitial() { return true; }
    virtual void didDisplayInterstitial(const std::string& location) = 0;
    virtual void didCloseInterstitial() = 0;
    virtual void didClickInterstitial(const std::string& location) = 0;
    virtual void didFailedToShowInterstitial(const std::string& location) = 0;
    virtual bool shouldDisplayStartInterstitial() { return true; }
    virtual void didDisplayStartInterstitial(const std::string& location) = 0;
    virtual void didCloseStartInterstitial() = 0;
    virtual void didClickStartInterstitial(const std::string& location) = 0;
    virtual void didDisplayStickee(const std::string& location) = 0;
    virtual void didCloseStickee() = 0;
    virtual void didClickStickee(const std::string& location) = 0;
    virtual void didCacheAlertData() = 0;
    virtual void didDisplayAlert(const std::string& location) = 0;
    virtual void didCloseAlert() = 0;
    virtual void didClickAlert(const std::string& location) = 0;
    virtual void didDisplayBanner(const std::string& location) = 0;
    virtual void didHideBanner(const std::string& location) = 0;
    virtual void didClickBanner(const std::string& location) = 0;
    virtual void didDisplayNative(const std::string& token) = 0;
    virtual void didHideNative(const std::string& token) = 0;
    virtual void didClickNative(const std::string& token) = 0;
    virtual bool shouldDisplayMore() { return true; }
    virtual void didDisplayMore(const std::string& location) = 0;
    virtual void didCloseMore() = 0;
    virtual void didClickMore(const std::string& location) = 0;
    // name: "TLError_" and the error domain's name.
    virtual void didReciveError(const std::string& name, const std::string& event, const std::string& reason) = 0;
    // name: "TLRequest_" and the request kind; seconds: whole seconds as decimal text.
    virtual void didReciveWebRespondTimeTrack(const std::string& name, const std::string& country,
                                              const std::string& seconds) = 0;

protected:
    ~QelvoGameShowDelegate() = default;
};
