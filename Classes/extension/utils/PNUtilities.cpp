/*
 * Gathers static helpers for fitting layers to the window, checking the device, composing sprites
 * and handing pictures or notifications to the services. The scaleLayerTo methods share one path:
 * fit scales the layer by the smaller window ratio, and the caller then places its lower-left
 * corner from the scaled size. The helpers keep no state of their own; they read the window, the
 * application and the user defaults at each call.
 */
#include "extension/utils/PNUtilities.h"

#include <algorithm>
#include <cstdarg>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/render/Configuration.h"
#include "extension/utils/QVImageLabelSprite.h"
#include "template/services/KRSharers.h"
#include "template/services/KRSpread.h"
#include "template/ui/MoreGames.h"

const char* const PNUtilities::kLifeFullMessage = "Congratulations! Here is Your Daily Bonus! Let's pick it up!";

namespace {

eng::Size window()
{
    return eng::Director::getInstance()->getWinSize();
}

// The top-aligned placements subtract this, which keeps a layer's upper edge below the unsafe
// strip of the screen.
float topInset()
{
    float top = 0, bottom = 0, left = 0, right = 0;
    KRSpread::getSafeAreaInsets(top, bottom, left, right);
    return top;
}

// Anchors and scales the layer; gives the scaled size.
eng::Size fit(eng::Node* layer, const eng::Size& size)
{
    float s = PNUtilities::calculateFitScaleTimes(size);
    // With the anchor at the lower-left corner, the positions set by the callers are that
    // corner's, whatever the scale.
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setScale(s);
    return eng::Size(s * size.width, s * size.height);
}

eng::Platform platform()
{
    eng::Application* app = eng::Application::getInstance();
    // Without an application the answer is Android, so the iPhone and iPad checks below all give
    // false.
    return app ? app->getTargetPlatform() : eng::Platform::OS_ANDROID;
}

}  // namespace

float PNUtilities::calculateFitScaleTimes(const eng::Size& size)
{
    eng::Size w = window();
    // The smaller ratio keeps the whole size visible. A 300x400 layer in a 600x1000 window has
    // ratios 2 and 2.5, so it is scaled by 2 to 600x800. Both sides of the size must be nonzero.
    return std::min(w.width / size.width, w.height / size.height);
}

float PNUtilities::calculateFillScaleTimes(const eng::Size& size)
{
    eng::Size w = window();
    // The larger ratio leaves no gap but may overflow one side: the same 300x400 layer is scaled
    // by 2.5 to 750x1000 in a 600-wide window.
    return std::max(w.width / size.width, w.height / size.height);
}

void PNUtilities::scaleLayerToMiddleBottom(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    eng::Size s = fit(layer, size);
    layer->setPosition((window().width - s.width) / 2, 0);
}

void PNUtilities::scaleLayerToMiddleMiddle(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    eng::Size s = fit(layer, size);
    eng::Size w = window();
    layer->setPosition((w.width - s.width) / 2, (w.height - s.height) / 2);
}

void PNUtilities::scaleLayerToMiddleTop(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    eng::Size s = fit(layer, size);
    eng::Size w = window();
    // In a 600x1000 window with a top inset of 40, a layer scaled to 600x800 lands at (0, 160), so
    // its upper edge is at 960.
    layer->setPosition((w.width - s.width) / 2, w.height - s.height - topInset());
}

void PNUtilities::scaleLayerToLeftTop(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    eng::Size s = fit(layer, size);
    layer->setPosition(0, window().height - s.height - topInset());
}

void PNUtilities::scaleLayerToRightTop(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    eng::Size s = fit(layer, size);
    eng::Size w = window();
    layer->setPosition(w.width - s.width, w.height - s.height - topInset());
}

void PNUtilities::scaleLayerToLeftbottom(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    fit(layer, size);
    // The corner is the origin, so the scaled size that fit returns is not needed.
    layer->setPosition(0, 0);
}

void PNUtilities::scaleLayerToRightbottom(eng::Node* layer, const eng::Size& size)
{
    if (!layer) return;
    eng::Size s = fit(layer, size);
    layer->setPosition(window().width - s.width, 0);
}

QVImageLabelSpriteFormated* PNUtilities::font_gk_number(int fileType, int alignment, unsigned maxLength,
                                                        unsigned remainder)
{
    QVImageLabelSpriteFormated* label = QVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    if (!label) return nullptr;
    // Each digit is mapped to its own picture: '5' uses ul_lv-shuzi5.png. Only the ten digits are
    // mapped here.
    for (char d = '0'; d <= '9'; ++d) label->mapTextWithImageName(d, std::string("ul_lv-shuzi") + d + ".png");
    return label;
}

std::string PNUtilities::convertIntToString(int n)
{
    return std::to_string(n);
}

eng::Vec2 PNUtilities::getLocationByTouchesInNode(const std::vector<eng::Touch*>& touches, eng::Node* node)
{
    // Only the first touch counts. An empty list, a null touch or a null node gives the zero
    // point, which a caller cannot tell from a real touch at the node's origin.
    if (touches.empty() || !touches.front() || !node) return eng::Vec2::ZERO;
    eng::Vec2 world = eng::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
    return node->convertToNodeSpace(world);
}

