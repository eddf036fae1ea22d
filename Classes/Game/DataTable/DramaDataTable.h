#pragma once
// Story steps ("GameData/DramaScene.csv"); a next-drama id of -1 opens a task intro, -2 ends
// the story, -3 offers another app.
#include <string>
#include <vector>

#include "Game/DataTable/RowProperty.h"
#include "Game/DataTable/TableBase.h"

namespace qv {

class DramaData {
public:
    virtual ~DramaData() = default;
    QV_ROW_FIELD(int, DramaID)
    QV_ROW_FIELD(int, DramaGroupID)
    QV_ROW_TEXT(SpineFileName)
    QV_ROW_TEXT(AnimationShowTextKeyName)
    QV_ROW_FIELD(int, OpenChooseUserLayer)
    QV_ROW_FIELD(int, NextDramaID)
    QV_ROW_FIELD(int, NextTaskIntroID)  // "NextGoTaskIntroID"
    QV_ROW_TEXT(RoleName)               // translated
    QV_ROW_TEXT(Content)                // translated; empty cell: DramaScene_Content_<id>
    QV_ROW_TEXT(OtherAppNameIOS)        // first item of "otherAppName"
    QV_ROW_TEXT(OtherAppNameAndroid)    // second item of "otherAppName"
    QV_ROW_FIELD(int, NeedFadeIn)

public:
    std::vector<std::string> animationBeforeShowText;  // "AnimationBeforeShowText"
    std::vector<std::string> animationAfterShowText;   // "AnimationAfterShowText"
};

class DramaDataTable : public RowTable<DramaData> {
public:
    void loadData();
    DramaData* getDramaData(int id) const { return findRow(id); }
};

// The two other-app names of a list cell: exactly two items give (Apple, Android); any count
// but 0 and 2 writes the assertion line of the loader and leaves both empty.
void readOtherAppNames(const std::string& cell, std::string& ios, std::string& android, const char* file, int line);

}  // namespace qv
