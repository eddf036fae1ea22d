// Each presenter hands back exactly what was given to it, field by field: every getter answers
// its own setter's value, never a neighbour's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "promokit/core/bridge/Showers.h"

namespace {

using namespace tolvane;

// One callback slot of a presenter: installs a callback that records `name`, and fires
// whatever the getter answers (false when it answers none).
struct Slot {
    // Serves as both the value the callback records and the label in failure messages, so it must
    // be unique within one presenter: two slots of the same name could be swapped unnoticed.
    std::string name;
    // The installed callback keeps a reference to the list it is given, so the list has to outlive
    // every firing.
    std::function<void(std::vector<std::string>&)> install;
    std::function<bool()> fire;
};

// Installs every slot, then fires each through its getter: each must run its own callback.
void expectEachGetterAnswersItsSetter(const std::vector<Slot>& slots)
{
    // Installed callbacks go on referring to this local after the function returns. From then on a
    // slot may be fired only once its callback is gone, as the tests do after destroy().
    std::vector<std::string> fired;
    // All setters run before the first getter is asked. If close's setter and getter both used the
    // show field, firing "show" would record "close" and fail here; installing and firing one slot
    // at a time would let that pass.
    for (const Slot& s : slots) s.install(fired);
    for (const Slot& s : slots) {
        fired.clear();
        // ASSERT_TRUE leaves only this function, so the rest of the calling test still runs.
        ASSERT_TRUE(s.fire()) << s.name << ": no callback";
        // The whole list is compared, so a callback that ran twice fails just like one that ran in
        // a neighbour's place.
        EXPECT_EQ(fired, std::vector<std::string>{s.name}) << s.name;
    }
}

template <class Shower, class Report>
using Setter = void (Shower::*)(const Report&);
template <class Shower, class Report>
using Getter = Report (Shower::*)() const;

// Builds a slot for callbacks that take one item and return nothing. Item appears in no parameter
// and cannot be deduced, so it comes first and callers name it. The slot refers to the presenter,
// which must outlive it; the name and the member pointers are copied.
template <class Item, class Shower, class Report>
Slot report(Shower& s, const std::string& name, Setter<Shower, Report> set, Getter<Shower, Report> get)
{
    return {name,
            [&s, name, set](std::vector<std::string>& fired) {
                (s.*set)([&fired, name](const Item&) { fired.push_back(name); });
            },
            [&s, get] {
                // An empty callback becomes false here instead of being called; the checks after
                // destroy() rely on this.
                const Report r = (s.*get)();
                if (!r) return false;
                // A default item will do, as the installed callback looks only at its own name.
                r(Item());
                return true;
            }};
}

TEST(Presenters, InterstitialAnswersEachFieldItsOwnValue)
{
    ScreenShower s;
    using R = ScreenShower::Report;
    std::vector<Slot> slots = {
        report<AppScreenItem, ScreenShower, R>(s, "show", &ScreenShower::setDidShowAppCallback,
                                               &ScreenShower::getDidShowAppCallback),
        report<AppScreenItem, ScreenShower, R>(s, "close", &ScreenShower::setDidCloseAppCallback,
                                               &ScreenShower::getDidCloseAppCallback),
        report<AppScreenItem, ScreenShower, R>(s, "click", &ScreenShower::setDidClickAppCallback,
                                               &ScreenShower::getDidClickAppCallback),
        {"should",
         [&s](std::vector<std::string>& fired) {
             // Written out by hand because this callback has to return a bool, which the lambda in
             // report() does not. It returns true so that fire() can pass that on as success.
             s.setShouldShowAppCallback([&fired](const AppScreenItem&) {
                 fired.push_back("should");
                 return true;
             });
         },
         [&s] {
             const auto should = s.getShouldShowAppCallback();
             return should && should(AppScreenItem());
         }},
    };
    expectEachGetterAnswersItsSetter(slots);

    AppScreenItem item;
    item.setPackage("com.screen");
    s.setAppScreenItem(item);
    EXPECT_EQ(s.getAppScreenItem().getPackage(), "com.screen");
}

TEST(Presenters, StickeeAnswersEachFieldItsOwnValue)
{
    StickeeShower s;
    using R = StickeeShower::Report;
    expectEachGetterAnswersItsSetter({
        report<AppStickeeItem, StickeeShower, R>(s, "show", &StickeeShower::setDidShowAppCallback,
                                                 &StickeeShower::getDidShowAppCallback),
        report<AppStickeeItem, StickeeShower, R>(s, "close", &StickeeShower::setDidCloseAppCallback,
                                                 &StickeeShower::getDidCloseAppCallback),
        report<AppStickeeItem, StickeeShower, R>(s, "click", &StickeeShower::setDidClickAppCallback,
                                                 &StickeeShower::getDidClickAppCallback),
    });

    // The starting value is checked first, and 4 differs from it, so a setter that stored nothing
    // would show.
    EXPECT_EQ(s.getPosition(), 0);
    s.setPosition(4);
    EXPECT_EQ(s.getPosition(), 4);
    AppStickeeItem item;
    item.setPackage("com.stickee");
    s.setAppStickeeItem(item);
    EXPECT_EQ(s.getAppStickeeItem().getPackage(), "com.stickee");
}

TEST(Presenters, BannerAnswersEachFieldItsOwnValueAndDestroyEmptiesItsCallbacks)
{
    BannerShower s;
    using R = BannerShower::Report;
    // Kept in a variable because the same slots are fired again after destroy(), with no new
    // install in between.
    const std::vector<Slot> slots = {
        report<AppBannerItem, BannerShower, R>(s, "show", &BannerShower::setDidShowCallBack,
                                               &BannerShower::getDidShowCallBack),
        report<AppBannerItem, BannerShower, R>(s, "hide", &BannerShower::setDidHideCallBack,
                                               &BannerShower::getDidHideCallBack),
        report<AppBannerItem, BannerShower, R>(s, "click", &BannerShower::setDidClickCallBack,
                                               &BannerShower::getDidClickCallBack),
    };
    expectEachGetterAnswersItsSetter(slots);

    AppBannerItem item;
    item.setPackage("com.banner");
    s.setItem(item);
    EXPECT_EQ(s.getItem().getPackage(), "com.banner");

    // Every getter has just answered a working callback, so a false from fire() below is the work
    // of destroy().
    s.destroy();
    for (const Slot& slot : slots) EXPECT_FALSE(slot.fire()) << slot.name << " survived destroy()";
    EXPECT_EQ(s.getItem().getPackage(), "com.banner") << "destroy() keeps the item";
}

TEST(Presenters, MoreGamesAnswersEachFieldItsOwnValue)
{
    MoreShower s;
    // These slots are written out one by one because the callbacks differ in shape: they take a
    // list, one item or nothing, and one returns a bool.
    expectEachGetterAnswersItsSetter({
        {"should",
         [&s](std::vector<std::string>& fired) {
             s.setShouldShowMoreCallback([&fired] {
                 fired.push_back("should");
                 return true;
             });
         },
         [&s] {
             const auto should = s.getShouldShowMoreCallback();
             return should && should();
         }},
        {"show",
         [&s](std::vector<std::string>& fired) {
             s.setDidShowMoreCallback([&fired](const std::vector<AppMoreItem>&) { fired.push_back("show"); });
         },
         [&s] {
             const auto r = s.getDidShowMoreCallback();
             if (r) r({});
             // Without the cast the lambda would return a copy of the callback itself, not a bool.
             return static_cast<bool>(r);
         }},
        {"close",
         [&s](std::vector<std::string>& fired) { s.setDidCloseMoreCallback([&fired] { fired.push_back("close"); }); },
         [&s] {
             const auto r = s.getDidCloseMoreCallback();
             if (r) r();
             return static_cast<bool>(r);
         }},
        {"click",
         [&s](std::vector<std::string>& fired) {
             s.setDidClickMoreItemCallback([&fired](const AppMoreItem&) { fired.push_back("click"); });
         },
         [&s] {
             const auto r = s.getDidClickMoreItemCallback();
             if (r) r(AppMoreItem());
             return static_cast<bool>(r);
         }},
    });

    std::vector<AppMoreItem> items(2);
    // Only the second of two items is named, so a list handed back in another order is noticed.
    items[1].setPackage("com.more");
    s.setAppMoreItems(items);
    // Stops the test on a wrong size, which keeps index 1 below within the list.
    ASSERT_EQ(s.getAppMoreItems().size(), 2u);
    EXPECT_EQ(s.getAppMoreItems()[1].getPackage(), "com.more");
}

TEST(Presenters, NativeAnswersEachFieldItsOwnValueAndDestroyEmptiesItsCallbacks)
{
    NativeShower s;
    using R = NativeShower::Report;
    // Fired before and after destroy(), as in the banner test; the second round means something
    // only if the first one passed.
    const std::vector<Slot> slots = {
        report<AppNativeItem, NativeShower, R>(s, "show", &NativeShower::setDidShowCallBack,
                                               &NativeShower::getDidShowCallBack),
        report<AppNativeItem, NativeShower, R>(s, "hide", &NativeShower::setDidHideCallBack,
                                               &NativeShower::getDidHideCallBack),
        report<AppNativeItem, NativeShower, R>(s, "click", &NativeShower::setDidClickCallBack,
                                               &NativeShower::getDidClickCallBack),
    };
    expectEachGetterAnswersItsSetter(slots);
    s.setToken("tok");
    EXPECT_EQ(s.getToken(), "tok");
    s.destroy();
    for (const Slot& slot : slots) EXPECT_FALSE(slot.fire()) << slot.name << " survived destroy()";
    EXPECT_EQ(NativeShower::build(), nullptr) << "no native view on Android";
}

}  // namespace
