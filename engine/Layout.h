// Editor layouts: our JSON layout format (engine/ENGINE.md "Layouts"), the reader registry
// and the loader.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/Node.h"

namespace eng {

namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui

// One node record of a layout file, as read.
struct LayoutRecord {
    std::string type = "Node";  // Node, Sprite, Layer, Button, ImageView, Text, Panel, ...
    std::string customClass;    // reader name ("XReader") or class name ("X")
    std::string name;
    int tag = -1;
    Vec2 position;
    Vec2 anchor;
    bool hasAnchor = false;
    Size size;
    bool hasSize = false;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    bool visible = true;
    int opacity = 255;
    Color3B color;
    int z = 0;
    bool ignoreAnchor = false;
    bool hasIgnoreAnchor = false;
    std::string image;  // Sprite / ImageView image, Button normal image
    std::string pressedImage, disabledImage;
    std::string text;  // Text / Button title
    std::string font;
    float fontSize = 0;
    std::string file;          // nested layout file
    std::string callbackType;  // "Click", "Touch" or "Event"
    std::string callbackName;
    bool touchEnabled = false;
    bool hasTouchEnabled = false;
    std::string userData;  // free text ("userData" in the file)
    bool hasPercentPosition = false;
    Vec2 percentPosition;
    bool hasPercentSize = false;
    Vec2 percentSize;
    std::map<std::string, std::string> extra;  // every other scalar member, as text
    std::vector<LayoutRecord> children;
};

// Classes made from layouts give the loader a reader. The loader asks the reader to create
// the node, then adds the record's children to it.
class NodeReader {
public:
    virtual ~NodeReader() = default;
    virtual Node* createNodeWithRecord(const LayoutRecord& record) = 0;
    // Applies the record's common node properties (name, tag, position, anchor, size, scale,
    // rotation, visible, opacity, colour, z, ignore-anchor, widget callbacks are bound later).
    static void applyNodeProperties(Node* node, const LayoutRecord& record);
};

using NodeReaderFactory = std::function<NodeReader*()>;

// Registry of readers by name ("BBQLayerReader"). A function-local static, so units can
// register at static initialisation. Returns true so it can initialise a static bool.
bool registerLayoutReader(const std::string& readerName, NodeReaderFactory factory);
NodeReader* findLayoutReader(const std::string& readerName);

// Built-in node types by "type": a factory gives a fresh node (nullptr for failure);
// unknown types load as Node.
using LayoutTypeFactory = std::function<Node*(const LayoutRecord&)>;

// Nodes that own layout callbacks: the loader binds each widget's callback name to the
// nearest enclosing custom-class node that implements this (the widget itself excluded).
// An empty function binds nothing.
class LayoutCallbackOwner {
public:
    virtual ~LayoutCallbackOwner() = default;
    virtual std::function<void(Ref*)> onLocateClickCallback(const std::string& name)
    {
        (void)name;
        return {};
    }
    virtual std::function<void(Ref*, ui::TouchEventType)> onLocateTouchCallback(const std::string& name)
    {
        (void)name;
        return {};
    }
    virtual std::function<void(Ref*, int)> onLocateEventCallback(const std::string& name)
    {
        (void)name;
        return {};
    }
};

// One load (a file with the files it includes) makes at most this many nodes; past it the
// load gives nothing and logs. A file that includes itself, directly or through others, has
// that inclusion skipped (logged).
constexpr std::size_t kMaxLayoutNodes = 250000;

class LayoutLoader {
public:
    // Reads the file (any extension; the content is our JSON) through FileUtils and builds
    // the tree. nullptr (and a log line) when the file is missing or not a valid layout.
    // The root comes back autoreleased.
    static Node* createNode(const std::string& path);
    static Node* createNodeFromText(const std::string& json, const std::string& nameForLog = "");
    // Parses a file into records without building nodes (nullptr-like false on failure).
    static bool readRecord(const std::string& path, LayoutRecord* out);
    static bool parseRecord(const std::string& json, LayoutRecord* out, std::string* error);
};

namespace ui {
// Lays out the node's children again after a size change: children with a percent
// position or size (from the layout) follow the parent's content size; recursive.
struct Helper {
    static void doLayout(Node* root);
};
}  // namespace ui

}  // namespace eng
