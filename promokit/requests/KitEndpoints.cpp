#include "promokit/requests/KitEndpoints.h"

#include <mutex>

#ifndef TOLVANE_KIT_SERVER_HOST
#define TOLVANE_KIT_SERVER_HOST "kit.tolvane.invalid"
#endif
#ifndef TOLVANE_CONFIG_BUCKET_HOST
#define TOLVANE_CONFIG_BUCKET_HOST "bucket.tolvane.invalid"
#endif

namespace tolvane {
namespace {

std::mutex& endpointsMutex()
{
    static std::mutex m;
    return m;
}

KitEndpoints& current()
{
    static KitEndpoints endpoints = defaultKitEndpoints();
    return endpoints;
}

std::string withSlash(std::string base)
{
    if (base.empty() || base.back() != '/') base += '/';
    return base;
}

}  // namespace

KitEndpoints defaultKitEndpoints()
{
    KitEndpoints e;
    e.kitServer = std::string("http://") + TOLVANE_KIT_SERVER_HOST + ":7777/";
    e.appConfig = std::string("https://") + TOLVANE_CONFIG_BUCKET_HOST + "/marpores/projconfig2/";
    e.localCB = std::string("http://") + TOLVANE_CONFIG_BUCKET_HOST + "/marpores/ccbconfig/config/";
    return e;
}

KitEndpoints kitEndpoints()
{
    std::lock_guard<std::mutex> lock(endpointsMutex());
    return current();
}

void setKitEndpoints(const KitEndpoints& endpoints)
{
    KitEndpoints e;
    e.kitServer = withSlash(endpoints.kitServer);
    e.appConfig = withSlash(endpoints.appConfig);
    e.localCB = withSlash(endpoints.localCB);
    std::lock_guard<std::mutex> lock(endpointsMutex());
    current() = e;
}

}  // namespace tolvane
