/*
 * Fills, animates and empties a tray of draggable tools, and places tools on a separate world
 * panel. addFunction creates a hidden icon with its drag helper, showFunctions slides up to six
 * in, setFunctionHeartBeat enables one and adds hint arrows, and removeFunctions slides them out
 * and drops them. Both slides count their finished moves in the shared finishedMoves, so one slide
 * has to end before the next starts. The tools and worldTools maps hold a retained reference to
 * each helper, and ascending id order decides the slots.
 */
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"

#include <cstdio>
#include <vector>

#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "extension/utils/QVFrameAnimation.h"
#include "extension/utils/UIEffects.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(ToolsBarLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/UICommon/ToolsBarLayer/ToolsBarLayer";
const char* const kBlinkStar = "BlinkStar";

std::string iconName(int id)
{
    char name[32];
    std::snprintf(name, sizeof name, "Function%d", id);
    return name;
}

// Measures the middle of a node with its own rotation set to zero for a moment and then restored,
// so a tilted target gives the same point as an upright one.
eng::Vec2 worldCentre(eng::Node* node)
{
    const float rotation = node->getRotation();
    node->setRotation(0);
    const eng::Size size = node->getContentSize();
    const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    node->setRotation(rotation);
    return centre;
}
}  // namespace

// Gives back the reference taken when each helper entered its map. The sprites in iconBackgrounds
// get no release, because they were never retained here and belong to toolsPanel as children.
ToolsBarLayer::~ToolsBarLayer()
{
    for (const auto& entry : tools) {
        entry.second->release();
    }
    for (const auto& entry : worldTools) {
        entry.second->release();
    }
}

bool ToolsBarLayer::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    tools.clear();
    worldTools.clear();
    iconBackgrounds.clear();
    finishedMoves = 0;
    currentFunctionData = nullptr;
    maxShownTools = 6;
    return true;
}

void ToolsBarLayer::initWithCSFile()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    barBackground = dynamic_cast<eng::Sprite*>(ui->seekNodeByName(this, "SpriteBarBG"));
    toolsPanel = ui->seekNodeByName(this, "MainPanel");
    worldPanel = ui->seekNodeByName(this, "WorldPanel");
    arrowPanel = ui->seekNodeByName(this, "ArrowPanel");
    // Later code uses toolsPanel without a null check, so the layer itself stands in for a missing
    // MainPanel. The other three nodes may stay null and are tested where they are used.
    if (toolsPanel == nullptr) {
        toolsPanel = this;
    }
}

// Targets lie in the scene around the tray, so lookups start at its parent. A tray that is not
// attached yet searches only itself, so attach it before adding tools.
eng::Node* ToolsBarLayer::searchRoot() const
{
    return getParent() != nullptr ? getParent() : const_cast<ToolsBarLayer*>(this);
}

eng::Node* ToolsBarLayer::findUnder(eng::Node* root, const std::string& name) const
{
    if (root == nullptr || name.empty()) {
        return nullptr;
    }
    return QVUIHelper::getInstance()->seekNodeByName(root, name);
}

// Spreads the slots evenly, then pushes them away from the middle by a step that grows as the
// tools get fewer. With width 600, qv::scale 1 and three tools, the even places are 150, 300 and
// 450 and the step is 40, giving 110, 300 and 490. The count is capped at six, and a count of zero
// returns x 0 before the division by n.
eng::Vec2 ToolsBarLayer::slotWorldPosition(int index, int count, float referenceHeight)
{
    const int n = count < 6 ? count : 6;
    if (n <= 0) {
        return eng::Vec2(0, referenceHeight / 2 + KRSpread::getSafeAreaBottom());
    }
    const float width = eng::Director::getInstance()->getWinSize().width;
    const float base = width / (n + 1) * (index + 1);
    const float step = qv::scale * 20 * (6.0f / n);
    const int half = n / 2;
    float x = base;
    if (n % 2 == 1) {
        if (index < half) {
            x = base - step * (half - index);
        } else if (index > half) {
            x = base + step * (index - half);
        }
    } else if (index < half) {
        // An even count has no middle slot, so both halves move, less 10 scaled units. Two tools
        // at width 600 and scale 1 start at 200 and 400 with a step of 60, and end at 150 and 450.
        x = base - (step * (half - index) - qv::scale * 10);
    } else {
        x = base + step * (index - half + 1) - qv::scale * 10;
    }
    return eng::Vec2(x, referenceHeight / 2 + KRSpread::getSafeAreaBottom());
}

