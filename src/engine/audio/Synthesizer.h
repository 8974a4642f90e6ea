#pragma once

#include <stop_token>
#include <vector>

namespace engine {

struct Score;

constexpr int SampleRate = 44100;

/// One channel of samples from -1 to 1, the same every time. May run on any thread. Once `stop` is asked to, it gives
/// up with no samples before its next note or layer.
std::vector<float> Synthesize(const Score& score, std::stop_token stop = {});

} // namespace engine