void PNUtilities::changZOrderForNode(eng::Node* node, int z)
{
    if (!node || !node->getParent()) return;
    eng::Node* parent = node->getParent();
    // The parent may hold the last reference, so the node is kept alive between its removal and
    // the addChild that takes it back.
    node->retain();
    node->removeFromParentAndCleanup(true);
    parent->addChild(node, z);
    node->release();
}

bool PNUtilities::isGlVersionCorrect()
{
    eng::Configuration* c = eng::Configuration::getInstance();
    // No version number is read: the test is whether the device supports both textures of
    // non-power-of-two size and PVRTC compression.
    return c->supportsNPOT() && c->supportsPVRTC();
}

bool PNUtilities::isIpadShow()
{
    return platform() == eng::Platform::OS_IPAD;
}

bool PNUtilities::isShowHighRetinaImages()
{
    // The comparison is strict, so an iPhone window exactly 320 wide gives false.
    return platform() == eng::Platform::OS_IPHONE && window().width > 320;
}

bool PNUtilities::shouldShowHighRetinaImages()
{
    return isIpadShow() || isShowHighRetinaImages();
}

bool PNUtilities::isPhoneRetina()
{
    return platform() == eng::Platform::OS_IPHONE && window().height > 960;
}

// The file names must end with a null const char pointer, since the loop has no other way to find
// the end of the arguments. The first sprite sets the size and becomes the parent of the rest,
// which are stacked at its centre in argument order.
eng::Sprite* PNUtilities::mergeSprites(const char* first, ...)
{
    if (!first) return nullptr;
    eng::Sprite* base = eng::Sprite::create(first);
    if (!base) return nullptr;
    const eng::Size size = base->getContentSize();
    va_list args;
    va_start(args, first);
    for (const char* file = va_arg(args, const char*); file; file = va_arg(args, const char*)) {
        eng::Sprite* part = eng::Sprite::create(file);
        // A picture that cannot be loaded is left out and the others are still added; only a
        // failure of the first one gives nullptr.
        if (!part) continue;
        part->setPosition(size.width / 2, size.height / 2);
        base->addChild(part);
    }
    va_end(args);
    return base;
}

void PNUtilities::saveFileToAlbum(const std::string& file)
{
    KRSharers::saveToAlbumWithFile(file.c_str());
}

void PNUtilities::save(eng::Ref*)
{
    int picture = eng::UserDefault::getInstance()->getIntegerForKey("picture", 0);
    // The file name comes from the stored picture number: 3 gives 3.png in the writable folder,
    // and 0.png is used when no number is stored.
    std::string file = eng::FileUtils::getInstance()->getWritablePath() + std::to_string(picture) + ".png";
    KRSharers::saveToAlbumWithFile(file.c_str());
}

void PNUtilities::mail(eng::Ref*)
{
    // Frees cached textures that nothing uses before the mail service is given the picture.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    std::string file = eng::FileUtils::getInstance()->getWritablePath() + "screen.png";
    KRSharers::shareByEmailWithFile(file.c_str());
}

void PNUtilities::sendLifeFullNotification(long seconds)
{
    // A stored count of 0 to 9 schedules the reminder, and from 10 on a pending one is cancelled.
    // Both calls must pass the same name and number, or the cancel would not address the
    // notification set here.
    if (eng::UserDefault::getInstance()->getIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", 0) <= 9)
        KRSpread::setNotification(kLifeFullMessage, seconds, "bonus", 1001);
    else
        KRSpread::cancalNotification("bonus", 1001);
}

namespace {

// Makes a texture of the window's size, centred in the window; nullptr when it cannot be created,
// which both callers check.
eng::RenderTexture* screenTexture(const std::vector<eng::Node*>& nodes)
{
    eng::Size w = window();
    eng::RenderTexture* texture = eng::RenderTexture::create(static_cast<int>(w.width), static_cast<int>(w.height));
    if (!texture) return nullptr;
    texture->setPosition(w.width / 2, w.height / 2);
    texture->begin();
    (void)nodes;  // the nodes would be drawn into the texture here; nothing is drawn
    texture->end();
    return texture;
}

}  // namespace

std::string PNUtilities::saveScreenToFile(const std::string& file, const std::vector<eng::Node*>& nodes)
{
    if (file.empty()) return "";
    eng::RenderTexture* texture = screenTexture(nodes);
    if (!texture) return "";
    // Builds the full path in the writable folder itself and returns whatever saveNow reports; an
    // empty string also stands for a missing name or texture.
    return texture->saveNow(eng::FileUtils::getInstance()->getWritablePath() + file, false);
}

bool PNUtilities::saveScreenToFileNew(const std::string& file, const std::vector<eng::Node*>& nodes)
{
    if (file.empty()) return false;
    eng::RenderTexture* texture = screenTexture(nodes);
    // Unlike saveScreenToFile, this passes the name on without a folder and returns only success
    // or failure.
    return texture && texture->saveToFile(file, true);
}

void PNUtilities::showMoreGames(const char* emptyMessage, const char* emptyTitle)
{
    qv::tpl::showMoreGames(emptyMessage, emptyTitle);
}
