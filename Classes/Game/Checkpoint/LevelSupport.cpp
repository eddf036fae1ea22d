/*
 * Gives level code null-tolerant steps for finding nodes, running frame and timeline effects,
 * filling the tool tray and drawing random numbers, plus small objects that undo their own
 * changes. Callers pass a place, a node and often a callback; the callback goes into the action
 * that is run, or is called directly when the picture, node or animation is absent. The tray
 * delegate, the listener list and the button keeper hold retained engine objects, and their
 * destructors give back whatever is still held. Draws share the one drand48 state of the process,
 * so seeding comes before drawing.
 */
#include "Game/Checkpoint/LevelSupport.h"

#include <cstdlib>
#include <memory>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "extension/utils/SoundManager.h"
#include "template/RandomSeed.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

int convertStringToInt(const std::string& text)
{
    if (text.size() < 2 || text.compare(0, 2, "0x") != 0) {
        return std::atoi(text.c_str());
    }
    // Digits are summed from the right, so "0x1F" gives 15 + 1 * 16 = 31; the leading x and 0 then
    // add nothing. With a 32-bit unsigned int, place wraps to 0 after eight digits, and only the
    // last eight count.
    unsigned int sum = 0;  // wraps like the 32-bit sum it stands for
    unsigned int place = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        char c = *it;
        if (c == '\r') {
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        // A character that is no hex digit adds nothing but still takes up a place, because place
        // is multiplied below in either case: "0x1G2" gives 2 + 0 + 256 = 258. Only a carriage
        // return takes no place.
        if (c >= '0' && c <= '9') {
            sum += static_cast<unsigned int>(c - '0') * place;
        } else if (c >= 'a' && c <= 'f') {
            sum += static_cast<unsigned int>(c - 'a' + 10) * place;
        }
        place *= 16;
    }
    return static_cast<int>(sum);
}

