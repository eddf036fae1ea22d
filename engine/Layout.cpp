/*
 * Turns layout JSON into a tree of nodes in two passes. parseRecord reads the text into a tree of
 * LayoutRecords, then Builder::build walks that tree, makes a node for a record from another
 * layout file, a registered reader or a built-in type, and adds the children to it. A record that
 * names a file goes back through loadFile and buildFromText. One LoadState travels through the
 * nested files, so the checks for cycles, file depth and node count cover the whole load. Readers
 * have to be registered before a layout that needs them is built.
 */
#include "engine/Layout.h"
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"

namespace eng {

namespace {

std::map<std::string, NodeReaderFactory>& readers()
{
    // A function-local static is built on first use, so a reader registered by another file's
    // static initialiser finds the map ready.
    static std::map<std::string, NodeReaderFactory> r;
    return r;
}
std::map<std::string, LayoutTypeFactory>& types()
{
    static std::map<std::string, LayoutTypeFactory> t;
    return t;
}

using JVal = rapidjson::Value;

// Reads a pair from [a, b], {x, y} or {width, height}. The key names are chosen one by one, so
// {"x": 3} alone looks for height next and fails. The outputs are written just on success.
bool readVec(const JVal& v, float* a, float* b)
{
    if (v.IsArray() && v.Size() == 2 && v[0].IsNumber() && v[1].IsNumber()) {
        *a = v[0].GetFloat();
        *b = v[1].GetFloat();
        return true;
    }
    if (v.IsObject()) {
        const char* ka = v.HasMember("x") ? "x" : "width";
        const char* kb = v.HasMember("y") ? "y" : "height";
        if (v.HasMember(ka) && v.HasMember(kb) && v[ka].IsNumber() && v[kb].IsNumber()) {
            *a = v[ka].GetFloat();
            *b = v[kb].GetFloat();
            return true;
        }
    }
    return false;
}

std::string str(const JVal& v)
{
    return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : "";
}

// Fills r from one JSON object and recurses into children. A key that is unknown, or whose value
// fails the type check in its branch, falls to the last branches and can land in extra as text:
// "tag": "5" becomes extra["tag"] = "5". The factories read their own settings from there. A false
// result can leave r half filled.
bool parseNode(const JVal& v, LayoutRecord* r, std::string* err, int depth)
{
    // The root is depth 0, so 65 levels pass. A level costs about two JSON nestings, a list and an
    // object, so this bound is met before kMaxJsonDepth.
    if (depth > 64) {
        *err = "layout nesting too deep";
        return false;
    }
    if (!v.IsObject()) {
        *err = "a node must be an object";
        return false;
    }
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
        std::string k(it->name.GetString(), it->name.GetStringLength());
        const JVal& m = it->value;
        float a, b;
        if (k == "type")
            r->type = str(m);
        else if (k == "customClass")
            r->customClass = str(m);
        else if (k == "name")
            r->name = str(m);
        else if (k == "tag" && m.IsNumber())
            r->tag = m.GetInt();
        else if (k == "position" && readVec(m, &a, &b))
            r->position = Vec2(a, b);
        else if (k == "anchor" && readVec(m, &a, &b)) {
            r->anchor = Vec2(a, b);
            // Records that the key was present, so that applyNodeProperties can leave the node's
            // own anchor alone when it was not.
            r->hasAnchor = true;
        } else if (k == "size" && readVec(m, &a, &b)) {
            r->size = Size(a, b);
            r->hasSize = true;
        } else if (k == "scale") {
            // One number scales both axes: 2 gives 2 by 2, while [1, 2] stretches the height
            // alone.
            if (m.IsNumber())
                r->scaleX = r->scaleY = m.GetFloat();
            else if (readVec(m, &a, &b)) {
                r->scaleX = a;
                r->scaleY = b;
            }
        } else if (k == "rotation" && m.IsNumber())
            r->rotation = m.GetFloat();
        else if (k == "visible" && m.IsBool())
            r->visible = m.GetBool();
        else if (k == "opacity" && m.IsNumber())
            r->opacity = std::max(0, std::min(255, m.GetInt()));
        else if (k == "color" && m.IsArray() && m.Size() >= 3 && m[0].IsNumber() && m[1].IsNumber() && m[2].IsNumber())
            r->color = Color3B(static_cast<uint8_t>(m[0].GetInt()), static_cast<uint8_t>(m[1].GetInt()),
                               static_cast<uint8_t>(m[2].GetInt()));
        else if (k == "z" && m.IsNumber())
            r->z = m.GetInt();
        else if (k == "ignoreAnchor" && m.IsBool()) {
            r->ignoreAnchor = m.GetBool();
            r->hasIgnoreAnchor = true;
        } else if (k == "image")
            r->image = str(m);
        else if (k == "pressedImage")
            r->pressedImage = str(m);
        else if (k == "disabledImage")
            r->disabledImage = str(m);
        else if (k == "text")
            r->text = str(m);
        else if (k == "font")
            r->font = str(m);
        else if (k == "fontSize" && m.IsNumber())
            r->fontSize = m.GetFloat();
        else if (k == "file")
            r->file = str(m);
        else if (k == "callbackType")
            r->callbackType = str(m);
        else if (k == "callbackName")
            r->callbackName = str(m);
        else if (k == "touchEnabled" && m.IsBool()) {
            r->touchEnabled = m.GetBool();
            r->hasTouchEnabled = true;
        } else if (k == "userData")
            r->userData = str(m);
        else if (k == "percentPosition" && readVec(m, &a, &b)) {
            r->percentPosition = Vec2(a, b);
            r->hasPercentPosition = true;
        } else if (k == "percentSize" && readVec(m, &a, &b)) {
            r->percentSize = Vec2(a, b);
            r->hasPercentSize = true;
        } else if (k == "children") {
            if (!m.IsArray()) {
                *err = "children must be a list";
                return false;
            }
            for (auto& c : m.GetArray()) {
                LayoutRecord child;
                if (!parseNode(c, &child, err, depth + 1)) return false;
                r->children.push_back(std::move(child));
            }
        } else if (m.IsString())
            r->extra[k] = str(m);
        else if (m.IsBool())
            r->extra[k] = m.GetBool() ? "true" : "false";
        else if (m.IsInt())
            r->extra[k] = std::to_string(m.GetInt());
        else if (m.IsNumber())
            r->extra[k] = std::to_string(m.GetDouble());
    }
    if (r->type.empty()) r->type = "Node";
    return true;
}

bool endsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void registerBuiltins()
{
    static bool done = false;
    if (done) return;
    done = true;
    auto& t = types();
    t["Node"] = [](const LayoutRecord&) -> Node* { return Node::create(); };
    t["Scene"] = [](const LayoutRecord&) -> Node* { return Scene::create(); };
    t["Layer"] = [](const LayoutRecord&) -> Node* { return Layer::create(); };
    t["LayerColor"] = [](const LayoutRecord&) -> Node* { return LayerColor::create(); };
    t["Sprite"] = [](const LayoutRecord& r) -> Node* {
        Sprite* s = r.image.empty() ? nullptr : Sprite::create(r.image);
        return s ? s : Sprite::create();
    };
    t["Widget"] = [](const LayoutRecord&) -> Node* { return ui::Widget::create(); };
    t["Button"] = [](const LayoutRecord& r) -> Node* {
        ui::Button* b = ui::Button::create(r.image, r.pressedImage, r.disabledImage);
        if (b) {
            b->setTitleText(r.text);
            if (r.fontSize > 0) b->setTitleFontSize(r.fontSize);
        }
        return b;
    };
    t["ImageView"] = [](const LayoutRecord& r) -> Node* { return ui::ImageView::create(r.image); };
    t["Text"] = [](const LayoutRecord& r) -> Node* {
        return ui::Text::create(r.text, r.font, r.fontSize > 0 ? r.fontSize : 20);
    };
    t["TextBMFont"] = [](const LayoutRecord& r) -> Node* { return ui::TextBMFont::create(r.text, r.font); };
    auto panel = [](const LayoutRecord& r) -> Node* {
        ui::Layout* l = ui::Layout::create();
        if (l && !r.image.empty()) l->setBackGroundImage(r.image);
        return l;
    };
    t["Panel"] = panel;
    t["Layout"] = panel;
    // parseNode stored numbers as text, so they are turned back here: "percent": 40 is "40" and
    // then 40. Text that is no number gives 0, not def.
    auto num = [](const LayoutRecord& r, const char* k, float def) {
        auto it = r.extra.find(k);
        return it == r.extra.end() ? def : static_cast<float>(std::atof(it->second.c_str()));
    };
    auto text = [](const LayoutRecord& r, const char* k) {
        auto it = r.extra.find(k);
        return it == r.extra.end() ? std::string() : it->second;
    };
    // num and text are captured by value, as they are locals and the factories stay in the map
    // after this function returns. A missing or unknown direction leaves the view's own setting.
    auto scroll = [num, text](ui::ScrollView* v, const LayoutRecord& r) {
        std::string d = text(r, "direction");
        if (d == "horizontal")
            v->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        else if (d == "both")
            v->setDirection(ui::ScrollView::Direction::BOTH);
        else if (d == "none")
            v->setDirection(ui::ScrollView::Direction::NONE);
        if (r.hasSize) v->setContentSize(r.size);
        v->setInnerContainerSize(Size(num(r, "innerWidth", 0), num(r, "innerHeight", 0)));
        return v;
    };
    t["ScrollView"] = [scroll](const LayoutRecord& r) -> Node* { return scroll(ui::ScrollView::create(), r); };
    t["ListView"] = [scroll](const LayoutRecord& r) -> Node* { return scroll(ui::ListView::create(), r); };
    t["LoadingBar"] = [num](const LayoutRecord& r) -> Node* {
        return ui::LoadingBar::create(r.image, num(r, "percent", 0));
    };
    t["Slider"] = [num, text](const LayoutRecord& r) -> Node* {
        ui::Slider* s = ui::Slider::create();
        s->loadBarTexture(r.image);
        s->loadSlidBallTextures(text(r, "ballImage"));
        s->setPercent(static_cast<int>(num(r, "percent", 0)));
        return s;
    };
    t["CheckBox"] = [text](const LayoutRecord& r) -> Node* {
        ui::CheckBox* c = ui::CheckBox::create(r.image, text(r, "crossImage"));
        if (c) c->setSelected(text(r, "selected") == "true");
        return c;
    };
    t["TextAtlas"] = [num, text](const LayoutRecord& r) -> Node* {
        return ui::TextAtlas::create(r.text, r.image, static_cast<int>(num(r, "itemWidth", 0)),
                                     static_cast<int>(num(r, "itemHeight", 0)), text(r, "startChar"));
    };
    t["Particle"] = [](const LayoutRecord& r) -> Node* {
        ParticleSystem* p = r.file.empty() ? nullptr : ParticleSystemQuad::create(r.file);
        return p ? p : Node::create();
    };
}

// One createNode call: the files being loaded (to refuse a file that includes itself, directly
// or through others) and the nodes made so far (to stop files that include each other many
// times from growing without end).
struct LoadState {
    std::vector<std::string> open;
    int depth = 0;
    std::size_t nodes = 0;
    // Once set it stays set, so that the calls still on the stack unwind without making more
    // nodes.
    bool tooMany = false;
};

struct Builder {
    // Shared, because the built nodes point into this record tree and keep it alive.
    std::shared_ptr<const LayoutRecord> root;
    // Custom nodes enclosing the current one that can supply callbacks, innermost last.
    std::vector<LayoutCallbackOwner*> owners;
    LoadState* load = nullptr;

