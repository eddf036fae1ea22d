#include "engine/UserDefault.h"
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <cstdio>
#include <cstdlib>
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace eng {

static const char* kFileName = "UserDefault.json";

UserDefault* UserDefault::getInstance()
{
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath() const
{
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::reload()
{
    loaded_ = false;
    ensureLoaded();
}

void UserDefault::ensureLoaded()
{
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    path_ = getFilePath();
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) return;  // first run
    std::string bytes;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    rapidjson::Document doc;
    if (!parseJson(doc, bytes) || !doc.IsObject()) {
        log("error: settings file %s is damaged; starting empty", path_.c_str());
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        if (it->value.IsString())
            values_[std::string(it->name.GetString(), it->name.GetStringLength())] =
                std::string(it->value.GetString(), it->value.GetStringLength());
    }
}

bool UserDefault::flush()
{
    ensureLoaded();
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    w.StartObject();
    for (auto& kv : values_) {
        w.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
        w.String(kv.second.c_str(), static_cast<rapidjson::SizeType>(kv.second.size()));
    }
    w.EndObject();
    FileUtils::getInstance()->getWritablePath();  // makes the folder
    return writeFileAtomically(path_, std::string(sb.GetString(), sb.GetSize()));
}

void UserDefault::put(const char* key, const std::string& value)
{
    if (!key) return;
    ensureLoaded();
    values_[key] = value;
    trace::emit(TraceEvent::Kind::SettingWritten, key, value);
    flush();
}

bool UserDefault::hasKey(const char* key)
{
    ensureLoaded();
    return key && values_.count(key) != 0;
}

void UserDefault::deleteValueForKey(const char* key)
{
    ensureLoaded();
    if (key && values_.erase(key)) flush();
}

bool UserDefault::getBoolForKey(const char* key, bool def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    if (it == values_.end()) return def;
    return it->second == "true" || (it->second != "false" && std::atoi(it->second.c_str()) != 0);
}
int UserDefault::getIntegerForKey(const char* key, int def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    return it == values_.end() ? def : std::atoi(it->second.c_str());
}
float UserDefault::getFloatForKey(const char* key, float def)
{
    return static_cast<float>(getDoubleForKey(key, def));
}
double UserDefault::getDoubleForKey(const char* key, double def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    return it == values_.end() ? def : std::atof(it->second.c_str());
}
std::string UserDefault::getStringForKey(const char* key, const std::string& def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    return it == values_.end() ? def : it->second;
}

void UserDefault::setBoolForKey(const char* key, bool v)
{
    put(key, v ? "true" : "false");
}
void UserDefault::setIntegerForKey(const char* key, int v)
{
    put(key, std::to_string(v));
}
void UserDefault::setFloatForKey(const char* key, float v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    put(key, buf);
}
void UserDefault::setDoubleForKey(const char* key, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    put(key, buf);
}
void UserDefault::setStringForKey(const char* key, const std::string& v)
{
    put(key, v);
}

}  // namespace eng
