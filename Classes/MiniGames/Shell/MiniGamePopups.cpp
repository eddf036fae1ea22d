/*
 * Builds three pop-ups from shared helpers: a dimmed backdrop, a growing panel, and buttons placed
 * by fractions of the panel's size. The box pick runs through numbered phases: a tap opens a box,
 * update() counts frames through the reveal, and a last tap leaves. The prop and price pop-ups
 * react to a single button press, guarded by a closing flag, and then take themselves out of the
 * tree. Results travel through the mini-game service, the purchase delegate or the director's
 * scene stack.
 */
#include "MiniGames/Shell/MiniGamePopups.h"

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "template/services/KRADManager.h"

namespace {
std::string common(const std::string& file)
{
    return MiniGameUtil::getUICommonPath(file);
}

// The dimming layer of every pop-up: black, not self-dismissing, placed left-bottom.
MINIGAMEUI::MiniGamePopLayer* dimmer(uint8_t opacity)
{
    auto* pop = MINIGAMEUI::MiniGamePopLayer::createBackdrop();
    if (pop == nullptr) return nullptr;
    pop->setColor(eng::Color3B(0, 0, 0));
    pop->setOpacity(opacity);
    return pop;
}

// The panel at the design centre, growing from 0.3 to 1 in 0.3 s.
eng::Sprite* panelOn(eng::Node* parent, const std::string& image)
{
    eng::Sprite* panel = eng::Sprite::create(common(image));
    if (panel == nullptr) return nullptr;
    panel->setPosition(eng::Vec2(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2));
    panel->setScale(0.3f);
    panel->runAction(eng::ScaleTo::create(0.3f, 1.0f));
    parent->addChild(panel);
    return panel;
}

// Turns fractions of a node's content size into a position for its child: in a 600 x 400 panel,
// (0.5, 0.18) gives (300, 72). The result only fits a node added to that same parent.
eng::Vec2 at(eng::Node* panel, float fx, float fy)
{
    const eng::Size s = panel->getContentSize();
    return eng::Vec2(s.width * fx, s.height * fy);
}

// May return null, which callers have to check before placing the button. The name lets the button
// be found in the tree.
eng::MenuItemImage* item(const std::string& normal, const std::string& pressed, const char* name,
                         const eng::ccMenuCallback& cb)
{
    auto* button = eng::MenuItemImage::create(common(normal), common(pressed), cb);
    if (button) button->setName(name);
    return button;
}

// Close buttons stand in the panel's top right corner, half their own size in.
void toCorner(eng::Node* panel, eng::MenuItem* button)
{
    const eng::Size p = panel->getContentSize(), b = button->getContentSize();
    // A 60 x 60 button in a 600 x 400 panel lands at (570, 370), so its outer edges meet the
    // panel's.
    button->setPosition(eng::Vec2(p.width - b.width / 2, p.height - b.height / 2));
}
}  // namespace

// --- box pick

eng::Scene* MiniGameBoxScene::scene(int boxCount)
{
    eng::Scene* scene = eng::Scene::create();
    MiniGameBoxScene* layer = create(boxCount);
    if (scene == nullptr || layer == nullptr) return nullptr;
    scene->setName("MiniGameBoxScene");
    scene->addChild(layer, 0);
    return scene;
}

MiniGameBoxScene* MiniGameBoxScene::create(int boxCount)
{
    return eng::createObject<MiniGameBoxScene>(boxCount);
}

MiniGameBoxScene::~MiniGameBoxScene()
{
    // Balances the retain made for each box in InitBox().
    for (eng::MenuItem* box : boxItems) box->release();
}

