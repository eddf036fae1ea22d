#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "promokit/core/runtime/Singleton.h"
#include "promokit/model/AppConfigItem.h"

namespace tolvane {

class RespondItem;

constexpr int kAppConfigRetryTimes = 3;
constexpr float kAppConfigRetryInterval = 30.0f;
constexpr float kAppConfigRestartInterval = 90.0f;

// The kit's remote app configuration, as the game reads it.
class AppConfigManager : public Singleton<AppConfigManager> {
public:
    virtual ~AppConfigManager() = default;
    // The configuration in force: an unchanging snapshot that a reader on any thread keeps as
    // long as it likes, while a newer configuration replaces the manager's one as a whole.
    virtual std::shared_ptr<const AppConfigItem> getAppConfigItem() const;
    // Queues a refresh of the remote configuration on the kit main thread; any thread.
    void startAppConfig();
};

}  // namespace tolvane

// The holder behind AppConfigManager: built on first use from the cached "appconfig.json" in
// the writable folder, or else the packaged "Configs/JSON/appconfig.json". A request cycle
// tries up to three times, 30 s apart; a new file replaces the configuration and the cached
// copy, and every good reply (also 304) starts the local cross-promotion list named by the
// configuration. Resuming after more than 90 s starts a new cycle.
class AppConfigManagerAux : public tolvane::Singleton<AppConfigManagerAux> {
public:
    // The kit uses Singleton<AppConfigManagerAux>::getInstance(); other instances are for tests.
    AppConfigManagerAux();
    ~AppConfigManagerAux();
    AppConfigManagerAux(const AppConfigManagerAux&) = delete;
    AppConfigManagerAux& operator=(const AppConfigManagerAux&) = delete;

    std::shared_ptr<const tolvane::AppConfigItem> getItem() const;
    // A new cycle (kit main thread): count 0, request, and the "AppConfig" restart callback.
    void start();
    void requestAppConfig();
    std::uint32_t getFailCount() const { return failCount_.load(); }

    static std::string cachedCopyPath();
    static std::string packagedCopyPath();

private:
    bool onReply(const tolvane::RespondItem& reply, const std::string& body);
    void load();

    std::shared_ptr<const tolvane::AppConfigItem> item_;  // atomic_load / atomic_store only
    std::atomic<std::uint32_t> failCount_{0};
    std::shared_ptr<int> alive_;
};