    // Stores the callback name and type on a widget even with no owner to ask. With owners
    // present, just the innermost is asked, and an empty answer leaves the widget without a
    // listener.
    void bindCallbacks(Node* node, const LayoutRecord& r)
    {
        auto* w = dynamic_cast<ui::Widget*>(node);
        if (!w || r.callbackName.empty()) return;
        w->setCallbackName(r.callbackName);
        w->setCallbackType(r.callbackType);
        if (owners.empty()) return;
        LayoutCallbackOwner* owner = owners.back();
        if (r.callbackType == "Touch") {
            if (auto cb = owner->onLocateTouchCallback(r.callbackName)) w->addTouchEventListener(cb);
        } else if (r.callbackType == "Click") {
            if (auto cb = owner->onLocateClickCallback(r.callbackName)) w->addClickEventListener(cb);
        } else if (r.callbackType == "Event") {
            if (auto cb = owner->onLocateEventCallback(r.callbackName)) w->addCCSEventListener(cb);
        }
    }

    Node* build(const LayoutRecord& r);
};

Node* loadFile(const std::string& path, LoadState* load);

// Makes the node for r and its subtree. It tries a nested layout file, then a reader for
// customClass, then the factory for type, and a source that yields nothing hands over to the next.
// nullptr tells the caller that the node bound was passed.
Node* Builder::build(const LayoutRecord& r)
{
    if (load->tooMany) return nullptr;
    if (++load->nodes > kMaxLayoutNodes) {
        load->tooMany = true;
        return nullptr;
    }
    Node* node = nullptr;
    bool custom = false;
    // A Particle's file describes the particles, not a layout, so its factory reads it.
    if (!r.file.empty() && r.type != "Particle") {
        --load->nodes;  // the nested file counts its own root
        ++load->depth;
        node = loadFile(r.file, load);
        --load->depth;
        ++load->nodes;
        // Without this return the fallbacks below would make a node for a load that is being given
        // up.
        if (load->tooMany) return nullptr;
        // The including record wins over the nested root. Fields with no has flag, such as name
        // and position, are overwritten even when the including record leaves them out.
        if (node) NodeReader::applyNodeProperties(node, r);
    }
    if (!node && !r.customClass.empty()) {
        // "Hero" looks up "HeroReader"; "HeroReader" is used as it is.
        std::string readerName = endsWith(r.customClass, "Reader") ? r.customClass : r.customClass + "Reader";
        if (NodeReader* reader = findLayoutReader(readerName)) {
            // The record's properties are not applied to a reader's node here; a reader that wants
            // them calls applyNodeProperties itself.
            node = reader->createNodeWithRecord(r);
            if (node)
                custom = true;
            else
                log("layout: reader %s made no node", readerName.c_str());
        } else {
            log("layout: no reader registered as %s", readerName.c_str());
        }
    }
    // Also reached when the nested file or the reader gave nothing, so the record keeps a place in
    // the tree for its children.
    if (!node) {
        registerBuiltins();
        auto it = types().find(r.type);
        node = it != types().end() ? it->second(r) : nullptr;
        if (!node) node = Node::create();
        NodeReader::applyNodeProperties(node, r);
    }
    // This shared_ptr points at r but shares ownership of root, so a single node is enough to keep
    // the whole record tree alive. For a nested file it replaces the record set inside, so percent
    // values come from the including record.
    node->setLayoutRecord(std::shared_ptr<const LayoutRecord>(root, &r));
    // Runs before the node joins owners, so its own callback is looked up in an enclosing owner
    // and its children's in itself.
    bindCallbacks(node, r);
    LayoutCallbackOwner* own = custom ? dynamic_cast<LayoutCallbackOwner*>(node) : nullptr;
    if (own) owners.push_back(own);
    for (const LayoutRecord& c : r.children) {
        Node* child = build(c);
        if (load->tooMany) break;
        if (child) node->addChild(child, child->getLocalZOrder());
    }
    // The break above also ends here, which keeps pushes and pops paired.
    if (own) owners.pop_back();
    return load->tooMany ? nullptr : node;
}

Node* buildFromText(const std::string& text, const std::string& name, LoadState* load)
{
    // The first file has depth 0, so a chain of 17 files passes and the next is refused.
    if (load->depth > 16) {
        log("layout %s: nested files too deep", name.c_str());
        return nullptr;
    }
    auto rec = std::make_shared<LayoutRecord>();
    std::string err;
    if (!LayoutLoader::parseRecord(text, rec.get(), &err)) {
        log("layout %s: %s", name.c_str(), err.c_str());
        return nullptr;
    }
    // A nested file gets its own Builder with no owners, so the records inside it do not see
    // custom nodes of the including file.
    Builder b;
    b.root = rec;
    b.load = load;
    return b.build(*rec);
}

// Builds a whole load from its first file or text; a load past the node bound gives nothing.
Node* buildTop(const std::string& name, const std::function<Node*(LoadState*)>& first)
{
    LoadState load;
    Node* node = first(&load);
    if (!load.tooMany) return node;
    log("layout %s: more than %zu nodes; refused", name.c_str(), kMaxLayoutNodes);
    return nullptr;
}

Node* loadFile(const std::string& path, LoadState* load)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        log("layout file not found: %s", path.c_str());
        return nullptr;
    }
    // open holds the files on the current path, so including one file twice side by side works and
    // including it within itself does not. Comparing full paths catches a file named once
    // relatively and once absolutely.
    if (std::find(load->open.begin(), load->open.end(), full) != load->open.end()) {
        log("layout %s: includes itself (a cycle); the inclusion is skipped", path.c_str());
        return nullptr;
    }
    std::string text;
    if (!FileUtils::getInstance()->getContents(full, &text)) {
        log("layout file not readable: %s", path.c_str());
        return nullptr;
    }
    load->open.push_back(full);
    Node* node = buildFromText(text, path, load);
    load->open.pop_back();
    return node;
}

}  // namespace

