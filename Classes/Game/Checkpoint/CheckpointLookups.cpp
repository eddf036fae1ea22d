/*
 * Null-tolerant helpers between a level and the node tree, the tool table, the sound engine, the
 * tool tray and the top bar. Most of them hold no state, but LevelLoops remembers the ids of the
 * loops it started, and TopBarButtons remembers how it found the buttons. For the buttons the
 * order is keep, then any changes, then restore: the changing calls do nothing while no button is
 * kept.
 */
#include "Game/Checkpoint/CheckpointLookups.h"

#include <cstdlib>
#include <utility>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "extension/utils/SoundManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVUIHelper.h"

namespace qv {
namespace checkpoint {

eng::Node* seek(eng::Node* root, const std::string& name)
{
    return root != nullptr ? QVUIHelper::getInstance()->seekNodeByName(root, name) : nullptr;
}

// The assertion line does not replace a check by the caller: null is still returned after it.
eng::Node* need(eng::Node* root, const std::string& name, const char* source, const char* operation, int line)
{
    eng::Node* node = seek(root, name);
    if (node == nullptr) {
        eng::log("node not found: %s", name.c_str());
        assertLine(source, operation, line);
    }
    return node;
}

FunctionData* toolRow(int id)
{
    FunctionDataTable* table = DataManager::getInstance()->getFunciontDataTable();
    return table != nullptr ? table->getFunctionData(id) : nullptr;
}

// With 6 wanted and 4 available the result is 4, so a level can still be completed. A negative
// available count gives 0.
int reachable(int wanted, int available, const char* what)
{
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
    // Without a parent the position is taken as it is.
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

void blinkForever(eng::Node* node, float seconds, int times)
{
    if (node == nullptr) {
        return;
    }
    node->setVisible(true);
    node->runAction(eng::RepeatForever::create(eng::Blink::create(seconds, times)));
}

void setIcon(QVDragToRectToolHelper* helper, const std::string& image)
{
    auto* icon = dynamic_cast<eng::Sprite*>(helper != nullptr ? helper->getBaseNode() : nullptr);
    if (icon != nullptr && !image.empty()) icon->setTexture(image);
}

void makeUsable(QVDragToRectToolHelper* helper)
{
    if (helper == nullptr) return;
    helper->bBusy = false;
    helper->bMoveStopped = true;
}

void LevelLoops::play(const std::string& path)
{
    SoundManager* sound = SoundManager::getInstance();
    const unsigned before = sound->getLastEffectId();
    sound->playSound(path, 1);
    // An unchanged last id means that no new effect started. Storing it anyway would let pause and
    // stop act on a sound that isn't this level's loop.
    if (sound->getLastEffectId() != before) ids.push_back(sound->getLastEffectId());
}

void LevelLoops::pause()
{
    for (unsigned id : ids) eng::AudioEngine::getInstance()->pauseEffect(id);
}

void LevelLoops::resume()
{
    for (unsigned id : ids) eng::AudioEngine::getInstance()->resumeEffect(id);
}

void LevelLoops::stop()
{
    for (unsigned id : ids) eng::AudioEngine::getInstance()->stopEffect(id);
    // Forgotten once stopped, so a later resume or a second stop touches nothing.
    ids.clear();
}

void loopSound(LevelLoops& loops, const FunctionData* row)
{
    if (row != nullptr && !row->getSoundPath().empty()) loops.play(row->getSoundPath());
}

void fillTray(ToolsBarLayer* tray, DragToRectToolDelegateHelper* delegate, const std::vector<std::string>& ids,
              const std::function<void()>& entered)
{
    if (tray == nullptr) return;
    tray->setDragToRectToolDelegate(delegate);
    for (const std::string& id : ids) {
        // Text that doesn't begin with a number becomes id 0 under the atoi rule.
        tray->addFunction(std::atoi(id.c_str()), nullptr);
    }
    tray->showFunctions(entered);
}

int firstTool(const std::vector<std::string>& ids)
{
    return ids.empty() ? 0 : std::atoi(ids.front().c_str());
}

TopBarButtons::~TopBarButtons()
{
    restore();
}

void TopBarButtons::keep(CheckpointBase* checkpoint)
{
    NewCommonUILayer* bar = checkpoint != nullptr ? checkpoint->commonUILayer : nullptr;
    // Returning while a button is still kept protects the first snapshot: a second one would
    // record places the level has already changed, and restore would bring those back.
    if (bar == nullptr || more.button != nullptr || mini.button != nullptr) return;
    for (auto entry : {std::make_pair(&more, static_cast<eng::Node*>(bar->getMoreButton())),
                       std::make_pair(&mini, static_cast<eng::Node*>(bar->getMiniGameButton()))}) {
        if (entry.second == nullptr) continue;
        entry.first->button = entry.second;
        entry.first->position = entry.second->getPosition();
        entry.first->visible = entry.second->isVisible();
        // Held until restore, so the pointer stays valid even if the bar is torn down before the
        // level.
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
    // Moves from the current place, so each call adds another step. At scale 1 with extraUp 0, a
    // button at y 500 goes to 575, and a second call takes it to 650.
    more.button->setPositionY(more.button->getPositionY() + 75 * qv::scale + extraUp);
    if (mini.button != nullptr) {
        const float width = level != nullptr ? level->getContentSize().width : 0;
        const eng::Size moreSize = more.button->getContentSize();
        // Uses the new height of the more button, so that one has to move first. In a level 1000
        // wide with a more button of 100 by 80 at y 575, the mini-game button lands at (950, 655).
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
        // Null marks the entry as given back: the destructor can then call restore again without a
        // second release, and keep can take a new snapshot.
        kept->button = nullptr;
    }
}

}  // namespace checkpoint
}  // namespace qv
