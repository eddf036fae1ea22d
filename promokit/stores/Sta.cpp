#include "promokit/stores/Sta.h"

#include <chrono>
#include <climits>
#include <exception>
#include <memory>

#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/StringUtil.h"
#include "promokit/core/runtime/ZipUtil.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/stores/LockedStore.h"

namespace tolvane {

namespace {

const char* const kDatabaseFile = "sta.db";
const char* const kErrorEvent = "Sta";
const char* const kRetryTimer = "onRetryTime";
constexpr int kRowsPerRead = 30;
constexpr float kRetrySeconds = 10.0f;

void reportStaError(const char* reason)
{
    Error::handleError(Error::Domain::DatabaseError, kErrorEvent, reason);
}

using StaStore = LockedStore<StaDatabase>;

StaStore& store()
{
    static StaStore* instance = new StaStore();
    return *instance;
}

Guarded<Sta::StoredListener>& storedListener()
{
    static auto* listener = new Guarded<Sta::StoredListener>();
    return *listener;
}

Guarded<std::string>& baseOverride()
{
    static auto* base = new Guarded<std::string>();
    return *base;
}

}  // namespace

std::string Sta::majorVersionText(const std::string& appVersion)
{
    std::vector<std::string> pieces;
    StringUtil::split(appVersion.c_str(), ".", pieces);
    if (pieces.empty()) {
        return std::string();
    }
    const std::string& first = pieces.front();
    size_t digits = 0;
    while (digits < first.size() && first[digits] >= '0' && first[digits] <= '9') {
        ++digits;
    }
    int major = 0;
    for (size_t i = 0; i < digits; ++i) {
        major = major > (INT_MAX - 9) / 10 ? INT_MAX : major * 10 + (first[i] - '0');
    }
    return StringUtil::format("%.3d", major);
}

namespace {

bool accepted(const network::HttpResponse* response)
{
    if (response == nullptr || !response->isSucceed()) {
        return false;
    }
    const std::vector<char>& body = response->getResponseData();
    tljson::Document document;
    if (!tljson::parse(document, std::string(body.begin(), body.end())) || document.IsNull()) {
        return false;
    }
    return tljson::Pointer("/err").Get(document) == nullptr;
}

bool writeText(Sta::JsonWriter& w, const char* key, const std::string& text)
{
    return w.Key(key) && w.String(text.c_str(), static_cast<tljson::SizeType>(text.size()));
}

// False when the value cannot be written (a double that is not finite): the event is dropped
// rather than stored as broken JSON.
bool writeDataValue(Sta::JsonWriter& writer, const tljson::Value& value)
{
    if (value.IsBool()) {
        return writer.Bool(value.GetBool());
    }
    if (value.IsInt()) {
        return writer.Int(value.GetInt());
    }
    if (value.IsDouble()) {
        return writer.Double(value.GetDouble());
    }
    if (value.IsString()) {
        return writer.String(value.GetString(), value.GetStringLength());
    }
    return value.Accept(writer);  // wider integers, null, arrays, objects: as they are
}

}  // namespace

Sta::~Sta()
{
    store().closeForGood();
}

std::string Sta::getAppId() const
{
    Lock lock(mutex_);
    return appId_;
}

std::string Sta::getAppVersion() const
{
    Lock lock(mutex_);
    return version_;
}

std::string Sta::getCountryCode() const
{
    Lock lock(mutex_);
    return country_;
}

void Sta::start(const std::string& appId)
{
    Lock lock(mutex_);
    if (started_.load()) {
        return;
    }
    appId_ = appId;
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    version_ = majorVersionText(device->getAppVersion());
    country_ = StringUtil::tolower(device->getCountry().c_str());
    // The open is queued before the store counts as started, so every insert queued by an
    // event lands behind it on the worker.
    initDB();
    started_.store(true, std::memory_order_release);
}

void Sta::initDB()
{
    const std::string folder = FileManager::getInstance()->getWritablePath();
    addAsyncTask([folder] { return store().open(folder, kDatabaseFile, kErrorEvent); },
                 [this](bool ok) {
                     if (!ok) {
                         reportStaError("Init DB");
                         return;
                     }
                     checkDB();
                 });
}

double Sta::getTimeSinceEpoch()
{
    const auto nanos =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return static_cast<double>(nanos / 1000000000LL);
}

void Sta::setStoredListener(StoredListener listener)
{
    storedListener().set(std::move(listener));
}

void Sta::setServerBase(const std::string& base)
{
    baseOverride().set(base);
}

std::string Sta::serverBase()
{
    std::string base = baseOverride().get();
    if (!base.empty()) {
        return base;
    }
    base = kitEndpoints().kitServer;  // "http://host:7777/"
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

bool Sta::isIdle() const
{
    return !reading_ && batch_.empty();
}

bool Sta::writeCommonData(JsonWriter& writer) const
{
    std::string appId;
    std::string country;
    std::string version;
    {
        Lock lock(mutex_);
        appId = appId_;
        country = country_;
        version = version_;
    }
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    const std::string deviceId = device->getDeviceId();
    const bool appStore = static_cast<int>(device->getPlatform()) == 1;
    bool ok = writeText(writer, "app_id", appId);
    ok = writeText(writer, "country", country) && ok;
    ok = writeText(writer, "device_id", deviceId) && ok;
    ok = writeText(writer, "version", version) && ok;
    ok = writer.Key("platform") && writer.String(appStore ? "appstore" : "googleplay") && ok;
    return ok;
}

namespace {

bool writeTime(Sta::JsonWriter& w)
{
    return w.Key("time") && w.Double(Sta::getTimeSinceEpoch());
}

}  // namespace

template <typename Members>
void Sta::buildEvent(const char* path, Members members)
{
    if (!isStarted()) {
        return;
    }
    std::string json;
    try {
        tljson::StringBuffer buffer;
        JsonWriter writer(buffer);
        bool ok = writer.StartObject();
        ok = writeCommonData(writer) && ok;
        ok = members(writer) && ok;
        ok = writer.EndObject() && ok;
        if (!ok) {
            return;
        }
        json.assign(buffer.GetString(), buffer.GetSize());
    } catch (const std::exception&) {
        return;  // a writer used out of order: the event is dropped, the caller never sees it
    }
    addEvent(path, json);
}

void Sta::onEventStart(bool pay)
{
    buildEvent("/sta/start", [pay](JsonWriter& w) { return w.Key("pay") && w.Bool(pay) && writeTime(w); });
}

void Sta::onEventPay(float value)
{
    buildEvent("/sta/pay", [value](JsonWriter& w) {
        return w.Key("value") && w.Double(static_cast<double>(value)) && writeTime(w);
    });
}

void Sta::onEventData(const tljson::Value& object)
{
    if (!object.IsObject()) {
        return;
    }
    buildEvent("/sta/data", [&object](JsonWriter& w) {
        bool ok = true;
        for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
            ok = w.Key(m->name.GetString(), m->name.GetStringLength()) && ok;
            // The first member of that name gives the value.
            ok = writeDataValue(w, object.FindMember(m->name)->value) && ok;
        }
        return ok;
    });
}

void Sta::onEventUserReviews(const std::string& content, int star, int maxLevel)
{
    buildEvent("/sta/reviews", [&](JsonWriter& w) {
        return writeText(w, "content", content) && w.Key("star") && w.Int(star) && w.Key("max_level") &&
               w.Int(maxLevel) && writeTime(w);
    });
}

void Sta::onEventLevel(bool pay, int level, int usedHp, int usedGoldHp, int usedVideoHp, bool fbUser)
{
    buildEvent("/sta/level", [&](JsonWriter& w) {
        bool ok = w.Key("pay") && w.Bool(pay) && w.Key("level") && w.Int(level) && w.Key("used_hp") && w.Int(usedHp) &&
                  w.Key("used_gold_hp") && w.Int(usedGoldHp) && w.Key("used_video_hp") && w.Int(usedVideoHp) &&
                  writeTime(w);
        if (fbUser) {
            ok = w.Key("fb_user") && w.Bool(true) && ok;
        }
        return ok;
    });
}

void Sta::onEventAdAction(const std::string& action, const std::string& adType, bool pay, int adId, int level)
{
    buildEvent("/sta/ad", [&](JsonWriter& w) {
        return w.Key("pay") && w.Bool(pay) && writeText(w, "action", action) && writeText(w, "ad_type", adType) &&
               w.Key("ad_id") && w.Int(adId) && w.Key("level") && w.Int(level) && writeTime(w);
    });
}

void Sta::onEventAction(const std::string& action, bool pay)
{
    buildEvent("/sta/action", [&](JsonWriter& w) {
        return w.Key("pay") && w.Bool(pay) && writeText(w, "action", action) && writeTime(w);
    });
}

void Sta::onEventAdPresent(const std::string& mode, int adId, int eventId, bool isShow)
{
    buildEvent("/sta/fill", [&](JsonWriter& w) {
        return writeText(w, "mode", mode) && w.Key("ad_id") && w.Int(adId) && w.Key("event_id") && w.Int(eventId) &&
               w.Key("is_show") && w.Bool(isShow) && writeTime(w);
    });
}

void Sta::addEvent(const std::string& path, const std::string& json)
{
    store().writes.push(
        [path, json] {
            StaStore& s = store();
            Lock lock(s.dbMutex);
            return s.db.insert(path, json);
        },
        [this, path, json](bool ok) {
            const StoredListener listener = storedListener().get();
            if (listener) {
                listener(path, json, ok);
            }
            if (!ok) {
                reportStaError("addEvent");
                return;
            }
            checkDB();
        });
}

void Sta::checkDB()
{
    if (!isStarted() || reading_ || !batch_.empty()) {
        return;
    }
    reading_ = true;
    auto rows = std::make_shared<std::vector<StaDBData>>();
    addAsyncTask(
        [rows] {
            StaStore& s = store();
            Lock lock(s.dbMutex);
            return s.db.readBatch(kRowsPerRead, *rows);
        },
        [this, rows](bool ok) {
            reading_ = false;
            if (!ok) {
                reportStaError("checkDB");
                return;
            }
            for (auto& row : *rows) {
                batch_.push_back(std::move(row));
            }
            if (!batch_.empty()) {
                sendEvent();
            }
        });
}

void Sta::sendEvent()
{
    if (position_ >= static_cast<int>(batch_.size())) {
        return;
    }
    const StaDBData row = batch_[static_cast<size_t>(position_)];
    ++position_;

    auto request = std::make_shared<network::HttpRequest>();
    request->setUrl(serverBase() + row.url);
    request->setRequestType(network::HttpRequest::Type::POST);
    request->setMaxResponseBytes(transfer::kMaxJsonReplyBytes);
    std::vector<unsigned char> zipped;
    if (!ZipUtil::gzipCompress(row.data, zipped)) {
        onResponse(nullptr, row.key);
        return;
    }
    request->setRequestData(reinterpret_cast<const char*>(zipped.data()), zipped.size());
    request->setHeaders(
        {"Content-Encoding: gzip", StringUtil::format("Content-Length: %d", static_cast<int>(zipped.size()))});
    const int64_t key = row.key;
    request->setResponseCallback([this, key](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
        onResponse(response.get(), key);
    });
    network::HttpClient::getInstance()->sendImmediate(request);
}

void Sta::onResponse(const network::HttpResponse* response, int64_t key)
{
    const size_t sent = static_cast<size_t>(position_ - 1);
    if (accepted(response) && sent < batch_.size() && batch_[sent].key == key) {
        deleteDB(key);
        batch_.erase(batch_.begin() + static_cast<std::ptrdiff_t>(sent));
        --position_;
    }
    if (position_ < static_cast<int>(batch_.size())) {
        sendEvent();
    } else if (batch_.empty()) {
        position_ = 0;
        checkDB();
    } else {
        Schedule* schedule = Schedule::getInstance();
        schedule->unschedule(kRetryTimer);
        schedule->schedule([this] { onRetryTime(); }, kRetrySeconds, kRetryTimer);
    }
}

void Sta::onRetryTime()
{
    Schedule::getInstance()->unschedule(kRetryTimer);
    position_ = 0;
    batch_.clear();
    checkDB();
}

void Sta::deleteDB(int64_t key)
{
    addAsyncTask(
        [key] {
            StaStore& s = store();
            Lock lock(s.dbMutex);
            return s.db.remove(key);
        },
        [](bool ok) {
            if (!ok) {
                reportStaError("deleteDB");
            }
        });
}

}  // namespace tolvane
