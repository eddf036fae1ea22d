#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "promokit/core/runtime/Singleton.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/LocalCBItem.h"

namespace tolvane {

// Keeps a promoted app out of a placement for a while after a click on it. Each placement has
// its own instance (Singleton<AppMethodManager<T>>::getInstance()) holding the placement's
// method, the minutes the server asks to wait; the click times and counts are stored settings
// per package, shared by every placement, so a click holds the package back everywhere.
// Any thread: the method is atomic and the settings store takes its own lock.
template <class T>
class AppMethodManager : public Singleton<AppMethodManager<T>> {
public:
    AppMethodManager() = default;
    virtual ~AppMethodManager() = default;
    AppMethodManager(const AppMethodManager&) = delete;
    AppMethodManager& operator=(const AppMethodManager&) = delete;

    virtual float getMethod() const;
    virtual void setMethod(float minutes);
    // Stores the client time as the package's last click and counts the click.
    virtual void appOnClick(const T& item);
    // A freshly stored list none of whose apps may be shown gets every wait cleared.
    virtual void appOnSetNewGroup(const std::vector<T>& items);
    // More than method x 60 seconds have passed since the last click on the package.
    virtual bool appIsAvailable(const T& item) const;
    virtual int appClickTimes(const T& item) const;

    static std::string waitKey(const std::string& package) { return "AppMethodWait_" + package; }
    static std::string timesKey(const std::string& package) { return "AppMethodTimes_" + package; }

private:
    // Minutes as float bits, so that queries on other threads read a whole value.
    std::atomic<float> method_{0.0f};
};

extern template class AppMethodManager<AppScreenItem>;
extern template class AppMethodManager<AppStickeeItem>;
extern template class AppMethodManager<AppAlertItem>;
extern template class AppMethodManager<AppBannerItem>;
extern template class AppMethodManager<AppNativeItem>;
extern template class AppMethodManager<AppMoreItem>;
extern template class AppMethodManager<LocalCBItem>;

}  // namespace tolvane
