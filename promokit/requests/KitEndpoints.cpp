#include "promokit/requests/KitEndpoints.h"

#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/StringUtil.h"

#ifndef TOLVANE_KIT_SERVER_HOST
#define TOLVANE_KIT_SERVER_HOST "kit.tolvane.invalid"
#endif
#ifndef TOLVANE_CONFIG_BUCKET_HOST
#define TOLVANE_CONFIG_BUCKET_HOST "bucket.tolvane.invalid"
#endif
#ifndef TOLVANE_KIT_SERVER_SCHEME
#define TOLVANE_KIT_SERVER_SCHEME "http"
#endif
#ifndef TOLVANE_APP_CONFIG_SCHEME
#define TOLVANE_APP_CONFIG_SCHEME "https"
#endif
#ifndef TOLVANE_LOCAL_CB_SCHEME
#define TOLVANE_LOCAL_CB_SCHEME "https"
#endif

namespace tolvane {
namespace {

Guarded<KitEndpoints>& current()
{
    static Guarded<KitEndpoints> endpoints(defaultKitEndpoints());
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
    e.kitServer = std::string(TOLVANE_KIT_SERVER_SCHEME) + "://" + TOLVANE_KIT_SERVER_HOST + ":7777/";
    e.appConfig =
        std::string(TOLVANE_APP_CONFIG_SCHEME) + "://" + TOLVANE_CONFIG_BUCKET_HOST + "/marpores/projconfig2/";
    e.localCB =
        std::string(TOLVANE_LOCAL_CB_SCHEME) + "://" + TOLVANE_CONFIG_BUCKET_HOST + "/marpores/ccbconfig/config/";
    return e;
}

KitEndpoints kitEndpoints()
{
    return current().get();
}

void setKitEndpoints(const KitEndpoints& endpoints)
{
    KitEndpoints e;
    e.kitServer = withSlash(endpoints.kitServer);
    e.appConfig = withSlash(endpoints.appConfig);
    e.localCB = withSlash(endpoints.localCB);
    current().set(std::move(e));
}

std::string schemeForReferencesFrom(const std::string& url)
{
    return StringUtil::matchesLowerAt(url, 0, "https:") ? "https" : "http";
}

std::string resolveProtocolRelative(const std::string& reference, const std::string& fromURL)
{
    if (reference.size() < 2 || reference[0] != '/' || reference[1] != '/') return reference;
    return schemeForReferencesFrom(fromURL) + ":" + reference;
}

}  // namespace tolvane
