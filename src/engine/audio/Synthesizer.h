#pragma once

#include <vector>

namespace engine {

struct Score;

constexpr int SampleRate = 44100;

/// One channel of samples from -1 to 1, the same every time. May run on any thread.
std::vector<float> Synthesize(const Score& score);

} // namespace engine