static FunctionData* toolRow(int id)
{
    FunctionDataTable* table = DataManager::getInstance()->getFunciontDataTable();
    return table != nullptr ? table->getFunctionData(id) : nullptr;
}

// Keeps a null entry for a name that is not found, so the list has the length and order of the
// row's endNode. A missing end root makes all entries null.
std::vector<eng::Node*> ToolsBarLayer::endNodesOf(const FunctionData* row, eng::Node* search) const
{
    eng::Node* endRoot = findUnder(search, row->getEndNodeRoot());
    std::vector<eng::Node*> ends;
    for (const std::string& name : row->endNode) {
        ends.push_back(findUnder(endRoot, name));
    }
    return ends;
}

// Serves both the tray and the world panel. The helper starts disabled, and no reference is taken
// here: the callers retain it when they store it in a map.
QVDragToRectToolHelper* ToolsBarLayer::createTool(int id, const FunctionData* row, eng::Node* parent, eng::Node* search)
{
    eng::Sprite* icon = eng::Sprite::create(row->getNormalIcon());
    // A picture that fails to load is replaced by a blank sprite, so the helper still gets a base
    // node.
    if (icon == nullptr) {
        icon = eng::Sprite::create();
    }
    icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    icon->setName(iconName(id));
    parent->addChild(icon, 5);

    QVDragToRectToolHelper* helper = QVDragToRectToolHelper::createWithBaseNode(icon);
    helper->setDelegate(dragDelegate);
    helper->setNo(id);
    helper->setMatchRect(row->getMatchType() == FunctionData::kMatchOverlap);
    helper->setBEnable(false);
    helper->setNewMatchMode(true);
    helper->setEndRectNode(endNodesOf(row, search));
    return helper;
}

QVDragToRectToolHelper* ToolsBarLayer::addFunction(int id, eng::Node* root)
{
    FunctionData* row = toolRow(id);
    if (row == nullptr) {
        // Without its row the tool has no icon and no targets.
        assertLine(kSourcePath, "addFunction", 120);
        return nullptr;
    }
    currentFunctionData = row;
    eng::Node* search = searchRoot();
    // With a dynamic root, the targets are searched under the node that has the passed root's
    // name. If the scene has no such node, search becomes null and so do the targets.
    if (root != nullptr && row->getIsDynamicRoot()) {
        search = findUnder(search, root->getName());
    }
    QVDragToRectToolHelper* helper = createTool(id, row, toolsPanel, search);
    eng::Node* icon = helper->getBaseNode();
    const eng::Size winSize = eng::Director::getInstance()->getWinSize();
    const eng::Size iconSize = icon->getContentSize();
    icon->setPosition(eng::Vec2(winSize.width + iconSize.width, iconSize.height / 2));
    icon->setVisible(false);
    // Tested before the new tool enters the map, so the first one keeps its colours and later ones
    // turn black until setFunctionHeartBeat whitens them.
    if (!tools.empty()) {
        icon->setColor(eng::Color3B::BLACK);
    }
    if (tools.find(id) == tools.end()) {
        helper->retain();
        tools.emplace(id, helper);
    }
    return helper;
}

// Takes tools from the start of the map, so the lowest ids come first and those past maxShownTools
// stay hidden. Starts are 0.1 seconds apart: with six tools the last sets off at 0.5 and lands at
// 1.0 seconds. Each move ends in showFinished, which runs the stored callback after the last one.
void ToolsBarLayer::showFunctions(const std::function<void()>& callback)
{
    const int count = static_cast<int>(tools.size());
    int i = 0;
    FunctionDataTable* table = DataManager::getInstance()->getFunciontDataTable();
    for (const auto& entry : tools) {
        if (i >= maxShownTools) {
            break;
        }
        eng::Node* icon = entry.second->getBaseNode();
        icon->setVisible(true);
        const float h = barBackground != nullptr && barBackground->isVisible() ? barBackground->getContentSize().height
                                                                               : icon->getContentSize().height;
        const eng::Vec2 target = toolsPanel->convertToNodeSpace(slotWorldPosition(i, count, h));
        icon->runAction(eng::Sequence::create(eng::DelayTime::create(i * 0.1f), eng::MoveTo::create(0.5f, target),
                                              eng::CallFunc::create([this] { showFinished(); })));
        const FunctionData* row = table != nullptr ? table->getFunctionData(entry.first) : nullptr;
        if (row != nullptr && !row->getIconBG().empty()) {
            eng::Sprite* background = eng::Sprite::create(row->getIconBG());
            if (background != nullptr) {
                // The background lies at depth 0, below the icon's 5, and gets the same delay,
                // duration and target so the two travel together.
                toolsPanel->addChild(background, 0);
                background->setPosition(icon->getPosition());
                background->setVisible(true);
                background->runAction(
                    eng::Sequence::create(eng::DelayTime::create(i * 0.1f), eng::MoveTo::create(0.5f, target)));
                iconBackgrounds.emplace(entry.first, background);
            }
        }
        ++i;
    }
    enterFinishCallback = callback;
}

