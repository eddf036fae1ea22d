#pragma once
// The device service of host builds: it answers what an Android device with the kit's Java
// helper would, from values the host program or a test sets. Store pages are not opened but
// recorded. Every setter and query is safe from any thread.
//
//   auto* device = tolvane::DeviceInfoManagerHost::host();
//   device->reset();
//   device->setCountry("US");          // getCountry() answers "us"
//   device->setPackageName("com.example.camp");

#include <set>
#include <string>
#include <vector>

#include "promokit/core/runtime/DeviceInfoManager.h"

namespace tolvane {

// What the platform side answers. The fixed Android answers (type, OS name, platform,
// direction) are settable too, to stand in for other devices.
struct HostDeviceAnswers {
    std::string deviceId;  // the platform's id, used while no id was pushed
    std::string packageName;
    std::string appVersion;
    std::string country;   // as the platform gives it; getCountry lower-cases it
    std::string language;  // a wire text: "zh", "ja", "en"; others read as Language::Other
    int width = 0;
    int height = 0;
    bool networkAvailable = true;
    std::set<std::string> installedApps;
    DeviceType deviceType = DeviceType::Android;
    std::string osName = "android";
    Platform platform = Platform::GooglePlay;
    DeviceDirection direction = DeviceDirection::Vertical;
};

struct StorePageRequest {
    std::string package;
    std::string storeURL;
    StoreJumpAction action = StoreJumpAction::Default;
};

class DeviceInfoManagerHost : public DeviceInfoManager {
public:
    // The process's device service as its host implementation.
    static DeviceInfoManagerHost* host();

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
    using DeviceInfoManager::openStoreURL;
    void openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction action) override;
    bool getAppIsInstalled(const std::string& package) const override;
    void setWeakupCallback(const std::function<void()>& callback) override;
    void setSleepCallback(const std::function<void()>& callback) override;
    bool getNetworkIsAvailable() const override;

    // Back to default answers, no pushed id, no records, counters at 0.
    void reset();
    void setAnswers(const HostDeviceAnswers& answers);
    HostDeviceAnswers answers() const;
    void setPlatformDeviceId(const std::string& id);
    void setPackageName(const std::string& package);
    void setAppVersion(const std::string& version);
    void setCountry(const std::string& country);
    void setLanguage(const std::string& language);
    void setScreenSize(int width, int height);
    void setNetworkAvailable(bool available);
    void setAppInstalled(const std::string& package, bool installed);

    std::vector<StorePageRequest> openedStorePages() const;
    std::vector<StorePageRequest> preloadedStorePages() const;
    // How often the platform was asked, as a Java call would be.
    int countryQueries() const;
    int deviceIdQueries() const;

private:
    mutable Mutex mutex_;
    HostDeviceAnswers answers_ GUARDED_BY(mutex_);
    std::vector<StorePageRequest> opened_ GUARDED_BY(mutex_);
    std::vector<StorePageRequest> preloaded_ GUARDED_BY(mutex_);
    mutable int countryQueries_ GUARDED_BY(mutex_) = 0;
    mutable int deviceIdQueries_ GUARDED_BY(mutex_) = 0;
};

}  // namespace tolvane
