/*
 * Scene requests edit a stack and name the next scene; the lifecycle calls of the actual switch
 * run later, in setNextScene, once per step at most and after timers, actions and transitions. The
 * stack and running_ each hold their own reference to a scene, while next_ only borrows the
 * stack's. A transition is itself a running scene: step feeds it time, and at its end it asks to
 * be replaced by the scene it brought in, which setNextScene recognises as already entered. Calls
 * that need a null check or an empty stack log or fall back instead of failing.
 */
#include "engine/Director.h"
#include <algorithm>
#include "engine/Action.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"

namespace eng {

namespace {
// Slack for summed frame times: a total a hair below its target counts as arrived instead of
// costing one more frame.
constexpr float kEps = 1e-5f;
enum PendingKind { kNone = -1, kRun = 0, kReplace = 1, kPush = 2, kPop = 3 };
// Set around the replacement a finishing transition makes for itself, so traceScene stays silent:
// that switch was traced when the transition was requested.
bool g_internalReplace = false;
}  // namespace

Director* Director::getInstance()
{
    static Director* d = new Director();  // lives for the process
    return d;
}

Director::Director()
    : scheduler_(new Scheduler),
      actions_(new ActionManager),
      dispatcher_(new EventDispatcher),
      textures_(new TextureCache)
{}

// A transition is traced under the name of the scene it brings in, with its style and length as
// the value: a fade of half a second gives "fade 0.50s".
void Director::traceScene(int kind, Scene* scene)
{
    if (g_internalReplace || !scene) return;
    std::string value;
    std::string name = scene->getDescription();
    if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
        name = t->getInScene() ? t->getInScene()->getDescription() : name;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.2fs",
                      dynamic_cast<TransitionFade*>(t)        ? "fade"
                      : dynamic_cast<TransitionCrossFade*>(t) ? "cross-fade"
                                                              : "transition",
                      t->getDuration());
        value = buf;
    }
    TraceEvent::Kind k = kind == kRun       ? TraceEvent::Kind::SceneRun
                         : kind == kReplace ? TraceEvent::Kind::SceneReplace
                         : kind == kPush    ? TraceEvent::Kind::ScenePush
                                            : TraceEvent::Kind::ScenePop;
    trace::emit(k, name, value);
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        log("runWithScene: null scene");
        return;
    }
    // The two functions call each other, this one for a non-empty stack and replaceScene for an
    // empty one. They cannot bounce as long as a running scene implies a non-empty stack, which is
    // why popping the last scene goes through end().
    if (running_ || !stack_.empty()) {
        log("runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    traceScene(kRun, scene);
    scene->retain();
    stack_.push_back(scene);
    next_ = scene;
    sendCleanup_ = false;
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("replaceScene: null scene");
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // Already pending, so the stack holds it and its reference must not be counted again.
    if (scene == next_) return;
    traceScene(kReplace, scene);
    if (next_ && next_ != running_) {
        // A switch that never became visible: drop it.
        if (next_->isRunning()) next_->onExit();
        next_->cleanup();
        next_ = nullptr;
    }
    // The outgoing scene leaves for good, unlike under pushScene, so it is cleaned up as well as
    // exited.
    sendCleanup_ = true;
    // Retained before the release below, because both may be the same scene.
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    next_ = scene;
}

void Director::pushScene(Scene* scene)
{
    if (!scene) {
        log("pushScene: null scene");
        return;
    }
    traceScene(kPush, scene);
    // The covered scene stays on the stack and will be shown again, so it must keep its actions
    // and timers.
    sendCleanup_ = false;
    scene->retain();
    stack_.push_back(scene);
    next_ = scene;
}

void Director::popScene()
{
    if (stack_.empty()) {
        log("popScene: no scene");
        return;
    }
    Scene* top = stack_.back();
    stack_.pop_back();
    if (stack_.empty()) {
        trace::emit(TraceEvent::Kind::ScenePop, top->getDescription(), "last");
        top->release();
        end();
        return;
    }
    trace::emit(TraceEvent::Kind::ScenePop, top->getDescription(), stack_.back()->getDescription());
    // A running scene survives this release through the reference in running_, until setNextScene
    // has let it exit.
    top->release();
    sendCleanup_ = true;
    next_ = stack_.back();
}

void Director::popToRootScene()
{
    while (stack_.size() > 1) {
        Scene* top = stack_.back();
        stack_.pop_back();
        // Scenes in between are finished off here, since only the running one gets its exit from
        // setNextScene. With A, B, C stacked and C running, C is only released, B is cleaned up,
        // and A becomes next.
        if (top != running_ && top->isRunning()) top->onExit();
        if (top != running_) top->cleanup();
        top->release();
    }
    if (!stack_.empty() && stack_.back() != running_) {
        sendCleanup_ = true;
        next_ = stack_.back();
    }
}

// Sorts the switch into cases by whether the old and the new scene are transitions, because a
// transition makes part of the lifecycle calls for its two scenes and none should come twice.
void Director::setNextScene()
{
    Scene* old = running_;
    Scene* incoming = next_;
    auto* oldT = dynamic_cast<TransitionScene*>(old);
    auto* newT = dynamic_cast<TransitionScene*>(incoming);
    bool enterNew = true;
    if (oldT && !newT && incoming == oldT->getInScene()) {
        // The transition's end: its new scene entered with it.
        old->onExitTransitionDidStart();
        old->onExit();
        if (sendCleanup_) old->cleanup();
        enterNew = false;
    } else if (oldT) {
        // Away from a transition midway: it ends as at its end; its new scene leaves again
        // unless the next transition starts from it.
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        Scene* abandoned = oldT->getInScene();
        // The next transition will exit this scene itself, as its outgoing one.
        bool keep = newT && newT->getOutScene() == abandoned;
        if (abandoned && abandoned != incoming && !keep && abandoned->isRunning()) {
            abandoned->onExitTransitionDidStart();
            abandoned->onExit();
            abandoned->cleanup();
        }
    } else if (old && !newT) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (sendCleanup_) old->cleanup();
    }
    // (A transition coming in over a plain scene leaves that scene to the transition.)
    running_ = incoming;
    // Retained before the old scene is released, since a dying transition drops its own reference
    // to the incoming scene.
    running_->retain();
    // Cleared before onEnter, so a switch requested from there is kept for the next step rather
    // than wiped.
    next_ = nullptr;
    if (old) old->release();
    if (enterNew) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

// The order matters: a transition that ends in its tick sets next_ and is swapped out in the same
// step, and the pool is emptied last so autoreleased objects last through the frame's callbacks.
bool Director::step(float dt)
{
    if (!animating_) {
        UserDefault::getInstance()->writePending();
        return false;
    }
    ++frames_;
    lastDt_ = dt;
    if (!paused_) {
        scheduler_->update(dt);
        actions_->update(dt);
        if (auto* t = dynamic_cast<TransitionScene*>(running_)) t->tick(dt);
    }
    if (next_) setNextScene();
    AutoreleasePool::current().clear();
    // The frame's end: what it stored goes to the file in one replace.
    UserDefault::getInstance()->writePending();
    return true;
}

void Director::stopAnimation()
{
    animating_ = false;
    UserDefault::getInstance()->writePending();
}

void Director::advance(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) step(dt > 0 ? dt : animationInterval_);
}

