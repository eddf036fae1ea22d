/*
 * Runs a tapping game in waves. Opening the level ties hole numbers to their sprites and buttons;
 * the start event then plays the intro and asks for the count-down, and the count-down event
 * starts the timer and the first wave. An animal's turn ends with one call to oneOver, whether it
 * retreats, explodes or lands in the bucket, and that tally starts the next wave. Taps, landings
 * and the timer share the hole states and the caught count. endLevel sets the ended flag before
 * anything else, and the wave, tap, landing and timer methods check it, so late callbacks change
 * nothing.
 */
#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"

#include <algorithm>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRAD.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(CatchEarthwormLayer)

CHECKPOINT_REGISTER_LEVEL(5, CatchEarthwormLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer";
const char* const kLayout = "Ccs/Checkpoint/CatchEarthworm/CatchEarthwormLayer.csb";
const char* const kTool = "Images/ui/diaoyu/1zhuaqiuyi/tool/";
// These two are positions in animalStems counted from 0, so they must move together with the order
// of that list in initData: 3 picks the "dy_qiuyi" stem and 4 the "dy_zhadan" stem.
const int kEarthworm = 3;
const int kBomb = 4;
// The key of the scheduled countdown; the calls that unschedule it must pass the same one.
const char* const kTimer = "countDownUpdate";
}  // namespace

CatchEarthwormLayer::CatchEarthwormLayer() : holeCount(9), earthwormTarget(6) {}

// The map owns its HoleState objects, so they are deleted here. The sprites and buttons they point
// to belong to the node tree and are left alone.
CatchEarthwormLayer::~CatchEarthwormLayer()
{
    for (auto& entry : holes) delete entry.second;
}

CatchEarthwormLayer* CatchEarthwormLayer::layerWithCSLoader()
{
    return dynamic_cast<CatchEarthwormLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

std::string CatchEarthwormLayer::pressedImage(const std::string& picture)
{
    const std::string suffix = ".png";
    std::string stem = picture;
    // The length test has to come first: for a name shorter than four characters the unsigned
    // subtraction would wrap round and compare would throw.
    if (stem.size() >= suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
        stem.erase(stem.size() - suffix.size());
    }
    return stem + "p" + suffix;
}

// Uses find because operator[] would insert a null state for an unknown number; such a number
// gives null here.
const HoleState* CatchEarthwormLayer::getHole(int hole) const
{
    auto it = holes.find(hole);
    return it != holes.end() ? it->second : nullptr;
}

// The order matters: initUIElements walks the holes map that initData fills and shows the count
// that it resets.
void CatchEarthwormLayer::initAndOpen(CheckpointBase* owner)
{
    initData(owner);
    initUIElements();
}

void CatchEarthwormLayer::initData(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    caughtCount = 0;
    m_nCurrentWaveShowCount = 0;
    ended = false;
    // Frees the states of an earlier call, so opening the level twice does not leak them.
    for (auto& entry : holes) delete entry.second;
    holes.clear();
    const std::string tool = kTool;
    animalStems = {tool + "dy_changshu", tool + "dy_laoshu", tool + "dy_mayi", tool + "dy_qiuyi", tool + "dy_zhadan"};
    for (int i = 0; i < holeCount; ++i) holes[i] = new HoleState();
}

void CatchEarthwormLayer::initUIElements()
{
    background = checkpoint::need(this, "SpriteBG", {kSourcePath, "initUIElements", 120});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
    timerBar = dynamic_cast<eng::ui::LoadingBar*>(
        checkpoint::need(this, "LoadingBarProgress", {kSourcePath, "initUIElements", 123}));
    if (timerBar != nullptr) timerBar->setPercent(100);
    timerFrame = checkpoint::need(this, "SpriteJDTBG", {kSourcePath, "initUIElements", 125});
    holePanel = checkpoint::need(this, "PanelHoleBack", {kSourcePath, "initUIElements", 126});
    counterLabel =
        dynamic_cast<eng::ui::TextAtlas*>(checkpoint::need(this, "AtlasLabel_1", {kSourcePath, "initUIElements", 127}));
    bucket = checkpoint::need(this, "SpriteBucketBack", {kSourcePath, "initUIElements", 128});
    gamePanel = checkpoint::need(this, "GamePanel", {kSourcePath, "initUIElements", 129});
    showCount();
    if (static_cast<int>(holes.size()) != holeCount) {
        assertLine(kSourcePath, "initUIElements", 132);
    }
    holeBacks.clear();
    for (auto& entry : holes) {
        // The map counts holes from 0 and the layout from 1, so hole 0 is tied to SpriteAnimal1,
        // ButtonClick1 and SpriteDiDongBack1.
        const int number = entry.first + 1;
        HoleState* state = entry.second;
        state->animal = dynamic_cast<eng::Sprite*>(
            checkpoint::need(this, checkpoint::numbered("SpriteAnimal", number), {kSourcePath, "initUIElements", 139}));
        state->button = dynamic_cast<eng::ui::Button*>(checkpoint::need(
            state->animal, checkpoint::numbered("ButtonClick", number), {kSourcePath, "initUIElements", 141}));
        if (state->button != nullptr) {
            // The listener keeps the hole number, not the state pointer, so a tap finds the state
            // that is in the map at that moment.
            const int hole = entry.first;
            state->button->addClickEventListener([this, hole](eng::Ref*) { onClickAnimal(hole); });
        }
        if (state->animal != nullptr) state->animal->setVisible(false);
        if (auto* back = dynamic_cast<eng::Sprite*>(checkpoint::need(
                this, checkpoint::numbered("SpriteDiDongBack", number), {kSourcePath, "initUIElements", 147}))) {
            holeBacks.push_back(back);
        }
    }
}

void CatchEarthwormLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
    listeners.listen(kCountDownOverEvent, [this](eng::EventCustom* event) { recvGameCountDownEvent(event); });
}

void CatchEarthwormLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void CatchEarthwormLayer::cleanup()
{
    // The level ends here; a scene pushed over it only pauses it (its timer too).
    topBar.restore();
    eng::Layer::cleanup();
}

void CatchEarthwormLayer::recvGameStartEvent(eng::EventCustom*)
{
    topBar.hide();
    for (eng::Sprite* back : holeBacks) {
        checkpoint::playFrames(back, {std::string(kTool) + "dqy_tuduix", 4, 6, 1.2f},
                               {kSourcePath, "recvGameStartEvent", __LINE__}, nullptr);
    }
    checkpoint::playTimeline(this, kLayout, "EnterBucket", {kSourcePath, "recvGameStartEvent", __LINE__}, [this] {
        if (checkpoint != nullptr) checkpoint->countdown();
    });
}

void CatchEarthwormLayer::recvGameCountDownEvent(eng::EventCustom*)
{
    // Puts every mound on picture 6, the last one named for the intro animation, no matter how far
    // that animation got.
    for (eng::Sprite* back : holeBacks) {
        back->stopAllActions();
        back->setTexture(std::string(kTool) + "dqy_tuduix6.png");
        if (eng::Node* mask = checkpoint::seek(back, "SpriteDiDongMask")) mask->setVisible(true);
    }
    if (timerFrame != nullptr) {
        // Half the frame's height is taken off because the position is that of its centre, given a
        // centred anchor. With a layer 1000 high, a frame 100 high, an ad strip of 50 and no
        // inset, y is 1000 - 50 - 50 = 900.
        const float y = getContentSize().height - timerFrame->getContentSize().height / 2 - KRAD::getAdHeight() -
                        KRSpread::getSafeAreaTop();
        timerFrame->runAction(eng::MoveTo::create(0.5f, eng::Vec2(timerFrame->getPositionX(), y)));
    }
    schedule([this](float dt) { countDownUpdate(dt); }, 1.0f, kTimer);
    startWave();
}

// Takes one percent off per second. The tick that brings the bar to 0 also ends the level, so a
// full bar lasts 100 ticks.
void CatchEarthwormLayer::countDownUpdate(float)
{
    if (ended) return;
    if (timerBar == nullptr) {
        assertLine(kSourcePath, "countDownUpdate", 196);
        // With no bar to drain, the timer is stopped after one report instead of reporting again
        // every second.
        unschedule(kTimer);
        return;
    }
    if (timerBar->getPercent() > 0) timerBar->setPercent(timerBar->getPercent() - 1);
    if (timerBar->getPercent() <= 0) endLevel(false);
}

