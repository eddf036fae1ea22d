#include "promokit/core/bridge/AndroidDelegate.h"

#include "promokit/core/runtime/KitJavaMethods.h"

using tolvane::JavaCall;
using namespace tolvane::javaapi;

namespace {

AndroidDelegate* const theDelegate = new AndroidDelegate();

void say(const tolvane::JavaMethod& method)
{
    JavaCall(method).callVoid();
}

void say(const tolvane::JavaMethod& method, const std::string& text)
{
    JavaCall(method).callVoid(text);
}

}  // namespace

AndroidDelegate* AndroidDelegate::getInstance()
{
    return theDelegate;
}

bool AndroidDelegate::shouldDisplayInterstitial()
{
    return JavaCall(Responder_shouldDisplayInterstitial).callBool(true);
}

bool AndroidDelegate::shouldDisplayStartInterstitial()
{
    return JavaCall(Responder_shouldDisplayStartInterstitial).callBool(false);
}

bool AndroidDelegate::shouldDisplayMore()
{
    return true;
}

void AndroidDelegate::didDisplayInterstitial(const std::string& l)
{
    say(Responder_didDisplayInterstitial, l);
}
void AndroidDelegate::didCloseInterstitial()
{
    say(Responder_didCloseInterstitial);
}
void AndroidDelegate::didClickInterstitial(const std::string& l)
{
    say(Responder_didClickInterstitial, l);
}
void AndroidDelegate::didFailedToShowInterstitial(const std::string& l)
{
    say(Responder_didFailedToShowInterstitial, l);
}
void AndroidDelegate::didDisplayStartInterstitial(const std::string& l)
{
    say(Responder_didDisplayStartInterstitial, l);
}
void AndroidDelegate::didCloseStartInterstitial()
{
    say(Responder_didCloseStartInterstitial);
}
void AndroidDelegate::didClickStartInterstitial(const std::string& l)
{
    say(Responder_didClickStartInterstitial, l);
}
void AndroidDelegate::didDisplayStickee(const std::string& l)
{
    say(Responder_didDisplayStickee, l);
}
void AndroidDelegate::didCloseStickee()
{
    say(Responder_didCloseStickee);
}
void AndroidDelegate::didClickStickee(const std::string& l)
{
    say(Responder_didClickStickee, l);
}
void AndroidDelegate::didCacheAlertData()
{
    say(Responder_didCacheAlertData);
}
void AndroidDelegate::didDisplayAlert(const std::string& l)
{
    say(Responder_didDisplayAlert, l);
}
void AndroidDelegate::didCloseAlert()
{
    say(Responder_didCloseAlert);
}
void AndroidDelegate::didClickAlert(const std::string& l)
{
    say(Responder_didClickAlert, l);
}
void AndroidDelegate::didDisplayBanner(const std::string& l)
{
    say(Responder_didDisplayBanner, l);
}
void AndroidDelegate::didHideBanner(const std::string& l)
{
    say(Responder_didHideBanner, l);
}
void AndroidDelegate::didClickBanner(const std::string& l)
{
    say(Responder_didClickBanner, l);
}
void AndroidDelegate::didDisplayNative(const std::string& t)
{
    say(Responder_didDisplayNative, t);
}
void AndroidDelegate::didHideNative(const std::string& t)
{
    say(Responder_didHideNative, t);
}
void AndroidDelegate::didClickNative(const std::string& t)
{
    say(Responder_didClickNative, t);
}
void AndroidDelegate::didDisplayMore(const std::string& l)
{
    say(Responder_didDisplayMore, l);
}
void AndroidDelegate::didCloseMore()
{
    say(Responder_didCloseMore);
}
void AndroidDelegate::didClickMore(const std::string& l)
{
    say(Responder_didClickMore, l);
}

void AndroidDelegate::didReciveError(const std::string& name, const std::string& event, const std::string& reason)
{
    JavaCall(Responder_didReciveError).callVoid(name, event, reason);
}

void AndroidDelegate::didReciveWebRespondTimeTrack(const std::string& name, const std::string& country,
                                                   const std::string& seconds)
{
    JavaCall(Responder_didReciveWebRespondTimeTrack).callVoid(name, country, seconds);
}

std::function<void()> AndroidDelegate::startInterstitialCompletion()
{
    return [] { say(QelvoGameShow_showStartInterstitialFinishedCallback); };
}
