/*
 * Chooses between the friend-game icon and the stickee, and runs the icon's life from entry to
 * tap. The service asks for the current game, finds or creates the layer on the overlay and passes
 * the request to its showAD. There the choice sets showingAdType and bShow, then the frames and
 * positions are prepared, and inSence or outSence animates the sprite. A tap goes through
 * adBtnCallBack, which opens the game and sends the icon out.
 */
#include "template/screens/FriendGameAd.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Actions.h"
#include "engine/Extensions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/KRAD.h"
#include "template/services/KRSpread.h"
#include "template/ui/NotificationScene.h"

namespace qv {

namespace {

const char* const kEffectFrames[4] = {"fgames/effect1.png", "fgames/effect2.png", "fgames/effect3.png",
                                      "fgames/effect4.png"};

// The format must hold exactly one %s, filled with the game's display name. A label longer than
// 255 characters is cut by snprintf.
void logLabel(const char* format, FriendGameAdService::GameType type)
{
    const std::string name = FriendGameAdLayer::gameName(type);
    char label[256];
    std::snprintf(label, sizeof label, format, name.c_str());
    KRSpread::flurryLogEventForApp(label, false);
}

// Gives null when no frame was added, so callers can skip the animation instead of running an
// empty one.
eng::Animation* animationOf(const std::vector<std::string>& files, float delay)
{
    eng::Animation* animation = eng::Animation::create();
    if (animation == nullptr) return nullptr;
    for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
    animation->setDelayPerUnit(delay);
    return animation->getFrames().empty() ? nullptr : animation;
}

}  // namespace

FriendGameAdService::GameType FriendGameAdService::getShowingGameType()
{
    return KRSpread::getCurrentFriendGamesType();
}

void FriendGameAdService::showAD(bool show, ADPosition position)
{
    const GameType gameType = getShowingGameType();
    NotificationScene* overlay = NotificationScene::getInstance();
    // The overlay owns the layer: look it up by its tag, never trust a pointer it let go of.
    layer = dynamic_cast<FriendGameAdLayer*>(overlay->getChildByTag(tag));
    if (layer == nullptr) {
        if (!show) return;
        layer = FriendGameAdLayer::create();
        if (layer == nullptr) return;
        // setNode's answer is the key for every later lookup, here and in getLayer.
        tag = overlay->setNode(layer);
    }
    layer->showAD(show, gameType, position);
}

FriendGameAdLayer* FriendGameAdService::getLayer() const
{
    return dynamic_cast<FriendGameAdLayer*>(NotificationScene::getInstance()->getChildByTag(tag));
}

std::string FriendGameAdLayer::gameName(FriendGameAdService::GameType type)
{
    static const char* const names[3] = {"Baby Chef Kitchen", "Pet Doctor Care", "Ocean Explorer"};
    if (type >= 0 && type < 3) return names[type];
    // Ids outside the table still give a distinct label: 5 becomes "FriendGame5" and -1 becomes
    // "FriendGame-1".
    return "FriendGame" + std::to_string(type);
}

FriendGameAdLayer* FriendGameAdLayer::create()
{
    return eng::createObject<FriendGameAdLayer>();
}

bool FriendGameAdLayer::init()
{
    if (!eng::Layer::init()) return false;
    bShow = false;
    showingAdType = -1;
    showingGameType = -1;
    return true;
}

void FriendGameAdLayer::showAD(bool show, FriendGameAdService::GameType gameType,
                               FriendGameAdService::ADPosition position)
{
    const bool noGame = gameType == -1;
    // Hiding what is not shown ends here, so an icon that left after a tap does not play its exit
    // again.
    if (!show && !bShow) return;
    if (show) {
        const bool friendGame = !noGame && KRSpread::isFriendGamesHasAd();
        const bool stickee = KRAD::isStickeeReady();
        int adType = -1;
        if (friendGame && stickee) {
            // A new draw is made at each showing while both are ready: 0.65 gives the friend game,
            // 0.7 the stickee. A repeated show can therefore swap one for the other, and it is
            // left alone when the draw agrees with what is on.
            adType = draws.next() < 0.7 ? 0 : 1;
        } else if (friendGame) {
            adType = 0;
        } else if (stickee) {
            adType = 1;
        }
        // Unchanged: the icon keeps the game it shows, and a tap opens that one.
        if (bShow && adType == showingAdType) return;
        showingAdType = adType;
    }
    showingGameType = gameType;
    showingPos = position;
    // With neither ad ready a request to show becomes a hide from here on.
    bShow = show && showingAdType != -1;
    // The icon leaves before the stickee is switched. The same call also hides the stickee, since
    // bShow is false then and showingAdType still holds 1 from its showing.
    if (showingAdType == 1) {
        outSence();
        KRAD::showMCAdStickeeDirectly(bShow, position);
        return;
    }
    initDataByGameType();
    if (adIconSprite == nullptr) {
        if (!bShow || noGame) return;
        // This picture gives the sprite and its button their size, whichever game is offered;
        // inSence replaces the texture before the icon is seen.
        adIconSprite = eng::Sprite::create("fgames/game1_1.png");
        if (adIconSprite == nullptr) {
            eng::log("template: friend-game picture fgames/game1_1.png is missing");
            bShow = false;  // nothing shows; a later showing tries again
            showingAdType = -1;
            return;
        }
        const eng::Size size = adIconSprite->getContentSize();
        // An invisible button covering the sprite. As its child it moves and hides together with
        // the icon.
        button = eng::ext::ControlButton::create(eng::ext::Scale9Sprite::create());
        if (button != nullptr) {
            button->setPreferredSize(size);
            button->setAnchorPoint(eng::Vec2(0, 0));
            button->setPosition(eng::Vec2(0, 0));
            button->addControlEventListener(
                [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                    adBtnCallBack(sender, static_cast<int>(event));
                },
                static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
            adIconSprite->addChild(button);
        }
        adIconSprite->setPosition(eng::Vec2(-size.width / 2, getContentSize().height / 2));
        addChild(adIconSprite);
    }
    if (!bShow || noGame) {
        outSence();
        KRAD::showMCAdStickeeDirectly(false, 0);
    } else {
        // Positions come first because inSence places the sprite at startPos. The stickee is
        // switched off in both branches, so it does not stay beside the icon.
        setPositionBytype();
        inSence();
        KRAD::showMCAdStickeeDirectly(false, 0);
        logLabel("WillShowAdGame:%s", showingGameType);
    }
}

// Frame files are numbered from 1: game 0 gives game0_1.png and game0_2.png, game 2 gives eight
// files. For any other game, -1 included, the list is empty and outSence keeps the current
// texture.
void FriendGameAdLayer::initDataByGameType()
{
    frames.clear();
    int count = 0;
    if (showingGameType == 0 || showingGameType == 1) {
        count = 2;
    } else if (showingGameType == 2) {
        count = 8;
    }
    for (int n = 1; n <= count; ++n) {
        frames.push_back("fgames/game" + std::to_string(showingGameType) + "_" + std::to_string(n) + ".png");
    }
    frameCount = count;
}

void FriendGameAdLayer::setPositionBytype()
{
    const int w = adIconSprite != nullptr ? static_cast<int>(adIconSprite->getContentSize().width) : 0;
    const eng::Size size = getContentSize();
    float y = 0.5f;
    bool right = false;
    switch (showingPos) {
        case 0: y = 0.2f; break;
        case 1:
            y = 0.2f;
            right = true;
            break;
        case 3: right = true; break;
        case 4: y = 0.8f; break;
        case 5:
            y = 0.8f;
            right = true;
            break;
        default: break;  // 2 and any other value: the middle of the left edge
    }
    // The sprite's centre rests a third of its width inside the edge and leaves to half its width
    // outside it. With w = 100 on a layer 1000 wide, the left side uses 33 and -50, the right side
    // 967 and 1050; w / 3 is a whole-number division.
    if (right) {
        startPos = eng::Vec2(size.width - static_cast<float>(w / 3), y * size.height);
        endPos = eng::Vec2(size.width + static_cast<float>(w / 2), y * size.height);
    } else {
        startPos = eng::Vec2(static_cast<float>(w / 3), y * size.height);
        endPos = eng::Vec2(-static_cast<float>(w / 2), y * size.height);
    }
}

// The sprite waits hidden at its place for 0.8 s, appears, plays the four effect frames in 0.4 s
// and then starts the game's own loop. Stopping old actions first keeps an unfinished exit from
// moving or hiding it.
void FriendGameAdLayer::inSence()
{
    if (adIconSprite == nullptr) return;
    adIconSprite->setVisible(false);
    adIconSprite->stopAllActions();
    adIconSprite->setPosition(startPos);
    adIconSprite->setTexture(kEffectFrames[0]);
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(0.8f), eng::Show::create()};
    if (eng::Animation* effect = animationOf(std::vector<std::string>(kEffectFrames, kEffectFrames + 4), 0.1f)) {
        steps.push_back(eng::Animate::create(effect));
    }
    steps.push_back(eng::CallFunc::create([this] { playAnimate(); }));
    adIconSprite->runAction(eng::Sequence::create(steps));
}

// Swells for 0.2 s, then shrinks back while moving to endPos, and is hidden after 0.4 s in all.
// endPos is the one computed at the last icon showing.
void FriendGameAdLayer::outSence()
{
    if (adIconSprite == nullptr) return;
    adIconSprite->stopAllActions();
    if (!frames.empty()) adIconSprite->setTexture(frames.front());
    adIconSprite->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f),
                              eng::Spawn::create(eng::EaseExponentialIn::create(eng::MoveTo::create(0.2f, endPos)),
                                                 eng::ScaleTo::create(0.2f, 1.0f)),
                              eng::Hide::create()));
}

void FriendGameAdLayer::playAnimate()
{
    if (adIconSprite == nullptr) return;
    // Game 2 runs eight frames in 1.2 s and rests 0.2 s; the others alternate two frames, 0.4 s
    // each, without a rest.
    eng::Animation* animation = animationOf(frames, showingGameType == 2 ? 0.15f : 0.4f);
    if (animation == nullptr) return;
    if (showingGameType == 2) {
        adIconSprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Animate::create(animation), eng::DelayTime::create(0.2f))));
    } else {
        adIconSprite->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
}

void FriendGameAdLayer::adBtnCallBack(eng::Ref*, int)
{
    // A leaving icon (tapped already, hidden, or giving way to the stickee) opens nothing.
    if (!bShow || showingAdType != 0) return;
    KRSpread::openFriendGamesAdType(showingGameType);
    outSence();
    // Cleared so that a second tap does nothing and the next showAD(true) is not dismissed as
    // unchanged.
    bShow = false;
    logLabel("ClickAdGame:%s", showingGameType);
}

}  // namespace qv
