#pragma once
// The handbook: a scrolling list of the app's sub-games from "GameData/SubGameInfo.csv", each
// row greyed while locked and marked "new" while unlocked and unseen. The service keeps the
// flags per entry number and the scenes the close button may return to.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/TableView.h"
#include "template/Singleton.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

struct HandBookData {
    int no = 0;
    std::string title = "null";
    std::string icon = "null";
    std::string introResources = "null";
    std::string description = "null";
};

class HandBookService : public qv::Singleton<HandBookService> {
public:
    using SceneFunction = std::function<eng::Scene*()>;
    using SceneEntry = std::pair<bool, SceneFunction>;

    void loadData();
    int getHandBookDataCount();
    // An index out of range, or no match, gives the default entry (number 0, texts "null").
    HandBookData& getDataAtIndex(int index);
    HandBookData& getDataByNo(int no);
    HandBookData& getDataByTitle(const std::string& title);
    std::vector<HandBookData> getAllHandBookData();

    bool isHandBookNodeUnlockAtNo(int no);
    bool isHandBookNodeAtNoDirty(int no);
    void setHandBookNodeUnlockAtNo(int no, bool unlock);
    void setHandBookNodeAtNoDirty(int no, bool dirty);
    int dirtyHandBookNodeCount();
    void changeDirtyHandBookNodeCount(int delta);
    // Clears the "new" mark of every entry, by each entry's own number.
    void cleanAllHandBookNode();

    void pushSceneFun(const std::string& title, const SceneFunction& sceneFunction, bool flag);
    SceneEntry getNextSceneDataByTitle(const std::string& title);

private:
    void ensureLoaded();

    std::vector<HandBookData> entries;
    HandBookData defaultEntry;
    std::map<std::string, SceneEntry> scenes;
};

class HandBookNode;

class HandBookNodeDelegate {
public:
    virtual ~HandBookNodeDelegate() = default;
    virtual void onButtonTouched(HandBookNode* node) = 0;
};

class HandBookNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::ext::TableViewCell {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/Pack/HandBookScene/HandBookNode.csb"

    static HandBookNode* create();
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    virtual HandBookNodeDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(HandBookNodeDelegate* d) { delegate = d; }
    virtual bool getEnable() const { return enable; }
    // White and tappable, or grey with its button off.
    virtual void setEnable(bool on);

private:
    HandBookNodeDelegate* delegate = nullptr;
    bool enable = false;
};

class HandBookScene : public eng::LayoutCallbackOwner,
                      public qv::QVCcsFileInit,
                      public PNIAPScene,
                      public eng::ext::TableViewDataSource,
                      public eng::ext::TableViewDelegate,
                      public HandBookNodeDelegate {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/Pack/HandBookScene/HandBookScene.csb"

    // A new scene holding the handbook's layout.
    static eng::Scene* scene();
    static HandBookScene* create();

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    void onExit() override;

    long numberOfCellsInTableView(eng::ext::TableView* table) override;
    eng::ext::TableViewCell* tableCellAtIndex(eng::ext::TableView* table, long index) override;
    void tableCellTouched(eng::ext::TableView*, eng::ext::TableViewCell*) override {}
    eng::Size cellSizeForTable(eng::ext::TableView*) override { return cellSize; }
    void onButtonTouched(HandBookNode*) override {}

    void onCloseCallback(eng::Ref* sender);
    void delayCloseCallback(float dt);

private:
    eng::Size cellSize;
    eng::ext::TableView* tableView = nullptr;
};

QV_DECLARE_READER(HandBookNode)
QV_DECLARE_READER(HandBookScene)
