/*
 * Picks a text file by device language, parses it into a key-to-value table and answers lookups
 * from that table. Construction does the first load, and resetLanguage clears the table and loads
 * again. When no file can be read the table stays empty and lookups hand back their keys, so
 * callers still get text to show.
 */
#include "extension/utils/PNLanguages.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

int deviceLanguage()
{
    eng::Application* app = eng::Application::getInstance();
    return app ? static_cast<int>(app->getCurrentLanguage()) : static_cast<int>(eng::LanguageType::ENGLISH);
}

}  // namespace

PNLanguages::PNLanguages()
{
    initCurLanguage();
}

PNLanguages* PNLanguages::curLanguages()
{
    // Lives until the process ends, like the rest of the game's services.
    static PNLanguages* instance = new PNLanguages();
    return instance;
}

std::string PNLanguages::fileForLanguage(int languageType)
{
    if (languageType == static_cast<int>(eng::LanguageType::CHINESE)) return "zh.txt";
    if (languageType == static_cast<int>(eng::LanguageType::JAPANESE)) return "jp.txt";
    return "en.txt";
}

std::map<std::string, std::string> PNLanguages::parse(const std::string& text)
{
    std::map<std::string, std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('"', pos);
        if (open == std::string::npos) break;
        size_t begin = open + 1;
        // The next semicolon bounds the entry, so neither a key nor a value can contain one; such
        // an entry fails the checks below and is skipped.
        size_t end = text.find(';', begin);
        // The last entry may lack its semicolon; pos then passes the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        pos = end + 1;

        // One entry:  Key" = "Value"   (its opening quote is already behind us).
        size_t keyEnd = text.find('"', begin);
        if (keyEnd == std::string::npos || keyEnd >= end || keyEnd == begin) continue;
        size_t valueOpen = text.find('"', keyEnd + 1);
        if (valueOpen == std::string::npos || valueOpen >= end) continue;
        size_t valueClose = text.find('"', valueOpen + 1);
        if (valueClose == std::string::npos || valueClose >= end || valueClose == valueOpen + 1) continue;
        // With "Play" = "Start"; at the start of the text, begin is 1, keyEnd 5, valueOpen 9,
        // valueClose 15 and end 16, which stores Play with the value Start.
        out[text.substr(begin, keyEnd - begin)] = text.substr(valueOpen + 1, valueClose - valueOpen - 1);
    }
    return out;
}

bool PNLanguages::loadFile(const std::string& file)
{
    eng::FileUtils* fu = eng::FileUtils::getInstance();
    std::string path = fu->fullPathForFilename(file);
    if (path.empty()) return false;
    std::string text = fu->getStringFromFile(path);
    if (text.empty()) return false;
    // A non-empty file counts as loaded even when no entry parses, so the fallback is not tried
    // then.
    _map = parse(text);
    return true;
}

void PNLanguages::initCurLanguage()
{
    _languageType = deviceLanguage();
    const std::string file = fileForLanguage(_languageType);
    if (loadFile(file)) return;
    // Skips a second attempt at en.txt when it was already the first choice.
    if (file != "en.txt" && loadFile("en.txt")) return;
    eng::log("PNLanguages: no language file could be read for language %d", _languageType);
}

void PNLanguages::resetLanguage()
{
    _map.clear();
    initCurLanguage();
}

std::string PNLanguages::valueForString(const std::string& key) const
{
    auto it = _map.find(key);
    if (it == _map.end() || it->second.empty()) return key;
    return it->second;
}

std::string PNLanguages::valueForFile(const std::string& file) const
{
    return file;
}
