/*
 * Hands Facebook, Instagram and Twitter calls to the Java side through JNI functions. The Facebook
 * calls that take a delegate store it in one shared slot before they enter Java, so the newest
 * caller replaces the one before. The delegate's destructor empties that slot again if it still
 * holds the dying object. Text of an incoming request takes another path and is posted as a
 * notification.
 */
#include "template/services/KRSocial.h"

#include <atomic>

#include "engine/Boxed.h"
#include "engine/NotificationCenter.h"
#include "template/jni/KRJni.h"

namespace {
// Holds a plain pointer and owns nothing; the atomic makes a store, a load or a compare-and-clear
// indivisible between threads.
std::atomic<KRFacebookDelegate*> g_delegate{nullptr};

void keep(KRFacebookDelegate* delegate)
{
    g_delegate.store(delegate);
}
}  // namespace

KRFacebookDelegate::~KRFacebookDelegate()
{
    KRFacebook::forgetDelegate(this);
}

KRFacebookDelegate* KRFacebook::delegate()
{
    return g_delegate.load();
}

void KRFacebook::forgetDelegate(KRFacebookDelegate* delegate)
{
    // The exchange overwrites its first argument on a mismatch, hence the local copy. If A logs
    // in, B then asks for friends and A is destroyed, the slot holds B, the comparison fails and B
    // stays registered.
    KRFacebookDelegate* expected = delegate;
    g_delegate.compare_exchange_strong(expected, nullptr);
}

bool KRFacebook::isSessionOpen()
{
    return isSessionOpenFBJNI();
}
void KRFacebook::logout()
{
    logoutFBJNI();
}
void KRFacebook::login(KRFacebookDelegate* delegate)
{
    // Stored first, so that a result arriving while Java is still working already finds its
    // delegate.
    keep(delegate);
    loginFBJNI();
}
void KRFacebook::getFriends(KRFacebookDelegate* delegate)
{
    keep(delegate);
    getFriendsFBJNI();
}
void KRFacebook::shareScore(int score, KRFacebookDelegate* delegate)
{
    keep(delegate);
    shareScoreFBJNI(score);
}
void KRFacebook::shareAppLink(const std::string& first, const std::string& second, KRFacebookDelegate* delegate)
{
    keep(delegate);
    shareAppLinkFBJNI(first.c_str(), second.c_str());
}
void KRFacebook::sharePicture(const std::string& first, const std::string& second, KRFacebookDelegate* delegate)
{
    keep(delegate);
    sharePictureFBJNI(first.c_str(), second.c_str());
}
void KRFacebook::sendRequest(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                             const std::string& e, KRFacebookDelegate* delegate)
{
    keep(delegate);
    sendRequestFBJNI(a.c_str(), b.c_str(), c.c_str(), d.c_str(), e.c_str());
}

void KRFacebook::handleRequestData(const std::string& data)
{
    if (data.empty()) return;
    eng::String* text = eng::String::create(data);
    if (text == nullptr) return;
    eng::NotificationCenter::getInstance()->postNotification("KRFACEBOOK_NOTIFICATION_REQUEST", text);
}

void KRInstagram::shareResult(const std::string& text)
{
    JNIshareResultToInstagram(text.c_str());
}
void KRInstagram::askForHelp(const std::string& text)
{
    JNIaskForHelpToInstagram(text.c_str());
}
void KRTwitter::shareResult(const std::string& text)
{
    JNIshareResultToTwitter(text.c_str());
}
void KRTwitter::askForHelp(const std::string& text)
{
    JNIaskForHelpToTwitter(text.c_str());
}