// Reached from oneOver with a win or from the timer with a loss. Stopping the animals' actions
// also drops their pending retreat callbacks, and the result is passed on once the bucket timeline
// has played.
void CatchEarthwormLayer::endLevel(bool win)
{
    ended = true;
    unschedule(kTimer);
    for (auto& entry : holes) {
        if (eng::Sprite* animal = entry.second->animal) {
            animal->stopAllActions();
            animal->setVisible(false);
        }
        entry.second->isShow = 0;
        entry.second->canClick = false;
    }
    // Worms still on their way never reach the bucket of a finished level.
    for (eng::Node* worm : flying) {
        worm->stopAllActions();
        worm->removeFromParent();
    }
    flying.clear();
    if (timerFrame != nullptr) timerFrame->setVisible(false);
    if (holePanel != nullptr) holePanel->setVisible(false);
    checkpoint::playTimeline(this, kLayout, "MoveBucket", {kSourcePath, "endLevel", __LINE__}, [this, win] {
        if (checkpoint != nullptr) checkpoint->finishGame(win);
    });
}

// Picks distinct holes at random, gives each an animal and sends it up and down. Holes without a
// sprite are left out, so the code below can use the animal pointer unchecked.
void CatchEarthwormLayer::startWave()
{
    if (ended) return;
    checkpoint::seedDraws();
    std::vector<int> usable;
    for (auto& entry : holes) {
        if (entry.second->animal != nullptr) usable.push_back(entry.first);
    }
    // Both halves use integer division: with a target of 6, a draw of 5 gives 5 / 2 + 6 / 2 = 2 +
    // 3 = 5 animals, and a draw of 0 gives 3.
    m_nCurrentWaveShowCount = checkpoint::drawBelow(earthwormTarget) / 2 + earthwormTarget / 2;
    eng::log("m_nCurrentWaveShowCount:%d", m_nCurrentWaveShowCount);
    // The loop below looks for that many different holes and would never finish if there were
    // fewer, so the wave is cut to what exists.
    if (m_nCurrentWaveShowCount > static_cast<int>(usable.size())) {
        eng::log("a wave of %d animals, only %d holes have one", m_nCurrentWaveShowCount,
                 static_cast<int>(usable.size()));
        m_nCurrentWaveShowCount = static_cast<int>(usable.size());
    }
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < m_nCurrentWaveShowCount) {
        const int hole = usable[checkpoint::drawBelow(static_cast<long>(usable.size()))];
        if (std::find(picked.begin(), picked.end(), hole) == picked.end()) picked.push_back(hole);
    }
    for (int hole : picked) {
        HoleState* state = holes[hole];
        state->isShow = 1;
        state->canClick = true;
        state->isEarthworm = false;
        state->isBomb = false;
        const int kind = checkpoint::drawBelow(static_cast<long>(animalStems.size()));
        state->isBomb = kind == kBomb;
        state->isEarthworm = kind == kEarthworm;
        eng::Sprite* animal = state->animal;
        // An action left from an earlier turn would add to the new moves. The start position is
        // set again below for the same reason, since MoveBy works from wherever the sprite stands.
        animal->stopAllActions();
        animal->setTexture(animalStems[kind] + ".png");
        animal->setVisible(true);
        if (eng::Node* parent = animal->getParent()) {
            const eng::Size parentSize = parent->getContentSize();
            animal->setPosition(eng::Vec2(parentSize.width * 0.43f, parentSize.height * 0.5f));
        }
        const float rise = 71.1f * qv::scale;
        animal->runAction(
            eng::Sequence::create(eng::MoveBy::create(1.2f, eng::Vec2(0, rise)), eng::DelayTime::create(0.5f),
                                  eng::MoveBy::create(1.2f, eng::Vec2(0, -rise)), eng::CallFunc::create([this, state] {
                                      state->isShow = 0;
                                      state->canClick = false;
                                      state->isEarthworm = false;
                                      state->isBomb = false;
                                      state->animal->setVisible(false);
                                      // Must stay last: it may start a new wave that picks this
                                      // same hole, and clearing the flags afterwards would wipe
                                      // out the new animal's state.
                                      oneOver();
                                  })));
    }
}

void CatchEarthwormLayer::showCount()
{
    if (counterLabel != nullptr) {
        counterLabel->setString(std::to_string(caughtCount) + "/" + std::to_string(earthwormTarget));
    }
}

