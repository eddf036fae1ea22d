#pragma once
// What the kit asks about the device it runs on, and store pages. One process-wide service,
// usable from any thread. The platform half answers the questions: on the device it asks the
// kit's Java helper anew on each call; on a host build DeviceInfoManagerHost answers with
// values the host (or a test) sets. Only a device id pushed from Java is kept here.

#include <functional>
#include <string>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/WireTypes.h"

namespace tolvane {

class DeviceInfoManager {
public:
    // The platform's service, created on first use and never destroyed (detached threads
    // still ask it while the process exits).
    static DeviceInfoManager* getInstance();

    virtual ~DeviceInfoManager() = default;

    // The id pushed with setDeviceId when there is one, else the platform's answer.
    virtual std::string getDeviceId() const = 0;
    virtual DeviceType getDeviceType() const = 0;
    virtual std::string getOSName() const = 0;
    virtual int getDeviceWidth() const = 0;
    virtual int getDeviceHeight() const = 0;
    virtual DeviceDirection getDeviceDirection() const = 0;
    virtual std::string getPackageName() const = 0;
    virtual std::string getAppVersion() const = 0;
    // The two-letter country, lower-cased through convertCountry.
    virtual std::string getCountry() const = 0;
    virtual Language getLanguage() const = 0;
    virtual Platform getPlatform() const = 0;
    virtual void preloadStoreURL(const std::string& package, const std::string& storeURL) = 0;
    // Opens the store page of the package. The jump action is not used on Android.
    virtual void openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction action) = 0;
    // The game's form: the flag is handed on as the jump action (0 preload, 1 default).
    void openStoreURL(const std::string& package, const std::string& storeURL, bool flag)
    {
        openStoreURL(package, storeURL, flag ? StoreJumpAction::Default : StoreJumpAction::Preload);
    }
    virtual bool getAppIsInstalled(const std::string& package) const = 0;
    // Hand the clock's wake and sleep functions to the kit's pause and resume exports.
    virtual void setWeakupCallback(const std::function<void()>& callback) = 0;
    virtual void setSleepCallback(const std::function<void()>& callback) = 0;
    virtual bool getNetworkIsAvailable() const = 0;
    // The text with its ASCII letters lower-cased ("US" -> "us").
    virtual std::string convertCountry(const std::string& country) const;

    // Keeps a non-empty id as the device id; an empty one is ignored (a kept id stays).
    void setDeviceId(const std::string& id);

protected:
    DeviceInfoManager() = default;
    // The id pushed from Java, empty when none was.
    std::string pushedDeviceId() const;
    void clearPushedDeviceId();

private:
    mutable Mutex idMutex_;
    std::string pushedId_ GUARDED_BY(idMutex_);
};

// The platform's implementation behind getInstance(); defined by the platform's source file.
DeviceInfoManager* createPlatformDeviceInfoManager();

}  // namespace tolvane
