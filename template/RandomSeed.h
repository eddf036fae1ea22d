#pragma once

#include <cstdint>
#include <optional>

namespace qv {

// Where every draw of the game, its mini-games and the template's screens is seeded from.
// Without a run seed each call gives a fresh value from the wall clock, so every launch deals a
// new game; with one (the host's --seed, a test), the n-th call gives the n-th value of a
// sequence derived from it, so a run replays exactly.
class RandomSeed {
public:
    // The seed for what opens now: a level, a game, a screen with draws of its own.
    static std::uint64_t next();
    // Seeds the drand48 family and std::rand from next(); returns the seed used.
    static std::uint64_t seedDraws();

    static void setRunSeed(std::uint64_t seed);
    static void clearRunSeed();
    static std::optional<std::uint64_t> runSeed();
};

}  // namespace qv
