// The kit's default endpoints are built from the hosts and schemes the build was configured with
// (cmake -DTOLVANE_KIT_SERVER_HOST=... -DTOLVANE_CONFIG_BUCKET_HOST=... -DTOLVANE_*_SCHEME=...):
// by default the kit server on plain HTTP port 7777, both bucket folders over HTTPS.
#include <gtest/gtest.h>

#include <string>

#include "promokit/requests/KitEndpoints.h"

TEST(KitEndpointsTest, DefaultsCarryTheConfiguredHostsAndSchemes)
{
    const tolvane::KitEndpoints e = tolvane::defaultKitEndpoints();
    EXPECT_EQ(std::string(CAMP_KIT_SERVER_SCHEME) + "://" + CAMP_KIT_SERVER_HOST + ":7777/", e.kitServer);
    EXPECT_EQ(std::string(CAMP_APP_CONFIG_SCHEME) + "://" + CAMP_CONFIG_BUCKET_HOST + "/marpores/projconfig2/",
              e.appConfig);
    EXPECT_EQ(std::string(CAMP_LOCAL_CB_SCHEME) + "://" + CAMP_CONFIG_BUCKET_HOST + "/marpores/ccbconfig/config/",
              e.localCB);
}

TEST(KitEndpointsTest, TheKitServerStaysOnPlainHttpAndTheBucketFoldersGoOverTls)
{
    // The schemes the build takes when none is given.
    if (std::string(CAMP_KIT_SERVER_SCHEME) != "http" || std::string(CAMP_APP_CONFIG_SCHEME) != "https" ||
        std::string(CAMP_LOCAL_CB_SCHEME) != "https")
        GTEST_SKIP() << "this build sets its own schemes";
    const tolvane::KitEndpoints e = tolvane::defaultKitEndpoints();
    EXPECT_EQ(e.kitServer.rfind("http://", 0), 0u) << e.kitServer;
    EXPECT_EQ(e.appConfig.rfind("https://", 0), 0u) << e.appConfig;
    EXPECT_EQ(e.localCB.rfind("https://", 0), 0u) << e.localCB;
}

TEST(KitEndpointsTest, AProtocolRelativeReferenceTakesTheSchemeOfItsReply)
{
    struct Case {
        const char* reference;
        const char* from;
        const char* resolved;
    };
    const Case cases[] = {
        {"//cdn.x/a.png", "https://bucket/marpores/ccbconfig/config/android/v1.json", "https://cdn.x/a.png"},
        {"//cdn.x/a.png", "HTTPS://bucket/list.json", "https://cdn.x/a.png"},
        {"//cdn.x/a.png", "http://kit:7777/app/start", "http://cdn.x/a.png"},
        {"//cdn.x/a.png", "", "http://cdn.x/a.png"},  // a list of unknown origin
        {"https://cdn.x/a.png", "http://kit:7777/", "https://cdn.x/a.png"},
        {"http://cdn.x/a.png", "https://bucket/", "http://cdn.x/a.png"},  // an absolute URL is the server's word
        {"/a.png", "https://bucket/", "/a.png"},
        {"/", "https://bucket/", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tolvane::resolveProtocolRelative(c.reference, c.from), c.resolved) << c.reference << " " << c.from;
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
