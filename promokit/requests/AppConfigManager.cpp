/*
 * Keeps the current app configuration and refreshes it from the server. The constructor loads a
 * stored copy, so readers have an item before any reply; start then sends a request, and onReply
 * either publishes and caches the new item or schedules a retry. The item is an immutable snapshot
 * swapped atomically, so a reader keeps the one it holds while a newer one takes its place.
 */
#include "promokit/requests/AppConfigManager.h"

#include <utility>

#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/model/RespondItems.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/LocalCBManager.h"
#include "promokit/requests/WebManager.h"

using tolvane::AppConfigItem;
using tolvane::FileManager;
using tolvane::RespondItem;
using tolvane::RespondItemAppConfig;
using tolvane::Schedule;
using tolvane::Singleton;
using tolvane::TimeManager;
using tolvane::WebManager;

namespace {
// Shared by the retry in onReply and the destructor's unschedule; the two must use the same name
// or the timer would outlive the object.
const char kRetryTimerName[] = "requestAppConfig";
const char kRestartName[] = "AppConfig";
}  // namespace

namespace tolvane {

std::shared_ptr<const AppConfigItem> AppConfigManager::getAppConfigItem() const
{
    return Singleton<AppConfigManagerAux>::getInstance()->getItem();
}

void AppConfigManager::startAppConfig()
{
    // The singleton is looked up inside the posted function, so start runs on the main thread
    // whichever thread calls this.
    Schedule::getInstance()->performFunctionInMainThread(
        [] { Singleton<AppConfigManagerAux>::getInstance()->start(); });
}

}  // namespace tolvane

// alive_ is a token: callbacks hold weak pointers to it, which expire when this object is
// destroyed.
AppConfigManagerAux::AppConfigManagerAux() : alive_(std::make_shared<int>(0))
{
    load();
}

AppConfigManagerAux::~AppConfigManagerAux()
{
    Schedule::getInstance()->unschedule(kRetryTimerName);
}

std::string AppConfigManagerAux::cachedCopyPath()
{
    return FileManager::getInstance()->getWritablePath() + "appconfig.json";
}

std::string AppConfigManagerAux::packagedCopyPath()
{
    return FileManager::getInstance()->getPackagePathForFile("Configs/JSON/appconfig.json");
}

// A cached copy that no longer reads as JSON, or is too large to be read at all, gives way to
// the packaged one, and its tag goes too: kept, it would have the server answer 304 for the
// broken copy forever.
void AppConfigManagerAux::load()
{
    FileManager* files = FileManager::getInstance();
    auto item = std::make_shared<AppConfigItem>();
    std::string cached = cachedCopyPath();
    bool read = false;
    if (files->isFileExist(cached)) {
        read = tolvane::transfer::cachedReplyFits(cached, "appconfig.json") &&
               item->deserialize(files->getStringFromFile(cached));
        if (!read) {
            // A fresh item keeps anything a failed parse may have set from mixing with the
            // packaged values.
            item = std::make_shared<AppConfigItem>();
            WebManager::forgetStoredTag(WebManager::appConfigURL());
        }
    }
    std::string packaged = packagedCopyPath();
    if (!read && !packaged.empty() && files->isFileExist(packaged)) {
        if (!item->deserialize(files->getStringFromFile(packaged))) item = std::make_shared<AppConfigItem>();
    }
    // An item is published on every path, a default one if neither copy could be read, so getItem
    // never returns null.
    std::atomic_store(&item_, std::shared_ptr<const AppConfigItem>(std::move(item)));
}

std::shared_ptr<const AppConfigItem> AppConfigManagerAux::getItem() const
{
    return std::atomic_load(&item_);
}

void AppConfigManagerAux::start()
{
    failCount_ = 0;
    requestAppConfig();
    std::weak_ptr<int> alive = alive_;
    Singleton<TimeManager>::getInstance()->setRestartCallback(kRestartName, tolvane::kAppConfigRestartInterval,
                                                              [this, alive] {
                                                                  // The token is tested before any member is touched.
                                                                  // A restart then begins with a full set of retries,
                                                                  // even if the earlier ones ran out.
                                                                  if (alive.expired()) return;
                                                                  failCount_ = 0;
                                                                  requestAppConfig();
                                                              });
}

void AppConfigManagerAux::requestAppConfig()
{
    std::weak_ptr<int> alive = alive_;
    Singleton<WebManager>::getInstance()->sendAppConfigRequest(
        [this, alive](const RespondItem& reply, const std::string& body) {
            if (alive.expired()) return false;
            return onReply(reply, body);
        });
}

bool AppConfigManagerAux::onReply(const RespondItem& reply, const std::string& body)
{
    // A reply of another type gives null here and is handled as a failure.
    const auto* config = dynamic_cast<const RespondItemAppConfig*>(&reply);
    if (!config || !config->getSuccess()) {
        std::uint32_t fails = ++failCount_;
        // The limit counts requests, not retries: were it 3, failures 1 and 2 would each schedule
        // another request and failure 3 would stop until the next start or restart.
        if (fails < static_cast<std::uint32_t>(tolvane::kAppConfigRetryTimes)) {
            tolvane::transfer::retryLater(kRetryTimerName, tolvane::kAppConfigRetryInterval, alive_,
                                          [this] { requestAppConfig(); });
        }
        return false;
    }
    failCount_ = 0;
    bool kept = true;
    // When the server says to use the cache, both the item in memory and the file stay as they
    // are.
    if (!config->getUseCache()) {
        std::atomic_store(
            &item_, std::shared_ptr<const AppConfigItem>(std::make_shared<AppConfigItem>(config->getAppConfigItem())));
        // A failed write leaves the new item in use for this run and only turns the result to
        // false.
        kept = tolvane::transfer::writeFileWhole(body, cachedCopyPath());
    }
    // Runs after the store above so that it reads the version now in force, and also runs when the
    // cached item was kept.
    tolvane::LocalCBManager::getInstance()->startLocalCB(getItem()->getLocalCbVersion());
    return kept;
}
