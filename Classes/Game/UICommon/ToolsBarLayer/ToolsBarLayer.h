#pragma once
// The tool tray along the bottom of a checkpoint. The drag levels fill it step by step: they
// empty it, add the step's tools by id, slide them in, and mark the tool to use next with a
// pulse and hint arrows. Each slot is an icon sprite with a drag helper laid over it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class DragToRectToolDelegateHelper;
class QVDragToRectToolHelper;
namespace eng {
class Sprite;
}

namespace qv {

class FunctionData;

class ToolsBarLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(ToolsBarLayer)
    ~ToolsBarLayer() override;
    bool init() override;
    void onEnter() override { eng::Layer::onEnter(); }
    void onExit() override { eng::Layer::onExit(); }

    virtual DragToRectToolDelegateHelper* getDragToRectToolDelegate() const { return dragDelegate; }
    virtual void setDragToRectToolDelegate(DragToRectToolDelegateHelper* delegate) { dragDelegate = delegate; }
    virtual const std::function<void()>& getEnterFinishCallback() const { return enterFinishCallback; }
    virtual void setEnterFinishCallback(const std::function<void()>& cb) { enterFinishCallback = cb; }
    virtual const std::function<void()>& getRemoveFinishCallback() const { return removeFinishCallback; }
    virtual void setRemoveFinishCallback(const std::function<void()>& cb) { removeFinishCallback = cb; }
    void initWithCSFile() override;

    // A hidden tool slot right of the window; its drag helper, or null when the tool has no
    // row in the tool table.
    QVDragToRectToolHelper* addFunction(int id, eng::Node* root);
    // Slides in the first six tools; the callback runs once all have arrived.
    void showFunctions(const std::function<void()>& callback);
    // Slides the tools out and removes them; the callback runs once the tray is empty (at
    // once when it already is).
    void removeFunctions(const std::function<void()>& callback);
    QVDragToRectToolHelper* getDragNode(int id) const;
    // Marks the tool to use next: pulse, sparkle, enabled, white, hint arrows.
    void setFunctionHeartBeat(int id, eng::Node* root, bool flag);
    void arrowVisible(bool visible, eng::Node* node);
    void removeArrow(eng::Node* node);
    void setToolsBarBG(const std::string& file, bool flag);
    std::string getToolsBarBGName() const;

    // The world panel: tools placed straight into the scene instead of the tray.
    // Sizes, scales and shows "WorldPanel" (an assertion line when the layout lacks it).
    void enableWorldPanel(const eng::Size& panelSize, float panelScale);
    // A tool icon at `position` on the world panel, configured like a tray tool; none while
    // the panel is shown, without the panel or without the tool's row.
    QVDragToRectToolHelper* addFunctionToWorldPanel(int id, const eng::Vec2& position);
    QVDragToRectToolHelper* getWorldDragNode(int id) const;
    // Lets the world tool be dragged and points a direction arrow at each of its targets.
    void setWorldFunctionEnable(int id);
    void removeFunctionFromWorldPanel(int id);
    void worldPanelArrowVisible(bool visible);
    // Gives the tool (tray or world panel) the targets of another tool's row.
    void changeFunctionEndRect(int id, int otherId);
    // The sparkle a marked tool wears ("BlinkStar"): removed from that tool's icon, or by the
    // star's own finish callback.
    void removeBlinkStar(int id);
    void blinkStarCallBack(eng::Node* star);
    // Scale of every hint and direction arrow.
    void scaleArrow(float arrowScale);
    const std::map<int, QVDragToRectToolHelper*>& getWorldTools() const { return worldTools; }
    eng::Node* getWorldPanel() const { return worldPanel; }

    // World point of the i-th of `count` shown tools for the reference height.
    static eng::Vec2 slotWorldPosition(int index, int count, float referenceHeight);

    const std::map<int, QVDragToRectToolHelper*>& getTools() const { return tools; }
    eng::Node* getToolsPanel() const { return toolsPanel; }
    eng::Node* getArrowPanel() const { return arrowPanel; }
    int getMaxShownTools() const { return maxShownTools; }

private:
    void showFinished();
    void removeFinished();
    // The icon and drag helper of a tool row under `parent`, targets found under `search`.
    QVDragToRectToolHelper* createTool(int id, const FunctionData* row, eng::Node* parent, eng::Node* search);
    std::vector<eng::Node*> endNodesOf(const FunctionData* row, eng::Node* search) const;
    QVDragToRectToolHelper* anyTool(int id) const;
    eng::Node* searchRoot() const;
    eng::Node* findUnder(eng::Node* root, const std::string& name) const;
    void addArrowAt(eng::Node* target, float arrowScale);

    DragToRectToolDelegateHelper* dragDelegate = nullptr;
    std::function<void()> enterFinishCallback;
    std::function<void()> removeFinishCallback;
    int maxShownTools = 6;
    int finishedMoves = 0;
    eng::Sprite* barBackground = nullptr;
    eng::Node* toolsPanel = nullptr;
    std::map<int, QVDragToRectToolHelper*> tools;
    std::map<int, QVDragToRectToolHelper*> worldTools;
    std::map<int, eng::Sprite*> iconBackgrounds;
    FunctionData* currentFunctionData = nullptr;
    eng::Node* worldPanel = nullptr;
    eng::Node* arrowPanel = nullptr;
};

QV_DECLARE_READER(ToolsBarLayer)

}  // namespace qv
