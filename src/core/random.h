// The one source of randomness. Rules draw u in [0, 1) and map it themselves (Int(u * n)), so a
// test can pin every roll by feeding exact values.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/numbers.h"

namespace vk2 {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform single-precision value in [0, 1).
    virtual float next() = 0;
    // The rules reseed from the clock before most draws; reproducible sources ignore it.
    virtual void reseed() {}
    // Where a reproducible source stands: constructed again from it, it draws the same values from
    // here on. Nothing for a source that cannot be restarted so.
    virtual std::optional<std::uint64_t> state() const { return std::nullopt; }
};

// A seeded generator (splitmix64), identical on every platform and standard library.
class SeededRandom final : public Random {
  public:
    // A seed, or the state() of an earlier generator to go on where it stood.
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    float next() override;
    std::optional<std::uint64_t> state() const override { return state_; }

  private:
    std::uint64_t state_;
};

// Values given one by one; running out is a fault of the test that fed them.
class ScriptedRandom final : public Random {
  public:
    void push(float u) { values_.push_back(u); }
    float next() override;
    std::size_t unused() const { return values_.size(); }

  private:
    std::deque<float> values_;
};

// Int(u × n) for the next u: a random index below n, in the single precision the rules draw in.
inline int RandomIndex(Random& random, int n) {
    return static_cast<int>(Int(random.next() * n));
}

} // namespace vk2
