#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A 64-bit digest of `bytes` (FNV-1a), the same on every platform and in every run. Not for secrets.
std::uint64_t Fingerprint(std::string_view bytes, std::uint64_t digest = 0xcbf29ce484222325);

} // namespace engine
