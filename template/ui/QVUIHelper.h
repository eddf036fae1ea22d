#pragma once
// Node helpers every layer uses: find a node by name, fit a node to a size or the screen,
// share an image, make button titles follow their button's image.
#include <string>

#include "engine/Node.h"
#include "template/Singleton.h"

namespace eng {
class RenderTexture;
namespace ui {
class Button;
}
}  // namespace eng

namespace qv {

class QVUIHelper : public Singleton<QVUIHelper> {
public:
    // 0 stretch (each axis), 1 fit (the smaller ratio), 2 fill (the larger).
    enum ContentMode : int { kContentModeStretch = 0, kContentModeFit = 1, kContentModeFill = 2 };

    // The root itself first, then each child's whole subtree in child order.
    eng::Node* seekNodeByName(eng::Node* root, const std::string& name);
    // A node of zero width or height is left unchanged.
    void fixNodeWithContentMode(eng::Node* node, const eng::Size& target, ContentMode mode);
    void fixNodeWithContentMode(eng::Node* node, eng::Node* other, ContentMode mode);
    // Centres the node on the window (anchor 0.5, 0.5) and scales it to cover the window.
    void fixNodeToFullScreen(eng::Node* node);
    // Shares the file with the share sheet anchored below the node (or high in the window).
    void shareImage(const std::string& path, eng::Node* node);
    // Saves the picture as "temp.jpg" (no alpha) in the writable folder, then shares it.
    void shareImage(eng::RenderTexture* picture, eng::Node* node);
    // Moves the button's children under its normal-state image, so they press with it.
    void fixButtonTitle(eng::ui::Button* button);
    void fixButtonTitleOnNode(eng::Node* node);
};

}  // namespace qv
