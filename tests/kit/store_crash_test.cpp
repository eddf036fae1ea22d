// Kills a process that writes to the tracking and statistics stores at random points (SIGKILL: no clean-up),
// starts it again on the same folder and lets it drain. Every event the store had confirmed as
// stored must reach the server, and an event may reach it twice only when the server had taken
// a batch holding it before the kill (the process died before it could delete those rows).
// Each process talks to a server of its own, so every request is counted with the process that
// sent it, however late the server gets to it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kit/store_support.h"
#include "kitserver/MockServer.h"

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

    // Tags of the lines "<kind> <tag>".
    std::vector<std::string> acknowledged(const std::string& kind) const
    {
        std::vector<std::string> tags;
        size_t at = 0;
        while (true) {
            const size_t end = text_.find('\n', at);
            if (end == std::string::npos) {
                break;
            }
            if (text_.compare(at, kind.size() + 1, kind + " ") == 0) {
                tags.push_back(text_.substr(at + kind.size() + 1, end - at - kind.size() - 1));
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

// One store's view of a run: what it confirmed, and what each process's server took of it.
struct Outbox {
    std::string path;    // where its uploads go
    std::string prefix;  // its tags
    std::vector<MockReply> replies;
    std::set<std::string> stored;

    // Each process's server answers from the start of `replies`.
    void script(MockServer& server) const { server.onSequence("POST", path, replies); }

    std::map<std::string, int> taken(const MockServer& server) const
    {
        std::map<std::string, int> counts;
        const auto requests = server.requestsTo("POST", path);
        for (size_t i = 0; i < requests.size(); ++i) {
            if (!takenAt(replies, i)) {
                continue;
            }
            for (const auto& tag : storetest::tagsIn(requests[i].decodedBody, prefix)) {
                ++counts[tag];
            }
        }
        return counts;
    }

    size_t missing(const MockServer& writer, const MockServer& drainer) const
    {
        const auto before = taken(writer);
        const auto after = taken(drainer);
        size_t n = 0;
        for (const auto& tag : stored) {
            n += (before.count(tag) == 0 && after.count(tag) == 0) ? 1 : 0;
        }
        return n;
    }

    // Within one process a taken upload is deleted, so nothing is taken twice.
    int takenTwiceInOneProcess(const MockServer& server) const
    {
        int n = 0;
        for (const auto& t : taken(server)) {
            n += t.second > 1 ? 1 : 0;
        }
        return n;
    }

    size_t takenAgainAfterTheKill(const MockServer& writer, const MockServer& drainer) const
    {
        const auto before = taken(writer);
        size_t n = 0;
        for (const auto& t : taken(drainer)) {
            n += before.count(t.first);
        }
        return n;
    }
};

TEST(StoreCrash, StoredEventsSurviveKillsAndReachTheServerAtLeastOnce)
{
    // CI's count; CAMP_CRASH_SEEDS raises it for a longer run.
    int kSeeds = 24;
    if (const char* wanted = std::getenv("CAMP_CRASH_SEEDS")) {
        char* end = nullptr;
        const long n = std::strtol(wanted, &end, 10);
        if (end != wanted && *end == '\0' && n > kSeeds && n <= 1000000)
            kSeeds = static_cast<int>(n);
        else
            ADD_FAILURE() << "CAMP_CRASH_SEEDS=" << wanted << " is not a count above " << kSeeds;
    }
    size_t storedInAll[2] = {0, 0};
    size_t acrossKills[2] = {0, 0};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<unsigned>(seed * 7919));
        storetest::TempFolder folder;
        // A request the dying writer had sent may reach its server's log only after the drainer
        // has started: the servers, not the clock, tell the two processes' requests apart.
        MockServer writerServer;
        MockServer drainerServer;
        Outbox tracking{"/app/action", "c" + std::to_string(seed) + "x", repliesFor(random), {}};
        // A refused statistics row waits ten seconds for its retry; every row is taken here.
        MockReply accepting;
        accepting.body = "{}";
        Outbox statistics{"/sta/data", "s" + std::to_string(seed) + "x", {accepting}, {}};
        for (MockServer* server : {&writerServer, &drainerServer}) {
            tracking.script(*server);
            statistics.script(*server);
        }

        Child writer({folder.path(), writerServer.url("/"), "write", std::to_string(seed)});
        ASSERT_TRUE(writer.running());
        // A deadline, not a wait: it returns at the first acknowledgement (slow only under sanitizers).
        ASSERT_TRUE(writer.readUntilFirstAcknowledgement(30000));
        writer.readFor(static_cast<int>(random() % 250));
        writer.kill();
        for (const auto& tag : writer.acknowledged("A")) {
            tracking.stored.insert(tag);
        }
        for (const auto& tag : writer.acknowledged("S")) {
            statistics.stored.insert(tag);
        }

        Child drainer({folder.path(), drainerServer.url("/"), "drain"});
        ASSERT_TRUE(drainer.running());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline && (tracking.missing(writerServer, drainerServer) > 0 ||
                                                               statistics.missing(writerServer, drainerServer) > 0)) {
            drainer.readFor(25);
        }
        drainer.kill();

        const Outbox* boxes[2] = {&tracking, &statistics};
        for (int b = 0; b < 2; ++b) {
            SCOPED_TRACE(boxes[b]->path);
            EXPECT_EQ(0u, boxes[b]->missing(writerServer, drainerServer))
                << "of " << boxes[b]->stored.size() << " stored events";
            EXPECT_EQ(0, boxes[b]->takenTwiceInOneProcess(writerServer)) << "by the writer";
            EXPECT_EQ(0, boxes[b]->takenTwiceInOneProcess(drainerServer)) << "by the drainer";
            acrossKills[b] += boxes[b]->takenAgainAfterTheKill(writerServer, drainerServer);
            storedInAll[b] += boxes[b]->stored.size();
        }
        EXPECT_FALSE(tracking.stored.empty());
    }
    std::printf(
        "tracking: %zu events stored, %zu taken again after a kill; statistics: %zu stored, "
        "%zu taken again\n",
        storedInAll[0], acrossKills[0], storedInAll[1], acrossKills[1]);
}

}  // namespace