bool MiniGameBoxScene::init(int count)
{
    if (!MiniGameBaseLayer::init()) return false;
    // InitBox() knows layouts for one to three boxes only, so 0 becomes 1 and 7 becomes 3.
    boxCount = std::max(1, std::min(3, count));
    KRADManager::showBanner(false, true, "");
    popLayer = dimmer(0);
    if (popLayer == nullptr) return false;
    addChild(popLayer);
    // The backdrop starts clear and darkens to 150 of 255 while the panel grows, both in 0.3 s.
    popLayer->runAction(eng::FadeTo::create(0.3f, 150));
    panel = panelOn(popLayer, "boxBar.png");
    if (panel == nullptr) return false;
    panelSize = panel->getContentSize();
    if (eng::Sprite* choose = eng::Sprite::create(common("choose.png"))) {
        choose->setPosition(at(panel, 0.5f, 0.84f));
        panel->addChild(choose);
    }
    if (auto* done = item("done1.png", "done2.png", "boxDoneButton", [this](eng::Ref* s) { DoneProcess(s); })) {
        done->setPosition(at(panel, 0.5f, 0.18f));
        // The button is unlocked in two steps: update() makes it visible when the result is
        // revealed, but its menu takes taps only from phase 4 on.
        done->setVisible(false);
        doneMenu = eng::Menu::create(done);
        doneMenu->setPosition(eng::Vec2::ZERO);
        doneMenu->setEnabled(false);
        panel->addChild(doneMenu);
    }
    // Needs the panel, which carries the boxes, and therefore follows its creation.
    InitBox();
    scheduleUpdate();
    return true;
}

void MiniGameBoxScene::InitBox()
{
    std::vector<eng::MenuItem*> items;
    for (int i = 0; i < boxCount; ++i) {
        auto* box = item("xz1.png", "xz1.png", "box", [this](eng::Ref* s) { OpenBox(s); });
        if (box == nullptr) continue;
        box->setName("box" + std::to_string(i));
        // The tag identifies the box: OpenBox() compares it with winningTag, so the numbering here
        // and the draw below must change together.
        box->setTag(10 + i);
        box->setScale(0.5f);
        // One box stands at 0.5 of the width, two at 0.3 and 0.7, three at 0.25, 0.5 and 0.75.
        float fx = 0.5f;
        if (boxCount == 2) fx = i == 0 ? 0.3f : 0.7f;
        if (boxCount == 3) fx = 0.25f * (i + 1);
        box->setPosition(at(panel, fx, 0.3f));
        // OpenBox() removes the menu that holds the boxes; this reference keeps the pointers in
        // boxItems valid until the destructor.
        box->retain();
        boxItems.push_back(box);
        items.push_back(box);
    }
    boxMenu = eng::Menu::createWithArray(items);
    boxMenu->setPosition(eng::Vec2::ZERO);
    panel->addChild(boxMenu);
    // The winner is settled before the player chooses, and a single box always wins.
    winningTag = boxCount == 1 ? 10 : boxCount == 2 ? createRandomInt(10, 11) : createRandomInt(10, 12);
}

void MiniGameBoxScene::OpenBox(eng::Ref* sender)
{
    auto* box = dynamic_cast<eng::MenuItem*>(sender);
    // Only the first pick counts; later taps find the phase advanced or the menu gone.
    if (box == nullptr || boxPhase != 0 || boxMenu == nullptr) return;
    // The whole menu is about to leave, so a separate sprite takes the picked box's place and
    // carries the animation. If its picture cannot be loaded, nothing has changed yet and the
    // player can still choose.
    chosenSprite = eng::Sprite::create(common("xz1.png"));
    if (chosenSprite == nullptr) return;
    chosenSprite->setName("chosenBox");
    chosenSprite->setPosition(box->getPosition());
    chosenSprite->setScale(0.5f);
    panel->addChild(chosenSprite, 1);
    isWin = box->getTag() == winningTag;
    // This runs inside the callback of one of the menu's own items, so the menu leaves through the
    // helper rather than by a direct removal.
    leaveParentFromOwnHandler(boxMenu);
    boxMenu = nullptr;
    chosenSprite->runAction(eng::Spawn::create(
        eng::MoveTo::create(0.5f, eng::Vec2(panel->getPositionX(), kMiniGameSizeDevice.height * 0.35f)),
        eng::ScaleTo::create(0.5f, 0.85f)));
    boxPhase = 1;
    phaseFrames = 0;
}

