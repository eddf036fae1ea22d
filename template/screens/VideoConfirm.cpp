/*
 * Asks before playing a rewarded video and reports the outcome through one of two callbacks. The
 * alert is built first, its OK button is wired to the video, and then it goes into a popover.
 */
#include "template/screens/VideoConfirm.h"

#include <memory>

#include "engine/Widgets.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/CommonAlertNode.h"
#include "template/services/KRSpread.h"

namespace qv {
namespace tpl {

void confirmRewardedVideo(eng::Ref* owner, const std::function<void()>& shown, const std::function<void()>& notReady)
{
    CommonAlertNode* alert = CommonAlertNode::nodeWithCSLoader();
    if (alert == nullptr) return;
    alert->setBody("Watch a short video and earn free gems");
    if (eng::ui::Button* ok = alert->getOKButton()) {
        owner->retain();
        // Ties the one retain above to the listener: the release runs once, when the last copy of
        // the lambda is destroyed.
        std::shared_ptr<eng::Ref> keep(owner, [](eng::Ref* r) { r->release(); });
        ok->addClickEventListener([alert, keep, shown, notReady](eng::Ref*) {
            if (alert->isLeaving()) return;  // closed or confirmed already: no second video
            alert->hide();
            // Asked at the tap, because readiness may have changed while the alert was open.
            if (KRSpread::isCBVideoReady()) {
                KRSpread::showCBVideo("", "");
                if (shown) shown();
            } else if (notReady) {
                notReady();
            }
        });
    }
    showInPopover(alert);
}

}  // namespace tpl
}  // namespace qv
