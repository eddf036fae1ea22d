#pragma once
// The kit's stored settings (first-load flags, click waits, download tags, statistics
// counters). On the device they are kept by the Java side, which outlives the process; on host
// builds UserDefaultManagerHost keeps them in memory, optionally backed by a file. Values are
// written through at once; any thread. A null key reads as absent and is never written.

#include <string>

namespace tolvane {

class UserDefaultManager {
public:
    // The platform's settings, created on first use and never destroyed.
    static UserDefaultManager* getInstance();

    virtual ~UserDefaultManager() = default;

    // An absent key, or one stored with another type, gives the default.
    virtual bool getBoolForKey(const char* key, bool defaultValue) = 0;
    virtual int getIntegerForKey(const char* key, int defaultValue) = 0;
    virtual float getFloatForKey(const char* key, float defaultValue) = 0;
    virtual double getDoubleForKey(const char* key, double defaultValue) = 0;
    virtual std::string getStringForKey(const char* key, const std::string& defaultValue) = 0;
    virtual void setBoolForKey(const char* key, bool value) = 0;
    virtual void setIntegerForKey(const char* key, int value) = 0;
    virtual void setFloatForKey(const char* key, float value) = 0;
    virtual void setDoubleForKey(const char* key, double value) = 0;
    virtual void setStringForKey(const char* key, const std::string& value) = 0;
    // Nothing to do where values are written through.
    virtual void flush() = 0;

protected:
    UserDefaultManager() = default;
};

// The platform's implementation behind getInstance(); defined by the platform's source file.
UserDefaultManager* createPlatformUserDefaultManager();

}  // namespace tolvane
