/*
 * Loads the sub-game list from a CSV file, keeps an unlocked and a "new" flag for entries in the
 * user defaults, and shows the list as a table of reused rows. The scene is the table's data
 * source: it asks the service for the row count, then fills each row from the entry at that index
 * and its two flags. Flags are stored under the entry's number, not its position, so reordering
 * the file keeps them. Leaving the scene clears the "new" marks, and closing goes to the scene
 * registered under "willReplaceScene" or back down the scene stack.
 */
#include "template/screens/HandBook.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/nodes/GameHooks.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/KRAD.h"
#include "template/ui/HCSVFile.h"
#include "template/ui/QVUIHelper.h"

namespace {

const char* const kSource = "template/screens/HandBook";
// Running total of the dirty flags, stored beside them so that reading it needs no walk over the
// entries.
const char* const kDirtyCount = "dirtyHandBookNodeCount";

eng::UserDefault* store()
{
    return eng::UserDefault::getInstance();
}

// The number comes first: entry 3 with "HandBookNodeDirty" is stored as "3HandBookNodeDirty".
// Changing a suffix would orphan the flags already saved on devices.
std::string key(int no, const char* suffix)
{
    return std::to_string(no) + suffix;
}

// A column missing from the row gives "null", the same text a default entry carries.
std::string text(const eng::ValueMap& row, const char* column)
{
    auto it = row.find(column);
    return it != row.end() ? it->second.asString() : "null";
}

}  // namespace

// Rows are appended without clearing the list, so a second call after a successful load would
// double every entry. Go through ensureLoaded instead.
void HandBookService::loadData()
{
    qv::HCSVFile file(",");
    if (!file.openFile("GameData/SubGameInfo.csv")) {
        eng::log("handbook: GameData/SubGameInfo.csv could not be read");
        return;
    }
    for (const eng::ValueMap& row : file.getData()) {
        HandBookData entry;
        auto no = row.find("no");
        entry.no = no != row.end() ? no->second.asInt() : 0;
        entry.title = text(row, "title");
        entry.icon = text(row, "icon");
        entry.introResources = text(row, "introResources");
        entry.description = text(row, "description");
        entries.push_back(entry);
    }
}

void HandBookService::ensureLoaded()
{
    // An empty list stands for "not loaded", so after a failed read the next query tries the file
    // again.
    if (entries.empty()) loadData();
}

int HandBookService::getHandBookDataCount()
{
    ensureLoaded();
    return static_cast<int>(entries.size());
}

HandBookData& HandBookService::getDataAtIndex(int index)
{
    ensureLoaded();
    // Resetting the shared default on each miss drops whatever an earlier caller wrote through the
    // returned reference. The next miss overwrites it too, so copy the result if it must last.
    if (index < 0 || index >= static_cast<int>(entries.size())) return defaultEntry = HandBookData();
    return entries[static_cast<std::size_t>(index)];
}

// Linear search in file order; with duplicate numbers the first row wins.
HandBookData& HandBookService::getDataByNo(int no)
{
    ensureLoaded();
    for (HandBookData& entry : entries) {
        if (entry.no == no) return entry;
    }
    return defaultEntry = HandBookData();
}

HandBookData& HandBookService::getDataByTitle(const std::string& title)
{
    ensureLoaded();
    for (HandBookData& entry : entries) {
        if (entry.title == title) return entry;
    }
    return defaultEntry = HandBookData();
}

std::vector<HandBookData> HandBookService::getAllHandBookData()
{
    ensureLoaded();
    return entries;
}

bool HandBookService::isHandBookNodeUnlockAtNo(int no)
{
    return store()->getBoolForKey(key(no, "HandBookNodeUnlock").c_str(), false);
}

bool HandBookService::isHandBookNodeAtNoDirty(int no)
{
    return store()->getBoolForKey(key(no, "HandBookNodeDirty").c_str(), false);
}

void HandBookService::setHandBookNodeUnlockAtNo(int no, bool unlock)
{
    if (isHandBookNodeUnlockAtNo(no) == unlock) return;
    // A fresh unlock also marks the entry as new. The early return above keeps a repeated unlock
    // from bringing the mark back once it was seen.
    if (unlock) setHandBookNodeAtNoDirty(no, true);
    store()->setBoolForKey(key(no, "HandBookNodeUnlock").c_str(), unlock);
    store()->flush();
}

