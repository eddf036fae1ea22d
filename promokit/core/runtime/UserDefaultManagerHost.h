#pragma once
// Stored settings of host builds: an in-memory table, optionally kept in a JSON file so that a
// host program's settings outlast it as they do on a device.
//
//   auto* settings = tolvane::UserDefaultManagerHost::host();
//   settings->reset();                                // empty, no file
//   settings->setBackingFile("/tmp/run/settings.json"); // loads it, then writes every change

#include <map>
#include <string>
#include <variant>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/UserDefaultManager.h"

namespace tolvane {

class UserDefaultManagerHost : public UserDefaultManager {
public:
    static UserDefaultManagerHost* host();

    bool getBoolForKey(const char* key, bool defaultValue) override;
    int getIntegerForKey(const char* key, int defaultValue) override;
    float getFloatForKey(const char* key, float defaultValue) override;
    double getDoubleForKey(const char* key, double defaultValue) override;
    std::string getStringForKey(const char* key, const std::string& defaultValue) override;
    void setBoolForKey(const char* key, bool value) override;
    void setIntegerForKey(const char* key, int value) override;
    void setFloatForKey(const char* key, float value) override;
    void setDoubleForKey(const char* key, double value) override;
    void setStringForKey(const char* key, const std::string& value) override;
    void flush() override;

    // Forgets every value and the backing file.
    void reset();
    // Replaces the values with those of the file (none when it is missing or unreadable) and
    // writes every later change to it, replacing the file whole. An empty path stops that.
    void setBackingFile(const std::string& path);
    bool hasKey(const std::string& key) const;

private:
    using Value = std::variant<bool, int, float, double, std::string>;

    template <typename T>
    T get(const char* key, T defaultValue) const EXCLUDES(mutex_);
    void set(const char* key, Value value) EXCLUDES(mutex_);
    void saveLocked() const REQUIRES(mutex_);
    void loadLocked() REQUIRES(mutex_);

    mutable Mutex mutex_;
    std::map<std::string, Value> values_ GUARDED_BY(mutex_);
    std::string file_ GUARDED_BY(mutex_);
};

}  // namespace tolvane
