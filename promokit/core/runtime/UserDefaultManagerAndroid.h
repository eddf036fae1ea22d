#pragma once
// The kit's stored settings on the device: every value lives in the Java class TLUserDefault.
// A Java method that cannot be found (or throws) leaves getters at their defaults and makes
// setters do nothing.

#include "promokit/core/runtime/UserDefaultManager.h"

namespace tolvane {

class UserDefaultManagerAndroid : public UserDefaultManager {
public:
    bool getBoolForKey(const char* key, bool defaultValue) override;
    int getIntegerForKey(const char* key, int defaultValue) override;
    float getFloatForKey(const char* key, float defaultValue) override;
    double getDoubleForKey(const char* key, double defaultValue) override;
    // A null answer from Java gives the empty string.
    std::string getStringForKey(const char* key, const std::string& defaultValue) override;
    void setBoolForKey(const char* key, bool value) override;
    void setIntegerForKey(const char* key, int value) override;
    void setFloatForKey(const char* key, float value) override;
    void setDoubleForKey(const char* key, double value) override;
    void setStringForKey(const char* key, const std::string& value) override;
    void flush() override {}
};

// The Java-backed settings (one instance, never destroyed).
UserDefaultManager* createJniUserDefaultManager();

}  // namespace tolvane