// Handles a tap according to the kind of animal. A bomb or an earthworm has its retreat cancelled
// and ends its turn by another route; other animals keep their retreat, which ends the turn.
void CatchEarthwormLayer::onClickAnimal(int hole)
{
    // The range test also keeps holes[hole] from inserting a null entry for an unknown number.
    if (ended || hole < 0 || hole >= static_cast<int>(holes.size())) return;
    HoleState* state = holes[hole];
    if (!state->canClick || state->animal == nullptr) return;
    eng::log("onClickAnimal:%d", hole);
    // Cleared before anything else happens, so a second tap on the same animal has no effect.
    state->isShow = 0;
    state->canClick = false;
    eng::Sprite* animal = state->animal;
    if (state->isBomb) {
        SoundManager::getInstance()->playSound("sound/boom.mp3", 0);
        if (caughtCount > 0) {
            // Hides the worm with the current count before lowering it: with 3 caught,
            // SpriteEarthworm3 disappears and the count becomes 2. land does the reverse and
            // raises the count first.
            if (eng::Node* worm = checkpoint::seek(bucket, checkpoint::numbered("SpriteEarthworm", caughtCount))) {
                worm->setVisible(false);
            }
            --caughtCount;
            showCount();
        }
        // Without this the retreat would still finish and call oneOver a second time for the same
        // bomb.
        animal->stopAllActions();
        checkpoint::playFrames(animal, {std::string(kTool) + "dy_zhadan_dh", 1, 4, 1.0f},
                               {kSourcePath, "onClickAnimal", __LINE__}, [this, animal] {
                                   animal->setVisible(false);
                                   oneOver();
                               });
        return;
    }
    animal->setTexture(pressedImage(animal->getTextureFileName()));
    if (!state->isEarthworm) {
        SoundManager::getInstance()->playSound("sound/spring.mp3", 0);
        return;  // its retreat ends the animal's turn
    }
    SoundManager::getInstance()->playSound("sound/good.mp3", 0);
    animal->stopAllActions();
    state->isEarthworm = false;
    animal->setVisible(false);
    eng::Sprite* worm = eng::Sprite::create(std::string(kTool) + "zqy_qiuyixiao.png");
    if (worm == nullptr || gamePanel == nullptr || bucket == nullptr || animal->getParent() == nullptr) {
        assertLine(kSourcePath, "onClickAnimal", 295);
        land(nullptr);  // no flight to show: the worm is in the bucket at once
        return;
    }
    // The positions of the animal's parent and of the bucket are used directly as gamePanel
    // coordinates, so both nodes have to be laid out in that panel's space.
    worm->setPosition(animal->getParent()->getPosition());
    gamePanel->addChild(worm, 999);
    flying.push_back(worm);
    const eng::Size panel = gamePanel->getContentSize();
    // The flight takes 0.5 + 1.2 = 1.7 seconds. The worm is counted on landing, so its wave stays
    // open until then, and a level that ends earlier does not count it.
    worm->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.5f, eng::Vec2(panel.width * 0.5f, panel.height / 1.25f)),
        eng::MoveTo::create(1.2f, bucket->getPosition()), eng::CallFunc::create([this, worm] { land(worm); })));
}

void CatchEarthwormLayer::land(eng::Node* worm)
{
    if (worm != nullptr) {
        // Taken off the list before it leaves the tree, because oneOver below may call endLevel,
        // which touches every node still listed.
        flying.erase(std::remove(flying.begin(), flying.end(), worm), flying.end());
        worm->removeFromParent();
    }
    if (ended) return;
    // Several worms can be in the air together, so the count is held at the target.
    if (caughtCount < earthwormTarget) {
        ++caughtCount;
        showCount();
        if (eng::Node* shown = checkpoint::seek(bucket, checkpoint::numbered("SpriteEarthworm", caughtCount))) {
            shown->setVisible(true);
        }
    }
    oneOver();
}

// Ends one animal's turn. The win is tested before the tally, so the sixth worm ends the level
// even while others of its wave are still up. Otherwise a wave of 4 gives way to the next at the
// fourth call.
void CatchEarthwormLayer::oneOver()
{
    if (ended) return;
    if (caughtCount >= earthwormTarget) {
        endLevel(true);
        return;
    }
    --m_nCurrentWaveShowCount;
    if (m_nCurrentWaveShowCount <= 0) startWave();
}

}  // namespace qv
