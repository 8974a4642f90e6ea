/*
 * Picks one entry at random, in proportion to its weight, and lets it play on the caller's source.
 */
#include "core/audio/CompositeAudioEvent.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

void CompositeAudioEvent::CompositeEntry::Describe(TypeBuilder<CompositeEntry>& type) {
    type.Required("Event", &CompositeEntry::Event).Field("Weight", &CompositeEntry::Weight);
}

void CompositeAudioEvent::Describe(TypeBuilder<CompositeAudioEvent>& type) {
    type.Field("Entries", &CompositeAudioEvent::Entries);
}

void CompositeAudioEvent::Play(AudioSource& source) const {
    float total = 0;
    for (const CompositeEntry& entry : Entries)
        total += entry.Weight;
    // Weights need not add up to 1. With weights 1 and 3 the total is 4: a draw of 0.5 takes the
    // first entry, while 2.5 is above 1, drops to 1.5 and takes the second.
    float drawn = Random::Range(0.0f, total);
    for (const CompositeEntry& entry : Entries) {
        if (drawn <= entry.Weight) {
            entry.Event->Play(source);
            return;
        }
        drawn -= entry.Weight;
    }
}
