/*
 * Answers configuration questions from an immutable snapshot, either the host's own answers or the
 * promotion kit's current item. The getters all go through item(), which picks the source and
 * never returns null, so they read it without a check. Host answers are swapped in and out as a
 * whole through an atomic shared pointer, which lets other threads read during a change. The
 * cross-promotion calls go to the kit's local manager instead and are not affected by host
 * answers.
 */
#include "template/services/AppConfig.h"

#include "promokit/model/AppConfigItem.h"
#include "promokit/requests/AppConfigManager.h"
#include "promokit/requests/LocalCBManager.h"

namespace {

// Set by the host or a test; replaced as a whole, read with atomic_load.
std::shared_ptr<const tolvane::AppConfigItem> g_host;

// Returns a copy, so the result stays valid after the snapshot that owns the map is released. A
// missing key gives def; a key stored as false or 0 gives that stored value, not the default.
template <class Map, class T>
T lookup(const Map& map, const std::string& key, const T& def)
{
    auto it = map.find(key);
    return it == map.end() ? def : it->second;
}

}  // namespace

AppConfig* AppConfig::getInstance()
{
    // The language makes this first-use initialisation thread-safe. The object is never deleted,
    // so late callers at process exit still find it.
    static AppConfig* instance = new AppConfig();  // lives until the process ends
    return instance;
}

std::shared_ptr<const tolvane::AppConfigItem> AppConfig::item()
{
    // The local pointer shares ownership, so the item stays alive for this reader even if
    // setHostAnswers replaces it a moment later.
    std::shared_ptr<const tolvane::AppConfigItem> host = std::atomic_load(&g_host);
    if (host != nullptr) return host;
    std::shared_ptr<const tolvane::AppConfigItem> kit = tolvane::AppConfigManager::getInstance()->getAppConfigItem();
    // Before the kit has an item, a freshly built one supplies its default values.
    return kit != nullptr ? kit : std::make_shared<const tolvane::AppConfigItem>();
}

// Fills a new item completely before publishing it, so a reader gets the old answers or the new
// ones and never a mixture. Calls replace rather than merge: a switch left out of the second call
// goes back to the default in AppConfigAnswers. The statistics values have no field there and keep
// the new item's own defaults.
void AppConfig::setHostAnswers(const AppConfigAnswers& given)
{
    auto made = std::make_shared<tolvane::AppConfigItem>();
    made->setShowStartInterstitial(given.isStartInterstitial);
    made->setShowStickee(given.isStickee);
    made->setShowFriendGame(given.isFriendGame);
    made->setShowMoreGame(given.isMoreGame);
    made->setShowRatingPage(given.isRatingPage);
    made->setShowRewardVideo(given.isRewardVideo);
    made->setShowLocalCbInterstitial(given.isLocalCBInterstitial);
    made->setShowChargingBoost(given.isChargingBoost);
    made->setShowGameWall(given.isGameWall);
    made->setCBVideoFirst(given.isCBVideoFirst);
    made->setHBannerDuration(given.hBannerShowTime);
    made->setCBVideoRate(given.cbVideoRate);
    made->setCbInterstitialRate(given.cbInterstitialRate);
    made->setCbInterstitialLocation(given.cbInterstitialLocation);
    made->setGameFunctionSettingBool(given.bools);
    made->setGameFunctionSettingFloat(given.floats);
    made->setGameFunctionSettingString(given.strings);
    // The pointer becomes const here; from now on the item is shared between threads and must not
    // be changed.
    std::atomic_store(&g_host, std::shared_ptr<const tolvane::AppConfigItem>(std::move(made)));
}

void AppConfig::resetHostAnswers()
{
    // Storing an empty pointer makes item() fall through to the kit again. Readers already holding
    // the old answers finish with them.
    std::atomic_store(&g_host, std::shared_ptr<const tolvane::AppConfigItem>());
}

