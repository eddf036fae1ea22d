/*
 * Offers helpers that search, scale and reparent engine nodes and that pass an image to the share
 * service. The scaling calls funnel into the overload that takes a size, and the picture variant
 * of sharing ends in the path variant once the save calls back. The helpers hold no state of their
 * own.
 */
#include "template/ui/QVUIHelper.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Widgets.h"
#include "template/services/KRSharers.h"

namespace qv {

eng::Node* QVUIHelper::seekNodeByName(eng::Node* root, const std::string& name)
{
    if (root == nullptr) {
        return nullptr;
    }
    if (root->getName() == name) {
        return root;
    }
    // Depth first: a match deep inside the first child wins over a direct child that comes later.
    for (eng::Node* child : root->getChildren()) {
        if (eng::Node* found = seekNodeByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void QVUIHelper::fixNodeWithContentMode(eng::Node* node, const eng::Size& target, ContentMode mode)
{
    if (node == nullptr) {
        return;
    }
    const eng::Size& size = node->getContentSize();
    if (size.width == 0.0f || size.height == 0.0f) {
        return;  // no ratio to a zero size
    }
    // The ratios refer to the content size, not the current scale, so a repeated call gives the
    // same result instead of adding up. A 100 x 50 node in a 200 x 200 target has ratios 2 and 4:
    // fit scales by 2, fill by 4.
    const float sx = target.width / size.width;
    const float sy = target.height / size.height;
    switch (static_cast<int>(mode)) {
        case kContentModeStretch:
            node->setScaleX(sx);
            node->setScaleY(sy);
            break;
        case kContentModeFit: node->setScale(std::min(sx, sy)); break;
        case kContentModeFill: node->setScale(std::max(sx, sy)); break;
        default: break;
    }
}

void QVUIHelper::fixNodeWithContentMode(eng::Node* node, eng::Node* other, ContentMode mode)
{
    if (other == nullptr) {
        return;
    }
    fixNodeWithContentMode(node, other->getContentSize(), mode);
}

void QVUIHelper::fixNodeToFullScreen(eng::Node* node)
{
    if (node == nullptr) {
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Vec2 centre(win.width * 0.5f, win.height * 0.5f);
    if (eng::Node* parent = node->getParent()) {
        centre = parent->convertToNodeSpace(centre);
    }
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setPosition(centre);
    fixNodeWithContentMode(node, win, kContentModeFill);
}

void QVUIHelper::shareImage(const std::string& path, eng::Node* node)
{
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    int x;
    int y;
    if (node == nullptr) {
        x = static_cast<int>(win.width * 0.5f);
        y = static_cast<int>(win.height * 0.7f);
    } else {
        const eng::Vec2 world = node->convertToWorldSpace(eng::Vec2(node->getContentSize().width * 0.5f, 0.0f));
        x = static_cast<int>(world.x);
        // World y counts up from the bottom, while the share call gets the distance from the top:
        // at a window height of 480, y 100 becomes 380.
        y = static_cast<int>(win.height - world.y);
    }
    KRSharers::shareImage(path.c_str(), x, y);
}

void QVUIHelper::shareImage(eng::RenderTexture* picture, eng::Node* node)
{
    if (picture == nullptr) {
        return;
    }
    // The save completes on a later frame: keep the node alive until then.
    if (node != nullptr) {
        node->retain();
    }
    const bool saving = picture->saveToFile("temp.jpg", false, [this, node](eng::RenderTexture*, const std::string&) {
        shareImage(eng::FileUtils::getInstance()->getWritablePath() + "temp.jpg", node);
        if (node != nullptr) {
            node->release();
        }
    });
    // A save that did not start is taken to run no callback, so the retain from above is undone
    // here. Exactly one of the two releases must happen.
    if (!saving && node != nullptr) {
        node->release();
    }
}

void QVUIHelper::fixButtonTitle(eng::ui::Button* button)
{
    if (button == nullptr) {
        return;
    }
    eng::Node* image = button->getRendererNormal();
    if (image == nullptr) {
        return;
    }
    const std::vector<eng::Node*> children = button->getChildren();  // copy: the list changes
    for (eng::Node* child : children) {
        if (child == image || child == button->getRendererClicked() || child == button->getRendererDisabled()) {
            continue;  // the state images themselves stay on the button
        }
        // Removal may drop the last reference to the child, so the extra retain carries it over to
        // its new parent. Cleanup is declined because the child is only moving.
        child->retain();
        child->removeFromParentAndCleanup(false);
        image->addChild(child, child->getLocalZOrder());
        child->release();
    }
}

void QVUIHelper::fixButtonTitleOnNode(eng::Node* node)
{
    if (node == nullptr) {
        return;
    }
    std::vector<eng::Node*> children;
    if (auto* button = dynamic_cast<eng::ui::Button*>(node)) {
        fixButtonTitle(button);
        // The moved children now sit under the button's (protected) normal image.
        if (eng::Node* image = button->getRendererNormal()) {
            children = image->getChildren();
        }
    }
    // Read after fixButtonTitle, so moved children are found under the image and no longer in the
    // button's own list. The combined list is a copy, which nested calls cannot disturb.
    const std::vector<eng::Node*>& own = node->getChildren();
    children.insert(children.end(), own.begin(), own.end());
    for (eng::Node* child : children) {
        fixButtonTitleOnNode(child);
    }
}

}  // namespace qv
