/*
 * Passes the duration of each reported request to a single process-wide listener, kept in a
 * guarded slot.
 */
#include "promokit/requests/RequestTimes.h"

#include <memory>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/KitClock.h"

namespace tolvane {
namespace {

Guarded<std::shared_ptr<const RequestTimes::ResultCallback>>& callbackSlot()
{
    static Guarded<std::shared_ptr<const RequestTimes::ResultCallback>> slot;
    return slot;
}

}  // namespace

void RequestTimes::setResultCallback(ResultCallback callback)
{
    std::shared_ptr<const ResultCallback> next;
    // An empty function is stored as a null pointer, which is what report() tests for.
    if (callback) next = std::make_shared<const ResultCallback>(std::move(callback));
    callbackSlot().set(std::move(next));
}

void RequestTimes::report(const std::string& kind, int seconds)
{
    // This reference keeps the listener alive through the call, even if another thread replaces it
    // meanwhile.
    const std::shared_ptr<const ResultCallback> callback = callbackSlot().get();
    if (!callback) return;
    // A 75-second exchange is reported as "60".
    if (seconds > 60) seconds = 60;
    (*callback)("TLRequest_" + kind, DeviceInfoManager::getInstance()->getCountry(), std::to_string(seconds));
}

void RequestTimes::reportSince(const std::string& kind, double sent)
{
    report(kind, static_cast<int>(now() - sent));
}

double RequestTimes::now()
{
    return static_cast<double>(kitClock()->wallSeconds());
}

}  // namespace tolvane
