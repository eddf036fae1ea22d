/*
 * Keeps settings as text in a map and mirrors that map to one JSON file. ensureLoaded() reads the
 * file on first use. A setter runs put(), which updates the map and calls changed() to mark a
 * write as due; writePending() or the exit hook then calls write(), which replaces the whole file.
 * A file that could not be read blocks writing until reload(), while a damaged one is copied aside
 * and later replaced.
 */
#include "engine/UserDefault.h"
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace eng {

static const char* kFileName = "UserDefault.json";
// Damaged files are set aside as "<file>.damaged.1", ".2", ... in the order they were found,
// the oldest first; an earlier copy (it may hold the player's progress) is never written
// over, and once this many are kept no more are made.
static const int kDamagedCopies = 5;

static std::string freeDamagedCopyName(const std::string& path)
{
    for (int n = 1; n <= kDamagedCopies; ++n) {
        std::string name = path + ".damaged." + std::to_string(n);
        struct stat st;
        // lstat also sees a link whose target is gone, so that name counts as taken. An error
        // other than ENOENT moves on to the next number.
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
    }
    return std::string();
}

static std::string formatDouble(double v)
{
    char buf[64];
    // 17 significant digits are enough for the text to parse back to the same double: 0.1 becomes
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

UserDefault* UserDefault::getInstance()
{
    // Lives for the process: singletons that store values as they are destroyed at exit
    // still reach it.
    static UserDefault* instance = new UserDefault();
    return instance;
}

std::string UserDefault::getFilePath() const
{
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::reload()
{
    // Tests dirty_, not owed_: a failed write leaves dirty_ set, so it gets another try here. This
    // must come before ensureLoaded(), which clears the map and may change path_.
    if (loaded_ && dirty_ && !unreadable_) write(true);
    loaded_ = false;
    ensureLoaded();
}

void UserDefault::ensureLoaded()
{
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    unwritten_.clear();
    reportedNumbers_.clear();
    unreadable_ = false;
    dirty_ = false;
    owed_ = false;
    lastWriteFailed_ = false;
    failedWrites_ = 0;
    path_ = getFilePath();
    errno = 0;
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f && (errno == ENOENT || errno == ENOTDIR)) return;  // first run: there is no file
    std::string bytes;
    bool readOk = f != nullptr;
    if (f) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        readOk = !std::ferror(f);
        std::fclose(f);
    }
    if (!readOk) {
        // What the player earned may still be in there: leave it for a later run.
        unreadable_ = true;
        log("error: settings file %s cannot be read (%s); it is kept and not written in this run", path_.c_str(),
            std::strerror(errno ? errno : EIO));
        return;
    }
    rapidjson::Document doc;
    std::string why;
    if (!parseJson(doc, bytes, &why) || !doc.IsObject()) {
        // The store stays writable after damage, so the next write replaces this file; the bytes
        // are copied now, while they are still in hand.
        const std::string copy = freeDamagedCopyName(path_);
        const bool kept = !copy.empty() && writeFileAtomically(copy, bytes);
        const std::string where =
            kept           ? "; kept as " + copy
            : copy.empty() ? "; not kept: " + std::to_string(kDamagedCopies) + " damaged copies are kept already"
                           : "";
        log("error: settings file %s is damaged (%s); starting empty%s", path_.c_str(),
            why.empty() ? "not an object" : why.c_str(), where.c_str());
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const rapidjson::Value& v = it->value;
        // Numbers become text, and the next write stores them as JSON strings. The integer tests
        // come first because IsNumber() also holds for integers, and a double would turn
        // 9007199254740993 into 9007199254740992.
        if (v.IsString())
            values_[key] = std::string(v.GetString(), v.GetStringLength());
        else if (v.IsInt64())
            values_[key] = std::to_string(v.GetInt64());
        else if (v.IsUint64())
            values_[key] = std::to_string(v.GetUint64());
        else if (v.IsNumber())
            values_[key] = formatDouble(v.GetDouble());
        else
            log("settings file %s: %s holds neither text nor a number; skipped", path_.c_str(), key.c_str());
    }
}

bool UserDefault::refuseUnreadable()
{
    ++failedWrites_;
    log("error: settings not stored: %s could not be read at start and is not written over", path_.c_str());
    return false;
}

bool UserDefault::flush()
{
    ensureLoaded();
    if (unreadable_) return refuseUnreadable();
    // dirty_ without owed_ means the last write failed; flush() makes it due again. The result
    // speaks of that earlier write, not of the one still to come.
    owed_ = owed_ || dirty_;  // the frame's end writes
    return !lastWriteFailed_;
}

void UserDefault::writePending(bool traced)
{
    if (loaded_ && owed_ && !unreadable_) write(traced);
}

bool UserDefault::write(bool traced)
{
    // Cleared before the attempt: after a failure writePending() does not retry each frame, but
    // waits for a new change or a flush().
    owed_ = false;
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    w.StartObject();
    for (auto& kv : values_) {
        w.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
        w.String(kv.second.c_str(), static_cast<rapidjson::SizeType>(kv.second.size()));
    }
    w.EndObject();
    if (!exiting_) FileUtils::getInstance()->getWritablePath();  // makes the folder
    const bool stored = writeFileAtomically(path_, std::string(sb.GetString(), sb.GetSize()));
    lastWriteFailed_ = !stored;
    if (stored) {
        dirty_ = false;
    } else {
        ++failedWrites_;
        if (traced) log("error: settings not stored in %s", path_.c_str());
    }
    // Moved out before tracing, so an observer that stores a setting appends to the member and not
    // to the list being walked. The list is dropped on failure too: a later retry that succeeds
    // does not trace these values again.
    auto unwritten = std::move(unwritten_);
    unwritten_.clear();
    if (traced) {
        for (const auto& kv : unwritten) {
            trace::emit(stored ? TraceEvent::Kind::SettingWritten : TraceEvent::Kind::SettingNotStored, kv.first,
                        kv.second);
        }
    }
    return stored;
}

// At exit the logs and trace observers may already be gone: the write is quiet, and what is
// stored after it (by singletons being destroyed) is written at once.
void UserDefault::writeAtExit()
{
    UserDefault* store = getInstance();
    store->exiting_ = true;
    if (store->loaded_ && store->dirty_ && !store->unreadable_) store->write(false);
}

bool UserDefault::changed()
{
    if (unreadable_) return refuseUnreadable();
    dirty_ = true;
    owed_ = true;
    if (exiting_) {
        write(false);
        return true;
    }
    if (!exitHook_) {
        exitHook_ = true;
        // Exit handlers and static destructors run in reverse order of registration, so statics
        // built before the first change are destroyed after this hook and may still store values.
        // A run that changes nothing adds no hook.
        std::atexit(&UserDefault::writeAtExit);
    }
    return true;
}

void UserDefault::put(const char* key, const std::string& value)
{
    if (!key) return;
    ensureLoaded();
    // The map takes the value even when the file is unreadable, so it reads back until reload()
    // although it is not stored.
    values_[key] = value;
    if (!changed()) {
        trace::emit(TraceEvent::Kind::SettingNotStored, key, value);
        return;
    }
    if (!exiting_) unwritten_.emplace_back(key, value);
}

void UserDefault::deleteValueForKey(const char* key)
{
    ensureLoaded();
    if (key && values_.erase(key)) changed();
}

bool UserDefault::getBoolForKey(const char* key, bool def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    if (it == values_.end()) return def;
    // Other text counts by its leading integer: "2" is true, "yes" and "0.5" are false.
    return it->second == "true" || (it->second != "false" && std::atoi(it->second.c_str()) != 0);
}
int UserDefault::getIntegerForKey(const char* key, int def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    if (it == values_.end()) return def;
    // A leading number, as atoi read it, but one that does not fit an int (or is not a
    // number at all) gives the default rather than a wrapped or made-up value.
    const char* text = it->second.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    // The bounds are open and lie one beyond the range of int, since the cast drops the fraction:
    // 2147483647.5 gives 2147483647, while 2147483648 gives def. "12abc" gives 12.
    if (end != text && errno != ERANGE && std::isfinite(v) && v > INT_MIN - 1.0 && v < INT_MAX + 1.0) {
        return static_cast<int>(v);
    }
    if (reportedNumbers_.insert(it->first + '\n' + it->second).second) {
        log("error: setting %s holds \"%s\", not a whole number an int holds; %d is used", key, text, def);
    }
    return def;
}
float UserDefault::getFloatForKey(const char* key, float def)
{
    return static_cast<float>(getDoubleForKey(key, def));
}
double UserDefault::getDoubleForKey(const char* key, double def)
{
    ensureLoaded();
    auto it = key ? values_.find(key) : values_.end();
    // def stands in for a missing or null key only; text without a leading number reads as 0.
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
    // Nine significant digits bring the same float back: 0.1f is stored as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    put(key, buf);
}
void UserDefault::setStringForKey(const char* key, const std::string& v)
{
    put(key, v);
}

}  // namespace eng
