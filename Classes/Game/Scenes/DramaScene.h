#pragma once
// The story: a chain of drama rows, each with its animations on one of two skeletons, a
// speaker and a line of text. The chain's next ids hand over to a task intro (-1), end the
// story (-2) or offer another app (-3). The player taps on, skips to the next special step
// or goes home.
#include <set>
#include <string>

#include "engine/Layout.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
class Text;
class Widget;
}  // namespace ui
namespace spine {
class SkeletonAnimation;
struct SpineEvent;
}  // namespace spine
class Sprite;
}  // namespace eng

namespace qv {

class DramaData;
class TaskIntroLayer;

class DramaScene : public eng::LayoutCallbackOwner, public QVCcsFileInit, public PNIAPScene {
public:
    ENG_CREATE_FUNC(DramaScene)
    // A scene playing from the drama id; empty when the layout does not load.
    static eng::Scene* scene(int dramaID);

    bool init() override;
    void initWithCSFile() override;
    void onEnter() override;
    void onExit() override;

    void playDrama(bool first);
    void playBGSpine();
    void playNextAnimation(bool talkLoop);
    void onClickButtonNext(bool fromTap);
    void playAnimationEventCallBack(int track, eng::spine::SpineEvent* event, bool fromSkip);
    void onClickButtonSkip();
    void onClickButtonJumpNo(bool fromAnimation);
    void onClickButtonJumpYes();
    void onClickButtonHome();
    void openOtherAppUrl();
    // The task intro's back button: back to the first step of the current drama group.
    void closeTaskIntroLayer();
    void openLinkerByParam(eng::EventCustom* event);

    int getDramaID() const { return dramaID; }
    void setDramaID(int id) { dramaID = id; }
    DramaData* getCurrentDramaData() const { return currentDramaData; }
    TaskIntroLayer* getTaskIntroLayer() const { return taskIntroLayer; }
    eng::spine::SkeletonAnimation* getTalkSkeleton() const { return talkSkeleton; }
    eng::spine::SkeletonAnimation* getBackgroundSkeleton() const { return backgroundSkeleton; }
    int getEventTrack() const { return eventTrack; }
    bool getNextAllowed() const { return nextAllowed; }

private:
    void skipWalk();
    void runAfterSkipAnimation();
    // A chain that cannot go on (a next id of 0 or below -3, a loop) ends the story.
    void endStorySafely(const char* why);
    void moveOnToNextDrama();
    void goHome(float);
    void showText(const std::string& animationName);
    void clearLabels();
    void showJumpButtons(bool visible);
    eng::spine::SkeletonAnimation* makeSkeleton(const std::string& file, int z);

    DramaData* currentDramaData = nullptr;
    eng::Sprite* spriteBG = nullptr;
    eng::ui::Text* textRole = nullptr;
    eng::ui::Text* textContent = nullptr;
    eng::ui::Widget* buttonSkip = nullptr;
    eng::ui::Widget* buttonHome = nullptr;
    eng::ui::Widget* buttonJumpNo = nullptr;
    eng::ui::Widget* buttonJumpYes = nullptr;
    eng::spine::SkeletonAnimation* talkSkeleton = nullptr;
    eng::spine::SkeletonAnimation* backgroundSkeleton = nullptr;
    TaskIntroLayer* taskIntroLayer = nullptr;
    std::string spinePrefix;
    int dramaID = 0;
    int animationIndex = 0;
    int eventTrack = 1;
    bool afterText = false;
    bool blackFrame = false;
    bool nextAllowed = false;
    bool ending = false;
    std::set<int> played;  // rows started since the scene or the drama group opened
    eng::EventListenerCustom* openLinkListener = nullptr;
};

QV_DECLARE_READER(DramaScene)

}  // namespace qv
