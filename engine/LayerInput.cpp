// Layer-level touch and accelerometer switches.
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Node.h"

namespace eng {

void Layer::setTouchEnabled(bool on)
{
    // The listener pointer doubles as the on/off state: a call that changes nothing returns here,
    // so a second listener is not added.
    if (on == (touchListener_ != nullptr)) return;
    if (!on) {
        getEventDispatcher()->removeEventListener(touchListener_);
        // Gives back the reference taken when touch was switched on; the null pointer then marks
        // it as off.
        touchListener_->release();
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowsTouches_);
    // The lambdas call the virtual methods, so a subclass's overrides receive the touches. They
    // hold a bare this, so they must not run after the layer is gone.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool on)
{
    swallowsTouches_ = on;
    // A live listener is updated at once; without one, the stored flag is copied when touch is
    // switched on.
    if (touchListener_) touchListener_->setSwallowTouches(on);
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::setAccelerometerEnabled(bool on)
{
    if (on == (accelerationListener_ != nullptr)) return;
    if (!on) {
        getEventDispatcher()->removeEventListener(accelerationListener_);
        accelerationListener_->release();
        accelerationListener_ = nullptr;
        return;
    }
    accelerationListener_ =
        EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); });
    // Keeps accelerationListener_ valid until the matching release in the switch-off branch.
    accelerationListener_->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(accelerationListener_, this);
}

void Layer::onAcceleration(Acceleration*, Event*) {}

}  // namespace eng
