/*
 * Hands out seeds from one shared, mutex-guarded state: an optional run seed and a counter that
 * every next() advances.
 */
#include "template/RandomSeed.h"

#include <chrono>
#include <cstdlib>
#include <mutex>

namespace qv {
namespace {

struct SeedState {
    std::mutex mutex;
    std::optional<std::uint64_t> runSeed;
    std::uint64_t counter = 0;
};

SeedState& state()
{
    static SeedState s;
    return s;
}

// splitmix64: consecutive inputs give well-spread, independent-looking seeds.
std::uint64_t mix(std::uint64_t x)
{
    // Each step can be undone (an addition, an xor with the value's own shift, a product with an
    // odd number), so different inputs never give the same seed.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t RandomSeed::next()
{
    SeedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::uint64_t n = s.counter++;
    if (s.runSeed) return mix(*s.runSeed + n * 0x9e3779b97f4a7c15ULL);
    // Two opens within one clock tick must still differ: the counter goes into the mix.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return mix(ns ^ (n << 48));
}

std::uint64_t RandomSeed::seedDraws()
{
    const std::uint64_t seed = next();
    // The C library's srand48 uses the low 32 bits of its argument and std::rand gets the high 32,
    // so the two generators start from different halves.
    srand48(static_cast<long>(seed & 0x7fffffffffffULL));
    std::srand(static_cast<unsigned>(seed >> 32));
    return seed;
}

void RandomSeed::setRunSeed(std::uint64_t seed)
{
    SeedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.runSeed = seed;
    // Counting restarts with the seed: the next call has n = 0 and returns mix(seed), so setting
    // the same seed again replays the sequence.
    s.counter = 0;
}

void RandomSeed::clearRunSeed()
{
    SeedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.runSeed.reset();
    s.counter = 0;
}

std::optional<std::uint64_t> RandomSeed::runSeed()
{
    SeedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.runSeed;
}

}  // namespace qv
