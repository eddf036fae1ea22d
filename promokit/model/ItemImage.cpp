#include "promokit/model/ItemImage.h"

#include "promokit/model/AppItems.h"
#include "promokit/model/LocalCBItem.h"

namespace tolvane {
namespace {

bool isSafeChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

// Server data becomes a file name only with safe bytes: every other byte is made '_', and a
// name that could still climb out of its folder, or is too long, gives no name at all.
std::string safeFileName(const std::string& raw)
{
    std::string name = raw;
    for (char& c : name)
        if (!isSafeChar(c)) c = '_';
    if (name.empty() || name == "." || name.find("..") != std::string::npos || name.size() > kMaxImageFileName)
        return std::string();
    return name;
}

std::string fileNameOfURL(const std::string& url)
{
    std::size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

std::string packagedImagePath(const std::string& imageURL)
{
    std::string name = safeFileName(fileNameOfURL(imageURL));
    return name.empty() ? std::string() : "Configs/Images/" + name;
}

std::string downloadedImageName(const std::string& imageURL, const std::string& package)
{
    std::string file = safeFileName(fileNameOfURL(imageURL));
    if (file.empty() || package.empty()) return std::string();
    std::string prefix = package;
    for (char& c : prefix)
        if (c == '.') c = '_';
    return safeFileName(prefix + "_" + file);
}

std::string resolveImagePath(const std::string& imageURL, const std::string& package)
{
    auto services = itemServices();
    std::string packaged = packagedImagePath(imageURL);
    if (!packaged.empty()) {
        std::string path = services->packagePathForFile(packaged);
        if (!path.empty() && services->isFileExist(path)) return path;
    }
    std::string name = downloadedImageName(imageURL, package);
    std::string folder = services->writablePath();
    if (name.empty() || folder.empty()) return std::string();
    return folder + name;
}

std::string localImagePath(ImageOwner owner, const std::string& imageURL, const std::string& package)
{
    auto services = itemServices();
    if (services->isImagePending(owner, imageURL)) return std::string();
    std::string path = resolveImagePath(imageURL, package);
    if (path.empty() || !services->isFileExist(path)) return std::string();
    return path;
}

std::string resolveItemImagePath(const AppScreenItem& item)
{
    return resolveImagePath(item.getImageURL(), item.getPackage());
}
std::string resolveItemImagePath(const AppStickeeItem& item)
{
    return resolveImagePath(item.getImageURL(), item.getPackage());
}
std::string resolveItemImagePath(const AppBannerItem& item)
{
    return resolveImagePath(item.getImageURL(), item.getPackage());
}
std::string resolveItemImagePath(const AppNativeItem& item)
{
    return resolveImagePath(item.getImageURL(), item.getPackage());
}
std::string resolveItemImagePath(const LocalCBItem& item)
{
    return resolveImagePath(item.getImageURL(), item.getPackage());
}

}  // namespace tolvane