void HandBookService::setHandBookNodeAtNoDirty(int no, bool dirty)
{
    // Only a real change may touch the total: marking entry 3 twice adds 1 once, and clearing an
    // entry that isn't dirty subtracts nothing. Without this check the total would drift from the
    // flags.
    if (isHandBookNodeAtNoDirty(no) == dirty) return;
    changeDirtyHandBookNodeCount(dirty ? 1 : -1);
    store()->setBoolForKey(key(no, "HandBookNodeDirty").c_str(), dirty);
    store()->flush();
}

int HandBookService::dirtyHandBookNodeCount()
{
    return store()->getIntegerForKey(kDirtyCount, 0);
}

void HandBookService::changeDirtyHandBookNodeCount(int delta)
{
    store()->setIntegerForKey(kDirtyCount, dirtyHandBookNodeCount() + delta);
    store()->flush();
}

void HandBookService::cleanAllHandBookNode()
{
    for (const HandBookData& entry : getAllHandBookData()) setHandBookNodeAtNoDirty(entry.no, false);
}

// Registering a title again replaces its earlier function and flag.
void HandBookService::pushSceneFun(const std::string& title, const SceneFunction& sceneFunction, bool flag)
{
    scenes[title] = SceneEntry(flag, sceneFunction);
}

HandBookService::SceneEntry HandBookService::getNextSceneDataByTitle(const std::string& title)
{
    // An unknown title yields false with an empty function, and the lookup stores that pair in the
    // map. Test the function before calling it.
    return scenes[title];
}

const char* const HandBookNode::kLayoutFile = "Ccs/Extension/Pack/HandBookScene/HandBookNode.csb";

HandBookNode* HandBookNode::create()
{
    return eng::createObject<HandBookNode>();
}

std::function<void(eng::Ref*)> HandBookNode::onLocateClickCallback(const std::string& name)
{
    if (name == "onPlayButton") {
        return [this](eng::Ref*) {
            // The delegate is read at the tap, so it may be set after the layout has bound this
            // callback.
            if (delegate != nullptr) delegate->onButtonTouched(this);
        };
    }
    return {};
}

void HandBookNode::setEnable(bool on)
{
    enable = on;
    setColor(on ? eng::Color3B(255, 255, 255) : eng::Color3B(166, 166, 166));
    if (auto* button = qv::tpl::seekAs<eng::ui::Button>(this, "button", kSource, "setEnable", __LINE__)) {
        button->setEnabled(on);
    }
}

const char* const HandBookScene::kLayoutFile = "Ccs/Extension/Pack/HandBookScene/HandBookScene.csb";

eng::Scene* HandBookScene::scene()
{
    eng::Scene* scene = eng::Scene::create();
    if (eng::Node* layout = qv::QVCSLoader::createNodeWithSafeAreaSize(kLayoutFile)) {
        scene->addChild(layout);
    } else {
        eng::log("handbook: %s could not be loaded", kLayoutFile);
    }
    return scene;
}

HandBookScene* HandBookScene::create()
{
    return eng::createObject<HandBookScene>();
}

std::function<void(eng::Ref*)> HandBookScene::onLocateClickCallback(const std::string& name)
{
    if (name == "onCloseButton") return [this](eng::Ref* sender) { onCloseCallback(sender); };
    return {};
}

void HandBookScene::onEnter()
{
    PNIAPScene::onEnter();
    KRAD::showAD(false, true, 0);
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(0.8f);
    // The table is built on the first entry only; later entries repeat just the ad, volume and
    // flag calls around this block.
    if (getOnEnterFirstLoad()) {
        setOnEnterFirstLoad(false);
        if (eng::Node* bg = qv::tpl::seek(this, "bg", kSource, "onEnter", __LINE__)) {
            qv::QVUIHelper::getInstance()->fixNodeToFullScreen(bg);
        }
        eng::Node* holder = getChildByTag(2);
        eng::Node* list = holder != nullptr ? holder->getChildByName("ListView") : nullptr;
        if (list == nullptr) {
            qv::tpl::seek(nullptr, "ListView", kSource, "onEnter", __LINE__);
        } else {
            const eng::Size size = list->getContentSize();
            // Six rows fill the visible height: a list 900 high gives rows of 150. Set before the
            // table exists, because the table asks for it through cellSizeForTable.
            cellSize = eng::Size(size.width, size.height / 6);
            tableView = eng::ext::TableView::create(this, size);
            // The layout's ListView is only a placeholder for size and place. Moving left by half
            // the width puts the table's left edge where a placeholder anchored at its bottom
            // centre has its own.
            tableView->setPosition(list->getPosition() - eng::Vec2(size.width / 2, 0));
            tableView->setDelegate(this);
            holder->addChild(tableView, 0, 1);
            list->removeFromParent();
            tableView->setVerticalFillOrder(eng::ext::TableView::VerticalFillOrder::TOP_DOWN);
            tableView->reloadData();
        }
    }
    qv::tpl::setEnterFromHandBook(true);
}

