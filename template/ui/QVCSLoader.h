#pragma once
// Loads editor layouts under "Ccs/" and runs the set-up of every game node in the tree,
// children before their parents.
#include <string>

#include "engine/Node.h"

namespace qv {

class QVCSLoader {
public:
    // "csb" loads the binary layout, "json" and "ExportJson" the JSON layout; any other
    // extension (the text after the last ".", all of a name without one) gives none.
    static eng::Node* createNode(const std::string& path);
    // Any supported form; a non-zero size becomes the root's content size (laid out again).
    static eng::Node* createNode(const std::string& path, const eng::Size& size);
    // The root takes the engine's visible size.
    static eng::Node* createNodeWithVisibleSize(const std::string& path);
    // The root takes the window less the top and bottom safe-area insets and is raised by
    // the bottom one: the form every game layer uses.
    static eng::Node* createNodeWithSafeAreaSize(const std::string& path);

    // Calls initWithCSFile on every game node of the tree, in post-order.
    static void runInitHooks(eng::Node* root);
    // The file's extension as the loader sees it.
    static std::string extensionOf(const std::string& path);

private:
    static eng::Node* loadByExtension(const std::string& path);
    static void resize(eng::Node* root, const eng::Size& size);
};

}  // namespace qv
