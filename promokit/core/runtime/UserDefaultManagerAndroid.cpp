#include "promokit/core/runtime/UserDefaultManagerAndroid.h"

#include "promokit/core/runtime/KitJavaMethods.h"

namespace tolvane {

using namespace javaapi;

bool UserDefaultManagerAndroid::getBoolForKey(const char* key, bool defaultValue)
{
    if (key == nullptr) return defaultValue;
    return JavaCall(TLUserDefault_getBoolForKey).callBool(defaultValue, key, defaultValue);
}

int UserDefaultManagerAndroid::getIntegerForKey(const char* key, int defaultValue)
{
    if (key == nullptr) return defaultValue;
    return JavaCall(TLUserDefault_getIntegerForKey).callInt(defaultValue, key, defaultValue);
}

float UserDefaultManagerAndroid::getFloatForKey(const char* key, float defaultValue)
{
    if (key == nullptr) return defaultValue;
    return JavaCall(TLUserDefault_getFloatForKey).callFloat(defaultValue, key, defaultValue);
}

double UserDefaultManagerAndroid::getDoubleForKey(const char* key, double defaultValue)
{
    if (key == nullptr) return defaultValue;
    return JavaCall(TLUserDefault_getDoubleForKey).callDouble(defaultValue, key, defaultValue);
}

std::string UserDefaultManagerAndroid::getStringForKey(const char* key, const std::string& defaultValue)
{
    if (key == nullptr) return defaultValue;
    return JavaCall(TLUserDefault_getStringForKey).callString(defaultValue, std::string(), key, defaultValue);
}

void UserDefaultManagerAndroid::setBoolForKey(const char* key, bool value)
{
    if (key != nullptr) JavaCall(TLUserDefault_setBoolForKey).callVoid(key, value);
}

void UserDefaultManagerAndroid::setIntegerForKey(const char* key, int value)
{
    if (key != nullptr) JavaCall(TLUserDefault_setIntegerForKey).callVoid(key, value);
}

void UserDefaultManagerAndroid::setFloatForKey(const char* key, float value)
{
    if (key != nullptr) JavaCall(TLUserDefault_setFloatForKey).callVoid(key, value);
}

void UserDefaultManagerAndroid::setDoubleForKey(const char* key, double value)
{
    if (key != nullptr) JavaCall(TLUserDefault_setDoubleForKey).callVoid(key, value);
}

void UserDefaultManagerAndroid::setStringForKey(const char* key, const std::string& value)
{
    if (key != nullptr) JavaCall(TLUserDefault_setStringForKey).callVoid(key, value);
}

UserDefaultManager* createJniUserDefaultManager()
{
    static UserDefaultManager* instance = new UserDefaultManagerAndroid();
    return instance;
}

#ifdef __ANDROID__
UserDefaultManager* createPlatformUserDefaultManager()
{
    return createJniUserDefaultManager();
}
#endif

}  // namespace tolvane
