/*
 * Builds a scene from a layout file, shows a title and a card on it, and leads on to a next scene.
 * The static factory hands over its four values before the scene enters; the title and card are
 * put in place only when the first enter transition has finished. From there two timeline
 * animations run in turn, "cardAct" and then "UpperAct", and an "emitter" frame event in the
 * second launches the fireworks. The play button pops this scene after a delay and then opens the
 * one the stored creator returns; the close button just pops.
 */
#include "Game/UICommon/CommonInstructionScene/CommonInstructionScene.h"

#include "Game/GameDefine.h"
#include "Game/Utils/GameDataService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "engine/Widgets.h"
#include "template/Singleton.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/KRADManager.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

QV_DEFINE_READER(CommonInstructionScene)

namespace {

eng::Node* seek(eng::Node* root, const std::string& name)
{
    return qv::Singleton<qv::QVUIHelper>::getInstance()->seekNodeByName(root, name);
}

// Where the three fireworks go, in fractions of the window.
const eng::Vec2 kFireworkSpots[3] = {{0.3f, 0.5f}, {0.7f, 0.8f}, {0.6f, 0.3f}};

}  // namespace

// The dynamic_cast turns both a failed load and a layout with another root class into nullptr. The
// setters only store their values, so they must run before the enter transition finishes, when
// title and card are read.
eng::Scene* CommonInstructionScene::scene(const std::string& title, eng::Node* card, SceneCreator nextSceneCreator,
                                          bool push)
{
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    eng::Node* node = qv::QVCSLoader::createNode(kLayoutPath, eng::Director::getInstance()->getWinSize());
    auto* layer = dynamic_cast<CommonInstructionScene*>(node);
    if (!layer) return nullptr;
    scene->addChild(layer, 0, kNodeTag);
    layer->setTitle(title);
    layer->setCard(card);
    layer->setNextSceneCreator(std::move(nextSceneCreator));
    layer->setBPush(push);
    return scene;
}

bool CommonInstructionScene::init()
{
    return PNIAPScene::init();
}

CommonInstructionScene::~CommonInstructionScene()
{
    eng::safeRelease(m_card);
    eng::safeRelease(m_timeline);
}

// The layer holds its own reference to the card, which the destructor gives back. The new card is
// retained before the old one is released, and setting the same card again changes no count.
void CommonInstructionScene::setCard(eng::Node* card)
{
    if (card == m_card) return;
    if (card) card->retain();
    eng::safeRelease(m_card);
    m_card = card;
}

// Turns a callback name from the layout into a bound member call; an unknown name gives an empty
// function.
std::function<void(eng::Ref*)> CommonInstructionScene::onLocateClickCallback(const std::string& name)
{
    if (name == "closeCallback") return [this](eng::Ref* sender) { closeCallback(sender); };
    if (name == "playCallback") return [this](eng::Ref* sender) { playCallback(sender); };
    return {};
}

// The ad calls and the music volume are repeated on every entry, for example on return from a
// scene pushed above, while the background is fitted only once.
void CommonInstructionScene::onEnter()
{
    PNIAPScene::onEnter();
    KRADManager::showBanner(false, true, "");
    KRADManager::showMCAdStickee(false, kPlacement, 2);
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(0.8f);
    if (getOnEnterFirstLoad()) {
        setOnEnterFirstLoad(false);
        if (eng::Node* bg = seek(this, "ui_bsbg_1"))
            qv::Singleton<qv::QVUIHelper>::getInstance()->fixNodeToFullScreen(bg);
    }
}

void CommonInstructionScene::onEnterTransitionDidFinish()
{
    PNIAPScene::onEnterTransitionDidFinish();
    // Everything below runs once per instance, so coming back to this scene neither adds the card
    // again nor restarts the animations.
    if (!getOnEnterTransitionDidFinishedFirstLoad()) return;
    setOnEnterTransitionDidFinishedFirstLoad(false);

    scheduleOnce([](float) { eng::AudioEngine::getInstance()->playEffect("sound/full_game_in.mp3"); }, 0.05f,
                 "gameinSound");
    if (auto* text = dynamic_cast<eng::ui::Text*>(seek(this, "Text_1"))) text->setString(m_title);
    eng::Node* frame = seek(this, "ui_smjmbg_0_1");
    // A card that already has a parent is left where it is, since a node can have only one parent.
    if (frame && m_card && !m_card->getParent()) {
        m_card->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(m_card);
    }
    if (KRADManager::hasNativeAd(kPlacement)) layoutForNativeAd();

    if (!m_timeline) {
        m_timeline = eng::createTimeline(kLayoutPath);
        // The reference taken here keeps the timeline valid for the callbacks below until the
        // destructor releases it.
        if (m_timeline) {
            m_timeline->retain();
            runAction(m_timeline);
        }
    }
    if (!m_timeline) return;
    // The frame callback is installed only when "cardAct" ends, so an "emitter" event can start
    // fireworks during "UpperAct" but not before. The callbacks are set before play so that the
    // end of the animation finds them.
    m_timeline->setAnimationEndCallFunc("cardAct", [this] {
        m_timeline->setFrameEventCallback([this](const std::string& event, int) { onFrameEvent(event); });
        m_timeline->setAnimationEndCallFunc("UpperAct", [] { KRADManager::loadCB(kPlacement, 0, nullptr, {}); });
        m_timeline->play("UpperAct", false);
    });
    m_timeline->play("cardAct", false);
}

