/*
 * Scrolls two nodes as one endless strip, moving both from a single scheduled callback.
 */
#include "extension/utils/QVAutoRollBackground.h"

#include <memory>

#include "engine/Node.h"

namespace qv {

void QVAutoRollBackground::setBackgroundRoll(eng::Node* a, eng::Node* b, float speed)
{
    if (!a || !b) return;
    const float w = a->getScaleX() * a->getContentSize().width;
    a->setPositionX(0);
    b->setScaleX(a->getScaleX());
    b->setScaleY(a->getScaleY());
    b->setPositionX(w);

    b->retain();
    // The deleter balances the retain above once the scheduled callback is destroyed.
    std::shared_ptr<eng::Node> second(b, [](eng::Node* n) { n->release(); });
    a->schedule(
        [a, second, w, speed](float dt) {
            for (eng::Node* n : {a, second.get()}) {
                float x = n->getPositionX() - dt * speed;
                // Adding two widths keeps the overshoot, so the seam stays closed: with w 800,
                // -801 becomes 799.
                if (x + w <= 0.0001f) x += 2 * w;
                n->setPositionX(x);
            }
        },
        0.02f, kScheduleKey);
}

}  // namespace qv
