// Linked into every kit and JVM test program: after the last test, local servers still
// running are stopped and the program waits until no transfer thread is left, so no server
// thread parses a request and no transfer is inside libcurl or OpenSSL while the exit
// handlers tear them down.
#include <gtest/gtest.h>

#include <chrono>

#include "kitserver/MockServer.h"
#include "promokit/core/runtime/HttpClient.h"

namespace {

class QuietExit : public ::testing::Environment {
public:
    void TearDown() override
    {
        testsupport::MockServer::stopAll();  // held requests end, so their transfers finish
        if (!tolvane::network::HttpClient::waitForTransfers(std::chrono::seconds(90))) {
            ADD_FAILURE() << tolvane::network::HttpClient::transfersInFlight() << " transfer(s) still running at exit";
        }
    }
};

::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new QuietExit);

}  // namespace
