#pragma once
// The older drag tool: the same button over an icon, matched only by the icon's anchor
// point entering one world rectangle, always gliding home on release. New code uses
// QVDragToRectToolHelper.
#include "extension/utils/GameTool.h"

class DragToRectToolDelegate {
public:
    virtual void pickTool(int) {}
    virtual void toolMatch(int no) = 0;
    virtual void toolMove(int) {}
    virtual void resetTool(int) {}

protected:
    virtual ~DragToRectToolDelegate() = default;
};

class DragToRectTool : public qv::AutoBackMovableGameTool {
public:
    static DragToRectTool* createWithBaseNode(eng::Node* icon);
    bool initWithBaseNode(eng::Node* base) override;

    virtual bool getBEnable() const { return bEnable; }
    virtual void setBEnable(bool on) { bEnable = on; }
    virtual DragToRectToolDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(DragToRectToolDelegate* value) { delegate = value; }
    virtual eng::Rect getEndRect() const { return endRect; }
    virtual void setEndRect(const eng::Rect& rect) { endRect = rect; }
    virtual int getNo() const { return no; }
    virtual void setNo(int value) { no = value; }
    virtual bool getBAutoMatch() const { return bAutoMatch; }
    virtual void setBAutoMatch(bool on) { bAutoMatch = on; }

    void setOriginPosition(const eng::Vec2& position) { originPosition = position; }
    // Glides the icon home; the tool takes no touches meanwhile.
    void backToOrigin() { glideHome(&bEnable); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

protected:
    void finishTouch(eng::Touch* touch, eng::Event* event, bool cancelled);

    bool bEnable = true;
    DragToRectToolDelegate* delegate = nullptr;  // not owned
    eng::Rect endRect;                           // world space
    int no = 0;
    bool bAutoMatch = true;
};