// Every exit counts the whole list as seen, including rows never scrolled into view. The marks
// stay up during the visit because they are cleared only here.
void HandBookScene::onExit()
{
    PNIAPScene::onExit();
    HandBookService::getInstance()->cleanAllHandBookNode();
}

long HandBookScene::numberOfCellsInTableView(eng::ext::TableView*)
{
    return HandBookService::getInstance()->getHandBookDataCount();
}

eng::ext::TableViewCell* HandBookScene::tableCellAtIndex(eng::ext::TableView* table, long index)
{
    // The cast gives null when no row is free for reuse, and also for a plain empty row made
    // below, so either case loads a fresh layout.
    auto* cell = dynamic_cast<HandBookNode*>(table->dequeueCell());
    if (cell == nullptr) cell = qv::tpl::loadLayoutRoot<HandBookNode>(HandBookNode::kLayoutFile);
    if (cell == nullptr) return eng::ext::TableViewCell::create();  // an empty row, never none
    cell->setDelegate(this);
    eng::Node* badge = qv::tpl::seek(cell, "new", kSource, "tableCellAtIndex", __LINE__);
    if (badge != nullptr) {
        // A reused row still pulses for the entry it showed before.
        badge->stopAllActions();
        // Stopping the pulse can leave the badge between 1.0 and 1.2, so its scale is put back.
        badge->setScale(1.0f);
        badge->setVisible(false);
    }
    const HandBookData entry = HandBookService::getInstance()->getDataAtIndex(static_cast<int>(index));
    if (auto* pic = qv::tpl::seekAs<eng::Sprite>(cell, "pic", kSource, "tableCellAtIndex", __LINE__)) {
        pic->setTexture(entry.icon);
    }
    if (auto* title = qv::tpl::seekAs<eng::ui::Text>(cell, "description", kSource, "tableCellAtIndex", __LINE__)) {
        title->setString(entry.title);
    }
    HandBookService* service = HandBookService::getInstance();
    if (service->isHandBookNodeUnlockAtNo(entry.no)) {
        if (badge != nullptr && service->isHandBookNodeAtNoDirty(entry.no)) {
            badge->setVisible(true);
            // One pulse takes 1.4 seconds: 0.2 growing, 0.2 shrinking, then a rest of 1.0.
            badge->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.0f), eng::DelayTime::create(1.0f))));
        }
        cell->setEnable(true);
    } else {
        // Both branches must set the state, since a reused row still has the look of its previous
        // entry.
        cell->setEnable(false);
    }
    return cell;
}

void HandBookScene::onCloseCallback(eng::Ref*)
{
    scheduleOnce([this](float dt) { delayCloseCallback(dt); }, 0.6f, "delayCloseCallback");
}

void HandBookScene::delayCloseCallback(float)
{
    // Cleared before the next scene is built, so its function already runs with the handbook flag
    // off.
    qv::tpl::setEnterFromHandBook(false);
    const HandBookService::SceneEntry next =
        HandBookService::getInstance()->getNextSceneDataByTitle("willReplaceScene");
    // No registered function and a function that returns null end the same way, in popScene. The
    // pair's bool plays no part in this choice.
    eng::Scene* scene = next.second ? next.second() : nullptr;
    if (scene != nullptr) {
        eng::Director::getInstance()->replaceScene(scene);
    } else {
        eng::log("handbook: no scene registered under willReplaceScene, going back");
        eng::Director::getInstance()->popScene();
    }
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
}

QV_DEFINE_READER(HandBookNode)
QV_DEFINE_READER(HandBookScene)