// Each getter here takes its own snapshot, so two calls in a row may straddle a configuration
// change. Code that needs several values to agree should call item() once and read them all from
// it.
bool AppConfig::getIsStartInterstitial()
{
    return item()->getShowStartInterstitial();
}
bool AppConfig::getIsStickee()
{
    return item()->getShowStickee();
}
bool AppConfig::getIsLocalCBInterstititial()
{
    return item()->getShowLocalCbInterstitial();
}
bool AppConfig::getIsChargingBoost()
{
    return item()->getShowChargingBoost();
}
bool AppConfig::getIsFriendGame()
{
    return item()->getShowFriendGame();
}
bool AppConfig::getIsMoreGame()
{
    return item()->getShowMoreGame();
}
bool AppConfig::getIsRatingPage()
{
    return item()->getShowRatingPage();
}
bool AppConfig::getIsGameWall()
{
    return item()->getShowGameWall();
}
bool AppConfig::getIsRewardVideo()
{
    return item()->getShowRewardVideo();
}
float AppConfig::getHBannerShowTime()
{
    return item()->getHBannerDuration();
}
bool AppConfig::getIsCBVideoFirst()
{
    return item()->getCBVideoFirst();
}
float AppConfig::getCBVideoRate()
{
    return item()->getCBVideoRate();
}
float AppConfig::getCBInterstitialRate()
{
    return item()->getCbInterstitialRate();
}
// Returned by value, because the snapshot may be destroyed as soon as this call ends.
std::string AppConfig::getCBInterstitialLocation()
{
    return item()->getCbInterstitialLocation();
}
bool AppConfig::getStaIsAdOn()
{
    return item()->getStaIsAdOn();
}
bool AppConfig::getStaIsLevelOn()
{
    return item()->getStaIsLevelOn();
}
bool AppConfig::getStaIsAdPresentOn()
{
    return item()->getStaIsAdPresentOn();
}
bool AppConfig::getStaIsLastFalls()
{
    return item()->getStaIsLastFalls();
}
bool AppConfig::getStaIsRetention()
{
    return item()->getStaIsRetention();
}
bool AppConfig::getStaIsPassedFalls()
{
    return item()->getStaIsPassedFalls();
}
std::string AppConfig::getStaCountries()
{
    return item()->getStaCountries();
}

// The temporary snapshot lives until the end of the return statement, long enough for lookup to
// search its map and copy the value out. The float and string versions rely on the same thing.
bool AppConfig::getGameFunctionSettingBool(const std::string& key, bool defaultValue)
{
    return lookup(item()->getGameFunctionSettingBool(), key, defaultValue);
}

float AppConfig::getGameFunctionSettingFloat(const std::string& key, float defaultValue)
{
    return lookup(item()->getGameFunctionSettingFloat(), key, defaultValue);
}

std::string AppConfig::getGameFunctionSettingString(const std::string& key, const std::string& defaultValue)
{
    return lookup(item()->getGameFunctionSettingString(), key, defaultValue);
}

CustomCBData AppConfig::getCustomCBData()
{
    CustomCBData record;
    // One copy of the entry is taken and all fields are read from it, so the record cannot mix two
    // entries.
    const tolvane::LocalCBItem current = tolvane::LocalCBManager::getInstance()->getLocalCBItem();
    // With no entry available the record goes back exactly as constructed, without an error.
    if (current.isAvailable()) {
        record.theId = current.getTheId();
        record.name = current.getName();
        record.description = current.getDescription();
        record.weight = current.getWeight();
        record.bundleId = current.getPackage();
        record.imageURL = current.getImageURL();
        record.storeURL = current.getStoreURL();
        record.setLocalImagePath(current.getLocalImagePath());
    }
    return record;
}

void AppConfig::setCurrentCustomCBShowed()
{
    tolvane::LocalCBManager* manager = tolvane::LocalCBManager::getInstance();
    // Marks whatever entry is current at this moment, which may differ from the one an earlier
    // getCustomCBData returned if the kit has moved on.
    manager->setLocalCBIsPresented(manager->getLocalCBItem());
}

void AppConfig::cacheAppConfig()
{
    tolvane::AppConfigManager::getInstance()->startAppConfig();
}

// Does the same as cacheAppConfig, so calling either one is enough.
void AppConfig::cacheAppConfigInner()
{
    tolvane::AppConfigManager::getInstance()->startAppConfig();
}

// The parameter is unnamed and dropped, so the checker passed in is never called.
void CustomCBData::setInstalledChecker(std::function<bool(const CustomCBData&)>)
{
    // Kept by nobody: nothing on this platform asks whether a promoted app is installed.
}
