/*
 * Plays a round of carrot pulling over sixteen numbered buttons. StartGame draws one trap and
 * three bad holes at random and leaves the rest good; onClickButton then sorts a tap into one of
 * these three cases. Enough good carrots finish the game at once, while the trap ends the round
 * and reports the loss two seconds later through showOverPanel. The flag ended closes the round to
 * further taps, and two named timers, for the trap's wiggle and for the pending loss, must be
 * stopped or renewed along with it. The round is set up when the level opens; the start event only
 * brings in the boards.
 */
#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"

#include <algorithm>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "extension/utils/SoundManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(HarvestCarrotsLayer)

CHECKPOINT_REGISTER_LEVEL(13, HarvestCarrotsLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer";
const char* const kLayout = "Ccs/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.csb";
const char* const kUntouched = "Images/ui/blb/blb_tool_yz.png";
const char* const kWiggle = "spriteYZAction";
const char* const kOverPanel = "showOverPanel";
const int kHoles = 16;
const int kToWin = 10;

void setTouch(eng::Node* node, bool on)
{
    // A null node or one that is no widget is passed over silently, so callers can hand in a
    // lookup result untested.
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(node)) widget->setTouchEnabled(on);
}

void showImage(eng::Node* node, const char* image)
{
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setTexture(image);
}
}  // namespace

HarvestCarrotsLayer* HarvestCarrotsLayer::layerWithCSLoader()
{
    return dynamic_cast<HarvestCarrotsLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

eng::Node* HarvestCarrotsLayer::hole(int number) const
{
    // The lookup takes a non-const node, hence the cast; nothing on the layer is changed here.
    return checkpoint::seek(const_cast<HarvestCarrotsLayer*>(this), checkpoint::numbered("SpriteHole", number));
}

void HarvestCarrotsLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    ended = false;
    topBar.hide();
    background = checkpoint::need(this, "SpriteBG", {kSourcePath, "initAndOpen", 62});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
    if (eng::Node* over = checkpoint::need(this, "OverPanel", {kSourcePath, "initAndOpen", 64})) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(over);
    }
    // Comes before the start event, so holes are drawn and the wiggle timer is running before the
    // boards slide in.
    StartGame();
}

