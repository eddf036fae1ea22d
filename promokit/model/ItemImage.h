#pragma once
#include <string>

#include "promokit/model/ItemServices.h"

namespace tolvane {

class AppScreenItem;
class AppStickeeItem;
class AppBannerItem;
class AppNativeItem;
class LocalCBItem;

// Longest file name the kit makes from server data.
constexpr std::size_t kMaxImageFileName = 200;

// "Configs/Images/" + the URL's file name, or empty when the URL gives no safe file name.
std::string packagedImagePath(const std::string& imageURL);
// The package with '.' made '_', then "_", then the URL's file name; empty when either part
// is empty or the name would not be safe.
std::string downloadedImageName(const std::string& imageURL, const std::string& package);

// Where an item's picture is, whether or not the file exists: the packaged copy when there is
// one, else the file in the writable folder; empty when the URL gives no safe name.
std::string resolveImagePath(const std::string& imageURL, const std::string& package);
// The resolved path when the owner's download manager is not waiting for the URL and the
// file exists, else empty.
std::string localImagePath(ImageOwner owner, const std::string& imageURL, const std::string& package);

std::string resolveItemImagePath(const AppScreenItem& item);
std::string resolveItemImagePath(const AppStickeeItem& item);
std::string resolveItemImagePath(const AppBannerItem& item);
std::string resolveItemImagePath(const AppNativeItem& item);
std::string resolveItemImagePath(const LocalCBItem& item);

}  // namespace tolvane