bool registerLayoutReader(const std::string& name, NodeReaderFactory factory)
{
    readers()[name] = std::move(factory);
    return true;
}

NodeReader* findLayoutReader(const std::string& name)
{
    auto it = readers().find(name);
    // The factory is called on each look-up. An unknown name and an empty factory both give
    // nullptr.
    return it == readers().end() || !it->second ? nullptr : it->second();
}

void NodeReader::applyNodeProperties(Node* n, const LayoutRecord& r)
{
    if (!n) return;
    n->setName(r.name);
    n->setTag(r.tag);
    if (r.hasIgnoreAnchor) n->ignoreAnchorPointForPosition(r.ignoreAnchor);
    if (r.hasAnchor) n->setAnchorPoint(r.anchor);
    if (r.hasSize) n->setContentSize(r.size);
    n->setPosition(r.position);
    n->setScaleX(r.scaleX);
    n->setScaleY(r.scaleY);
    n->setRotation(r.rotation);
    n->setVisible(r.visible);
    // parseNode limits opacity to 0..255, so the cast does not wrap: 300 arrives as 255.
    n->setOpacity(static_cast<uint8_t>(r.opacity));
    n->setColor(r.color);
    n->setLocalZOrder(r.z);
    if (auto* w = dynamic_cast<ui::Widget*>(n)) {
        if (r.hasTouchEnabled) w->setTouchEnabled(r.touchEnabled);
    }
}

