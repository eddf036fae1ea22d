/*
 * Provides the stacked layers that screens are built from, and a white flash that hides a change
 * of scene. BaseLayer keeps a fixed order: the background at -1, the caller's layers at the z they
 * ask for, the black cover at 999998 and the ad band at 999999. Its init creates the cover that
 * openCutTaIn and closeCutTaIn use without a check, so it has to succeed first. The flash lives in
 * the overlay instead, since it must outlast the scene it covers.
 */
#include "Game/UICommon/PopLayer/QVLayers.h"

#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "extension/utils/Utilities.h"
#include "template/services/KRAD.h"
#include "template/ui/NotificationScene.h"

namespace qv {

bool CoverLayer::init()
{
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 255))) {
        return false;
    }
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners with lower
    // priority.
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void BackgroundLayer::setBackground(eng::Texture2D* texture)
{
    // A null texture keeps the present background, so an image that could not be loaded does not
    // clear it.
    if (texture == nullptr) {
        return;
    }
    if (background == nullptr) {
        background = eng::Sprite::createWithTexture(texture);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        background->setPosition(eng::Vec2(win.width / 2, win.height / 2));
        addChild(background);
    }
    background->setTexture(texture);
    background->setScale(Utilities::calculateFillScaleTimes(background->getContentSize()));
}

void BackgroundLayer::setBackground(const std::string& imagePath)
{
    setBackground(eng::Director::getInstance()->getTextureCache()->addImage(imagePath));
}

bool BaseLayer::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    cover = CoverLayer::create();
    if (cover == nullptr) {
        return false;
    }
    cover->setVisible(false);
    cover->setOpacity(0);
    addChild(cover, 999998);
    return true;
}

// A known name returns its existing layer, moved if needed: asking for "ui" at 5 and later at 8
// gives the same layer, now at 8. An empty name is never looked up, so each such call adds a new
// layer.
eng::Layer* BaseLayer::createLayer(int z, const std::string& name)
{
    if (!name.empty()) {
        auto it = layers.find(name);
        if (it != layers.end()) {
            if (it->second->getLocalZOrder() != z) {
                reorderChild(it->second, z);
            }
            return it->second;
        }
    }
    eng::Layer* layer = eng::Layer::create();
    addChild(layer, z);
    layers[name] = layer;
    return layer;
}

// Each generated method gets or creates the layer and then applies its own scaling helper, also
// when the layer is reused.
#define QV_SCALE_ON(Method, Helper)                               \
    eng::Layer* BaseLayer::Method(int z, const std::string& name) \
    {                                                             \
        eng::Layer* layer = createLayer(z, name);                 \
        Utilities::Helper(layer, qv::size);                       \
        return layer;                                             \
    }
QV_SCALE_ON(scaleOnLeftBottom, scaleLayerToLeftBottom)
QV_SCALE_ON(scaleOnLeftTop, scaleLayerToLeftTop)
QV_SCALE_ON(scaleOnMiddleTop, scaleLayerToMiddleTop)
QV_SCALE_ON(scaleOnMiddleBottom, scaleLayerToMiddleBottom)
QV_SCALE_ON(scaleOnRightTop, scaleLayerToRightTop)
QV_SCALE_ON(scaleOnRightBottom, scaleLayerToRightBottom)
#undef QV_SCALE_ON

void BaseLayer::initAdLayer()
{
    adHeight = KRAD::getAdHeight();
    const eng::Size& layerSize = getContentSize();
    auto* band = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), layerSize.width, adHeight);
    // The band must honour its anchor point for the top-centre placement to work. On a layer of
    // 640 by 960 with an ad height of 100, the anchor sits at (320, 960) and the band covers y
    // from 860 to 960.
    band->ignoreAnchorPointForPosition(false);
    band->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    band->setPosition(eng::Vec2(layerSize.width / 2, layerSize.height));
    addChild(band, 999999);
}

CoverLayer* BaseLayer::openCutTaIn(int opacity)
{
    // A negative value keeps the current opacity, which is 0 after init or closeCutTaIn. Larger
    // values are cut to their low 8 bits, so 300 becomes 44.
    if (opacity >= 0) {
        cover->setOpacity(static_cast<uint8_t>(opacity & 0xff));
    }
    cover->setVisible(true);
    return cover;
}

CoverLayer* BaseLayer::closeCutTaIn()
{
    cover->setVisible(false);
    cover->setOpacity(0);
    return cover;
}

void BaseLayer::setBackground(eng::Texture2D* texture)
{
    // The background layer is made on first use and kept; z -1 draws it behind layers at 0 and
    // above.
    if (backgroundLayer == nullptr) {
        backgroundLayer = BackgroundLayer::create();
        addChild(backgroundLayer, -1);
    }
    backgroundLayer->setBackground(texture);
}

void BaseLayer::setBackground(const std::string& imagePath)
{
    setBackground(eng::Director::getInstance()->getTextureCache()->addImage(imagePath));
}

}  // namespace qv

TransitionFadeWithWhite::TransitionFadeWithWhite()
{
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    whiteLayer = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), win.width, win.height);
    whiteLayer->retain();
    whiteLayer->setName("WhiteFlashLayer");
    listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    eng::LayerColor* layer = whiteLayer;
    // Only a running flash blocks touches, whatever re-enters the overlay meanwhile.
    listener->onTouchBegan = [layer](eng::Touch*, eng::Event*) { return layer->isVisible(); };
    whiteLayer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, whiteLayer);
    // Being in the overlay and not in a scene, the white layer stays in place while the scenes
    // below are swapped.
    NotificationScene::getInstance()->setNode(whiteLayer);
    whiteLayer->setOpacity(0);
    whiteLayer->setVisible(false);
    whiteLayer->pause();  // touches pass until a flash runs
}

// A scene is pushed, and nullptr pops the current one. The swap happens after 0.3 s, when the
// white is fully opaque, and the whole flash takes 0.6 s.
void TransitionFadeWithWhite::pushOrPopScene(eng::Scene* scene)
{
    whiteLayer->setOpacity(0);
    whiteLayer->setVisible(true);
    // The layer was left paused, and actions on a paused node do not advance, so it is resumed
    // before the flash starts.
    whiteLayer->resume();
    if (scene != nullptr) {
        // The swap comes later than this call, so the scene needs a reference of its own to
        // survive until then. It is given back right after pushScene has put the scene on the
        // stack.
        scene->retain();
        eng::AudioEngine::getInstance()->playEffect("sound/full_game_in.mp3");
    } else {
        eng::AudioEngine::getInstance()->playEffect("sound/full_game_out.mp3");
    }
    auto* swap = eng::CallFunc::create([scene] {
        auto* director = eng::Director::getInstance();
        if (scene != nullptr) {
            director->pushScene(scene);
            scene->release();
        } else {
            director->popScene();
        }
    });
    // The last step captures the layer and not this object, so it does not use the transition's
    // members when it runs.
    eng::LayerColor* layer = whiteLayer;
    whiteLayer->runAction(eng::Sequence::create(eng::FadeTo::create(0.3f, 255), swap, eng::FadeTo::create(0.3f, 0),
                                                eng::CallFunc::create([layer] {
                                                    layer->setVisible(false);
                                                    layer->pause();
                                                })));
}
