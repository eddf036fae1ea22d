// Kit error reports: names, the network reason's country prefix, the one country read, and
// delivery on the kit main-thread queue to the callback installed when the report runs.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/Schedule.h"
#include "support/kit/RecordingErrorSink.h"

using testsupport::ErrorReport;
using testsupport::RecordingErrorSink;
using tolvane::DeviceInfoManagerHost;
using tolvane::Error;
using tolvane::Schedule;

namespace {

// The error callback, the kept country and the main queue are all process-wide. Each test
// therefore has to empty them, or a report from one test could turn up in the next.
class KitErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schedule::getInstance()->update(0.0f);  // nothing left over from another test
        // Also puts the country query count back to 0, which the tests that count reads rely on.
        device()->reset();
        // The country is kept after its first read, so without this a test would see the country
        // of whichever test reported first.
        Error::forgetCountryForTests();
    }
    void TearDown() override
    {
        // Removed before the queue is run: reports still waiting are then dropped instead of being
        // handed to a callback whose test has already ended.
        Error::setCallback(nullptr);
        Schedule::getInstance()->update(0.0f);
    }
    static DeviceInfoManagerHost* device() { return DeviceInfoManagerHost::host(); }
};

}  // namespace

TEST_F(KitErrorTest, EveryDomainReachesTheCallbackUnderItsName)
{
    device()->setCountry("US");
    RecordingErrorSink errors;
    // The position in this table is the domain's number, so its order must match the enum. The
    // loops cover 0 to 8, one for each of the nine names.
    const char* const names[] = {"NoError",       "Undefine",          "JsonError",  "NetworkError", "FileSystemError",
                                 "DatabaseError", "ServerReturnError", "StoreError", "ZipError"};
    for (int d = 0; d <= 8; ++d) {
        Error::handleError(static_cast<Error::Domain>(d), "Event", "why");
    }
    const std::vector<ErrorReport> reports = errors.drain();
    ASSERT_EQ(reports.size(), 9u);
    for (int d = 0; d <= 8; ++d) {
        EXPECT_EQ(reports[d].name, std::string("TLError_") + names[d]);
        EXPECT_EQ(reports[d].event, "Event");
        // Only the network domain gets the prefix, and it uses the lower-cased country: "US" gives
        // "us|why".
        EXPECT_EQ(reports[d].reason, d == Error::NetworkError ? "us|why" : "why");
    }
    // Values outside the table never read past it.
    EXPECT_STREQ(Error::domainName(9), "Undefine");
    // The number is signed, so the lower bound needs its own check.
    EXPECT_STREQ(Error::domainName(-1), "Undefine");
    EXPECT_STREQ(Error::domainName(1000), "Undefine");
}

// Length alone decides. Two characters give a prefix with a bar, while zero, one or three leave
// the reason unchanged, without a bar either.
TEST_F(KitErrorTest, NetworkReasonGetsTheCountryOnlyWhenItHasTwoCharacters)
{
    struct Case {
        const char* country;
        const char* reason;
    };
    const Case cases[] = {
        {"US", "us|Code: 28"}, {"gb", "gb|Code: 28"}, {"", "Code: 28"}, {"USA", "Code: 28"}, {"u", "Code: 28"},
    };
    for (const Case& c : cases) {
        device()->setCountry(c.country);
        // Needed in each round, since otherwise all cases would use the "us" read in the first
        // one.
        Error::forgetCountryForTests();
        // The sink has to exist before the reports are made, because a report without an installed
        // callback is not queued at all.
        RecordingErrorSink errors;
        Error::handleError(Error::NetworkError, "Screen Start Request", "Code: 28");
        // Same reason under another domain, to show that the prefix depends on the domain as well
        // as on the country.
        Error::handleError(Error::DatabaseError, "Location", "Code: 28");
        const std::vector<ErrorReport> reports = errors.drain();
        ASSERT_EQ(reports.size(), 2u) << c.country;
        EXPECT_EQ(reports[0], (ErrorReport{"TLError_NetworkError", "Screen Start Request", c.reason}));
        EXPECT_EQ(reports[1], (ErrorReport{"TLError_DatabaseError", "Location", "Code: 28"}));
    }
}

