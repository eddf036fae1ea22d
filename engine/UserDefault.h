// Key-value settings store, persisted as a JSON object of texts in the writable folder
// ("UserDefault.json"). The values stored in one frame go to the file in one atomic replace
// at the frame's end (Director::step), so a value stored in a frame survives a kill after
// that frame; the pause (Director::stopAnimation), Director::reset and the process's exit
// write what is still waiting.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool def = false);
    // A stored text that is not a number, or one out of the range of int, gives def (and an
    // error line naming the key, once per value).
    int getIntegerForKey(const char* key, int def = 0);
    float getFloatForKey(const char* key, float def = 0.0f);
    double getDoubleForKey(const char* key, double def = 0.0);
    std::string getStringForKey(const char* key, const std::string& def = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);

    // What was stored is written at the end of this frame (between frames: of the next one),
    // with everything else the frame stores: one replace of the file. False when the store
    // is not being written: the file could not be read at start, or the last write failed.
    // When a write is done, each value stored since the last one is traced: SettingWritten,
    // or SettingNotStored (and a log line) when the write failed.
    bool flush();
    // The frame's end: writes what was stored since the last write, if anything. Untraced
    // where the trace observers may be gone (Director::reset).
    void writePending(bool traced = true);
    // Writes that failed since the file was last read (the host's exit status tells them).
    int failedWrites() const { return failedWrites_; }

    // Forgets memory and reads the file again, as after a restart (what was waiting is
    // written first, as at exit). The file is looked up in the current writable folder. A
    // damaged file reads as empty, logs an error line and is kept as
    // "UserDefault.json.damaged.1" (then ".2" and so on: an earlier copy is never written
    // over; five at most, the oldest kept). A file that exists but cannot be read
    // is reported and left untouched: no write goes over it until the next reload.
    // Text and number values are read; others are skipped with a log line.
    void reload();
    std::string getFilePath() const;

private:
    void ensureLoaded();
    void put(const char* key, const std::string& value);
    // The store changed: mark it for the frame's end. False (refused at once) when unreadable.
    bool changed();
    UserDefault() = default;
    bool write(bool traced);
    bool refuseUnreadable();
    static void writeAtExit();
    bool loaded_ = false;
    bool unreadable_ = false;
    bool dirty_ = false;  // memory differs from the file
    bool owed_ = false;   // stored since the last write was tried
    bool exitHook_ = false;
    bool exiting_ = false;
    bool lastWriteFailed_ = false;
    int failedWrites_ = 0;
    std::string path_;
    std::map<std::string, std::string> values_;
    std::vector<std::pair<std::string, std::string>> unwritten_;  // traced when written
    std::set<std::string> reportedNumbers_;                       // key and text logged once
};

}  // namespace eng
