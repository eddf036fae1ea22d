// Kills a process that writes to the tracking store at random points (SIGKILL: no clean-up),
// starts it again on the same folder and lets it drain. Every event the store had confirmed as
// stored must reach the server, and an event may reach it twice only when the server had taken
// a batch holding it before the kill (the process died before it could delete those rows).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kit/store_support.h"
#include "support/MockServer.h"

#ifndef STORE_CRASH_CHILD
#error "STORE_CRASH_CHILD names the child program (tests/kit/store_crash.cmake)"
#endif

namespace {

using testsupport::MockReply;
using testsupport::MockServer;

class Child {
public:
    Child(const std::vector<std::string>& args)
    {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            static std::string program = STORE_CRASH_CHILD;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const auto& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~Child()
    {
        kill();
        if (out_ >= 0) {
            close(out_);
        }
    }

    bool running() const { return pid_ > 0; }

    // Reads what the child prints until its first acknowledgement (or `ms` milliseconds).
    bool readUntilFirstAcknowledgement(int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (text_.find('\n') == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            readFor(2);
        }
        return true;
    }

    // Reads what the child printed for up to `ms` milliseconds.
    void readFor(int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 2) > 0) {
                drainPipe();
            }
        }
    }

    void kill()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
            drainPipe();
        }
    }

    // Tags of the lines "A <tag>".
    std::vector<std::string> acknowledged() const
    {
        std::vector<std::string> tags;
        size_t at = 0;
        while (true) {
            const size_t end = text_.find('\n', at);
            if (end == std::string::npos) {
                break;
            }
            if (text_.compare(at, 2, "A ") == 0) {
                tags.push_back(text_.substr(at + 2, end - at - 2));
            }
            at = end + 1;
        }
        return tags;
    }

private:
    void drainPipe()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(out_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            text_.append(buffer, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
};

// The replies of one run: mostly taken, with refusals sprinkled in, the last one repeating.
std::vector<MockReply> repliesFor(std::mt19937& random)
{
    std::vector<MockReply> replies;
    for (int i = 0; i < 200; ++i) {
        MockReply reply;
        reply.body = "{}";
        reply.delay = std::chrono::milliseconds(random() % 6);
        if (random() % 5 == 0) {
            reply.status = 500;
        }
        replies.push_back(reply);
    }
    replies.back().status = 200;
    return replies;
}

bool takenAt(const std::vector<MockReply>& replies, size_t index)
{
    return replies[std::min(index, replies.size() - 1)].status == 200;
}

TEST(TrackingStoreCrash, StoredEventsSurviveKillsAndReachTheServerAtLeastOnce)
{
    constexpr int kSeeds = 24;
    size_t storedInAll = 0;
    size_t acrossKills = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<unsigned>(seed * 7919));
        storetest::TempFolder folder;
        MockServer server;
        const std::vector<MockReply> replies = repliesFor(random);
        server.onSequence("POST", "/app/action", replies);
        const std::string prefix = "c" + std::to_string(seed) + "x";

        Child writer({folder.path(), server.url("/"), "write", std::to_string(seed)});
        ASSERT_TRUE(writer.running());
        ASSERT_TRUE(writer.readUntilFirstAcknowledgement(5000));
        writer.readFor(static_cast<int>(random() % 250));
        writer.kill();
        const std::vector<std::string> stored = writer.acknowledged();
        // Requests the dying process had fully sent are logged a moment later.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const size_t beforeKill = server.requestCount();

        const std::set<std::string> wanted(stored.begin(), stored.end());
        Child drainer({folder.path(), server.url("/"), "drain"});
        ASSERT_TRUE(drainer.running());
        std::set<std::string> delivered;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        size_t seen = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto requests = server.requests();
            for (; seen < requests.size(); ++seen) {
                if (!takenAt(replies, seen)) {
                    continue;
                }
                for (const auto& tag : storetest::tagsIn(requests[seen].decodedBody, prefix)) {
                    delivered.insert(tag);
                }
            }
            bool all = true;
            for (const auto& tag : wanted) {
                if (delivered.count(tag) == 0) {
                    all = false;
                    break;
                }
            }
            if (all) {
                break;
            }
            drainer.readFor(20);
        }
        drainer.kill();

        size_t missing = 0;
        for (const auto& tag : wanted) {
            missing += delivered.count(tag) == 0 ? 1 : 0;
        }
        EXPECT_EQ(0u, missing) << "of " << wanted.size() << " stored events";

        // Within one process a taken batch is deleted, so no event is taken twice; across the
        // kill only events of batches taken before it may come again.
        const auto requests = server.requests();
        std::map<std::string, int> takenBefore;
        std::map<std::string, int> takenAfter;
        for (size_t i = 0; i < requests.size(); ++i) {
            if (!takenAt(replies, i)) {
                continue;
            }
            for (const auto& tag : storetest::tagsIn(requests[i].decodedBody, prefix)) {
                ++(i < beforeKill ? takenBefore : takenAfter)[tag];
            }
        }
        int duplicatesWithinAProcess = 0;
        for (const auto& t : takenBefore) {
            duplicatesWithinAProcess += t.second > 1 ? 1 : 0;
        }
        for (const auto& t : takenAfter) {
            duplicatesWithinAProcess += t.second > 1 ? 1 : 0;
        }
        EXPECT_EQ(0, duplicatesWithinAProcess);
        for (const auto& t : takenAfter) {
            acrossKills += takenBefore.count(t.first);
        }
        storedInAll += wanted.size();
    }
    std::printf("stored %zu events in all; %zu of them were taken again after a kill\n", storedInAll,
                acrossKills);
}

} // namespace
