// Menus of tappable items (image, sprite and label items).
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace eng {

class EventListenerTouchOneByOne;
using SEL_MenuHandler = void (Ref::*)(Ref*);
using ccMenuCallback = std::function<void(Ref*)>;

// A menu selector that remembers its class (see ScheduleSelector).
struct MenuSelector {
    SEL_MenuHandler key = nullptr;
    void (*call)(Ref*, SEL_MenuHandler, Ref*) = nullptr;
    operator SEL_MenuHandler() const { return key; }
};

template <class C>
MenuSelector makeMenuSelector(void (C::*method)(Ref*))
{
    MenuSelector s;
    s.key = static_cast<SEL_MenuHandler>(method);
    s.call = [](Ref* target, SEL_MenuHandler key, Ref* sender) {
        (static_cast<C*>(target)->*static_cast<void (C::*)(Ref*)>(key))(sender);
    };
    return s;
}

class MenuItem : public Node {
public:
    ENG_CREATE_FUNC(MenuItem)
    static MenuItem* create(const ccMenuCallback& cb);
    MenuItem()
    {
        setAnchorPoint(Vec2(0.5f, 0.5f));
        cascadeOpacity_ = true;
        cascadeColor_ = true;
    }
    bool init() override { return true; }
    bool initWithCallback(const ccMenuCallback& cb)
    {
        callback_ = cb;
        return true;
    }
    void setCallback(const ccMenuCallback& cb) { callback_ = cb; }
    // The selector form: target->*selector(this).
    void setTarget(Ref* target, SEL_MenuHandler selector);
    void setTarget(Ref* target, const MenuSelector& selector);
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // The item's rect in its parent's space.
    Rect rect() const;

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
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  const MenuSelector& selector);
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
    void swapImage(Node*& slot, Node* n);
    Node* normal_ = nullptr;
    Node* selected_img_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    ENG_CREATE_FUNC(MenuItemImage)
    // nullptr when the normal image is missing.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& cb = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 const ccMenuCallback& cb = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Ref* target, SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Ref* target, const MenuSelector& selector);
    bool initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             const ccMenuCallback& cb);
    const std::string& getNormalFile() const { return normalFile_; }

private:
    std::string normalFile_;
};

class MenuItemLabel : public MenuItem {
public:
    ENG_CREATE_FUNC(MenuItemLabel)
    static MenuItemLabel* create(Node* label, const ccMenuCallback& cb = nullptr);
    Node* getLabel() const { return label_; }

private:
    Node* label_ = nullptr;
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
        return createWithArray({first, rest...});
    }
    ~Menu() override;
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);
    void setSwallowTouches(bool on);
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch* t, Event* e) override;
    void onTouchMoved(Touch* t, Event* e) override;
    void onTouchEnded(Touch* t, Event* e) override;
    void onTouchCancelled(Touch* t, Event* e) override;

private:
    MenuItem* itemFor(Touch* t) const;
    EventListenerTouchOneByOne* listener_ = nullptr;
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
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setAlphaThreshold(float t) { alpha_ = t; }
    float getAlphaThreshold() const { return alpha_; }
    void setInverted(bool on) { inverted_ = on; }
    bool isInverted() const { return inverted_; }
    void onEnter() override;
    void onExit() override;

private:
    Node* stencil_ = nullptr;
    float alpha_ = 1;
    bool inverted_ = false;
};

}  // namespace eng

#define ENG_MENU_SELECTOR(f) ::eng::makeMenuSelector(&f)
