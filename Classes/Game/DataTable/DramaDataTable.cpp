/*
 * Reads the story steps into rows. Role name and content are stored as translated text, not as
 * keys, so the language table must be loaded first; a key it does not know gives an empty text.
 * One list cell is split by readOtherAppNames into the names for the two platforms.
 */
#include "Game/DataTable/DramaDataTable.h"

#include "Game/DataTable/LanguageDataTable.h"
#include "template/ui/GameAssert.h"

namespace qv {

// Both outputs are written on every path, so the caller's strings never keep an earlier value:
// "a,b" gives "a" and "b", while a list of three items gives two empty names.
void readOtherAppNames(const std::string& cell, std::string& ios, std::string& android, const char* file, int line)
{
    const auto items = table::splitList(cell, ',');
    if (items.size() != 0 && items.size() != 2) {
        assertLine(file, "loadData", line);
    }
    if (items.size() == 2) {
        ios = items[0];
        android = items[1];
    } else {
        ios.clear();
        android.clear();
    }
}

void DramaDataTable::loadData()
{
    using namespace table;
    auto* language = LanguageDataTable::getInstance();
    for (const auto& record : readRecords("GameData/DramaScene.csv", "DramaID")) {
        const int id = cellInt(record, "DramaID");
        if (id == 0) {
            continue;
        }
        auto* row = new DramaData();
        row->setDramaID(id);
        row->setDramaGroupID(cellInt(record, "DramaGroupID"));
        row->setSpineFileName(cellText(record, "SpineFileName"));
        row->setAnimationShowTextKeyName(cellText(record, "AnimationShowTextKeyName"));
        row->setOpenChooseUserLayer(cellInt(record, "OpenChooseUserLayer"));
        row->setNextDramaID(cellInt(record, "NextDramaID"));
        row->setNextTaskIntroID(cellInt(record, "NextGoTaskIntroID"));
        row->setRoleName(language->GetLanguage(cellText(record, "RoleName")));
        std::string content = cellText(record, "Content");
        // An empty cell falls back to a key built from the id: step 12 looks up
        // "DramaScene_Content_12".
        if (content.empty()) {
            content = LanguageDataTable::FormatLanguageKey("DramaScene", "Content", id);
        }
        row->setContent(language->GetLanguage(content));
        std::string ios, android;
        // The path and number are fixed text for the assertion line and do not follow this code
        // when it moves.
        readOtherAppNames(cellText(record, "otherAppName"), ios, android,
                          "jni/../../../Classes/Game/DataTable/DramaDataTable", 78);
        row->setOtherAppNameIOS(ios);
        row->setOtherAppNameAndroid(android);
        row->setNeedFadeIn(cellInt(record, "NeedFadeIn"));
        row->animationBeforeShowText = splitList(cellText(record, "AnimationBeforeShowText"), ',');
        row->animationAfterShowText = splitList(cellText(record, "AnimationAfterShowText"), ',');
        addRow(id, row);
    }
}

}  // namespace qv
