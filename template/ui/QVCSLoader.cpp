/*
 * Each loading form builds the tree, sizes the root if asked to, and runs the set-up hooks last.
 * That order matters: a hook that reads sizes or positions sees the final layout. When the layout
 * can't be loaded, the result is null and no hook runs.
 */
#include "template/ui/QVCSLoader.h"

#include "engine/Director.h"
#include "engine/Layout.h"
#include "template/services/KRSpread.h"
#include "template/ui/QVCcsFileInit.h"

namespace qv {

std::string QVCSLoader::extensionOf(const std::string& path)
{
    // "Ccs/Menu.csb" gives "csb", and a name without a dot comes back whole. The comparison in
    // loadByExtension is case-sensitive, so "CSB" is not accepted.
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

void QVCSLoader::runInitHooks(eng::Node* root)
{
    if (root == nullptr) {
        return;
    }
    eng::visitPostOrder(root, [](eng::Node* node) {
        // Nodes without the mix-in are passed over, but their children are still visited.
        if (auto* init = dynamic_cast<QVCcsFileInit*>(node)) {
            init->initWithCSFile();
        }
    });
}

eng::Node* QVCSLoader::loadByExtension(const std::string& path)
{
    const std::string ext = extensionOf(path);
    // Our layouts share one format; the extension still decides whether a file is a layout.
    if (ext == "csb" || ext == "json" || ext == "ExportJson") {
        return eng::LayoutLoader::createNode(path);
    }
    return nullptr;
}

void QVCSLoader::resize(eng::Node* root, const eng::Size& size)
{
    root->setContentSize(size);
    eng::ui::Helper::doLayout(root);
}

eng::Node* QVCSLoader::createNode(const std::string& path)
{
    eng::Node* root = loadByExtension(path);
    runInitHooks(root);
    return root;
}

eng::Node* QVCSLoader::createNode(const std::string& path, const eng::Size& size)
{
    // Goes straight to the layout loader, so the extension is not checked in this form.
    eng::Node* root = eng::LayoutLoader::createNode(path);
    if (root == nullptr) {
        return nullptr;
    }
    // One non-zero side is enough to resize, and the other is then applied as 0.
    if (size.width != 0.0f || size.height != 0.0f) {
        resize(root, size);
    }
    runInitHooks(root);
    return root;
}

eng::Node* QVCSLoader::createNodeWithVisibleSize(const std::string& path)
{
    eng::Node* root = loadByExtension(path);
    if (root == nullptr) {
        return nullptr;
    }
    resize(root, eng::Director::getInstance()->getVisibleSize());
    runInitHooks(root);
    return root;
}

eng::Node* QVCSLoader::createNodeWithSafeAreaSize(const std::string& path)
{
    eng::Node* root = loadByExtension(path);
    if (root == nullptr) {
        return nullptr;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float top = KRSpread::getSafeAreaTop();
    const float bottom = KRSpread::getSafeAreaBottom();
    resize(root, eng::Size(win.width, win.height - top - bottom));
    // Added to the position from the layout: a root at y = 0 with a bottom inset of 30 ends at 30.
    root->setPositionY(root->getPositionY() + bottom);
    runInitHooks(root);
    return root;
}

}  // namespace qv