// Timing counts calls, not elapsed time, so the waits stretch at a lower frame rate while the
// actions keep to seconds. At 60 frames a second, 30 frames match the 0.5 s move and 120 match the
// 2 s fade-in. Phases 0 and 4 wait for a tap instead.
void MiniGameBoxScene::update(float)
{
    if (boxPhase < 1 || boxPhase > 3) return;
    ++phaseFrames;
    if (boxPhase == 1 && phaseFrames == 30) {
        eng::Animation* animation = eng::Animation::create();
        // A win plays xz1 to xz5 in 0.5 s, which fills the 30 frames of phase 2 at 60 frames a
        // second; a loss stops at xz3 after 0.3 s.
        const int frames = isWin ? 5 : 3;
        for (int i = 1; i <= frames; ++i) animation->addSpriteFrameWithFile(common("xz" + std::to_string(i) + ".png"));
        animation->setDelayPerUnit(0.1f);
        chosenSprite->runAction(eng::Animate::create(animation));
        boxPhase = 2;
        phaseFrames = 0;
    } else if (boxPhase == 2 && phaseFrames == 30) {
        if (doneMenu != nullptr) {
            for (eng::Node* done : doneMenu->getChildren()) {
                done->setVisible(true);
                done->setOpacity(0);
                done->runAction(eng::FadeIn::create(2.0f));
            }
        }
        if (eng::Sprite* word = eng::Sprite::create(common(isWin ? "congrat.png" : "sorry.png"))) {
            word->setName(isWin ? "congrat" : "sorry");
            word->setPosition(at(panel, 0.5f, 0.72f));
            word->setOpacity(0);
            word->runAction(eng::FadeIn::create(2.0f));
            panel->addChild(word, 1);
        }
        MiniGamePropInfo* prop = MiniGameService::getInstance()->getTargetModeInfo();
        // A win without a prop in the service still shows the congratulation, but no prize, and
        // stores nothing.
        if (isWin && prop != nullptr) {
            if (eng::Sprite* prize = eng::Sprite::create(prop->getPicName())) {
                prize->setName("prize");
                prize->setPosition(at(panel, 0.5f, 0.5f));
                prize->setScale(0.05f);
                prize->setOpacity(0);
                prize->runAction(eng::Spawn::create(eng::ScaleTo::create(2.0f, 1.0f), eng::FadeIn::create(2.0f)));
                panel->addChild(prize, 2);
            }
            // The win is stored at the reveal, before the player taps Done, and even if the prize
            // picture failed to load. A prop with an empty key is shown but not stored.
            if (!prop->getKeyName().empty()) MiniGameService::getInstance()->setBoolForKey(prop->getKeyName(), true);
        }
        chosenSprite->runAction(eng::FadeOut::create(1.0f));
        boxPhase = 3;
        phaseFrames = 0;
    } else if (boxPhase == 3 && phaseFrames == 120) {
        boxPhase = 4;
        if (doneMenu != nullptr) doneMenu->setEnabled(true);
    }
}

void MiniGameBoxScene::DoneProcess(eng::Ref*)
{
    // Scenes may be popped only once per box pick: a second tap before the scene is gone would
    // otherwise pop further ones.
    if (boxPhase != 4 || finished) return;
    finished = true;
    auto* director = eng::Director::getInstance();
    director->popScene();
    // A loss returns to the scene below; a win leaves that one as well.
    if (isWin) director->popScene();
}

// --- prop pop-up

