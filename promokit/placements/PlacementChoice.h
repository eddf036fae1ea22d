#pragma once
// The rule that decides whether a stored promotion item may be shown now, shared by the
// queries, the rotations and the re-catch of the placement controller.
#include <set>
#include <vector>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/model/AppItems.h"
#include "promokit/placements/AppMethodManager.h"

namespace tolvane {
namespace placement {

inline bool deviceIsIOS()
{
    return DeviceInfoManager::getInstance()->getOSName() == "ios";
}

// An interstitial sent to the store without its picture (store mode 1) needs none on iOS;
// dialogs are drawn by the game and never need one.
inline bool needsImage(const AppScreenItem& item)
{
    return !(item.getStoreMode() == StoreMode::WithoutImage && deviceIsIOS());
}
inline bool needsImage(const AppAlertItem&)
{
    return false;
}
template <class T>
bool needsImage(const T&)
{
    return true;
}

inline bool hasLocalImage(const AppAlertItem&)
{
    return true;
}
template <class T>
bool hasLocalImage(const T& item)
{
    return !item.getLocalImagePath().empty();
}

// Still worth keeping: a package, not yet presented, and allowed by the click-rate limiter.
template <class T>
bool stillOffered(const T& item, const std::set<unsigned int>& presented)
{
    if (item.getPackage().empty()) return false;
    if (presented.count(item.getTag()) != 0) return false;
    return Singleton<AppMethodManager<T>>::getInstance()->appIsAvailable(item);
}

// Showable: as stillOffered, and its picture is on the device where one is needed.
template <class T>
bool isShowable(const T& item, const std::set<unsigned int>& presented)
{
    return stillOffered(item, presented) && (!needsImage(item) || hasLocalImage(item));
}

// The first showable item in list order, or null.
template <class T>
const T* firstShowable(const std::vector<T>& items, const std::set<unsigned int>& presented)
{
    for (const T& item : items) {
        if (isShowable(item, presented)) return &item;
    }
    return nullptr;
}

}  // namespace placement
}  // namespace tolvane
