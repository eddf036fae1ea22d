#pragma once

#include <map>
#include <string>

// Small per-language string table read from "zh.txt", "jp.txt" or "en.txt".
// Each entry of a file reads  "Key" = "Value";  and quotes cannot be escaped.
class PNLanguages {
public:
    // The process-wide table, read on first use and never destroyed.
    static PNLanguages* curLanguages();

    // The mapped value when it is not empty, else the key itself.
    std::string valueForString(const std::string& key) const;
    // Localised file names are not settled: every name comes back unchanged.
    std::string valueForFile(const std::string& file) const;

    int getLanguageType() const { return _languageType; }

    // Empties the table and reads it again (after the device language changed).
    void resetLanguage();
    // Reads the file of the device language, falling back to "en.txt".
    void initCurLanguage();

    // The file a language type reads: "zh.txt" (1), "jp.txt" (9), else "en.txt".
    static std::string fileForLanguage(int languageType);
    // Parses the text of a language file; later keys replace earlier ones.
    static std::map<std::string, std::string> parse(const std::string& text);

    const std::map<std::string, std::string>& entries() const { return _map; }

private:
    PNLanguages();
    bool loadFile(const std::string& file);

    int _languageType = 0;
    std::map<std::string, std::string> _map;
};
