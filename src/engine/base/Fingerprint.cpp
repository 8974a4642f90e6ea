/*
 * Folds in one byte at a time, so a returned digest can be passed back to continue with more
 * bytes.
 */
#include "engine/base/Fingerprint.h"

namespace engine {

std::uint64_t Fingerprint(std::string_view bytes, std::uint64_t digest) {
    constexpr std::uint64_t Prime = 0x100000001b3;
    for (const unsigned char byte : bytes)
        digest = (digest ^ byte) * Prime;
    return digest;
}

} // namespace engine
