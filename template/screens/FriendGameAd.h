#pragma once
// The friend-game prompt: a small animated icon that slides in at a screen edge, on the
// overlay scene, to advertise one of the publisher's other apps; a tap opens it through Java.
// When the promotion kit's floating stickee is ready too, the stickee is shown in its place
// three times in ten.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "template/Singleton.h"
#include "template/nodes/TemplateNode.h"

namespace eng {
class Sprite;
namespace ext {
class ControlButton;
}
}  // namespace eng

namespace qv {

class FriendGameAdLayer;

class FriendGameAdService : public eng::Ref, public Singleton<FriendGameAdService> {
public:
    // -1 no friend game; 0, 1, 2 the three friend games.
    using GameType = int;
    // Where the icon shows: 0/1 low left/right, 2/3 middle, 4/5 high (other values: 2).
    using ADPosition = int;

    ~FriendGameAdService() override = default;
    // The friend game Java offers now (-1 while friend games are switched off).
    virtual GameType getShowingGameType();

    // Shows (made on the first showing) or hides the prompt.
    void showAD(bool show, ADPosition position);
    // The prompt's layer on the overlay; none before the first showing.
    FriendGameAdLayer* getLayer() const;

private:
    int tag = 0;
    FriendGameAdLayer* layer = nullptr;
};

class FriendGameAdLayer : public eng::Layer {
public:
    // Display names of the friend games, for the analytics labels.
    static std::string gameName(FriendGameAdService::GameType type);

    static FriendGameAdLayer* create();
    bool init() override;

    void showAD(bool show, FriendGameAdService::GameType gameType, FriendGameAdService::ADPosition position);
    void initDataByGameType();
    void setPositionBytype();
    void inSence();
    void outSence();
    void playAnimate();
    void adBtnCallBack(eng::Ref* sender, int event);

    virtual bool getbShow() const { return bShow; }
    virtual void setbShow(bool on) { bShow = on; }
    // -1 none, 0 the friend game, 1 the stickee.
    virtual int getShowingAdType() const { return showingAdType; }
    virtual void setShowingAdType(int type) { showingAdType = type; }
    virtual FriendGameAdService::GameType getShowingGameType() const { return showingGameType; }
    virtual void setShowingGameType(FriendGameAdService::GameType type) { showingGameType = type; }
    virtual FriendGameAdService::ADPosition getShowingPos() const { return showingPos; }
    virtual void setShowingPos(FriendGameAdService::ADPosition pos) { showingPos = pos; }
    virtual eng::Sprite* getAdIconSprite() const { return adIconSprite; }
    virtual void setAdIconSprite(eng::Sprite* sprite) { adIconSprite = sprite; }
    virtual eng::ext::ControlButton* getButton() const { return button; }
    virtual void setButton(eng::ext::ControlButton* b) { button = b; }
    virtual eng::Vec2 getStartPos() const { return startPos; }
    virtual void setStartPos(const eng::Vec2& p) { startPos = p; }
    virtual eng::Vec2 getEndPos() const { return endPos; }
    virtual void setEndPos(const eng::Vec2& p) { endPos = p; }

    const std::vector<std::string>& getFrames() const { return frames; }
    int getFrameCount() const { return frameCount; }

private:
    bool bShow = false;
    int showingAdType = -1;
    FriendGameAdService::GameType showingGameType = -1;
    FriendGameAdService::ADPosition showingPos = 0;
    eng::Sprite* adIconSprite = nullptr;
    eng::ext::ControlButton* button = nullptr;
    eng::Vec2 startPos;
    eng::Vec2 endPos;
    std::vector<std::string> frames;
    int frameCount = 0;
    tpl::ScreenDraws draws;  // the friend game or the stickee, when both are ready
};

}  // namespace qv
