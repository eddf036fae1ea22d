/*
 * Parses tool-id text and shows or clears the blinking hint on a held tool's target. Showing and
 * hiding both find the node through singleTarget, so a row that doesn't lead to exactly one node
 * leaves the level unchanged. The blink has no end of its own: each shown hint needs a later clear
 * or hide.
 */
#include "Game/Checkpoint/CheckpointLevel.h"

#include <cstdlib>

#include "Game/DataTable/FunctionDataTable.h"
#include "engine/Actions.h"
#include "engine/Node.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

int convertStringToInt(const std::string& text)
{
    if (text.size() < 2 || text.compare(0, 2, "0x") != 0) {
        return std::atoi(text.c_str());
    }
    unsigned int sum = 0;  // wraps like the 32-bit sum it stands for
    unsigned int place = 1;
    // Walks from the last digit, so place is 1, 16, 256 and so on: "0x1A" gives 10 * 1 + 1 * 16 =
    // 26. A carriage return leaves place as it is, so "0x1A\r" is 26 too.
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        char c = *it;
        if (c == '\r') {
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c >= '0' && c <= '9') {
            sum += static_cast<unsigned int>(c - '0') * place;
        } else if (c >= 'a' && c <= 'f') {
            sum += static_cast<unsigned int>(c - 'a' + 10) * place;
        }
        place *= 16;
    }
    return static_cast<int>(sum);
}

namespace checkpoint {

namespace {
eng::Node* singleTarget(eng::Node* level, const FunctionData* row)
{
    if (level == nullptr || row == nullptr || row->getEndNodeRoot().empty() || row->endNode.size() != 1) {
        return nullptr;
    }
    QVUIHelper* ui = QVUIHelper::getInstance();
    eng::Node* root = ui->seekNodeByName(level, row->getEndNodeRoot());
    return root != nullptr ? ui->seekNodeByName(root, row->endNode.front()) : nullptr;
}
}  // namespace

void showSilhouette(eng::Node* level, const FunctionData* row)
{
    eng::Node* target = singleTarget(level, row);
    if (target == nullptr) {
        return;
    }
    target->setOpacity(128);
    target->setColor(eng::Color3B::BLACK);
    target->setVisible(true);
    target->runAction(eng::RepeatForever::create(eng::Blink::create(0.4f, 1)));
}

void clearSilhouette(eng::Node* target)
{
    if (target == nullptr) {
        return;
    }
    target->stopAllActions();
    target->setOpacity(255);
    target->setColor(eng::Color3B::WHITE);
}

void hideSilhouette(eng::Node* level, const FunctionData* row)
{
    eng::Node* target = singleTarget(level, row);
    clearSilhouette(target);
    if (target != nullptr) {
        // Hidden only after clearSilhouette has stopped the blink, which would otherwise turn the
        // node visible again.
        target->setVisible(false);
    }
}

}  // namespace checkpoint
}  // namespace qv