bool LayoutLoader::parseRecord(const std::string& json, LayoutRecord* out, std::string* error)
{
    rapidjson::Document doc;
    if (!parseJson(doc, json, error)) {
        return false;
    }
    if (!doc.IsObject()) {
        *error = "the layout must be an object";
        return false;
    }
    const JVal* root = &doc;
    if (doc.HasMember("root")) root = &doc["root"];
    *out = LayoutRecord();
    return parseNode(*root, out, error, 0);
}

bool LayoutLoader::readRecord(const std::string& path, LayoutRecord* out)
{
    std::string text, err;
    if (!FileUtils::getInstance()->getContents(path, &text)) return false;
    return parseRecord(text, out, &err);
}

Node* LayoutLoader::createNode(const std::string& path)
{
    return buildTop(path, [&](LoadState* load) { return loadFile(path, load); });
}

Node* LayoutLoader::createNodeFromText(const std::string& json, const std::string& name)
{
    std::string shown = name.empty() ? "(text)" : name;
    return buildTop(shown, [&](LoadState* load) { return buildFromText(json, shown, load); });
}

namespace ui {
// Applies percent sizes and positions from the top down. A child is resized before the recursion,
// so its children measure against the new size: in a 200 by 100 root, 0.5 by 0.5 gives 100 by 50,
// and the same again inside gives 50 by 25. The root's own record is not applied.
void Helper::doLayout(Node* root)
{
    if (!root) return;
    Size ps = root->getContentSize();
    for (Node* c : root->getChildren()) {
        if (const LayoutRecord* r = c->getLayoutRecord()) {
            if (r->hasPercentSize) c->setContentSize(Size(ps.width * r->percentSize.x, ps.height * r->percentSize.y));
            if (r->hasPercentPosition)
                c->setPosition(Vec2(ps.width * r->percentPosition.x, ps.height * r->percentPosition.y));
        }
        doLayout(c);
    }
}
}  // namespace ui

}  // namespace eng
