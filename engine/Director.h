// The director: scenes, the frame loop and the shared services.
#pragma once
#include <string>
#include <vector>
#include "engine/Application.h"
#include "engine/Node.h"

namespace eng {

class Scheduler;
class ActionManager;
class EventDispatcher;
class TextureCache;
class TransitionScene;

class Director {
public:
    static Director* getInstance();

    // --- scenes. Switches take effect inside the next step (see ENGINE.md "Scenes").
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // The running scene (a transition scene while one plays); nullptr before the first step.
    Scene* getRunningScene() const { return running_; }
    bool isSendCleanupToScene() const { return sendCleanup_; }
    size_t getSceneCount() const { return stack_.size(); }
    Scene* getNextScene() const { return next_; }

    // --- frame loop. One step: queued engine-thread functions, scheduler (timers and node
    // updates), actions, transitions, pending scene switch, autorelease pool.
    // Does nothing (false) while animation is stopped.
    bool step(float dt);
    void mainLoop() { step(animationInterval_); }
    // Steps n times with the animation interval (or dt when given).
    void advance(int frames, float dt = 0.0f);
    // Steps with the animation interval until `seconds` have passed.
    void advanceTime(float seconds);
    unsigned long long getTotalFrames() const { return frames_; }
    float getDeltaTime() const { return lastDt_; }
    // Scheduler, actions and transitions stop while paused; scene switches still happen.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stopping is the pause: the settings stored so far are written.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(float interval) { animationInterval_ = interval; }
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float getContentScaleFactor() const { return contentScale_; }

    // --- view
    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    bool hasView() const { return view_ != nullptr; }
    // Design size when set, else the frame size; 900 x 640 without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // View coordinates (origin top-left of the window) to world coordinates and back.
    Vec2 convertToGL(const Vec2& view) const;
    Vec2 convertToUI(const Vec2& gl) const;

    // A node drawn after the running scene; it is entered while set and takes touches first.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notification_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actions_; }
    EventDispatcher* getEventDispatcher() const { return dispatcher_; }
    TextureCache* getTextureCache() const { return textures_; }

    // Test and host helper: writes the settings still waiting (untraced), drops every scene,
    // the notification node, timers, actions, listeners, cached textures and the pool;
    // animation on, not paused, frame count 0. The view is kept.
    void reset();
    // Ends the director: the running scene exits, nothing runs any more.
    void end();

private:
    Director();
    void setNextScene();
    void traceScene(int kind, Scene* scene);
    friend class TransitionScene;

    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    std::vector<Scene*> stack_;
    bool sendCleanup_ = false;
    Node* notification_ = nullptr;
    GLView* view_ = nullptr;
    Scheduler* scheduler_;
    ActionManager* actions_;
    EventDispatcher* dispatcher_;
    TextureCache* textures_;
    float animationInterval_ = 1.0f / 60.0f;
    float lastDt_ = 0;
    float contentScale_ = 1.0f;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    unsigned long long frames_ = 0;
};

// A scene that plays between two scenes. Becomes the running scene in the step the switch
// is applied; the old scene gets onExitTransitionDidStart and the new one onEnter then.
// In the step in which the transition's time reaches its duration the new scene becomes the
// running scene: the old one gets onExit (and cleanup when replaced), the new one
// onEnterTransitionDidFinish.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    bool initWithDuration(float duration, Scene* scene);
    ~TransitionScene() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Advanced by the Director each step.
    virtual void tick(float dt);
    virtual void finish();
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    bool isFinished() const { return finished_; }
    std::string getDescription() const override;

protected:
    virtual void progress(float t) { (void)t; }
    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    bool started_ = false;
    bool cleanupOut_ = true;
};

// Fades to a colour over the first half and back over the second; the old scene shows in the
// first half, the new one in the second (visibility swaps at half time).
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    const Color3B& getFadeColor() const { return color_; }
    // Opacity of the colour overlay: 0 -> 255 over the first half, 255 -> 0 over the second.
    uint8_t getOverlayOpacity() const { return overlay_; }

protected:
    void progress(float t) override;
    Color3B color_;
    uint8_t overlay_ = 0;
};

// Both scenes show throughout; getOutOpacity() (the old scene's fade) falls 255 -> 0.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
    uint8_t getOutOpacity() const { return outOpacity_; }

protected:
    void progress(float t) override;
    uint8_t outOpacity_ = 255;
};

}  // namespace eng
