// Menus of tappable items (image and sprite items).
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace eng {

// A forward declaration is enough because the header only holds a pointer; the source file
// includes the full type.
class EventListenerTouchOneByOne;
using ccMenuCallback = std::function<void(Ref*)>;

// Holds the callback and the two state flags. Menu drives it through selected(), unselected() and
// activate(), so a subclass changes its look by overriding these.
class MenuItem : public Node {
public:
    // The centred anchor makes an item's position its middle, which the alignment in Menu counts
    // on.
    MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
    bool init() override { return true; }
    // Calls the callback with this item as sender. Does nothing when the item is disabled or has
    // no callback.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // Does not clear selected_, so an item disabled while pressed still gets its unselected() from
    // the menu.
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

protected:
    ccMenuCallback callback_;
    bool selected_ = false, enabled_ = true;
};

// Shows one of three images (normal, selected, disabled); the size is the normal image's.
class MenuItemSprite : public MenuItem {
public:
    ENG_CREATE_FUNC(MenuItemSprite)
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const ccMenuCallback& cb = nullptr);
    // Returns false without touching the item when the normal image is null; the other two images
    // may be null.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& cb);
    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_img_; }
    Node* getDisabledImage() const { return disabled_; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

protected:
    void updateImagesVisibility();
    // Puts n in the slot as a child in place of the old image. Null empties the slot.
    void swapImage(Node*& slot, Node* n);
    // The three images are owned through the child list; these pointers take no reference of their
    // own.
    Node* normal_ = nullptr;
    Node* selected_img_ = nullptr;
    Node* disabled_ = nullptr;
};

// Loads the images from file names and leaves the rest to the base class. An empty selected or
// disabled name means no such image.
class MenuItemImage : public MenuItemSprite {
public:
    ENG_CREATE_FUNC(MenuItemImage)
    // nullptr when the normal image is missing.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& cb = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 const ccMenuCallback& cb = nullptr);
    bool initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             const ccMenuCallback& cb);
};

// A layer the size of the window at its centre; a touch picks the front-most enabled,
// visible item under it; lifting inside that item activates it.
class Menu : public Layer {
public:
    ENG_CREATE_FUNC(Menu)
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest)
    {
        // The list converts each pointer to MenuItem*, so items of different subclasses can be
        // mixed. Null entries are skipped later.
        return createWithArray({first, rest...});
    }
    ~Menu() override;
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    // Checked only when a touch begins; a touch already being tracked runs to its end.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void alignItemsHorizontallyWithPadding(float padding);
    void setSwallowTouches(bool on);

    // Returns true only when an item was hit, which claims the touch for the handlers below.
    bool onTouchBegan(Touch* t, Event* e) override;
    void onTouchMoved(Touch* t, Event* e) override;
    void onTouchEnded(Touch* t, Event* e) override;
    void onTouchCancelled(Touch* t, Event* e) override;

private:
    MenuItem* itemFor(Touch* t) const;
    // Retained by the menu, and removed and released in the destructor.
    EventListenerTouchOneByOne* listener_ = nullptr;
    // The item under the tracked touch, not retained. Null while the finger is off the items or no
    // touch is tracked.
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true, tracking_ = false;
};

// A node whose children show only through its stencil (nothing is drawn; kept for layout).
class ClippingNode : public Node {
public:
    ENG_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override { return true; }
    // Retains the stencil and releases the previous one. Null removes it.
    void setStencil(Node* stencil);
    void setAlphaThreshold(float t) { alpha_ = t; }
    void onEnter() override;
    void onExit() override;

private:
    // Not a child, so it has no parent set here and lookups among the children do not find it.
    Node* stencil_ = nullptr;
    float alpha_ = 1;
};

}  // namespace eng
