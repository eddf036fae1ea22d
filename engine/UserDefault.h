// Key-value settings store, persisted as a JSON object of texts in the writable folder
// ("UserDefault.json"). Every set writes the file atomically; flush() writes too.
#pragma once
#include <map>
#include <string>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool def = false);
    int getIntegerForKey(const char* key, int def = 0);
    float getFloatForKey(const char* key, float def = 0.0f);
    double getDoubleForKey(const char* key, double def = 0.0);
    std::string getStringForKey(const char* key, const std::string& def = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    bool hasKey(const char* key);
    void deleteValueForKey(const char* key);

    // Writes the file now. Returns false (and logs) when the write fails.
    bool flush();

    // Forgets memory and reads the file again, as after a restart. A damaged file reads as
    // empty and logs an error line. The file is looked up in the current writable folder.
    void reload();
    std::string getFilePath() const;

private:
    void ensureLoaded();
    void put(const char* key, const std::string& value);
    bool loaded_ = false;
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace eng
