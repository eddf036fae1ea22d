#pragma once
// The device service on the device: every answer that is not fixed is asked of the kit's Java
// helper TLHelper on each call; a missing (or throwing) Java method gives the empty answer.

#include "promokit/core/runtime/DeviceInfoManager.h"

namespace tolvane {

class DeviceInfoManagerAndroid : public DeviceInfoManager {
public:
    std::string getDeviceId() const override;
    DeviceType getDeviceType() const override;
    std::string getOSName() const override;
    int getDeviceWidth() const override;
    int getDeviceHeight() const override;
    DeviceDirection getDeviceDirection() const override;
    std::string getPackageName() const override;
    std::string getAppVersion() const override;
    std::string getCountry() const override;
    Language getLanguage() const override;
    Platform getPlatform() const override;
    void preloadStoreURL(const std::string& package, const std::string& storeURL) override;
    void openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction action) override;
    using DeviceInfoManager::openStoreURL;
    bool getAppIsInstalled(const std::string& package) const override;
    void setWeakupCallback(const std::function<void()>& callback) override;
    void setSleepCallback(const std::function<void()>& callback) override;
    bool getNetworkIsAvailable() const override;
};

// The Java-backed device service (one instance, never destroyed).
DeviceInfoManager* createJniDeviceInfoManager();

}  // namespace tolvane
