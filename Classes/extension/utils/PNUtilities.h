#pragma once
// Static helpers of the UI: fitting a design-size layer into the window and pinning it to
// an edge, device-class tests, z-order and touch helpers, screenshots, album and mail
// sharing, the daily-bonus reminder and the factory of number labels.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace eng {
class Touch;
}
class QVImageLabelSpriteFormated;

class PNUtilities {
public:
    static float calculateFitScaleTimes(const eng::Size& size);
    static float calculateFillScaleTimes(const eng::Size& size);

    // Each anchors the layer at (0, 0), scales it by the fit scale of `size` and places it.
    static void scaleLayerToMiddleBottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToMiddleMiddle(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToMiddleTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToLeftTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToRightTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToLeftbottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToRightbottom(eng::Node* layer, const eng::Size& size);

    // A formatted digit label with "0" to "9" mapped to "ul_lv-shuzi<d>.png".
    static QVImageLabelSpriteFormated* font_gk_number(int fileType, int alignment, unsigned maxLength,
                                                      unsigned remainder);
    // n in decimal, whatever its size or sign.
    static std::string convertIntToString(int n);

    // One touch of the set (the first), from view coordinates into the node's space;
    // (0, 0) for an empty set or no node.
    static eng::Vec2 getLocationByTouchesInNode(const std::vector<eng::Touch*>& touches, eng::Node* node);
    // Moves a node that has a parent to z order z (removed with clean-up, added back).
    static void changZOrderForNode(eng::Node* node, int z);
    static eng::Node* addAdvert(eng::Node* node) { return node; }

    static bool isGlVersionCorrect();
    static bool isIpadShow();
    static bool isShowHighRetinaImages();
    static bool shouldShowHighRetinaImages();
    static bool isPhoneRetina();

    // A sprite of the first file with a sprite of each further file centred on it as a
    // child; the list of further files ends with nullptr. nullptr when the first is missing.
    static eng::Sprite* mergeSprites(const char* first, ...);
    static std::string getBonusPath(const std::string& text) { return text; }

    static void saveFileToAlbum(const std::string& file);
    // Saves writable folder + the stored "picture" number + ".png" to the album.
    static void save(eng::Ref* sender);
    // Frees unused textures, then mails writable folder + "screen.png".
    static void mail(eng::Ref* sender);
    // Schedules the daily-bonus notification while fewer than ten bonuses were taken,
    // else cancels it.
    static void sendLifeFullNotification(long seconds);
    // The "more games" button: logs the tap, then shows the more-games page, or the
    // message box when none is loaded.
    static void showMoreGames(const char* emptyMessage = "Sorry! No free offers at this time, check back later!",
                              const char* emptyTitle = "Loading...");

    // A window-size picture (nothing is drawn here) saved at once as RGB to writable
    // folder + file; the full path, or "" when it cannot be written.
    static std::string saveScreenToFile(const std::string& file, const std::vector<eng::Node*>& nodes = {});
    // The same saved through the render texture's own save (RGBA) at the next frame step;
    // false for an empty name.
    static bool saveScreenToFileNew(const std::string& file, const std::vector<eng::Node*>& nodes = {});

    static const char* const kLifeFullMessage;
};