// Runs once per arriving icon and acts only on the last. With four tools that is the fourth
// arrival; with eight it is the sixth, because no more than maxShownTools icons move.
void ToolsBarLayer::showFinished()
{
    ++finishedMoves;
    const int count = static_cast<int>(tools.size());
    if (finishedMoves != count && finishedMoves != maxShownTools) {
        return;
    }
    finishedMoves = 0;
    eng::log("ToolsBarLayer all nodes move enter finish!");
    for (const auto& entry : tools) {
        entry.second->setOriginPosition(entry.second->getBaseNode()->getPosition());
    }
    // The member is cleared before the call, so a callback that starts another slide can store a
    // new callback without losing it afterwards.
    std::function<void()> callback = std::move(enterFinishCallback);
    enterFinishCallback = nullptr;
    if (callback) {
        callback();
    }
}

// Slides the shown icons out past the left edge with the same stagger and lets removeFinished drop
// them. Their helpers are disabled and the backgrounds removed before the icons begin to move.
void ToolsBarLayer::removeFunctions(const std::function<void()>& callback)
{
    for (const auto& entry : iconBackgrounds) {
        entry.second->setVisible(false);
        entry.second->removeFromParent();
    }
    iconBackgrounds.clear();
    const float width = eng::Director::getInstance()->getWinSize().width;
    int i = 0;
    for (const auto& entry : tools) {
        if (i >= maxShownTools) {
            break;
        }
        QVDragToRectToolHelper* helper = entry.second;
        helper->setBEnable(false);
        eng::Node* icon = helper->getBaseNode();
        const eng::Size iconSize = icon->getContentSize();
        icon->runAction(
            eng::Sequence::create(eng::DelayTime::create(i * 0.1f),
                                  eng::MoveTo::create(0.2f, eng::Vec2(-width - iconSize.width, iconSize.height / 2)),
                                  eng::CallFunc::create([this] { removeFinished(); })));
        ++i;
    }
    removeFinishCallback = callback;
    // An empty tray starts no move, so removeFinished would not be reached and the callback is run
    // from here.
    if (tools.empty()) {
        std::function<void()> now = std::move(removeFinishCallback);
        removeFinishCallback = nullptr;
        if (now) {
            now();
        }
    }
}

// Drops the icons that have just left. With eight tools, the sixth arrival removes the first six,
// then showFunctions brings in the other two and the remove callback is not run on this pass.
void ToolsBarLayer::removeFinished()
{
    ++finishedMoves;
    const int count = static_cast<int>(tools.size());
    if (finishedMoves != count && finishedMoves != maxShownTools) {
        return;
    }
    finishedMoves = 0;
    eng::log("ToolsBarLayer all nodes move remove finish!");
    int removed = 0;
    for (auto it = tools.begin(); it != tools.end() && removed < maxShownTools; ++removed) {
        QVDragToRectToolHelper* helper = it->second;
        it = tools.erase(it);
        if (eng::Node* icon = helper->getBaseNode()) {
            icon->stopAllActions();
            icon->removeFromParent();
        }
        helper->release();
    }
    if (!tools.empty()) {
        showFunctions(enterFinishCallback);
        return;
    }
    std::function<void()> callback = std::move(removeFinishCallback);
    removeFinishCallback = nullptr;
    if (callback) {
        callback();
    }
}

QVDragToRectToolHelper* ToolsBarLayer::getDragNode(int id) const
{
    auto it = tools.find(id);
    return it == tools.end() ? nullptr : it->second;
}

