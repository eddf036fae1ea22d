/*
 * Turns touches into item callbacks and keeps the visible picture of an item in step with its
 * state. A menu's touch listener passes each touch to the began, moved, ended and cancelled
 * handlers, which share selectedItem_ and tracking_; itemFor does the hit test, and a lift ends in
 * MenuItem::activate. Image items pick one child to show whenever a flag or an image changes. The
 * clipping node holds its stencil outside the child list, so it passes enter and exit on to it by
 * hand.
 */
#include "engine/Menu.h"
#include <algorithm>
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace eng {

// ---- MenuItem

void MenuItem::activate()
{
    if (!enabled_ || !callback_) return;
    // The callback may remove this item from its menu, so the item holds itself until the call
    // returns.
    retain();
    // Runs a copy, so a callback that replaces callback_ does not destroy the function being
    // executed.
    ccMenuCallback cb = callback_;
    cb(this);
    release();
}

// ---- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* n, Node* s, Node* d, const ccMenuCallback& cb)
{
    auto* m = create();
    if (m && !m->initWithNormalSprite(n, s, d, cb)) return nullptr;
    return m;
}

bool MenuItemSprite::initWithNormalSprite(Node* n, Node* s, Node* d, const ccMenuCallback& cb)
{
    if (!n) return false;
    callback_ = cb;
    setNormalImage(n);
    setSelectedImage(s);
    setDisabledImage(d);
    return true;
}

void MenuItemSprite::swapImage(Node*& slot, Node* n)
{
    // Setting the same image again must stop here, since removeChild would give up the node's
    // reference before it is added back.
    if (n == slot) return;
    if (slot) removeChild(slot);
    slot = n;
    if (n) {
        addChild(n);
        // With a zero anchor at the origin, the image's lower left corner meets that of the item.
        n->setAnchorPoint(Vec2::ZERO);
        n->setPosition(Vec2::ZERO);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* n)
{
    swapImage(normal_, n);
    // Only the normal image sets the size, so the touch area stays the same when another image is
    // shown. Null keeps the last size.
    if (n) setContentSize(n->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* n)
{
    swapImage(selected_img_, n);
}
void MenuItemSprite::setDisabledImage(Node* n)
{
    swapImage(disabled_, n);
}

void MenuItemSprite::updateImagesVisibility()
{
    // Falls back to the normal image. A disabled item without a disabled image shows it even while
    // selected_ is true, because the selected image also needs enabled_.
    Node* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selected_img_)
        shown = selected_img_;
    for (Node* n : {normal_, selected_img_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}
void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}
void MenuItemSprite::setEnabled(bool on)
{
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

// ---- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& n, const std::string& s, const ccMenuCallback& cb)
{
    return create(n, s, "", cb);
}

MenuItemImage* MenuItemImage::create(const std::string& n, const std::string& s, const std::string& d,
                                     const ccMenuCallback& cb)
{
    auto* m = create();
    if (m && !m->initWithNormalImage(n, s, d, cb)) return nullptr;
    return m;
}

bool MenuItemImage::initWithNormalImage(const std::string& n, const std::string& s, const std::string& d,
                                        const ccMenuCallback& cb)
{
    Sprite* normal = Sprite::create(n);
    if (!normal) return false;
    // A selected or disabled image that fails to load leaves its slot null and does not fail the
    // item.
    return initWithNormalSprite(normal, s.empty() ? nullptr : Sprite::create(s),
                                d.empty() ? nullptr : Sprite::create(d), cb);
}

// ---- Menu

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* m = createObject<Menu>();
    if (m && !m->initWithArray(items)) return nullptr;
    return m;
}

Menu::~Menu()
{
    // The listener's lambdas capture this menu, so it must leave the dispatcher before the menu is
    // gone.
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

bool Menu::init()
{
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    // The position now places the layer's origin, not its anchor. In a 960x640 window the origin
    // lies at (480,320), so an item at (0,0) appears in the centre.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    // Later items get a higher z and lie in front. Null entries are skipped and use up no z.
    int z = 0;
    for (MenuItem* i : items)
        if (i) addChild(i, z++);
    // A repeated call adds its items but keeps the one listener, so a touch is not handled twice.
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->retain();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    }
    return true;
}

void Menu::setSwallowTouches(bool on)
{
    if (listener_) listener_->setSwallowTouches(on);
}

MenuItem* Menu::itemFor(Touch* t) const
{
    const auto& kids = getChildren();
    // Goes from the last child to the first because later children lie in front.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // isVisibleInTree also rejects a zero scale, for which the conversion to node space has no
        // inverse.
        if (!item || !item->isEnabled() || !item->isVisibleInTree()) continue;
        Vec2 local = item->convertToNodeSpace(t->getLocation());
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* t, Event*)
{
    // Returning false leaves the touch unclaimed. tracking_ limits the menu to one touch at a
    // time.
    if (!enabled_ || tracking_ || !isRunning() || !isVisibleInTree()) return false;
    selectedItem_ = itemFor(t);
    if (!selectedItem_) return false;
    tracking_ = true;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* t, Event*)
{
    // Sliding to another item moves the selection there; sliding off clears it, and sliding back
    // selects again.
    MenuItem* now = itemFor(t);
    if (now == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = now;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*, Event*)
{
    tracking_ = false;
    // The item comes from the last began or moved event. State is cleared before activate(), and
    // no member is used after it, so the callback may change or remove the menu.
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    item->retain();
    item->unselected();
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    // Starts at minus one padding because the loop adds one too many. Widths 100 and 50 with
    // padding 10 give 160, so the row runs from -80 to 80 with centres at -30 and 55.
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

// ---- ClippingNode

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* c = create();
    if (c) c->setStencil(stencil);
    return c;
}

ClippingNode::~ClippingNode()
{
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* s)
{
    if (s == stencil_) return;
    // The new stencil is retained before the old one is released, in case the old one holds the
    // last reference to it.
    if (s) s->retain();
    if (stencil_) {
        if (running_ && stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = s;
    // A stencil set on a running node has missed the node's onEnter, so it gets both calls here.
    if (s && running_) {
        s->onEnter();
        s->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    // The check keeps a stencil that already runs from entering twice.
    if (stencil_ && !stencil_->isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExit()
{
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

}  // namespace eng