eng::Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop)
{
    eng::Scene* scene = eng::Scene::create();
    MiniGameCommomPopLayer* layer = MiniGameCommomPopLayer::create();
    if (scene == nullptr || layer == nullptr) return nullptr;
    scene->setName("MiniGameCommomPopLayer");
    // The prop goes to the service, not to the layer; MiniGameBoxScene reads it from there when it
    // reveals a prize. Storing it after the null check keeps the service's record unchanged when
    // the pop-up cannot be built.
    MiniGameService::getInstance()->setTargetModeInfo(prop);
    scene->addChild(layer, 0);
    return scene;
}

bool MiniGameCommomPopLayer::init()
{
    if (!MiniGameBaseLayer::init()) return false;
    setName("MiniGameCommomPopLayer");
    popLayer = dimmer(0);
    if (popLayer == nullptr) return false;
    addChild(popLayer);
    popLayer->runAction(eng::FadeTo::create(0.3f, 150));
    eng::Sprite* panel = panelOn(popLayer, "mb1.png");
    if (panel == nullptr) return false;
    auto* use = item("win1.png", "win2.png", "propUseButton", [this](eng::Ref* s) { onUse(s); });
    auto* close = item("x1.png", "x2.png", "propCloseButton", [this](eng::Ref* s) { onClose(s); });
    // Both buttons are required here, while the box pick merely skips a Done button that cannot be
    // made.
    if (use == nullptr || close == nullptr) return false;
    use->setPosition(at(panel, 0.5f, 0.35f));
    toCorner(panel, close);
    eng::Menu* menu = eng::Menu::create(use, close);
    menu->setPosition(eng::Vec2::ZERO);
    panel->addChild(menu);
    return true;
}

void MiniGameCommomPopLayer::onUse(eng::Ref*)
{
    // The flag is shared with onClose(), so quick taps on both buttons have one effect. If the
    // menu scene cannot be built, the pop-up still closes.
    if (closing) return;
    closing = true;
    if (eng::Scene* menu = MiniGameMainPage::scene()) eng::Director::getInstance()->pushScene(menu);
    // Leaving is the last step, so nothing here uses the layer once it is out of the tree.
    leaveParentFromOwnHandler(this);
}

void MiniGameCommomPopLayer::onClose(eng::Ref*)
{
    if (closing) return;
    closing = true;
    leaveParentFromOwnHandler(this);
}

// --- price pop-up

eng::Node* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate)
{
    // The holder node is what close() later removes, taking the layer with it.
    return holdInNode(create(price, delegate), "MiniGamePurchasePopLayer");
}

MiniGamePurchasePopLayer* MiniGamePurchasePopLayer::create(int price, MiniGamePurchaseFinishedDelegate* delegate)
{
    return eng::createObject<MiniGamePurchasePopLayer>(price, delegate);
}

bool MiniGamePurchasePopLayer::init(int p, MiniGamePurchaseFinishedDelegate* delegate)
{
    if (!eng::Layer::init()) return false;
    // A negative price becomes 0, so unlocking can never ask for a negative amount to be spent.
    price = std::max(0, p);
    // Stored as a plain pointer without a reference, so the delegate must outlive the pop-up or at
    // least its last unlock tap.
    purchaseDelegate = delegate;
    // Price and balance have to be set before initInfo(), which draws both and compares them to
    // enable the unlock button.
    balance = MiniGameUtil::getBalance();
    // Unlike the other two pop-ups, this one starts fully opaque and lightens to 150 at the end of
    // initInfo().
    popLayer = dimmer(255);
    if (popLayer == nullptr) return false;
    addChild(popLayer);
    initInfo();
    return true;
}

