/*
 * Holds what the platform services share: the single instance, the lower-casing of countries and
 * the pushed device id, kept under its own mutex for the getDeviceId() overrides to read.
 */
#include "promokit/core/runtime/DeviceInfoManager.h"

#include "promokit/core/runtime/StringUtil.h"

namespace tolvane {

DeviceInfoManager* DeviceInfoManager::getInstance()
{
    static DeviceInfoManager* instance = createPlatformDeviceInfoManager();
    return instance;
}

std::string DeviceInfoManager::convertCountry(const std::string& country) const
{
    return StringUtil::tolower(country.c_str());
}

void DeviceInfoManager::setDeviceId(const std::string& id)
{
    if (id.empty()) {
        return;
    }
    Lock lock(idMutex_);
    pushedId_ = id;
}

std::string DeviceInfoManager::pushedDeviceId() const
{
    Lock lock(idMutex_);
    // Copied under the lock, so a later push does not change the caller's string.
    return pushedId_;
}

void DeviceInfoManager::clearPushedDeviceId()
{
    Lock lock(idMutex_);
    pushedId_.clear();
}

}  // namespace tolvane
