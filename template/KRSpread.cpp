/*
 * Answers the platform queries with fixed neutral values and leaves the commands empty, with two
 * exceptions. addToScreen writes a flag to the user store, and getCurrentFriendGamesType looks at
 * the configuration before it answers.
 */
#include "template/KRSpread.h"

#include "engine/UserDefault.h"
#include "template/AppConfig.h"

float KRSpread::getSafeAreaTop() { return 0.0f; }
float KRSpread::getSafeAreaBottom() { return 0.0f; }

void KRSpread::getSafeAreaInsets(float& top, float& bottom, float& left, float& right)
{
    top = bottom = left = right = 0.0f;
}

// The Java class is absent on this platform: each query answers as a failed Java look-up does.
bool KRSpread::isClickBackToStart() { return false; }
bool KRSpread::isCBHasMoreGames() { return false; }
void KRSpread::showCBMoreGames() {}
void KRSpread::flurryLogEventForApp(const char*, bool) {}
void KRSpread::open4488qUrl() {}
bool KRSpread::openOtherAppUrl(const char*, const char*) { return false; }
bool KRSpread::isAppInstalled(const char*) { return false; }
bool KRSpread::didAddToScreen() { return false; }

// The flag is stored as the text "1", not as a number or a boolean, and flushed at once so that it
// does not wait for a later write.
void KRSpread::addToScreen()
{
    auto* store = eng::UserDefault::getInstance();
    store->setStringForKey("PROJ_INIT_ON_START_NUM_ADD", "1");
    store->flush();
}

void KRSpread::saveStartGameFlurryEvent() {}
void KRSpread::showPrivacyPolicy() {}
void KRSpread::gotoRateApp() {}
std::string KRSpread::getAppName() { return std::string(); }
std::string KRSpread::getAppVersion() { return std::string(); }
std::string KRSpread::getTalkingDataDeviceID() { return std::string(); }

// Returns -1 when friend games are switched off in the configuration and 0 when they are on, so
// callers must test for a negative value, not for zero.
int KRSpread::getCurrentFriendGamesType()
{
    if (!AppConfig::getInstance()->getIsFriendGame()) {
        return -1;
    }
    return 0;
}

void KRSpread::openFriendGamesAdType(int) {}
void KRSpread::setNotification(const char*, long, const char*, int) {}
void KRSpread::cancalNotification(const char*, int) {}