void CommonInstructionScene::layoutForNativeAd()
{
    eng::Node* panel = seek(this, "cardPanel");
    eng::Node* frame = seek(this, "ui_smjmbg_0_1");
    if (panel) panel->setScale(0.9f);
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const float w = 280 * sizeScale;
    const float h = 0.75f * w;
    KRADManager::showNativeAD((visible.width - w) / 2, 20 * sizeScale, w, h, kPlacement, "");
    // At sizeScale 1 and a visible height of 960, the ad is 280 by 210 and the room is 960 - 210 -
    // 40 - 72.5 = 637.5. A frame 750 high is then scaled to 0.85, and one of 600 stays at 1; the
    // frame is never enlarged.
    const float room = visible.height - h - 40 * sizeScale - 72.5f * sizeScale;
    if (frame) {
        float height = frame->getContentSize().height;
        frame->setScale(height <= room || height <= 0 ? 1.0f : room / height);
    }
    if (panel) {
        // The panel's middle at h + 20 + room / 2 above the bottom of the visible area.
        eng::Node* parent = panel->getParent();
        eng::Vec2 world(origin.x, origin.y + h + 20 * sizeScale + room / 2);
        float y = parent ? parent->convertToNodeSpace(world).y : world.y;
        // Moving by the distance between the box's middle and the target centres the panel
        // whatever its anchor point is. The box is read after the 0.9 scale above, so it has the
        // final size.
        eng::Rect box = panel->getBoundingBox();
        panel->setPositionY(panel->getPositionY() + (y - box.getMidY()));
    }
}

void CommonInstructionScene::onFrameEvent(const std::string& name)
{
    if (name != "emitter") return;
    // The first firework starts at once, the others after 0.2 s and 0.4 s, each under its own
    // timer key.
    for (int i = 0; i < 3; ++i) {
        if (i == 0) {
            launchFirework(0);
        } else {
            scheduleOnce([this, i](float) { launchFirework(i); }, 0.2f * static_cast<float>(i),
                         "firework" + std::to_string(i));
        }
    }
}

void CommonInstructionScene::launchFirework(int index)
{
    eng::ParticleSystemQuad* firework = eng::ParticleSystemQuad::create(kFireworkFile);
    if (!firework) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    firework->setAutoRemoveOnFinish(true);
    firework->setPosition(win.width * kFireworkSpots[index].x, win.height * kFireworkSpots[index].y);
    addChild(firework);
    ++m_fireworks;
}

void CommonInstructionScene::closeCallback(eng::Ref*)
{
    eng::AudioEngine::getInstance()->playEffect("sound/sub_button.mp3");
    eng::Director::getInstance()->popScene();
}

void CommonInstructionScene::playCallback(eng::Ref*)
{
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    // Disabling the button keeps a second tap from scheduling the switch again during the delay.
    if (auto* play = dynamic_cast<eng::ui::Widget*>(seek(this, "Button_play"))) play->setEnabled(false);
    KRADManager::willShowHBanner(kBannerPlacement, "");
    scheduleOnce(
        [this](float) {
            // Leaving drops this node: keep what the switch needs first.
            SceneCreator creator = m_nextSceneCreator;
            bool push = m_push;
            eng::Director* director = eng::Director::getInstance();
            director->popScene();
            if (!creator) return;
            eng::Scene* next = creator();
            if (!next) return;
            // With scenes A and this one on the stack, the pop leaves A. Pushing gives A with the
            // next scene above it, so A can be returned to; replacing puts the next scene in A's
            // place. Without a creator or a next scene, the player simply lands on A.
            if (push)
                director->pushScene(next);
            else
                director->replaceScene(next);
        },
        KRADManager::getHBannerButtonDelay(), "playNext");
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMiniGameTarget,
                                                        GameDataService::getInstance()->getCurrentMainGameID());
}

void CommonInstructionScene::onExit()
{
    PNIAPScene::onExit();
    KRADManager::hideNativeAD();
}
