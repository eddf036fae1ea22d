// The kit's default endpoints are built from the hosts the build was configured with
// (cmake -DTOLVANE_KIT_SERVER_HOST=... -DTOLVANE_CONFIG_BUCKET_HOST=...).
#include <gtest/gtest.h>

#include <string>

#include "promokit/requests/KitEndpoints.h"

TEST(KitEndpointsTest, DefaultsCarryTheConfiguredHosts)
{
    const tolvane::KitEndpoints e = tolvane::defaultKitEndpoints();
    EXPECT_EQ(std::string("http://") + CAMP_KIT_SERVER_HOST + ":7777/", e.kitServer);
    EXPECT_EQ(std::string("https://") + CAMP_CONFIG_BUCKET_HOST + "/marpores/projconfig2/", e.appConfig);
    EXPECT_EQ(std::string("http://") + CAMP_CONFIG_BUCKET_HOST + "/marpores/ccbconfig/config/", e.localCB);
}

TEST(KitEndpointsTest, RunTimeBasesReplaceThemAndGetTheirClosingSlash)
{
    tolvane::KitEndpoints local;
    local.kitServer = "http://127.0.0.1:9/";
    local.appConfig = "https://127.0.0.1:10/cfg";
    local.localCB = "http://127.0.0.1:11/cb/";
    tolvane::setKitEndpoints(local);
    EXPECT_EQ("http://127.0.0.1:9/", tolvane::kitEndpoints().kitServer);
    EXPECT_EQ("https://127.0.0.1:10/cfg/", tolvane::kitEndpoints().appConfig);
    tolvane::setKitEndpoints(tolvane::defaultKitEndpoints());
    EXPECT_EQ(tolvane::defaultKitEndpoints().localCB, tolvane::kitEndpoints().localCB);
}