// An arrow takes its target's name, which is how arrowVisible and removeArrow match arrows to
// nodes. It starts hidden until arrowVisible shows it.
void ToolsBarLayer::addArrowAt(eng::Node* target, float arrowScale)
{
    if (target == nullptr || arrowPanel == nullptr) {
        return;
    }
    const eng::Vec2 centre = worldCentre(target);
    eng::Sprite* arrow = createArrow();
    arrow->setAnchorPoint(eng::Vec2(0, 0));
    arrow->setName(target->getName());
    arrow->setScale(arrowScale);
    arrowPanel->addChild(arrow);
    arrow->setPosition(toolsPanel->convertToNodeSpace(centre));
    playArrow(arrow);
    arrow->setVisible(false);
}

void ToolsBarLayer::setFunctionHeartBeat(int id, eng::Node*, bool)
{
    QVDragToRectToolHelper* helper = getDragNode(id);
    if (helper == nullptr) {
        return;
    }
    eng::Node* icon = helper->getBaseNode();
    heartBeat(icon);
    if (eng::ParticleSystemQuad* sparkle = eng::ParticleSystemQuad::create("Particles/sanguang.plist")) {
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setName(kBlinkStar);
        sparkle->setScale(2.0f);
        const eng::Size iconSize = icon->getContentSize();
        sparkle->setPosition(eng::Vec2(iconSize.width / 2, iconSize.height / 2));
        icon->addChild(sparkle);
    }
    helper->setBEnable(true);
    icon->setColor(eng::Color3B::WHITE);
    for (eng::Node* child : icon->getChildren()) {
        child->setColor(eng::Color3B::WHITE);
    }
    // Arrows left from an earlier mark block new ones, so call removeArrow before marking a tool
    // with other targets. The pulse, sparkle and enabling above have happened by then.
    if (arrowPanel == nullptr || arrowPanel->getChildrenCount() > 0) {
        return;
    }
    FunctionDataTable* table = DataManager::getInstance()->getFunciontDataTable();
    const FunctionData* row = table != nullptr ? table->getFunctionData(id) : nullptr;
    if (row == nullptr) {
        return;
    }
    eng::Node* search = searchRoot();
    if (!row->getArrowNode().empty()) {
        addArrowAt(findUnder(search, row->getArrowNode()), row->getArrowScale());
        return;
    }
    // A row's single arrowNode has been tried above. Here arrowList is used if it has names, and
    // the end nodes otherwise, searched from searchRoot and not under the row's end root.
    const std::vector<std::string>& names = row->arrowList.empty() ? row->endNode : row->arrowList;
    for (const std::string& name : names) {
        addArrowAt(findUnder(search, name), row->getArrowScale());  // a name not found gets none
    }
}

void ToolsBarLayer::arrowVisible(bool visible, eng::Node* node)
{
    if (arrowPanel == nullptr) {
        return;
    }
    for (eng::Node* arrow : arrowPanel->getChildren()) {
        if (node == nullptr || arrow->getName() == node->getName()) {
            arrow->setVisible(visible);
        }
    }
}

void ToolsBarLayer::removeArrow(eng::Node* node)
{
    if (arrowPanel == nullptr) {
        return;
    }
    if (node == nullptr) {
        arrowPanel->removeAllChildren();
        return;
    }
    // Works on a copy, because removeFromParent changes the panel's own child list during the
    // loop.
    const std::vector<eng::Node*> arrows = arrowPanel->getChildren();
    for (eng::Node* arrow : arrows) {
        if (arrow->getName() == node->getName()) {
            arrow->removeFromParent();
        }
    }
}

