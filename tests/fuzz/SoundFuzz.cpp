// A clip as content writes it, turned into samples as the output does.
#include "Harness.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WithOverlaid<engine::AudioClip>("sounds/fuzz", ".yaml", fuzz::Text(data, size),
                                          [](const engine::AudioClip& clip) { (void)engine::Synthesize(clip); });
    return 0;
}
