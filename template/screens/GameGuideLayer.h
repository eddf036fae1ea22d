#pragma once
// Tutorial hints with an animated finger: a tap hint pulsing over a point and a drag hint
// sliding from one point to another, over and over. Hints are kept by name, so a screen can
// show, hide and show the same hint again; a hint keeps the positions of its first show.
#include <map>
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class GameGuideNode : public eng::Node {
public:
    static const char* const kFingerFile;  // "Ccs/Extension/UICommon/GameGuideLayer/FingerNode.csb"

    virtual void show() = 0;
    virtual void hide() = 0;
    // The finger, made at the first show; none before (or when its layout failed).
    eng::Node* getFinger() const { return finger; }

protected:
    // Loads the finger once, at the given world point, scale 0.5; false when it cannot be loaded.
    bool makeFinger(const eng::Vec2& worldPos);

    eng::Node* finger = nullptr;
};

class GameClickGuideLayer : public GameGuideNode {
public:
    ENG_CREATE_FUNC(GameClickGuideLayer)
    void show() override;
    void hide() override;
    virtual const eng::Vec2& getWorldPos() const { return worldPos; }
    virtual void setWorldPos(const eng::Vec2& pos) { worldPos = pos; }

private:
    eng::Vec2 worldPos;
};

class GameMoveGuideNode : public GameGuideNode {
public:
    ENG_CREATE_FUNC(GameMoveGuideNode)
    void show() override;
    void hide() override;
    virtual const eng::Vec2& getStartWorldPos() const { return startWorldPos; }
    virtual void setStartWorldPos(const eng::Vec2& pos) { startWorldPos = pos; }
    virtual const eng::Vec2& getEndWorldPos() const { return endWorldPos; }
    virtual void setEndWorldPos(const eng::Vec2& pos) { endWorldPos = pos; }
    float getSpeed() const { return speed; }
    float getTilt() const { return tilt; }

private:
    eng::Vec2 startWorldPos;
    eng::Vec2 endWorldPos;
    float speed = 0;  // points per second, set at the first show
    float tilt = 0;   // degrees, set at the first show
};

class GameGuideLayer : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Layer {
public:
    static GameGuideLayer* create();

    // Creates the named tap hint at worldPos on its first use, then shows it.
    void showClickGuide(const eng::Vec2& worldPos, const std::string& name);
    // Creates the named drag hint from start to end on its first use, then shows it.
    void showMoveGuide(const eng::Vec2& startWorldPos, const eng::Vec2& endWorldPos, const std::string& name);
    void hideGuide(const std::string& name);
    void hideAll();
    // The named hint; none when no hint has that name.
    GameGuideNode* getGuide(const std::string& name) const;

private:
    std::map<std::string, GameGuideNode*> guides;  // children of the layer
};

QV_DECLARE_READER(GameGuideLayer)
