#include "support/PlacementsEnv.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/placements/KitItemServices.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/RequestTimes.h"

namespace testsupport {

bool pumpKitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        tolvane::Schedule::getInstance()->update(0.0f);
        if (pred()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void pumpKitFor(std::chrono::milliseconds duration)
{
    auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        tolvane::Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool waitForKitReplies(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!pumpKitUntil([] { return tolvane::network::HttpClient::transfersInFlight() == 0; }, left)) return false;
        // A finished transfer has posted its reply; this runs it (it may send another request).
        tolvane::Schedule::getInstance()->update(0.0f);
    } while (tolvane::network::HttpClient::transfersInFlight() > 0);
    return true;
}

void advanceKitTimers(float seconds)
{
    tolvane::Schedule::getInstance()->update(0.0f);
    tolvane::Schedule::getInstance()->update(seconds);
}

RequestTimeLog::RequestTimeLog() : store_(std::make_shared<Store>())
{
    std::shared_ptr<Store> store = store_;
    tolvane::RequestTimes::setResultCallback(
        [store](const std::string& name, const std::string& country, const std::string& seconds) {
            std::lock_guard<std::mutex> lock(store->mutex);
            store->entries.push_back({name, country, seconds});
        });
}

RequestTimeLog::~RequestTimeLog()
{
    tolvane::RequestTimes::setResultCallback(nullptr);
}

std::vector<RequestTime> RequestTimeLog::entries() const
{
    std::lock_guard<std::mutex> lock(store_->mutex);
    return store_->entries;
}

std::vector<std::string> RequestTimeLog::names() const
{
    std::vector<std::string> out;
    for (const auto& e : entries()) out.push_back(e.name);
    return out;
}

void RequestTimeLog::clear()
{
    std::lock_guard<std::mutex> lock(store_->mutex);
    store_->entries.clear();
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "placements-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    path_ = made ? std::string(made) : std::string();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& relative, const std::string& content) const
{
    std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << content;
    return full.string();
}

std::string TempFolder::read(const std::string& fullPath)
{
    std::ifstream in(fullPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::exists(const std::string& fullPath)
{
    struct stat info;
    return ::stat(fullPath.c_str(), &info) == 0;
}

void PlacementsEnv::resetDeviceAndSettings()
{
    auto* device = tolvane::DeviceInfoManagerHost::host();
    device->reset();
    device->setPackageName("com.example.camp");
    device->setAppVersion("2.1.0");
    device->setCountry("US");
    device->setPlatformDeviceId("device-1");
    tolvane::UserDefaultManagerHost::host()->reset();
}

PlacementsEnv::PlacementsEnv()
{
    resetDeviceAndSettings();
    tolvane::Error::forgetCountryForTests();
    tolvane::FileManagerHost::host()->setWritablePath(writable.path());
    tolvane::FileManagerHost::host()->setAssetPath(assets.path());
    tolvane::KitEndpoints endpoints;
    endpoints.kitServer = server.url("/");
    endpoints.appConfig = server.url("/marpores/projconfig2/");
    endpoints.localCB = server.url("/marpores/ccbconfig/config/");
    tolvane::setKitEndpoints(endpoints);
    tolvane::installKitItemServices();
}

PlacementsEnv::~PlacementsEnv()
{
    tolvane::setKitEndpoints(tolvane::defaultKitEndpoints());
    tolvane::FileManagerHost::host()->setWritablePath("");
    tolvane::FileManagerHost::host()->setAssetPath("");
    tolvane::network::HttpClient::getInstance()->setTimeoutForRead(tolvane::network::HttpClient::kDefaultReadTimeout);
}

}  // namespace testsupport
