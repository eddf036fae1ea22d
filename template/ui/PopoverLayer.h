#pragma once
// Modal popovers on the overlay scene: a content node with its own entrance and exit, a dim
// layer that swallows touches to the game beneath, and the manager that keeps them.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "template/Singleton.h"

namespace qv {

class PopoverContentNode : public eng::Node {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    const std::function<void()>& getHidingFinishedCallback() const { return hidingFinished; }
    void setHidingFinishedCallback(const std::function<void()>& callback) { hidingFinished = callback; }

protected:
    // Content nodes call this when their exit animation ends.
    void hidingDidFinish()
    {
        if (hidingFinished) hidingFinished();
    }

private:
    std::function<void()> hidingFinished;
};

class PopoverLayer : public eng::Layer {
public:
    enum PopoverLayerStatus : int { kPopoverLayerStatusNone = 0 };
    static const int kDimLayerTag = -65535;

    static PopoverLayer* createWithContentNode(PopoverContentNode* content);
    using eng::Layer::init;
    bool init(PopoverContentNode* content) { return initWithContentNode(content); }
    virtual bool initWithContentNode(PopoverContentNode* content);
    virtual PopoverContentNode* getContentNode() const { return contentNode; }
    virtual void setContentNode(PopoverContentNode* content) { contentNode = content; }
    virtual void show();
    virtual void close();
    virtual PopoverLayerStatus getPopoverLayerStatus() const { return status; }
    virtual void setPopoverLayerStatus(PopoverLayerStatus value) { status = value; }

private:
    void finishClosing();

    PopoverContentNode* contentNode = nullptr;
    PopoverLayerStatus status = kPopoverLayerStatusNone;
};

}  // namespace qv

class QVPopoverManager : public eng::Ref {
public:
    QVPopoverManager();
    // Runs at process exit only: the director and the overlay may already be torn down, so
    // it leaves them alone and only forgets its list.
    ~QVPopoverManager() override;

    void addPopoverLayer(qv::PopoverLayer* popover);
    void removePopoverLayer(qv::PopoverLayer* popover);
    const std::vector<qv::PopoverLayer*>& getPopoverLayers() const { return popovers; }
    eng::Layer* getRootLayer() const { return rootLayer; }

private:
    eng::Layer* rootLayer = nullptr;
    std::vector<qv::PopoverLayer*> popovers;
};