void MiniGamePurchasePopLayer::initInfo()
{
    eng::Sprite* panel = panelOn(popLayer, "mb.png");
    if (panel == nullptr) return;
    if (eng::Sprite* title = eng::Sprite::create(common("ZI2.png"))) {
        title->setPosition(at(panel, 0.5f, 0.84f));
        panel->addChild(title);
    }
    if (eng::Sprite* bar = eng::Sprite::create(common("tiao1.png"))) {
        bar->setPosition(at(panel, 0.5f, 0.76f));
        panel->addChild(bar);
        auto* label = MiniGameImageLabelSprite::node();
        label->mapDigits(common("hs_"), ".png");
        label->setName("purchaseBalance");
        label->setPosition(at(bar, 0.55f, 0.2f));
        // Only digits have pictures and unmapped characters are skipped, so a balance of -5 would
        // read as 5; clamping shows 0 instead.
        label->setTextWithSpace(std::to_string(std::max(0, balance)), 0, kMiniGameImageFile, kMiniGameAlignCenter);
        bar->addChild(label);
    }
    if (eng::Sprite* cost = eng::Sprite::create(common("ZI1.png"))) {
        cost->setPosition(at(panel, 0.5f, 0.58f));
        panel->addChild(cost);
        auto* label = MiniGameImageLabelSprite::node();
        label->mapDigits(common("time_"), ".png");
        label->setName("purchasePrice");
        label->setPosition(at(cost, 0.65f, 0.54f));
        label->setTextWithSpace(std::to_string(price), 0, kMiniGameImageFile, kMiniGameAlignCenter);
        cost->addChild(label);
    }
    auto* close = item("x1.png", "x2.png", "purchaseCloseButton", [this](eng::Ref* s) { onClose(s); });
    auto* play = item("play1.png", "play2.png", "purchasePlayButton", [this](eng::Ref* s) { onPlay(s); });
    auto* unlock = eng::MenuItemImage::create(common("unlock1.png"), common("unlock2.png"), common("unlock3.png"),
                                              [this](eng::Ref* s) { onUnlock(s); });
    if (close == nullptr || play == nullptr || unlock == nullptr) return;
    unlock->setName("purchaseUnlockButton");
    toCorner(panel, close);
    play->setPosition(at(panel, 0.5f, 0.4f));
    unlock->setPosition(at(panel, 0.5f, 0.2f));
    // With a price of 100, a balance of 100 enables the button and 99 leaves it disabled. The
    // state is set once from the balance read in init().
    unlock->setEnabled(balance >= price);
    unlockButton = unlock;
    eng::Menu* menu = eng::Menu::create(close, play, unlock);
    menu->setPosition(eng::Vec2::ZERO);
    panel->addChild(menu);
    popLayer->runAction(eng::FadeTo::create(0.5f, 150));
}

void MiniGamePurchasePopLayer::close()
{
    playMiniGameButtonSound();
    // Removes the parent, not just the layer. A layer obtained from create() directly therefore
    // needs a holder of its own, or the node it was added to would go instead.
    leaveParentFromOwnHandler(getParent());
}

void MiniGamePurchasePopLayer::onClose(eng::Ref*)
{
    if (closing) return;
    closing = true;
    close();
}

void MiniGamePurchasePopLayer::onPlay(eng::Ref*)
{
    if (closing) return;
    closing = true;
    if (eng::Scene* menu = MiniGameMainPage::scene()) eng::Director::getInstance()->pushScene(menu);
    close();
}

void MiniGamePurchasePopLayer::onUnlock(eng::Ref*)
{
    // Checks the balance remembered by the pop-up first; the spending call below has the final
    // say.
    if (closing || balance < price) return;
    if (!MiniGameUtil::spendFromBalance(price)) return;
    // Set only after the money is spent, so a refused payment leaves the pop-up open and its
    // buttons working.
    closing = true;
    // Refreshed before the delegate runs, so getBalance() already gives the reduced amount there.
    balance = MiniGameUtil::getBalance();
    // The delegate gets a null node and must not rely on it. The layer is still used afterwards by
    // close(), so the delegate must not destroy it.
    if (purchaseDelegate != nullptr) purchaseDelegate->purchaseFinished(nullptr);
    close();
}
