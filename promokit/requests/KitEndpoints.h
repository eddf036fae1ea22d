#pragma once
#include <string>

namespace tolvane {

// Where the kit's requests go. Scheme, port and path are what the servers speak; the hosts are
// deployment settings (the CMake cache variables TOLVANE_KIT_SERVER_HOST and
// TOLVANE_CONFIG_BUCKET_HOST at build time, or setKitEndpoints at run time, which is how tests
// reach their local servers). Every base ends with "/" and request paths are appended to it
// unchanged.
struct KitEndpoints {
    std::string kitServer;  // plain HTTP, port 7777, "/"
    std::string appConfig;  // HTTPS, default port, "/marpores/projconfig2/"
    std::string localCB;    // plain HTTP, default port, "/marpores/ccbconfig/config/"
};

// The bases built from the deployment's hosts.
KitEndpoints defaultKitEndpoints();
// A copy of the bases in use; any thread.
KitEndpoints kitEndpoints();
// Replaces the bases in use; any thread. A base missing its closing "/" gets one.
void setKitEndpoints(const KitEndpoints& endpoints);

}  // namespace tolvane
