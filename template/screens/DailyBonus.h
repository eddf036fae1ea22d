#pragma once
// The daily bonus: once per UTC day the player may watch a rewarded video for diamonds. The
// service keeps the claimed day in the settings store, the badge beside a top bar's coin
// button shows while today's bonus is unclaimed, and the popover offers the video.
#include <string>

#include "engine/Layout.h"
#include "engine/Ref.h"
#include "template/Singleton.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
}
}  // namespace eng

class DailyBonusTitleIconNode;

// Stored keys and the refresh signal of the daily bonus.
extern const char* const kDailyBonusRefreshNotification;  // "DAILYBONUS_STATUS_REFRESH"

namespace qv {

class DailyBonusService : public eng::Ref, public Singleton<DailyBonusService> {
public:
    ~DailyBonusService() override = default;
    // Reminders ("DailyBonusShowNotification", default true).
    virtual bool getShowNotification();
    virtual void setShowNotification(bool on);

    DailyBonusTitleIconNode* createTitleIconNode();
    // Opens the popover when today's bonus is unclaimed and it was never dismissed.
    bool checkAndShowDailyBonus();
};

}  // namespace qv

class DailyBonusServiceAux {
public:
    // "DailyBonusAt<days since the epoch>" of the system clock.
    static std::string getTodaysString();
    static bool getHaveDailyBonus();
    static void setGotDailyBonus();
    static void setDailyBonusAlertNodeHasBeenShowed();
    static bool getDailyBonusAlertNodeHasBeenShowed();
    // Schedules "Time to get your daily bonus!" after the delay, while reminders are on.
    static void scheduleReminder(long seconds);
};

// The badge: a picture with the number 1 and an invisible button that opens the popover.
class DailyBonusTitleIconNode : public eng::Node {
public:
    static DailyBonusTitleIconNode* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual void refreshShowingStatus(eng::Ref* object);
    virtual void checkAndShowDailyBonus(eng::Ref* sender, int event);

protected:
    // The badge of that picture; false when the picture is missing.
    bool initWithImage(const char* image);
};

class DailyBonusNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public qv::PopoverContentNode {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/UICommon/DailyBonusNode/DailyBonusNode.csb"

    static DailyBonusNode* create();
    // None (logged) when the layout cannot be loaded.
    static DailyBonusNode* nodeWithCSLoader();

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    virtual eng::ui::Button* getCanceButton() const { return canceButton; }
    virtual void setCanceButton(eng::ui::Button* button) { canceButton = button; }
    virtual eng::ui::Button* getWatchButton() const { return watchButton; }
    virtual void setWatchButton(eng::ui::Button* button) { watchButton = button; }
    void show() override;
    void hide() override;

    void canceVideo(eng::Ref* sender);
    void wathcVideo(eng::Ref* sender);

private:
    eng::ui::Button* canceButton = nullptr;
    eng::ui::Button* watchButton = nullptr;
    bool leaving = false;  // hiding: its buttons take no second tap (a second video, or a claim undone)
};

QV_DECLARE_READER(DailyBonusNode)
