#pragma once
#include <string>

#include "promokit/model/ItemServices.h"

namespace tolvane {

// What the items ask of the kit, answered by the kit's own services: the device service
// (installed apps), the file service (packaged and writable paths) and the placements' image
// download managers and local cross-promotion manager. Any thread.
class KitItemServices : public ItemServices {
public:
    bool isAppInstalled(const std::string& package) const override;
    std::string packagePathForFile(const std::string& name) const override;
    bool isFileExist(const std::string& path) const override;
    std::string writablePath() const override;
    bool isImagePending(ImageOwner owner, const std::string& url) const override;
    bool isLocalCBShown(const std::string& package) const override;
};

// Installs KitItemServices for the whole process (the kit facade calls it as the kit starts).
void installKitItemServices();

}  // namespace tolvane
