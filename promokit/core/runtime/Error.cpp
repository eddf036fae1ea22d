/*
 * Turns a failure into a named report on the reporting thread, then hands it to the scheduler,
 * which runs the callback later on the main thread. The callback and the remembered country share
 * one state but have separate locks, so a slow country read does not block setCallback. The
 * callback is looked up twice: once to skip useless work, and again when the queued report runs.
 */
#include "promokit/core/runtime/Error.h"

#include <utility>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/StringUtil.h"

namespace tolvane {

namespace {

// Indexed by the numeric value of Error::Domain, so the order must match the enum. A new domain
// needs its name at the same position here.
const char* const kDomainNames[] = {
    "NoError",       "Undefine",          "JsonError",  "NetworkError", "FileSystemError",
    "DatabaseError", "ServerReturnError", "StoreError", "ZipError",
};

// Detached HTTP threads and the worker may report while the process exits, so this state is
// allocated once and never destroyed.
struct ErrorState {
    Guarded<Error::Callback> callback;

    Mutex countryMutex;
    bool countryRead GUARDED_BY(countryMutex) = false;
    std::string country GUARDED_BY(countryMutex);
};

ErrorState& state()
{
    static ErrorState* s = new ErrorState();
    return *s;
}

bool hasCallback()
{
    return static_cast<bool>(state().callback.get());
}

// Read once per process; threads reporting their first failure together wait for one read.
std::string keptCountry()
{
    ErrorState& s = state();
    Lock lock(s.countryMutex);
    // A separate flag marks the read as done, so a country that came back empty is remembered too
    // and not asked for again.
    if (!s.countryRead) {
        s.country = DeviceInfoManager::getInstance()->getCountry();
        s.countryRead = true;
    }
    return s.country;
}

}  // namespace

Error::Error(Domain domain, std::string event, std::string reason)
    : domain_(domain), event_(std::move(event)), reason_(std::move(reason))
{}

Error::Domain Error::getErrorDomain() const
{
    return domain_;
}
void Error::setErrorDomain(Domain domain)
{
    domain_ = domain;
}
const std::string& Error::getEvent() const
{
    return event_;
}
void Error::setEvent(std::string event)
{
    event_ = std::move(event);
}
const std::string& Error::getReason() const
{
    return reason_;
}
void Error::setReason(const std::string& reason)
{
    reason_ = reason;
}

const char* Error::domainName(int domain)
{
    const int count = static_cast<int>(sizeof(kDomainNames) / sizeof(kDomainNames[0]));
    // With nine names, 8 gives "ZipError", while 9 or -1 falls back to "Undefine".
    if (domain < 0 || domain >= count) {
        return kDomainNames[Undefine];
    }
    return kDomainNames[domain];
}

void Error::handleError(Domain domain, const std::string& event, const std::string& reason)
{
    Console::log("Tol Vane Error(%d):(%s)%s", static_cast<int>(domain), event.c_str(), reason.c_str());
    if (!hasCallback()) {
        return;
    }
    std::string name = StringUtil::format("TLError_%s", domainName(domain));
    const std::string country = keptCountry();
    std::string finalReason = reason;
    // A country of "US" turns "Code: 28" into "US|Code: 28".
    if (domain == NetworkError && country.size() == 2) {
        finalReason = country + "|" + reason;
    }
    Schedule::getInstance()->performFunctionInMainThread(
        [name = std::move(name), event, finalReason = std::move(finalReason)] {
            // This copy is taken under the lock and called after its release, so the callback may
            // itself call setCallback without deadlock.
            const Callback callback = state().callback.get();
            if (callback) {
                callback(name, event, finalReason);
            }
        });
}

void Error::setCallback(Callback callback)
{
    state().callback.set(std::move(callback));
}

void Error::forgetCountryForTests()
{
    ErrorState& s = state();
    Lock lock(s.countryMutex);
    s.countryRead = false;
    s.country.clear();
}

void Console::log(const char*, ...) {}

}  // namespace tolvane
