/*
 * Answers device questions from a settable struct, records store page requests and counts the
 * country and device id questions. On builds other than Android it also chooses the process's
 * service, either the Java-backed one or this class. One mutex guards the answers, records and
 * counters, while the pushed id stays in the base class behind a separate lock. Getters copy
 * values out under the lock, and any conversion runs after it is released.
 */
#include "promokit/core/runtime/DeviceInfoManagerHost.h"

#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/KitLifecycle.h"
#include "promokit/core/runtime/TypeConvert.h"

namespace tolvane {

#ifndef __ANDROID__
// The Java-backed service, when the program has it (the product library does; programs built
// from the kit's sources alone may not).
DeviceInfoManager* createJniDeviceInfoManager() __attribute__((weak));

// Called from the static in getInstance(), so the choice is made once: a Java VM that becomes
// known after the first use does not change it. The weak declaration has a null address when no
// definition is linked, hence the test before the call.
DeviceInfoManager* createPlatformDeviceInfoManager()
{
    // Inside a Java VM the device answers come from the Java helper.
    if (createJniDeviceInfoManager != nullptr && JniHelper::getJavaVM() != nullptr) {
        return createJniDeviceInfoManager();
    }
    return new DeviceInfoManagerHost();
}
#endif

DeviceInfoManagerHost* DeviceInfoManagerHost::host()
{
    // Null when the process's service is the Java-backed one, so code that may run inside a Java
    // VM must test the result.
    return dynamic_cast<DeviceInfoManagerHost*>(DeviceInfoManager::getInstance());
}

std::string DeviceInfoManagerHost::getDeviceId() const
{
    std::string pushed = pushedDeviceId();
    if (!pushed.empty()) {
        return pushed;
    }
    Lock lock(mutex_);
    // Counts only questions that get past the pushed id: one call before a push and two after it
    // leave the counter at 1.
    ++deviceIdQueries_;
    return answers_.deviceId;
}

DeviceType DeviceInfoManagerHost::getDeviceType() const
{
    Lock lock(mutex_);
    return answers_.deviceType;
}

std::string DeviceInfoManagerHost::getOSName() const
{
    Lock lock(mutex_);
    return answers_.osName;
}

int DeviceInfoManagerHost::getDeviceWidth() const
{
    Lock lock(mutex_);
    return answers_.width;
}

int DeviceInfoManagerHost::getDeviceHeight() const
{
    Lock lock(mutex_);
    return answers_.height;
}

DeviceDirection DeviceInfoManagerHost::getDeviceDirection() const
{
    Lock lock(mutex_);
    return answers_.direction;
}

std::string DeviceInfoManagerHost::getPackageName() const
{
    Lock lock(mutex_);
    return answers_.packageName;
}

std::string DeviceInfoManagerHost::getAppVersion() const
{
    Lock lock(mutex_);
    return answers_.appVersion;
}

std::string DeviceInfoManagerHost::getCountry() const
{
    std::string country;
    {
        Lock lock(mutex_);
        ++countryQueries_;
        country = answers_.country;
    }
    // convertCountry() is virtual, so it works on the copy, and no overriding code runs while
    // mutex_ is held.
    return convertCountry(country);
}

Language DeviceInfoManagerHost::getLanguage() const
{
    std::string language;
    {
        Lock lock(mutex_);
        language = answers_.language;
    }
    return TypeConvert::toLanguage(language.c_str());
}

Platform DeviceInfoManagerHost::getPlatform() const
{
    Lock lock(mutex_);
    return answers_.platform;
}

void DeviceInfoManagerHost::preloadStoreURL(const std::string& package, const std::string& storeURL)
{
    Lock lock(mutex_);
    // Kept apart from opened_: openStoreURL() with the flag false also carries the Preload action,
    // yet its record goes to openedStorePages().
    preloaded_.push_back({package, storeURL, StoreJumpAction::Preload});
}

void DeviceInfoManagerHost::openStoreURL(const std::string& package, const std::string& storeURL,
                                         StoreJumpAction action)
{
    Lock lock(mutex_);
    opened_.push_back({package, storeURL, action});
}

bool DeviceInfoManagerHost::getAppIsInstalled(const std::string& package) const
{
    Lock lock(mutex_);
    return answers_.installedApps.count(package) != 0;
}

void DeviceInfoManagerHost::setWeakupCallback(const std::function<void()>& callback)
{
    // The function is stored outside this object, so reset() does not remove it.
    lifecycle::setWakeFunction(callback);
}

void DeviceInfoManagerHost::setSleepCallback(const std::function<void()>& callback)
{
    lifecycle::setSleepFunction(callback);
}

bool DeviceInfoManagerHost::getNetworkIsAvailable() const
{
    Lock lock(mutex_);
    return answers_.networkAvailable;
}

void DeviceInfoManagerHost::reset()
{
    // Takes and releases the base class's lock before mutex_ is locked, so the two are not nested.
    // Another thread may briefly see the old answers with the pushed id already gone.
    clearPushedDeviceId();
    Lock lock(mutex_);
    answers_ = HostDeviceAnswers();
    opened_.clear();
    preloaded_.clear();
    countryQueries_ = 0;
    deviceIdQueries_ = 0;
}

void DeviceInfoManagerHost::setAnswers(const HostDeviceAnswers& answers)
{
    Lock lock(mutex_);
    // Replaces the whole set, including fields the caller left at their defaults. Changing one
    // field through answers() and back takes two locks, so a setter running in between is
    // overwritten; the single setters avoid that.
    answers_ = answers;
}

HostDeviceAnswers DeviceInfoManagerHost::answers() const
{
    Lock lock(mutex_);
    return answers_;
}

void DeviceInfoManagerHost::setPlatformDeviceId(const std::string& id)
{
    Lock lock(mutex_);
    // Has no visible effect on getDeviceId() while a pushed id is kept; reset() clears that id,
    // but this one as well.
    answers_.deviceId = id;
}

void DeviceInfoManagerHost::setPackageName(const std::string& package)
{
    Lock lock(mutex_);
    answers_.packageName = package;
}

void DeviceInfoManagerHost::setAppVersion(const std::string& version)
{
    Lock lock(mutex_);
    answers_.appVersion = version;
}

void DeviceInfoManagerHost::setCountry(const std::string& country)
{
    Lock lock(mutex_);
    answers_.country = country;
}

void DeviceInfoManagerHost::setLanguage(const std::string& language)
{
    Lock lock(mutex_);
    answers_.language = language;
}

void DeviceInfoManagerHost::setScreenSize(int width, int height)
{
    Lock lock(mutex_);
    // Both change under one lock, but getDeviceWidth() and getDeviceHeight() lock separately, so a
    // reader may pair an old width with a new height. answers() returns a matching pair.
    answers_.width = width;
    answers_.height = height;
}

void DeviceInfoManagerHost::setNetworkAvailable(bool available)
{
    Lock lock(mutex_);
    answers_.networkAvailable = available;
}

void DeviceInfoManagerHost::setAppInstalled(const std::string& package, bool installed)
{
    Lock lock(mutex_);
    // The set makes repeats harmless: installing twice keeps one entry, and erasing an absent
    // package does nothing.
    if (installed) {
        answers_.installedApps.insert(package);
    } else {
        answers_.installedApps.erase(package);
    }
}

std::vector<StorePageRequest> DeviceInfoManagerHost::openedStorePages() const
{
    Lock lock(mutex_);
    // A snapshot in call order; requests made later do not appear in it.
    return opened_;
}

std::vector<StorePageRequest> DeviceInfoManagerHost::preloadedStorePages() const
{
    Lock lock(mutex_);
    return preloaded_;
}

int DeviceInfoManagerHost::countryQueries() const
{
    Lock lock(mutex_);
    return countryQueries_;
}

int DeviceInfoManagerHost::deviceIdQueries() const
{
    Lock lock(mutex_);
    return deviceIdQueries_;
}

}  // namespace tolvane
