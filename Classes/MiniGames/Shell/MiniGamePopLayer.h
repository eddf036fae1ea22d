#pragma once
// Small building blocks of the mini-game shell: the dimming pop layer under every panel, the
// row-of-pictures digit label, and the callback record of target mode.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class MiniGamePopLayerCloseDelegate {
public:
    virtual ~MiniGamePopLayerCloseDelegate() = default;
    virtual void closeView(eng::Node* node) = 0;
};

namespace MINIGAMEUI {

class MiniGamePopLayer : public eng::LayerColor, public MiniGamePopLayerCloseDelegate {
public:
    using LayerSelector = std::function<void(MiniGamePopLayer*)>;

    static MiniGamePopLayer* create();
    // The dimmed background under a panel: not self-dismissing, placed left-bottom over the
    // mini-game design size.
    static MiniGamePopLayer* createBackdrop();
    // A pop layer holding the given nodes.
    static MiniGamePopLayer* create(std::initializer_list<eng::Node*> nodes);
    // A dialog: background (on `scene`, filling it, when given), title bar with up to two
    // closing buttons and an icon.
    static MiniGamePopLayer* create(const char* backgroundImage, eng::Node* scene, const char* titleImage,
                                    const char* leftNormal, const char* leftPressed, const char* rightNormal,
                                    const char* rightPressed, const char* iconImage);

    ~MiniGamePopLayer() override;
    bool init() override;
    bool initWithNodes(std::initializer_list<eng::Node*> nodes);

    virtual eng::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    // Held (retained) until the layer leaves, so it can leave with the layer from wherever it hangs.
    virtual void setBackgroundSprite(eng::Sprite* sprite);
    virtual eng::Rect getTouchFrame() const { return touchFrame; }
    virtual void setTouchFrame(const eng::Rect& r) { touchFrame = r; }
    virtual eng::Rect getUnTouchFrame() const { return unTouchFrame; }
    virtual void setUnTouchFrame(const eng::Rect& r) { unTouchFrame = r; }
    virtual bool getIsSelfDismiss() const { return isSelfDismiss; }
    virtual void setIsSelfDismiss(bool on) { isSelfDismiss = on; }
    virtual eng::Ref* getTarget() const { return target; }
    virtual void setTarget(eng::Ref* t) { target = t; }
    virtual LayerSelector getOnExitSelector() const { return onExitSelector; }
    virtual void setOnExitSelector(const LayerSelector& s) { onExitSelector = s; }
    virtual LayerSelector getOnEnterSelector() const { return onEnterSelector; }
    virtual void setOnEnterSelector(const LayerSelector& s) { onEnterSelector = s; }
    void closeView(eng::Node* node) override;

    void setTitleBackground(const char* image);
    void setIcon(const char* image);
    bool isTouched() const { return touched; }
    eng::Sprite* getTitleBackground() const { return titleBackground; }
    eng::Sprite* getIconSprite() const { return iconSprite; }

    // Leaves the parent with clean-up, taking the background sprite along.
    void removeFromParent();
    void goBackCallBack(eng::Ref* sender);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

private:
    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* iconSprite = nullptr;
    eng::Sprite* titleBackground = nullptr;
    bool touched = false;
    eng::Rect touchFrame;
    eng::Rect unTouchFrame;
    bool isSelfDismiss = true;
    eng::Ref* target = nullptr;
    LayerSelector onEnterSelector;
    LayerSelector onExitSelector;
};

}  // namespace MINIGAMEUI

enum MiniGameImageLabelSpriteFileType { kMiniGameImageFile = 0, kMiniGameSpriteFrame = 1 };
enum MiniGameImageLabelSpriteTextAlignment {
    kMiniGameAlignLeft = 0,
    kMiniGameAlignCenter = 1,
    kMiniGameAlignRight = 2
};

class MiniGameImageLabelSprite : public eng::Node {
public:
    static MiniGameImageLabelSprite* node();
    bool init() override;
    void mapTextWithImageName(const std::string& text, const std::string& imageName);
    // Maps the digits 0 to 9 to prefix + digit + suffix.
    void mapDigits(const std::string& prefix, const std::string& suffix);
    // Characters without a picture are skipped. The same text shown the same way again
    // changes nothing (counters set it every frame).
    void setTextWithSpace(const std::string& text, float space, int fileType = kMiniGameImageFile,
                          int alignment = kMiniGameAlignLeft);
    const std::string& getText() const { return shownText; }
    const std::vector<eng::Sprite*>& getSprites() const { return sprites; }

private:
    std::vector<eng::Sprite*> sprites;
    std::map<std::string, std::string> imageNames;
    std::string shownText;
    // How shownText was laid out; cleared when a picture mapping changes.
    bool shown = false;
    float shownSpace = 0;
    int shownFileType = 0;
    int shownAlignment = 0;
};

class MiniGamePropInfo : public eng::Ref {
public:
    using Callback = std::function<void(MiniGamePropInfo*, bool)>;
    static MiniGamePropInfo* create();
    bool init() { return true; }

    const std::string& getPicName() const { return picName; }
    void setPicName(const std::string& v) { picName = v; }
    const std::string& getKeyName() const { return keyName; }
    void setKeyName(const std::string& v) { keyName = v; }
    int getBoxNum() const { return boxNum; }
    void setBoxNum(int v) { boxNum = v; }
    const Callback& getCallbackEvent() const { return callbackEvent; }
    void setCallbackEvent(const Callback& cb) { callbackEvent = cb; }
    void TargerEnvenCallback(bool reached);

private:
    std::string picName;
    std::string keyName;
    int boxNum = 1;
    Callback callbackEvent;
};