void HarvestCarrotsLayer::onEnter()
{
    eng::Layer::onEnter();
    // Removed again in onExit, so leaving and re-entering the stage does not leave two listeners
    // behind.
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void HarvestCarrotsLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void HarvestCarrotsLayer::cleanup()
{
    // The level ends here; a scene pushed over it only pauses it (the wiggle and the loss too).
    topBar.restore();
    eng::Layer::cleanup();
}

void HarvestCarrotsLayer::StartGame()
{
    // Every start is a new round: the last one's end and its pending loss are gone.
    ended = false;
    unschedule(kOverPanel);
    checkpoint::seedDraws();
    // Numbers of the buttons that really exist, needed below to count how many good carrots can be
    // pulled.
    std::vector<int> found;
    for (int n = 1; n <= kHoles; ++n) {
        auto* button = dynamic_cast<eng::ui::Button*>(
            checkpoint::need(this, checkpoint::numbered("Button", n), {kSourcePath, "StartGame", 95}));
        if (button == nullptr) continue;
        found.push_back(n);
        button->addClickEventListener([this, n](eng::Ref*) { onClickButton(n); });
        // Pulling a carrot turns its button's touch off, and that is the only record of it, so a
        // new round has to turn it back on.
        button->setTouchEnabled(true);
    }
    harvestCount = 0;
    if (auto* text = dynamic_cast<eng::ui::Text*>(checkpoint::need(this, "curText", {kSourcePath, "StartGame", 102}))) {
        text->setString("0");
    }
    // Off during play; both ways of ending a round turn it on.
    setTouch(checkpoint::need(this, "uiPanel", {kSourcePath, "StartGame", 105}), false);
    std::vector<int> drawn;
    // Draws until there are four different numbers; a repeat is thrown away. This ends because
    // four is less than kHoles, which must stay true if either is changed.
    while (drawn.size() < 4) {
        const int n = checkpoint::drawBelow(kHoles);
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
    }
    // Draws run from 0 to 15, buttons from 1 to 16. The draws 4, 9, 4, 0, 15 drop the second 4 and
    // give trap 5 and bad holes 10, 1 and 16.
    trapHole = drawn[0] + 1;
    badHoles = {drawn[1] + 1, drawn[2] + 1, drawn[3] + 1};
    int good = 0;
    for (int n : found) {
        // Adds 1 for a present button that is neither trap nor bad. With all sixteen there are 12,
        // two more than the ten wanted; missing buttons lower the number, which is why the target
        // is worked out from it.
        good += n != trapHole && std::find(badHoles.begin(), badHoles.end(), n) == badHoles.end();
    }
    harvestTarget = checkpoint::reachable(kToWin, good, "good carrots");
    // The key lets onClickButton stop the wiggle when the round ends. The first one comes eight
    // seconds into the round.
    schedule([this](float dt) { spriteYZAction(dt); }, 8.0f, kWiggle);
}

void HarvestCarrotsLayer::recvGameStartEvent(eng::EventCustom*)
{
    initUIElements();
}

// Slides the two boards in from opposite sides and shows the grass. The moves are relative, and
// boardsOut undoes them with the same distances reversed, so the numbers must be changed in both.
void HarvestCarrotsLayer::initUIElements()
{
    eng::Node* board = checkpoint::need(this, "JFB", {kSourcePath, "initUIElements", 125});
    eng::Node* sign = checkpoint::need(this, "SpriteGGB", {kSourcePath, "initUIElements", 126});
    eng::Node* grass = checkpoint::need(this, "SpriteGrass", {kSourcePath, "initUIElements", 127});
    eng::Node* blink = checkpoint::need(this, "SpriteBlink", {kSourcePath, "initUIElements", 128});
    runAction(eng::Sequence::create(eng::CallFunc::create([board, sign, grass] {
                                        if (board != nullptr) {
                                            board->runAction(eng::MoveBy::create(0.5f, eng::Vec2(550 * qv::scale, 0)));
                                        }
                                        if (sign != nullptr) {
                                            sign->runAction(eng::MoveBy::create(0.5f, eng::Vec2(-500 * qv::scale, 0)));
                                        }
                                        if (grass != nullptr) grass->setVisible(true);
                                    }),
                                    eng::DelayTime::create(1.5f), eng::CallFunc::create([blink] {
                                        if (blink != nullptr) {
                                            blink->runAction(eng::RepeatForever::create(eng::Blink::create(2.0f, 4)));
                                        }
                                    })));
}

// Gives the trap away now and then: the picture frames are played on the parent of the trap's
// button, not on the button itself.
void HarvestCarrotsLayer::spriteYZAction(float)
{
    eng::Node* button = checkpoint::seek(this, checkpoint::numbered("Button", trapHole));
    eng::Node* ground = button != nullptr ? button->getParent() : nullptr;
    if (ground == nullptr) {
        assertLine(kSourcePath, "spriteYZAction", 152);
        return;
    }
    checkpoint::playFrames(ground, {"Images/ui/blb/blb_tool_yz_dd", 1, 2, 1.0f},
                           {kSourcePath, "spriteYZAction", __LINE__}, nullptr);
}

// Tests the trap first, then the bad holes, and treats whatever is left as good. Hole pictures are
// changed by number, so a missing sprite costs only the picture and not the result.
void HarvestCarrotsLayer::onClickButton(int number)
{
    if (ended || number < 1 || number > kHoles) return;
    eng::Node* field = hole(number);
    if (number == trapHole) {
        // Set at once although the loss is reported later, so no carrot can be pulled during the
        // two seconds between.
        ended = true;
        SoundManager::getInstance()->playSound("sound/virusDead1.mp3", 0);
        showImage(field, "Images/ui/blb/blb_tool_cy.png");
        unschedule(kWiggle);
        setTouch(checkpoint::seek(this, "uiPanel"), true);
        eng::ParticleSystem* smoke = eng::ParticleSystemQuad::create("Images/ui/blb/Chouyu.plist");
        if (smoke == nullptr || field == nullptr) {
            assertLine(kSourcePath, "onClickButton", 171);
        } else {
            // The smoke removes itself when it has burnt out, so no pointer to it is kept.
            smoke->setAutoRemoveOnFinish(true);
            // Half the hole's height above its position: for a height of 100, 50 units up.
            smoke->setPosition(
                eng::Vec2(field->getPositionX(), field->getPositionY() + field->getContentSize().height / 2));
            addChild(smoke);
        }
        // Runs under its own key so that StartGame can cancel it if a new round begins first.
        scheduleOnce([this](float dt) { showOverPanel(dt); }, 2.0f, kOverPanel);
        return;
    }
    // A bad hole shows its picture but changes neither the count nor the round, and it can be
    // tapped again.
    if (std::find(badHoles.begin(), badHoles.end(), number) != badHoles.end()) {
        SoundManager::getInstance()->playSound("sound/full_game_out.mp3", 0);
        showImage(field, "Images/ui/blb/blb_tool_hlb.png");
        return;
    }
    auto* button = dynamic_cast<eng::ui::Button*>(checkpoint::seek(this, checkpoint::numbered("Button", number)));
    if (button != nullptr && !button->isTouchEnabled()) return;  // already pulled
    SoundManager::getInstance()->playSound("sound/good.mp3", 0);
    // Together with the test above this makes a carrot count once only.
    if (button != nullptr) button->setTouchEnabled(false);
    showImage(field, "Images/ui/blb/blb_tool_lb.png");
    ++harvestCount;
    if (auto* text = dynamic_cast<eng::ui::Text*>(checkpoint::seek(this, "curText"))) {
        text->setString(std::to_string(harvestCount));
    }
    // The tap that reaches the target wins at once: with a target of 10, the tenth carrot goes on
    // to the lines below.
    if (harvestCount < harvestTarget) return;
    ended = true;
    unschedule(kWiggle);
    setTouch(checkpoint::seek(this, "uiPanel"), true);
    if (checkpoint != nullptr) checkpoint->finishGame(true);
    boardsOut();
}

// Shared by win and loss. It looks the nodes up anew and skips those that are missing.
void HarvestCarrotsLayer::boardsOut()
{
    if (eng::Node* board = checkpoint::seek(this, "JFB")) {
        board->runAction(eng::MoveBy::create(0.5f, eng::Vec2(-550 * qv::scale, 0)));
    }
    if (eng::Node* sign = checkpoint::seek(this, "SpriteGGB")) {
        sign->runAction(eng::MoveBy::create(0.5f, eng::Vec2(500 * qv::scale, 0)));
    }
    if (eng::Node* grass = checkpoint::seek(this, "SpriteGrass")) grass->setVisible(false);
}

void HarvestCarrotsLayer::showOverPanel(float)
{
    if (checkpoint != nullptr) checkpoint->finishGame(false);
    boardsOut();
}

// After a win it only reports the result. Otherwise it puts the end panel away and begins another
// round in the same layer.
void HarvestCarrotsLayer::onClickNextButton(bool win)
{
    if (win) {
        if (checkpoint != nullptr) checkpoint->finishGame(true);
        return;
    }
    if (eng::Node* over = checkpoint::seek(this, "OverPanel")) {
        over->setVisible(false);
        setTouch(over, false);
        if (eng::Node* reset = checkpoint::seek(checkpoint::seek(over, "NextButton"), "Reset"))
            reset->setVisible(false);
    }
    // StartGame draws new holes but leaves the pictures alone, so without this the last round's
    // carrots would still show.
    for (int n = 1; n <= kHoles; ++n) showImage(hole(n), kUntouched);
    StartGame();
}

}  // namespace qv
