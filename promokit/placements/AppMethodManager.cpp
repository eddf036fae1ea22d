/*
 * Limits how soon a promoted package may be offered again after a click. appOnClick writes the
 * click to the stored settings, appIsAvailable weighs it against the wait given to setMethod, and
 * appOnSetNewGroup lifts the waits when a new list would otherwise have nothing to offer. The wait
 * is held in memory only and starts at 0.
 */
#include "promokit/placements/AppMethodManager.h"

#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManager.h"

namespace tolvane {

namespace {

// Overload resolution prefers this non-template for a LocalCBItem, so such a click counts only
// while the item reports itself available.
bool clickCounts(const LocalCBItem& item)
{
    return item.isAvailable();
}

template <class T>
bool clickCounts(const T& item)
{
    return !item.getPackage().empty();
}

}  // namespace

template <class T>
float AppMethodManager<T>::getMethod() const
{
    return method_.load();
}

template <class T>
void AppMethodManager<T>::setMethod(float minutes)
{
    method_.store(minutes);
}

template <class T>
void AppMethodManager<T>::appOnClick(const T& item)
{
    if (!clickCounts(item)) return;
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    const std::string& package = item.getPackage();
    settings->setDoubleForKey(waitKey(package).c_str(), Singleton<TimeManager>::getInstance()->getClientTime());
    const std::string times = timesKey(package);
    settings->setIntegerForKey(times.c_str(), settings->getIntegerForKey(times.c_str(), 0) + 1);
    settings->flush();
}

template <class T>
void AppMethodManager<T>::appOnSetNewGroup(const std::vector<T>& items)
{
    bool anyAvailable = false;
    for (const T& item : items) {
        if (appIsAvailable(item)) anyAvailable = true;
    }
    if (anyAvailable) return;
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    // A stored 0.0 reads the same as never clicked; the click counts are left alone.
    for (const T& item : items) settings->setDoubleForKey(waitKey(item.getPackage()).c_str(), 0.0);
    settings->flush();
}

template <class T>
bool AppMethodManager<T>::appIsAvailable(const T& item) const
{
    const double wait = UserDefaultManager::getInstance()->getDoubleForKey(waitKey(item.getPackage()).c_str(), 0.0);
    const double elapsed = Singleton<TimeManager>::getInstance()->getClientTime() - wait;
    const float limit = getMethod() * 60.0f;
    // With a method of 5 the limit is 300 seconds: a click at 1000 still holds the package back at
    // 1300, as the comparison is strict.
    return elapsed > static_cast<double>(limit);
}

template <class T>
int AppMethodManager<T>::appClickTimes(const T& item) const
{
    return UserDefaultManager::getInstance()->getIntegerForKey(timesKey(item.getPackage()).c_str(), 0);
}

// The member bodies are in this file, so another item class needs its own line here to link.
template class AppMethodManager<AppScreenItem>;
template class AppMethodManager<AppStickeeItem>;
template class AppMethodManager<AppAlertItem>;
template class AppMethodManager<AppBannerItem>;
template class AppMethodManager<AppNativeItem>;
template class AppMethodManager<AppMoreItem>;
template class AppMethodManager<LocalCBItem>;

}  // namespace tolvane
