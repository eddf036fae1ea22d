#pragma once
// Buttons laid over a base node: the base of the game's draggable tools. The button takes
// the base node's size and sits at its centre as its child, so it follows the node.
#include <new>

#include "engine/Widgets.h"

namespace qv {

class GameTool : public eng::ui::Button {
public:
    static GameTool* createWithBaseNode(eng::Node* base);
    virtual bool initWithBaseNode(eng::Node* base);
    virtual eng::Node* getBaseNode() const { return baseNode; }
    virtual void setBaseNode(eng::Node* node) { baseNode = node; }

protected:
    // A T over `base`, autoreleased; nullptr without a base or when its init fails.
    template <class T>
    static T* createOver(eng::Node* base)
    {
        if (base == nullptr) {
            return nullptr;
        }
        T* tool = new (std::nothrow) T();
        if (tool == nullptr) {
            return nullptr;
        }
        if (!tool->initWithBaseNode(base)) {
            delete tool;
            return nullptr;
        }
        tool->autorelease();
        return tool;
    }

    // The base node's position in world space (its own position without a parent).
    eng::Vec2 baseWorldPosition() const;

    eng::Node* baseNode = nullptr;  // not owned: it owns us
};

// The base node follows the finger.
class MovableGameTool : public GameTool {
public:
    static MovableGameTool* createWithBaseNode(eng::Node* base);
    bool initWithBaseNode(eng::Node* base) override;
    virtual bool getMovable() const { return movable; }
    virtual void setMovable(bool on) { movable = on; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

protected:
    bool movable = true;
    eng::Vec2 lastTouchLocation;
};

// The base node glides back to where it started when the finger lets go.
class AutoBackMovableGameTool : public MovableGameTool {
public:
    static AutoBackMovableGameTool* createWithBaseNode(eng::Node* base);
    bool initWithBaseNode(eng::Node* base) override;
    virtual float getAutoBackDuration() const { return autoBackDuration; }
    virtual void setAutoBackDuration(float seconds) { autoBackDuration = seconds; }
    virtual bool getAutoBack() const { return autoBack; }
    virtual void setAutoBack(bool on) { autoBack = on; }
    const eng::Vec2& getOriginPosition() const { return originPosition; }

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    // Glides the base node to its origin in autoBackDuration; `*enabled` is off meanwhile
    // and then gets back the value it had when the glide started.
    void glideHome(bool* enabled);

    float autoBackDuration = 0.3f;
    bool autoBack = true;
    eng::Vec2 originPosition;
};

}  // namespace qv
