#pragma once
#include <string>

namespace tolvane {

// Where the kit's requests go. Port and path are what the servers speak; hosts and schemes are
// deployment settings (the CMake cache variables TOLVANE_KIT_SERVER_HOST,
// TOLVANE_CONFIG_BUCKET_HOST and the TOLVANE_*_SCHEME ones at build time, or setKitEndpoints at
// run time, which is how tests reach their local servers). Every base ends with "/" and request
// paths are appended to it unchanged.
struct KitEndpoints {
    std::string kitServer;  // plain HTTP (what the kit server speaks), port 7777, "/"
    std::string appConfig;  // HTTPS, default port, "/marpores/projconfig2/"
    std::string localCB;    // HTTPS (the same bucket), default port, "/marpores/ccbconfig/config/"
};

// The bases built from the deployment's hosts and schemes.
KitEndpoints defaultKitEndpoints();
// A copy of the bases in use; any thread.
KitEndpoints kitEndpoints();
// Replaces the bases in use; any thread. A base missing its closing "/" gets one.
void setKitEndpoints(const KitEndpoints& endpoints);

// "https" for an https URL, "http" for every other one (any case): the scheme that a
// protocol-relative reference ("//host/x.png") found in a reply from that URL takes.
std::string schemeForReferencesFrom(const std::string& url);
// A protocol-relative reference resolved against the URL of the reply that carried it; any
// other text unchanged.
std::string resolveProtocolRelative(const std::string& reference, const std::string& fromURL);

}  // namespace tolvane
