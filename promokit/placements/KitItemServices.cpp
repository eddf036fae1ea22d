/*
 * Answers the item classes' questions by passing each one to the kit service that knows. The
 * object keeps no state of its own, so its answers are as current as those services, and
 * installKitItemServices has to run before items can reach it.
 */
#include "promokit/placements/KitItemServices.h"

#include <memory>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/FileManager.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/requests/LocalCBManager.h"

namespace tolvane {

bool KitItemServices::isAppInstalled(const std::string& package) const
{
    return DeviceInfoManager::getInstance()->getAppIsInstalled(package);
}

std::string KitItemServices::packagePathForFile(const std::string& name) const
{
    return FileManager::getInstance()->getPackagePathForFile(name);
}

bool KitItemServices::isFileExist(const std::string& path) const
{
    return FileManager::getInstance()->isFileExist(path);
}

std::string KitItemServices::writablePath() const
{
    return FileManager::getInstance()->getWritablePath();
}

// Each owner has its own download manager, so a url pending for one placement is not reported as
// pending for another.
bool KitItemServices::isImagePending(ImageOwner owner, const std::string& url) const
{
    switch (owner) {
        case ImageOwner::Screen: return Singleton<DownloadManager<AppScreenItem>>::getInstance()->isImagePending(url);
        case ImageOwner::Stickee: return Singleton<DownloadManager<AppStickeeItem>>::getInstance()->isImagePending(url);
        case ImageOwner::Banner: return Singleton<DownloadManager<AppBannerItem>>::getInstance()->isImagePending(url);
        case ImageOwner::Native: return Singleton<DownloadManager<AppNativeItem>>::getInstance()->isImagePending(url);
        case ImageOwner::LocalCB: return Singleton<DownloadManager<LocalCBItem>>::getInstance()->isImagePending(url);
    }
    // Reached only by an owner value without a case above, which counts as nothing pending.
    return false;
}

bool KitItemServices::isLocalCBShown(const std::string& package) const
{
    LocalCBItem probe;
    // The probe carries just the package; its other fields keep their defaults, so the lookup can
    // rest on nothing else.
    probe.setPackage(package);
    return LocalCBManager::getInstance()->getLocalCBIsShowed(probe);
}

void installKitItemServices()
{
    setItemServices(std::make_shared<KitItemServices>());
}

}  // namespace tolvane
