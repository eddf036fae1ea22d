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

    // Writes the file now. Returns false (and logs) when the write fails. Each set writes
    // and traces SettingWritten, or SettingNotStored when the write failed.
    bool flush();
    // Writes that failed since the file was last read (the host's exit status tells them).
    int failedWrites() const { return failedWrites_; }

    // Forgets memory and reads the file again, as after a restart. The file is looked up in
    // the current writable folder. A damaged file reads as empty, logs an error line and is
    // kept as "UserDefault.json.damaged" (the last one only). A file that exists but cannot be
    // read is reported and left untouched: no write goes over it until the next reload.
    // Text and number values are read; others are skipped with a log line.
    void reload();
    std::string getFilePath() const;

private:
    void ensureLoaded();
    void put(const char* key, const std::string& value);
    bool loaded_ = false;
    bool unreadable_ = false;
    int failedWrites_ = 0;
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace eng