namespace checkpoint {

namespace {
// The one missing-data report: what is missing, then the caller's assertion line.
void missing(const Where& where, const char* what, const std::string& name)
{
    eng::log("%s %s is missing: what waited for it goes on", what, name.c_str());
    assertLine(where.file, where.function, where.line);
}

eng::Animate* pass(const Frames& frames)
{
    return frameAnimation(frames.prefix, frames.first, frames.last, frames.suffix, frames.seconds);
}
}  // namespace

// --- look-ups

eng::Node* seek(eng::Node* root, const std::string& name)
{
    // A null root gives null, so look-ups can be nested without a test between them, as
    // singleTarget does.
    return root != nullptr ? QVUIHelper::getInstance()->seekNodeByName(root, name) : nullptr;
}

eng::Node* need(eng::Node* root, const std::string& name, const Where& where)
{
    eng::Node* node = seek(root, name);
    if (node == nullptr) {
        eng::log("node not found: %s", name.c_str());
        assertLine(where.file, where.function, where.line);
    }
    return node;
}

std::string numbered(const std::string& base, int number)
{
    return base + std::to_string(number);
}

FunctionData* toolRow(int id)
{
    FunctionDataTable* table = DataManager::getInstance()->getFunciontDataTable();
    return table != nullptr ? table->getFunctionData(id) : nullptr;
}

ToolLookup lookUpTool(ToolsBarLayer* toolsBar, int id, const Where& where)
{
    // Row and helper are looked up independently, so one can be null while the other is set;
    // callers test the one they use.
    ToolLookup found;
    found.row = toolRow(id);
    if (found.row == nullptr) {
        assertLine(where.file, where.function, where.line);
    }
    found.helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (found.helper == nullptr) {
        assertLine(where.file, where.function, where.line + 4);
    }
    return found;
}

int reachable(int wanted, int available, const char* what)
{
    // With 10 wanted and 7 available the result is 7, and a negative count gives 0.
    if (available >= wanted) {
        return wanted;
    }
    eng::log("%s: %d wanted, only %d exist", what, wanted, available);
    return available > 0 ? available : 0;
}

eng::Vec2 worldPosition(eng::Node* node)
{
    if (node == nullptr) {
        return eng::Vec2();
    }
    // A node's position is expressed in its parent's space, so the parent does the conversion.
    // Without a parent the position is taken as it stands.
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

eng::Vec2 positionIn(eng::Node* node, eng::Node* space)
{
    if (node == nullptr) {
        return eng::Vec2();
    }
    return space != nullptr ? space->convertToNodeSpace(worldPosition(node)) : node->getPosition();
}

// --- effects

void playFrames(eng::Node* node, const Frames& frames, const Where& where, const std::function<void()>& then)
{
    playFrames(node, frames, 1, where, then);
}

void playFrames(eng::Node* node, const Frames& frames, int passes, const Where& where,
                const std::function<void()>& eachPass)
{
    // The node is tested first, so no animation is built for a null node; either lack ends in the
    // same fallback.
    eng::Animate* one = node != nullptr ? pass(frames) : nullptr;
    if (one == nullptr) {
        missing(where, node == nullptr ? "the node of frames" : "frames", frames.prefix);
        // These calls happen before playFrames returns, so a caller must have its state ready
        // before it starts the frames. An empty callback ends the loop at once.
        for (int k = 0; k < passes && eachPass; ++k) {
            eachPass();
        }
        return;
    }
    eng::ActionInterval* unit = one;
    // The callback sits inside the repeated unit, so three passes run as frames, call, frames,
    // call, frames, call, and not as one call at the end.
    if (eachPass) {
        unit = eng::Sequence::create(one, eng::CallFunc::create(eachPass));
    }
    if (passes == 1) {
        node->runAction(unit);
        return;
    }
    // The count is raised to at least 1 before the cast; a negative int cast to unsigned would
    // become a huge number of repeats.
    node->runAction(eng::Repeat::create(unit, passes > 0 ? static_cast<unsigned>(passes) : 1u));
}

eng::Action* loopFrames(eng::Node* node, const Frames& frames, const Where& where)
{
    eng::Animate* one = node != nullptr ? pass(frames) : nullptr;
    if (one == nullptr) {
        missing(where, node == nullptr ? "the node of frames" : "frames", frames.prefix);
        return nullptr;
    }
    // This action never finishes by itself; the returned pointer lets the caller stop just this
    // loop.
    return node->runAction(eng::RepeatForever::create(one));
}

eng::ActionInterval* framesAction(const Frames& frames, const Where& where)
{
    if (eng::Animate* one = pass(frames)) {
        return one;
    }
    // The result is an action even when the pictures are absent, so it can be put into a sequence
    // without a null test.
    missing(where, "frames", frames.prefix);
    return eng::DelayTime::create(0);
}

void playTimeline(eng::Node* target, const std::string& layout, const std::string& name, const Where& where,
                  const std::function<void()>& then)
{
    eng::ActionTimeline* timeline = target != nullptr ? eng::createTimeline(layout) : nullptr;
    // Both a layout that gives no timeline and a timeline without the named animation end here,
    // before anything is run on the target.
    if (timeline == nullptr || !timeline->isAnimationInfoExists(name)) {
        missing(where, "timeline animation", name + " of " + layout);
        if (then) then();
        return;
    }
    target->runAction(timeline);
    if (then) {
        // The callback lives in shared storage, so copies of the lambda see the same state: once
        // one call has emptied it, a later last frame finds nothing to run.
        auto pending = std::make_shared<std::function<void()>>(then);
        timeline->setLastFrameCallFunc([pending] {
            // Moving to a local empties the slot before the call, so a callback that plays the
            // timeline again cannot be run twice. The explicit null is needed because a moved-from
            // std::function is left in an unspecified state. The local also keeps the callback
            // alive if it causes the timeline, and this lambda with it, to be freed.
            std::function<void()> once = std::move(*pending);
            *pending = nullptr;
            if (once) once();
        });
    }
    timeline->play(name, false);
}

void runThen(eng::Node* node, eng::FiniteTimeAction* action, const Where& where, const std::function<void()>& then)
{
    // Without a node the action is not run at all, and only its follow-up takes place, before this
    // method returns.
    if (node == nullptr) {
        missing(where, "the node of an action", "");
        if (then) then();
        return;
    }
    node->runAction(then ? eng::Sequence::create(action, eng::CallFunc::create(then)) : action);
}

eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& file, const eng::Vec2& at, const Where& where)
{
    eng::ParticleSystem* particle = parent != nullptr ? eng::ParticleSystemQuad::create(file) : nullptr;
    if (particle == nullptr) {
        missing(where, parent == nullptr ? "the parent of particle" : "particle", file);
        return nullptr;
    }
    // The particle system leaves its parent when it finishes, so a caller that keeps the returned
    // pointer beyond that has to retain it.
    particle->setAutoRemoveOnFinish(true);
    particle->setPosition(at);
    parent->addChild(particle);
    return particle;
}

void blinkForever(eng::Node* node, float seconds, int times)
{
    if (node == nullptr) {
        return;
    }
    node->setVisible(true);
    node->runAction(eng::RepeatForever::create(eng::Blink::create(seconds, times)));
}

// --- the tray

LevelDrag::~LevelDrag()
{
    detach();
}

void LevelDrag::attach(ToolsBarLayer* to)
{
    // A different tray first gets the old one detached and released, then the new one is retained.
    // Attaching the same tray again adds no second retain and just sets the delegate once more;
    // attaching null amounts to a detach.
    if (to != tray) {
        detach();
        tray = to;
        if (tray != nullptr) tray->retain();
    }
    if (tray != nullptr) tray->setDragToRectToolDelegate(this);
}

void LevelDrag::detach()
{
    if (tray == nullptr) {
        return;
    }
    // The delegate is cleared only while it is still this one. If another level has since attached
    // its own to the same tray, that one stays in place.
    if (tray->getDragToRectToolDelegate() == this) {
        tray->setDragToRectToolDelegate(nullptr);
    }
    // The release may free the tray, so it comes after the last use of it.
    tray->release();
    tray = nullptr;
}

void fillTray(ToolsBarLayer* tray, LevelDrag& delegate, const std::vector<std::string>& ids,
              const std::function<void()>& entered)
{
    if (tray == nullptr) return;
    // The delegate is in place before the first tool is added or shown.
    delegate.attach(tray);
    for (const std::string& id : ids) {
        tray->addFunction(std::atoi(id.c_str()), nullptr);
    }
    tray->showFunctions(entered);
}

void addStepTools(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids, const std::function<void()>& shown)
{
    if (toolsBar == nullptr) {
        return;
    }
    for (const std::string& id : ids) {
        toolsBar->addFunction(convertStringToInt(id), nullptr);
    }
    toolsBar->showFunctions(shown);
}

void pulseFirstTool(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids)
{
    if (toolsBar != nullptr && !ids.empty()) {
        // The id is converted the same way as in addStepTools, so it names the tool that was added
        // there.
        toolsBar->setFunctionHeartBeat(convertStringToInt(ids.front()), nullptr, true);
    }
}

int firstTool(const std::vector<std::string>& ids)
{
    // Uses the decimal rule of fillTray, not that of addStepTools: "0x10" gives 0 here, but 16
    // there.
    return ids.empty() ? 0 : std::atoi(ids.front().c_str());
}

void setIcon(QVDragToRectToolHelper* helper, const std::string& image)
{
    // A dynamic_cast of null gives null, so an absent helper, an absent base node and a node that
    // is no sprite all fall to the one test below.
    auto* icon = dynamic_cast<eng::Sprite*>(helper != nullptr ? helper->getBaseNode() : nullptr);
    if (icon != nullptr && !image.empty()) icon->setTexture(image);
}

void makeUsable(QVDragToRectToolHelper* helper)
{
    if (helper == nullptr) return;
    helper->bBusy = false;
    helper->bMoveStopped = true;
}

namespace {
eng::Node* singleTarget(eng::Node* level, const FunctionData* row)
{
    // A tool with two or more end nodes has no single place to hint at, so it gets no silhouette.
    if (level == nullptr || row == nullptr || row->getEndNodeRoot().empty() || row->endNode.size() != 1) {
        return nullptr;
    }
    // The target is searched under its own root, so a node of the same name elsewhere in the level
    // is not picked.
    return seek(seek(level, row->getEndNodeRoot()), row->endNode.front());
}
}  // namespace

void showSilhouette(eng::Node* level, const FunctionData* row)
{
    eng::Node* target = singleTarget(level, row);
    if (target == nullptr) {
        return;
    }
    target->setOpacity(128);
    target->setColor(eng::Color3B::BLACK);
    target->setVisible(true);
    target->runAction(eng::RepeatForever::create(eng::Blink::create(0.4f, 1)));
}

void clearSilhouette(eng::Node* target)
{
    if (target == nullptr) {
        return;
    }
    // Stops every action on the target, not only the blinking, so other animations on it end here
    // too.
    target->stopAllActions();
    target->setOpacity(255);
    target->setColor(eng::Color3B::WHITE);
}

void hideSilhouette(eng::Node* level, const FunctionData* row)
{
    eng::Node* target = singleTarget(level, row);
    // The blinking has to stop before the target is hidden, since a running blink keeps changing
    // visibility and would show it again.
    clearSilhouette(target);
    if (target != nullptr) {
        target->setVisible(false);
    }
}

// --- kept while the level lives

LevelListeners::~LevelListeners()
{
    removeAll();
}

void LevelListeners::listen(const std::string& event, const Handler& handler)
{
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    eng::EventListenerCustom* listener = dispatcher->addCustomEventListener(event, handler);
    listener->retain();  // a dispatcher reset cannot leave it dangling here
    // The dispatcher is stored with its listener, so removal goes to the one that registered it.
    // Listening twice to one event adds two entries, and both handlers are kept.
    listeners.emplace_back(dispatcher, listener);
}

void LevelListeners::removeAll()
{
    for (auto& [dispatcher, listener] : listeners) {
        // A listener the dispatcher has already dropped is not removed again, but it is still
        // released to balance the retain in listen.
        if (listener->isRegistered()) dispatcher->removeEventListener(listener);
        listener->release();
    }
    listeners.clear();
}

void LevelLoops::play(const std::string& path)
{
    SoundManager* sound = SoundManager::getInstance();
    const unsigned before = sound->getLastEffectId();
    sound->playSound(path, 1);
    // An unchanged last id is taken to mean that no new effect began. Recording it anyway would
    // let this level pause or stop a sound it did not start.
    if (sound->getLastEffectId() != before) ids.push_back(sound->getLastEffectId());
}

void LevelLoops::pause()
{
    // The ids stay in the list so that resume can find them; only stop empties it.
    for (unsigned id : ids) eng::AudioEngine::getInstance()->pauseEffect(id);
}

void LevelLoops::resume()
{
    for (unsigned id : ids) eng::AudioEngine::getInstance()->resumeEffect(id);
}

void LevelLoops::stop()
{
    for (unsigned id : ids) eng::AudioEngine::getInstance()->stopEffect(id);
    ids.clear();
}

void loopSound(LevelLoops& loops, const FunctionData* row)
{
    if (row != nullptr && !row->getSoundPath().empty()) loops.play(row->getSoundPath());
}

TopBarButtons::~TopBarButtons()
{
    restore();
}

void TopBarButtons::keep(CheckpointBase* checkpoint)
{
    NewCommonUILayer* bar = checkpoint != nullptr ? checkpoint->commonUILayer : nullptr;
    // A second keep after makeRoom would otherwise store the moved positions as the original ones,
    // and restore would put the buttons back in the wrong place.
    if (bar == nullptr || more.button != nullptr || mini.button != nullptr) return;
    for (auto entry : {std::make_pair(&more, static_cast<eng::Node*>(bar->getMoreButton())),
                       std::make_pair(&mini, static_cast<eng::Node*>(bar->getMiniGameButton()))}) {
        if (entry.second == nullptr) continue;
        entry.first->button = entry.second;
        entry.first->position = entry.second->getPosition();
        entry.first->visible = entry.second->isVisible();
        // The retain lets restore write to the button even if the bar has let go of it by then.
        entry.second->retain();
    }
}

void TopBarButtons::hide()
{
    for (Kept* kept : {&more, &mini}) {
        if (kept->button != nullptr) kept->button->setVisible(false);
    }
}

void TopBarButtons::makeRoom(eng::Node* level, float extraUp)
{
    if (more.button == nullptr) return;
    // The shift is relative, so each call raises the button further. With a scale of 1, y 100 and
    // extraUp 20 it moves to 195.
    more.button->setPositionY(more.button->getPositionY() + 75 * qv::scale + extraUp);
    if (mini.button != nullptr) {
        const float width = level != nullptr ? level->getContentSize().width : 0;
        const eng::Size moreSize = more.button->getContentSize();
        // Uses the more button's new height, so it must follow the move above. For a level 640
        // wide and a more button of 80 by 60 at y 195, the mini-game button goes to (600, 255).
        mini.button->setPosition(eng::Vec2(width - moreSize.width / 2, more.button->getPositionY() + moreSize.height));
    }
}

void TopBarButtons::raiseMiniGame(float by)
{
    if (mini.button != nullptr) mini.button->setPositionY(mini.button->getPositionY() + by);
}

void TopBarButtons::restore()
{
    for (Kept* kept : {&more, &mini}) {
        if (kept->button == nullptr) continue;
        kept->button->setPosition(kept->position);
        kept->button->setVisible(kept->visible);
        kept->button->release();
        // Clearing the pointer turns a later restore, including the destructor's, into a no-op and
        // lets keep store the buttons anew.
        kept->button = nullptr;
    }
}

// --- draws

long nextSeed()
{
    // srand48 keeps 32 bits; 47 leave room for the extra added to it.
    return static_cast<long>(RandomSeed::next() & 0x7fffffffffffULL);
}

void seedDraws(long extra)
{
    // Restarts the sequence for every user of the drand48 family in the process, not just for the
    // calling level.
    srand48(nextSeed() + extra);
}

long draw()
{
    return lrand48();
}

int drawBelow(long bound)
{
    // A bound of 16 gives 0 to 15, for example 37 % 16 = 5. A bound below 1 avoids the division by
    // zero and uses up no draw, so the sequence does not advance.
    return bound < 1 ? 0 : static_cast<int>(draw() % bound);
}

}  // namespace checkpoint
}  // namespace qv