// An empty name hides the bar but leaves its texture, and showFunctions then uses icon heights. A
// shown picture is scaled evenly to the window width: one 640 wide in a 960 window gets 1.5 on
// both axes.
void ToolsBarLayer::setToolsBarBG(const std::string& file, bool)
{
    if (barBackground == nullptr) {
        return;
    }
    if (file.empty()) {
        barBackground->setVisible(false);
        return;
    }
    barBackground->setTexture(file);
    barBackground->setVisible(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    barBackground->setPosition(toolsPanel->convertToNodeSpace(eng::Vec2(win.width / 2, KRSpread::getSafeAreaBottom())));
    const float width = barBackground->getContentSize().width;
    if (width > 0) {
        barBackground->setScale(win.width / width);
    }
}

std::string ToolsBarLayer::getToolsBarBGName() const
{
    return barBackground != nullptr ? barBackground->getTextureFileName() : std::string();
}

void ToolsBarLayer::enableWorldPanel(const eng::Size& panelSize, float panelScale)
{
    if (worldPanel == nullptr) {
        assertLine(kSourcePath, "enableWorldPanel", __LINE__);
        return;
    }
    worldPanel->setContentSize(panelSize);
    worldPanel->setScale(panelScale);
    worldPanel->setVisible(true);
}

QVDragToRectToolHelper* ToolsBarLayer::addFunctionToWorldPanel(int id, const eng::Vec2& position)
{
    if (worldPanel == nullptr) {
        assertLine(kSourcePath, "addFunctionToWorldPanel", __LINE__);
        return nullptr;
    }
    // This test comes before the lookup of an existing tool, so place the tools first and call
    // enableWorldPanel, which shows the panel, afterwards.
    if (worldPanel->isVisible()) {
        return nullptr;
    }
    FunctionData* row = toolRow(id);
    if (row == nullptr) {
        assertLine(kSourcePath, "addFunctionToWorldPanel", __LINE__);
        return nullptr;
    }
    // A second call for the same id returns the helper already there and ignores the new position.
    if (QVDragToRectToolHelper* existing = getWorldDragNode(id)) {
        return existing;
    }
    currentFunctionData = row;
    QVDragToRectToolHelper* helper = createTool(id, row, worldPanel, searchRoot());
    helper->getBaseNode()->setPosition(position);
    helper->setOriginPosition(position);
    helper->retain();
    worldTools.emplace(id, helper);
    return helper;
}

QVDragToRectToolHelper* ToolsBarLayer::getWorldDragNode(int id) const
{
    auto it = worldTools.find(id);
    return it == worldTools.end() ? nullptr : it->second;
}

QVDragToRectToolHelper* ToolsBarLayer::anyTool(int id) const
{
    QVDragToRectToolHelper* helper = getDragNode(id);
    return helper != nullptr ? helper : getWorldDragNode(id);
}

void ToolsBarLayer::setWorldFunctionEnable(int id)
{
    QVDragToRectToolHelper* helper = getWorldDragNode(id);
    if (helper == nullptr) {
        return;
    }
    helper->setBEnable(true);
    helper->setBArrow(helper->getEndRectNodes());
}

void ToolsBarLayer::removeFunctionFromWorldPanel(int id)
{
    auto it = worldTools.find(id);
    if (it == worldTools.end()) {
        return;
    }
    QVDragToRectToolHelper* helper = it->second;
    // The entry goes first, but the reference it stood for keeps the helper usable until the
    // release at the end.
    worldTools.erase(it);
    helper->setBShowArrow(false);
    if (eng::Node* icon = helper->getBaseNode()) {
        icon->stopAllActions();
        icon->removeFromParent();
    }
    helper->release();
}

void ToolsBarLayer::worldPanelArrowVisible(bool visible)
{
    for (const auto& entry : worldTools) {
        entry.second->setBShowArrow(visible);
    }
}

// Replaces the targets alone; the tool keeps its icon, match type and enabled state. The other id
// needs only a table row, not a tool on screen.
void ToolsBarLayer::changeFunctionEndRect(int id, int otherId)
{
    QVDragToRectToolHelper* helper = anyTool(id);
    const FunctionData* other = toolRow(otherId);
    if (helper == nullptr || other == nullptr) {
        assertLine(kSourcePath, "changeFunctionEndRect", __LINE__);
        return;
    }
    helper->setEndRectNode(endNodesOf(other, searchRoot()));
}

void ToolsBarLayer::removeBlinkStar(int id)
{
    QVDragToRectToolHelper* helper = anyTool(id);
    eng::Node* icon = helper != nullptr ? helper->getBaseNode() : nullptr;
    if (icon == nullptr) {
        return;
    }
    // Loops because setFunctionHeartBeat can add a star per call, so an icon marked twice may
    // carry two.
    while (eng::Node* star = icon->getChildByName(kBlinkStar)) {
        star->removeFromParent();
    }
}

void ToolsBarLayer::blinkStarCallBack(eng::Node* star)
{
    if (star != nullptr && star->getName() == kBlinkStar) {
        star->removeFromParent();
    }
}

// Covers the hint arrows on the panel and the helpers' own arrows in both maps. Hint arrows added
// later start from their row's scale again.
void ToolsBarLayer::scaleArrow(float arrowScale)
{
    if (arrowPanel != nullptr) {
        for (eng::Node* arrow : arrowPanel->getChildren()) {
            arrow->setScale(arrowScale);
        }
    }
    for (const auto* map : {&tools, &worldTools}) {
        for (const auto& entry : *map) {
            entry.second->setArrowScale(arrowScale);
        }
    }
}

}  // namespace qv
