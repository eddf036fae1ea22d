#pragma once
// Modal frames: a dimming mask plus one sub node that enters and leaves with a drop, a
// bounce or a fade. The mask does not block touches to the nodes beneath unless a caller
// switches the layer's touch on (one at a time; it then claims every touch in its box).
#include <functional>

#include "engine/Node.h"

namespace eng {
class FiniteTimeAction;
}

namespace WendaroDraw {

class CPPopLayer;
// A member of the hide target, called with the pop layer as the sender.
using SEL_PopLayerHide = void (eng::Ref::*)(eng::Ref* sender);
#define qv_pop_selector(method) static_cast<WendaroDraw::SEL_PopLayerHide>(&method)

class CPPopLayer : public eng::Layer {
public:
    virtual bool initWithWidthAndHeight(float width, float height);
    virtual void show(bool animated);
    virtual void hide(bool animated, bool remove);
    virtual eng::Node* getSubNode() const { return subNode; }
    virtual void setSubNode(eng::Node* node);

    eng::LayerColor* getMaskLayer() const { return maskLayer; }
    void hiddenAnimationDone();
    bool getBAnimating() const { return bAnimating; }
    void setBAnimating(bool on) { bAnimating = on; }

    // Claims a touch inside the layer's box, for callers that switch to single-touch mode.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

protected:
    eng::Node* subNode = nullptr;
    eng::LayerColor* maskLayer = nullptr;
    bool bAnimating = false;
};

// The shared hide target of the three kinds.
class CPHideTargetPopLayer : public CPPopLayer {
public:
    void setWillHideTarget(eng::Ref* target, SEL_PopLayerHide willHide, SEL_PopLayerHide didHide);
    virtual void didHideCallback();

protected:
    // Will-hide, then the mask fades while the sub node plays `exit`, then did-hide and
    // the removal; without animation (or sub node) the plain hide.
    void hideWithExit(bool animated, bool remove, const std::function<eng::FiniteTimeAction*()>& exit);
    eng::Ref* hideTarget = nullptr;
    SEL_PopLayerHide willHideMethod = nullptr;
    SEL_PopLayerHide didHideMethod = nullptr;
};

class CPDropDownPopLayer : public CPHideTargetPopLayer {
public:
    static CPDropDownPopLayer* create(float width, float height);
    using CPHideTargetPopLayer::init;
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    void show(bool animated) override;
    void hide(bool animated, bool remove) override;
    void setSubNode(eng::Node* node) override;

private:
    eng::Vec2 restPosition() const;
};

class CPPopUpPopLayer : public CPHideTargetPopLayer {
public:
    static CPPopUpPopLayer* create(float width, float height);
    using CPHideTargetPopLayer::init;
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    void show(bool animated) override;
    void hide(bool animated, bool remove) override;
    void setSubNode(eng::Node* node) override;
};

class CPFadePopLayer : public CPHideTargetPopLayer {
public:
    static CPFadePopLayer* create(float width, float height);
    using CPHideTargetPopLayer::init;
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    void show(bool animated) override;
    void hide(bool animated, bool remove) override;
    void setSubNode(eng::Node* node) override;
};

}  // namespace WendaroDraw
