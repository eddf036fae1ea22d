#pragma once
// What the drag-tray levels share: the tool-id text of the step tables turned into a number,
// and the silhouette hint that shows a tool's single target while the tool is held.
#include <string>

namespace eng {
class Node;
}

namespace qv {

class FunctionData;

// Decimal (the atoi rule) unless the text starts with a lower-case "0x": then hexadecimal,
// carriage returns skipped, other characters counting as 0 ("0X1A" gives 0).
int convertStringToInt(const std::string& text);

namespace checkpoint {

// The tool's single target under its end-node root (looked up from the level layer): black
// at half opacity, blinking. Nothing when the root is not found or the tool has several
// targets.
void showSilhouette(eng::Node* level, const FunctionData* row);
// Back to normal and hidden (a released tool).
void hideSilhouette(eng::Node* level, const FunctionData* row);
// Back to normal, visibility kept (a matched tool).
void clearSilhouette(eng::Node* target);

}  // namespace checkpoint
}  // namespace qv