TEST_F(KitErrorTest, WithoutCallbackNothingIsPostedAndTheCountryIsNotRead)
{
    device()->setCountry("US");
    Error::handleError(Error::NetworkError, "Init Request", "Code: 6");
    // A usable country is set, so a count of 0 means the report returned before reaching the
    // country lookup.
    EXPECT_EQ(device()->countryQueries(), 0);

    // The report made before the callback existed was dropped at report time.
    RecordingErrorSink errors;
    EXPECT_TRUE(errors.drain().empty());
}

TEST_F(KitErrorTest, CountryIsReadOnceOnTheFirstReportWhateverItsDomain)
{
    device()->setCountry("US");
    RecordingErrorSink errors;
    // A domain that takes no prefix still causes the read. The value is fixed here, ahead of the
    // first network report, which is why that report shows "us" and not "fr".
    Error::handleError(Error::JsonError, "AppScreenItem", "bad");
    EXPECT_EQ(device()->countryQueries(), 1);

    device()->setCountry("FR");  // a later change is not seen: the kept value is used
    Error::handleError(Error::NetworkError, "More Request", "Code: 7");
    EXPECT_EQ(device()->countryQueries(), 1);

    const std::vector<ErrorReport> reports = errors.drain();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].reason, "us|Code: 7");
}

// An empty answer counts as read. The cache must therefore tell "read and empty" from "not read
// yet"; testing the kept text for emptiness would query again and prefix the second report with
// "us".
TEST_F(KitErrorTest, AnEmptyCountryIsKeptToo)
{
    RecordingErrorSink errors;
    Error::handleError(Error::NetworkError, "Init Request", "Code: 6");
    device()->setCountry("US");
    Error::handleError(Error::NetworkError, "Init Request", "Code: 6");
    EXPECT_EQ(device()->countryQueries(), 1);
    const std::vector<ErrorReport> reports = errors.drain();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].reason, "Code: 6");
}

TEST_F(KitErrorTest, FirstReportsFromManyThreadsReadTheCountryOnce)
{
    device()->setCountry("DE");
    RecordingErrorSink errors;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the loop variable changes while the threads run.
        // Each waits for the flag, so that the first reports are made as close together as
        // possible.
        threads.emplace_back([&go, i] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            Error::handleError(Error::NetworkError, "Worker", "Code: " + std::to_string(i));
        });
    }
    go = true;
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(device()->countryQueries(), 1);
    const std::vector<ErrorReport> reports = errors.drain();
    ASSERT_EQ(reports.size(), 8u);
    for (const ErrorReport& r : reports) {
        // The threads may report in any order, so only the shared prefix is checked and not which
        // number comes first.
        EXPECT_EQ(r.reason.substr(0, 3), "de|");
    }
}

TEST_F(KitErrorTest, DeliveryRunsOnTheMainQueueWithTheCallbackOfThatMoment)
{
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::thread::id deliveredOn;
    // This callback is installed only so that the report is accepted and queued. It should never
    // be called, because delivery looks up the callback again.
    Error::setCallback([&](const std::string& name, const std::string&, const std::string&) { first.push_back(name); });
    // Reported on another thread, before the callback is replaced ...
    std::thread([] { Error::handleError(Error::StoreError, "", ""); }).join();
    EXPECT_TRUE(first.empty());  // nothing is called before the queue runs
    Error::setCallback([&](const std::string& name, const std::string& event, const std::string& reason) {
        second.push_back(name + "/" + event + "/" + reason);
        deliveredOn = std::this_thread::get_id();
    });
    // ... delivered to the callback installed when the queue runs, on this thread.
    Schedule::getInstance()->update(0.0f);
    EXPECT_TRUE(first.empty());
    // The empty event and reason arrive as empty texts, which leaves just the two slashes after
    // the name.
    EXPECT_EQ(second, (std::vector<std::string>{"TLError_StoreError//"}));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());

    // Removed before the queue runs: the report is dropped without a call.
    Error::handleError(Error::JsonError, "x", "y");
    // Having a callback when the report is made is not enough: it is checked again at delivery, so
    // the count below stays at 1.
    Error::setCallback(nullptr);
    Schedule::getInstance()->update(0.0f);
    EXPECT_EQ(second.size(), 1u);
}

TEST(KitConsole, WritesNothing)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The format takes a number and two texts, so the arguments must keep matching it even though
    // no output is expected.
    tolvane::Console::log("Tol Vane Error(%d):(%s)%s", 3, "Init Request", "Code: 6");
    // Goes through the error path as well, so logging added there would show up in the captured
    // streams.
    Error::handleError(Error::NetworkError, "Init Request", "Code: 6");  // logs through it too
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}
