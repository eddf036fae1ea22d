/*
 * Loads an alert from its layout and runs its show and hide animations around one flag, leaving.
 * nodeWithCSLoader() gives the root with both buttons stored. show() clears the flag and copies
 * the body into the text, so setBody() has to be called before show() to be seen. A close tap goes
 * through closeCallback() to hide(), which sets the flag.
 */
#include "template/screens/CommonAlertNode.h"

#include "engine/Widgets.h"
#include "template/nodes/TemplateNode.h"

namespace {
const char* const kSource = "template/screens/CommonAlertNode";
}

const char* const CommonAlertNode::kLayoutFile = "Ccs/Extension/UICommon/CommonAlertNode/CommonAlertNode.csb";

CommonAlertNode* CommonAlertNode::create()
{
    return eng::createObject<CommonAlertNode>();
}

CommonAlertNode* CommonAlertNode::nodeWithCSLoader()
{
    auto* node = qv::tpl::loadLayoutRoot<CommonAlertNode>(kLayoutFile);
    if (node == nullptr) return nullptr;
    node->setOKButton(qv::tpl::seekAs<eng::ui::Button>(node, "okButton", kSource, "nodeWithCSLoader", __LINE__));
    node->setCloseButton(qv::tpl::seekAs<eng::ui::Button>(node, "closeButton", kSource, "nodeWithCSLoader", __LINE__));
    return node;
}

std::function<void(eng::Ref*)> CommonAlertNode::onLocateClickCallback(const std::string& name)
{
    if (name == "closeButton") return [this](eng::Ref* sender) { closeCallback(sender); };
    return {};
}

void CommonAlertNode::onEnter()
{
    qv::PopoverContentNode::onEnter();
    if (getOnEnterFirstLoad()) setOnEnterFirstLoad(false);
}

void CommonAlertNode::show()
{
    leaving = false;  // shown again after it hid: it can close again
    qv::tpl::play(this, kLayoutFile, "showAlert", false);
    if (auto* text = qv::tpl::seekAs<eng::ui::Text>(this, "Text_1", kSource, "show", __LINE__)) text->setString(body);
}

void CommonAlertNode::hide()
{
    leaving = true;
    qv::tpl::playHiding(this, kLayoutFile, "hideAlert");
}

void CommonAlertNode::closeCallback(eng::Ref*)
{
    // A further tap while the hide animation plays ends here; without this the animation would be
    // started again.
    if (leaving) return;
    hide();
}

QV_DEFINE_READER(CommonAlertNode)
