#include "promokit/model/ItemServices.h"

#include <atomic>

namespace tolvane {

bool ItemServices::isAppInstalled(const std::string&) const
{
    return false;
}
std::string ItemServices::localizedString(const std::string&) const
{
    return std::string();
}
std::string ItemServices::packagePathForFile(const std::string& name) const
{
    return name.empty() ? std::string() : "assets/" + name;
}
bool ItemServices::isFileExist(const std::string&) const
{
    return false;
}
std::string ItemServices::writablePath() const
{
    return std::string();
}
bool ItemServices::isImagePending(ImageOwner, const std::string&) const
{
    return false;
}
bool ItemServices::isLocalCBShown(const std::string&) const
{
    return false;
}

namespace {

std::shared_ptr<const ItemServices>& slot()
{
    static std::shared_ptr<const ItemServices> current = std::make_shared<ItemServices>();
    return current;
}

}  // namespace

std::shared_ptr<const ItemServices> itemServices()
{
    return std::atomic_load(&slot());
}

void setItemServices(std::shared_ptr<const ItemServices> services)
{
    if (!services) services = std::make_shared<ItemServices>();
    std::atomic_store(&slot(), std::move(services));
}

}  // namespace tolvane