void Director::advanceTime(float seconds)
{
    double done = 0;
    // With an interval of 1/60, 0.1 seconds takes 6 steps: after 5 about 0.083 has passed, after 6
    // about 0.1.
    while (done + kEps < seconds) {
        step(animationInterval_);
        done += animationInterval_;
        if (!animating_) break;
    }
}

void Director::setOpenGLView(GLView* view)
{
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const
{
    if (!view_) return Size(900, 640);
    Size d = view_->getDesignResolutionSize();
    return d.width > 0 ? d : view_->getFrameSize();
}

Size Director::getVisibleSize() const
{
    return view_ ? view_->getVisibleSize() : getWinSize();
}
Vec2 Director::getVisibleOrigin() const
{
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

// Flips y within the visible area and shifts by its origin. With height 640 and origin (0, 0),
// (10, 100) becomes (10, 540), and convertToUI turns that back into (10, 100).
Vec2 Director::convertToGL(const Vec2& ui) const
{
    Vec2 o = getVisibleOrigin();
    Size v = getVisibleSize();
    return Vec2(ui.x + o.x, o.y + v.height - ui.y);
}

Vec2 Director::convertToUI(const Vec2& gl) const
{
    Vec2 o = getVisibleOrigin();
    Size v = getVisibleSize();
    return Vec2(gl.x - o.x, o.y + v.height - gl.y);
}

// Takes effect at once, not in the next step: the old node exits and is cleaned up before the new
// one enters.
void Director::setNotificationNode(Node* node)
{
    if (node == notification_) return;
    if (node) node->retain();
    if (notification_) {
        if (notification_->isRunning()) notification_->onExit();
        notification_->cleanup();
        notification_->release();
    }
    notification_ = node;
    if (node) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

void Director::end()
{
    if (running_) {
        if (running_->isRunning()) {
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    // A scene that was also running is released a second time here, for the stack's separate
    // reference.
    for (Scene* s : stack_) s->release();
    stack_.clear();
    next_ = nullptr;
}

void Director::reset()
{
    // Scenes leave first, while the timers, actions and listeners their exit code may use still
    // exist, and before the settings are written, so values stored on exit are included.
    end();
    UserDefault::getInstance()->writePending(false);
    setNotificationNode(nullptr);
    input::reset();
    scheduler_->unscheduleAll();
    actions_->removeAllActions();
    dispatcher_->removeAllEventListeners();
    dispatcher_->setEnabled(true);
    AutoreleasePool::current().clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    textures_->removeAllTextures();
    NotificationCenter::getInstance()->reset();
    paused_ = false;
    animating_ = true;
    displayStats_ = false;
    animationInterval_ = 1.0f / 60.0f;
    frames_ = 0;
    sendCleanup_ = false;
}

// ---- transitions

TransitionScene* TransitionScene::create(float d, Scene* s)
{
    auto* t = new (std::nothrow) TransitionScene();
    if (t && t->initWithDuration(d, s)) {
        t->autorelease();
        return t;
    }
    // A failed init may already have retained one or both scenes; the destructor releases
    // whichever were set.
    delete t;
    return nullptr;
}

bool TransitionScene::initWithDuration(float d, Scene* scene)
{
    if (!scene || !Scene::init()) return false;
    duration_ = d;
    in_ = scene;
    in_->retain();
    out_ = Director::getInstance()->getRunningScene();
    // Over a transition still running, the scene it brings in is the one that leaves.
    if (auto* running = dynamic_cast<TransitionScene*>(out_)) out_ = running->getInScene();
    // An empty scene stands in when nothing runs yet, so the other methods can use out_ without a
    // null check.
    if (!out_) out_ = Scene::create();
    out_->retain();
    if (in_ == out_) {
        log("a transition needs two different scenes");
        return false;
    }
    return true;
}

TransitionScene::~TransitionScene()
{
    if (in_) in_->release();
    if (out_) out_->release();
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    started_ = true;

    // Read now because finish() calls replaceScene, which turns the director's flag on. For a
    // pushed transition this stays false, and the covered scene is not cleaned up.
    cleanupOut_ = Director::getInstance()->isSendCleanupToScene();
    out_->onExitTransitionDidStart();
    in_->onEnter();
    progress(0);
}

void TransitionScene::tick(float dt)
{
    if (finished_ || !started_) return;
    elapsed_ += dt;
    // A duration of 0 completes on the first tick. With 0.5, an elapsed 0.499995 also counts as
    // complete through the slack below.
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (elapsed_ + kEps >= duration_) t = 1.0f;
    progress(t);
    if (t >= 1.0f) finish();
}

void TransitionScene::finish()
{
    if (finished_) return;
    finished_ = true;
    in_->setVisible(true);
    Director* d = Director::getInstance();
    if (d->getNextScene() && d->getNextScene() != in_) return;  // a newer switch is pending: it wins
    g_internalReplace = true;
    // Swaps the transition for its incoming scene on the stack; the step that is ticking applies
    // it right after.
    Director::getInstance()->replaceScene(in_);
    g_internalReplace = false;
}

// Completes what onEnter began for both scenes, also when the transition is cut short. The old
// scene is made visible again because a fade hides it and it may still be on the stack.
void TransitionScene::onExit()
{
    Scene::onExit();
    out_->setVisible(true);
    out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (cleanupOut_) out_->cleanup();
}

std::string TransitionScene::getDescription() const
{
    return Scene::getDescription() + "(" + (in_ ? in_->getDescription() : "") + ")";
}

TransitionFade* TransitionFade::create(float d, Scene* s, const Color3B& c)
{
    auto* t = new (std::nothrow) TransitionFade();
    if (t && t->initWithDuration(d, s, c)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionFade::initWithDuration(float d, Scene* s, const Color3B& c)
{
    color_ = c;
    return TransitionScene::initWithDuration(d, s);
}

// The added 0.5 rounds to the nearest value. At t = 0.25 and t = 0.75 the overlay is 128, and at
// 0.5 it is 255.
void TransitionFade::progress(float t)
{
    if (t < 0.5f) {
        overlay_ = static_cast<uint8_t>(255.0f * t * 2.0f + 0.5f);
        out_->setVisible(true);
        in_->setVisible(false);
    } else {
        overlay_ = static_cast<uint8_t>(255.0f * (1.0f - t) * 2.0f + 0.5f);
        out_->setVisible(false);
        in_->setVisible(true);
    }
}

TransitionCrossFade* TransitionCrossFade::create(float d, Scene* s)
{
    auto* t = new (std::nothrow) TransitionCrossFade();
    if (t && t->initWithDuration(d, s)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

void TransitionCrossFade::progress(float t)
{
    outOpacity_ = static_cast<uint8_t>(255.0f * (1.0f - t) + 0.5f);
}

}  // namespace eng
