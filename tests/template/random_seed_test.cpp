#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "template/RandomSeed.h"
#include "template/services/KRADManager.h"

namespace {

class RandomSeedTest : public ::testing::Test {
protected:
    void TearDown() override { qv::RandomSeed::clearRunSeed(); }
};

std::vector<std::uint64_t> draws(int n)
{
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(qv::RandomSeed::next());
    return out;
}

TEST_F(RandomSeedTest, ARunSeedReplaysTheSameSequence)
{
    qv::RandomSeed::setRunSeed(42);
    const auto first = draws(5);
    qv::RandomSeed::setRunSeed(42);
    EXPECT_EQ(draws(5), first);
    qv::RandomSeed::setRunSeed(43);
    EXPECT_NE(draws(5), first);
    EXPECT_EQ(std::set<std::uint64_t>(first.begin(), first.end()).size(), first.size());
}

TEST_F(RandomSeedTest, WithoutARunSeedEveryOpenGetsANewSeed)
{
    EXPECT_FALSE(qv::RandomSeed::runSeed().has_value());
    const auto seeds = draws(100);
    EXPECT_EQ(std::set<std::uint64_t>(seeds.begin(), seeds.end()).size(), seeds.size());
}

TEST_F(RandomSeedTest, SeedDrawsSeedsTheDrand48FamilyFromTheSequence)
{
    qv::RandomSeed::setRunSeed(7);
    qv::RandomSeed::seedDraws();
    const long a = lrand48();
    const int b = std::rand();
    qv::RandomSeed::setRunSeed(7);
    qv::RandomSeed::seedDraws();
    EXPECT_EQ(lrand48(), a);
    EXPECT_EQ(std::rand(), b);
    qv::RandomSeed::seedDraws();  // the second open of a run deals differently
    EXPECT_NE(lrand48(), a);
}

}  // namespace

namespace {

// Six draws from the ad facade as a fresh process makes them (its generator in its first state).
std::vector<double> adDraws()
{
    KRADManager::seedRandom(1);
    KRADManager::unseedRandom();
    std::vector<double> out;
    for (int i = 0; i < 6; ++i) out.push_back(KRADManager::nextAdRandom());
    return out;
}

// The ad facade reseeds on every draw: from the clock, or from the run's seed so a run replays.
TEST_F(RandomSeedTest, AdDrawsFollowTheRunSeed)
{
    qv::RandomSeed::setRunSeed(11);
    const auto first = adDraws();
    qv::RandomSeed::setRunSeed(11);
    EXPECT_EQ(adDraws(), first);
    qv::RandomSeed::setRunSeed(12);
    EXPECT_NE(adDraws(), first);
    for (double d : first) {
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

}  // namespace
