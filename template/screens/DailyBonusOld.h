#pragma once
// The older, code-built daily bonus: no bonus on the first day it is ever asked, then once per
// UTC day a video for diamonds, offered in a pop-up pop layer on the overlay scene. It shares
// the stored claim, the dismissed flag, the reminder switch and the refresh signal with the
// current daily bonus. Its reward type is paid by the screen itself on the video's dismissal.
#include "engine/Node.h"
#include "engine/Ref.h"
#include "template/Singleton.h"
#include "template/screens/DailyBonus.h"

namespace WendaroDraw {
class CPPopUpPopLayer;
}

class DailyBonusTitleIconNodeOld;

namespace qv {

class DailyBonusServiceOld : public eng::Ref, public Singleton<DailyBonusServiceOld> {
public:
    ~DailyBonusServiceOld() override = default;
    // The same switch as the current service ("DailyBonusShowNotification", default true).
    virtual bool getShowNotification();
    virtual void setShowNotification(bool on);

    DailyBonusTitleIconNodeOld* createTitleIconNode();
    // Opens the pop-up when the bonus is available and it was never dismissed.
    bool checkAndShowDailyBonus();
    // The pop-up on the overlay scene, shown animated; false when it cannot be built.
    static bool showDailyBonusPopUp();
};

}  // namespace qv

class DailyBonusServiceAuxOld : public DailyBonusServiceAux {
public:
    // The first call ever marks today as the first day ("DailyBonusIsFistShow",
    // "firstShowTime") and schedules a reminder a day away; no bonus on that day, afterwards
    // whenever today is not the claimed day.
    static bool getHaveDailyBonus();
    // Its reminders are the current service's scheduleReminder: both read one stored switch.
};

// The older badge: the same badge with "extensions/commonui/map_szq.png", by the older
// availability.
class DailyBonusTitleIconNodeOld : public DailyBonusTitleIconNode {
public:
    static DailyBonusTitleIconNodeOld* create();
    bool init() override;
    void refreshShowingStatus(eng::Ref* object) override;
    void checkAndShowDailyBonus(eng::Ref* sender, int event) override;
};

// The older pop-up's content: a frame with a close button, a watch button and its pictures.
class DailyBonusPopoverNodeOld : public eng::Node {
public:
    static DailyBonusPopoverNodeOld* create();
    bool init() override;

    // The pop-up pop layer that shows this node (its parent; not owned).
    WendaroDraw::CPPopUpPopLayer* getPopUpLayer() const { return popUpLayer; }
    void setPopUpLayer(WendaroDraw::CPPopUpPopLayer* layer) { popUpLayer = layer; }

    void closeDailyBox(eng::Ref* sender, int event);
    void cancelVideo();
    void wathcVideo(eng::Ref* sender, int event);

private:
    WendaroDraw::CPPopUpPopLayer* popUpLayer = nullptr;
    bool leaving = false;  // closed or watched: its buttons take no second tap while it hides
};
