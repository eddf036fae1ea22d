#pragma once
// Tool definitions ("GameData/Function.csv"): icons, target nodes and hint arrows per tool id.
#include <string>
#include <vector>

#include "Game/DataTable/RowProperty.h"
#include "Game/DataTable/TableBase.h"

namespace qv {

class FunctionData {
public:
    // 0: the dragged icon's box overlapping the target's box matches; other values: only
    // the icon's anchor point inside the target's box.
    enum eFunctionIconMatchType : int { kMatchOverlap = 0, kMatchAnchorInside = 1 };

    virtual ~FunctionData() = default;
    QV_ROW_FIELD(int, FunctionID)
    QV_ROW_TEXT(IconBG)
    QV_ROW_TEXT(NormalIcon)
    QV_ROW_TEXT(TouchedIcon)
    QV_ROW_TEXT(DisableIcon)
    QV_ROW_FIELD(eFunctionIconMatchType, MatchType)
    // True: the end-node root is looked up under the node the level hands to the tray.
    QV_ROW_FIELD(bool, IsDynamicRoot)
    QV_ROW_TEXT(EndNodeRoot)
    QV_ROW_TEXT(ActionType)
    QV_ROW_TEXT(ExtraParam)
    QV_ROW_FIELD(int, ExtraParam1)
    QV_ROW_TEXT(ArrowNode)
    QV_ROW_TEXT(SoundPath)
    QV_ROW_FIELD(float, ArrowScale)

public:
    std::vector<std::string> endNode;    // "endNode", separator '/'
    std::vector<std::string> arrowList;  // "arrowList", separator '/'
};

class FunctionDataTable : public RowTable<FunctionData> {
public:
    void loadData();
    FunctionData* getFunctionData(int id) const { return findRow(id); }
};

}  // namespace qv
