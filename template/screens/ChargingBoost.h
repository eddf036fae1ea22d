#pragma once
// The battery button that promotes the Java side's charging-boost screen: a tap asks Java for
// its charging-boost alert; while the player has not switched the feature on, the button opens
// that alert by itself a few times over the app's life (counted in the settings store). It
// shows only where Java supports the feature. One node comes from the editor, one is built
// in code.
#include <functional>
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class Action;
}

// Automatic alerts shown so far (int).
extern const char* const kChargingBoostAutoTriggerTimesKey;  // "ChargingBoostAutoTriggerTimes"

class ChargingBoostNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Node {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/AdModule/ChargingBoostNode/ChargingBoostNode.csb"
    static const int kAutoTriggeringTimes = 3;
    // Placed with this tag, the node never opens the alert by itself.
    static const int kNoAutoTriggerTag = 9988;

    static ChargingBoostNode* create();
    ~ChargingBoostNode() override;

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    virtual bool getAutoTigger() const { return autoTrigger; }
    virtual void setAutoTigger(bool on) { autoTrigger = on; }

    void showChargingBoostDialog(eng::Ref* sender);
    void checkAutoTigger(float dt);
    // Whether an automatic alert may still come: supported, not switched on, count below 3.
    static bool getBoostAutoShow();

private:
    bool autoTrigger = false;
    bool tapped = false;
};

QV_DECLARE_READER(ChargingBoostNode)

namespace qv {

class ChargingBoostNode : public eng::Node {
public:
    static const int kAutoTriggeringTimes = 3;
    static const char* const kBatteryImage;  // "extensions/adModule/chargeBoost/ui_battery_icon.png"

    static ChargingBoostNode* create(bool autoTrigger);
    ~ChargingBoostNode() override;
    using eng::Node::init;
    bool init(bool autoTrigger);
    void onEnterTransitionDidFinish() override;

    void showChargingBoostDialog(eng::Ref* sender, int event);
    void checkAutoTigger(float dt);
    // As the editor-made node's, but a count of 3 still answers true until the next check.
    static bool getBoostAutoShow();

    eng::Node* getIconHolder() const { return iconHolder; }
    bool hasAttentionAction() const { return attentionAction != nullptr; }

private:
    void stopAttention();

    eng::Action* attentionAction = nullptr;
    eng::Node* iconHolder = nullptr;
    bool tapped = false;
    bool autoTrigger = false;
    bool firstEntry = false;
};

}  // namespace qv
