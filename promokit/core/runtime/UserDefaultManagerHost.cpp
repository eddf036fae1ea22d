#include "promokit/core/runtime/UserDefaultManagerHost.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/KitJson.h"

namespace tolvane {

#ifndef __ANDROID__
// The Java-backed service, when the program has it (the product library does; programs built
// from the kit's sources alone may not).
UserDefaultManager* createJniUserDefaultManager() __attribute__((weak));

UserDefaultManager* createPlatformUserDefaultManager()
{
    // Inside a Java VM (the JVM tests, a host run with the Java classes) the settings are Java's.
    if (createJniUserDefaultManager != nullptr && JniHelper::getJavaVM() != nullptr) {
        return createJniUserDefaultManager();
    }
    return new UserDefaultManagerHost();
}
#endif

UserDefaultManagerHost* UserDefaultManagerHost::host()
{
    return dynamic_cast<UserDefaultManagerHost*>(UserDefaultManager::getInstance());
}

template <typename T>
T UserDefaultManagerHost::get(const char* key, T defaultValue) const
{
    if (key == nullptr) {
        return defaultValue;
    }
    Lock lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void UserDefaultManagerHost::set(const char* key, Value value)
{
    if (key == nullptr) {
        return;
    }
    Lock lock(mutex_);
    values_[key] = std::move(value);
    saveLocked();
}

bool UserDefaultManagerHost::getBoolForKey(const char* key, bool defaultValue)
{
    return get<bool>(key, defaultValue);
}
int UserDefaultManagerHost::getIntegerForKey(const char* key, int defaultValue)
{
    return get<int>(key, defaultValue);
}
float UserDefaultManagerHost::getFloatForKey(const char* key, float defaultValue)
{
    return get<float>(key, defaultValue);
}
double UserDefaultManagerHost::getDoubleForKey(const char* key, double defaultValue)
{
    return get<double>(key, defaultValue);
}
std::string UserDefaultManagerHost::getStringForKey(const char* key, const std::string& defaultValue)
{
    return get<std::string>(key, defaultValue);
}
void UserDefaultManagerHost::setBoolForKey(const char* key, bool value)
{
    set(key, value);
}
void UserDefaultManagerHost::setIntegerForKey(const char* key, int value)
{
    set(key, value);
}
void UserDefaultManagerHost::setFloatForKey(const char* key, float value)
{
    set(key, value);
}
void UserDefaultManagerHost::setDoubleForKey(const char* key, double value)
{
    set(key, value);
}
void UserDefaultManagerHost::setStringForKey(const char* key, const std::string& value)
{
    set(key, value);
}

void UserDefaultManagerHost::flush() {}

void UserDefaultManagerHost::reset()
{
    Lock lock(mutex_);
    values_.clear();
    file_.clear();
}

void UserDefaultManagerHost::setBackingFile(const std::string& path)
{
    Lock lock(mutex_);
    file_ = path;
    if (!file_.empty()) {
        loadLocked();
    }
}

bool UserDefaultManagerHost::hasKey(const std::string& key) const
{
    Lock lock(mutex_);
    return values_.count(key) != 0;
}

// The file is one object of one-member objects naming the type: {"k":{"i":3},"s":{"s":"x"}}.
void UserDefaultManagerHost::loadLocked()
{
    values_.clear();
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tljson::Document doc;
    if (!tljson::parse(doc, text) || !doc.IsObject()) {
        return;
    }
    for (auto member = doc.MemberBegin(); member != doc.MemberEnd(); ++member) {
        const tljson::Value& typed = member->value;
        if (!typed.IsObject() || typed.MemberCount() != 1) {
            continue;
        }
        const std::string type = typed.MemberBegin()->name.GetString();
        const tljson::Value& v = typed.MemberBegin()->value;
        const std::string key(member->name.GetString(), member->name.GetStringLength());
        if (type == "b" && v.IsBool()) {
            values_[key] = v.GetBool();
        } else if (type == "i" && v.IsInt()) {
            values_[key] = v.GetInt();
        } else if (type == "f" && v.IsNumber()) {
            values_[key] = static_cast<float>(v.GetDouble());
        } else if (type == "d" && v.IsNumber()) {
            values_[key] = v.GetDouble();
        } else if (type == "s" && v.IsString()) {
            values_[key] = std::string(v.GetString(), v.GetStringLength());
        }
    }
}

void UserDefaultManagerHost::saveLocked() const
{
    if (file_.empty()) {
        return;
    }
    tljson::StringBuffer buffer;
    tljson::Writer<tljson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& entry : values_) {
        const Value& v = entry.second;
        // JSON has no text for these; such a value lives in memory only.
        if ((std::holds_alternative<float>(v) && !std::isfinite(std::get<float>(v))) ||
            (std::holds_alternative<double>(v) && !std::isfinite(std::get<double>(v)))) {
            continue;
        }
        writer.Key(entry.first.c_str(), static_cast<tljson::SizeType>(entry.first.size()));
        writer.StartObject();
        if (const bool* b = std::get_if<bool>(&v)) {
            writer.Key("b");
            writer.Bool(*b);
        } else if (const int* i = std::get_if<int>(&v)) {
            writer.Key("i");
            writer.Int(*i);
        } else if (const float* f = std::get_if<float>(&v)) {
            writer.Key("f");
            writer.Double(static_cast<double>(*f));
        } else if (const double* d = std::get_if<double>(&v)) {
            writer.Key("d");
            writer.Double(*d);
        } else {
            const std::string& s = std::get<std::string>(v);
            writer.Key("s");
            writer.String(s.c_str(), static_cast<tljson::SizeType>(s.size()));
        }
        writer.EndObject();
    }
    writer.EndObject();
    // Replace the file whole: a crash mid-write leaves the previous settings.
    const std::string temporary = file_ + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(buffer.GetString(), static_cast<std::streamsize>(buffer.GetSize()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), file_.c_str()) != 0) {
        std::remove(temporary.c_str());
    }
}

}  // namespace tolvane
