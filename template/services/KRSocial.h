#pragma once
// Facebook, Instagram and Twitter through the Java side. Facebook results come back through
// the registered delegate on the engine's thread; a delegate that goes away unregisters
// itself, so a late result finds none and does nothing.
#include <string>
#include <vector>

struct KRFBFriend {
    bool installed = false;
    std::string uid;
    std::string devices;
};

class KRFacebookDelegate {
public:
    virtual void shareScoreDidFinish() {}
    virtual void shareScoreDidFailed() {}
    virtual void sharePictureDidFailed() {}
    virtual void sharePictureDidFinish() {}
    virtual void shareAppLinkDidFailed() {}
    virtual void shareAppLinkDidFinish() {}
    virtual void getFriendsDidFailed(const std::string&) {}
    virtual void getFriendsDidFinish(std::vector<KRFBFriend>&) {}
    virtual void sendRequestDidFinish(const std::string&) {}
    virtual void sendRequestDidFailed(const std::string&) {}
    virtual void loginDidFailed(const std::string&) {}
    virtual void loginDidFinish(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, long long)
    {}

protected:
    KRFacebookDelegate() = default;
    KRFacebookDelegate(const KRFacebookDelegate&) = default;
    KRFacebookDelegate& operator=(const KRFacebookDelegate&) = default;
    virtual ~KRFacebookDelegate();
};

class KRFacebook {
public:
    static bool isSessionOpen();
    static void logout();
    static void login(KRFacebookDelegate* delegate);
    static void getFriends(KRFacebookDelegate* delegate);
    static void shareScore(int score, KRFacebookDelegate* delegate);
    static void shareAppLink(const std::string& first, const std::string& second, KRFacebookDelegate* delegate);
    static void sharePicture(const std::string& first, const std::string& second, KRFacebookDelegate* delegate);
    static void sendRequest(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                            const std::string& e, KRFacebookDelegate* delegate);
    static void sendFBFeedDialog() {}
    // Posts "KRFACEBOOK_NOTIFICATION_REQUEST" with the text; nothing for an empty one.
    static void handleRequestData(const std::string& data);

    // The registered delegate (none at start); engine thread.
    static KRFacebookDelegate* delegate();
    // Drops the delegate when it is the registered one.
    static void forgetDelegate(KRFacebookDelegate* delegate);
};

class KRInstagram {
public:
    static void shareResult(const std::string& text);
    static void askForHelp(const std::string& text);
};

class KRTwitter {
public:
    static void shareResult(const std::string& text);
    static void askForHelp(const std::string& text);
};
