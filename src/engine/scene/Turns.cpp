/*
 * Keeps started components sorted by order number and serial, and calls one callback on them in
 * that sequence. Add files new turns into the group of their order; Run walks the groups, calls
 * what is active and closes the gaps left by dropped turns in the same pass.
 */
#include "engine/scene/Turns.h"

#include "engine/base/Failures.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t UsualComponentSize = 5 * CacheLine;

} // namespace

void Turns::Add(std::span<const Turn> started) {
    for (const Turn& turn : started) {
        // Groups stay sorted without duplicates: with groups 0 and 5, a turn of order 3 opens a
        // new group between them.
        auto group = std::ranges::lower_bound(groups, turn.order, {}, &Group::order);
        if (group == groups.end() || group->order != turn.order)
            group = groups.insert(group, {turn.order, {}});
        std::vector<Turn>& turns = group->turns;
        // Most start soon after they are made, and so come last.
        if (turns.empty() || turns.back().serial < turn.serial)
            turns.push_back(turn);
        else
            turns.insert(std::upper_bound(turns.begin(), turns.end(), turn), turn);
    }
}

void Turns::Run(void (Component::*callback)(), bool Component::*isUsed) {
    for (Group& group : groups) {
        std::vector<Turn>& turns = group.turns;
        auto kept = turns.begin();
        for (std::size_t i = 0; i < turns.size(); ++i) {
            // Near the end the lead is cut to the last turn, so the index stays in range.
            const Turn& ahead = turns[std::min(i + PrefetchLead, turns.size() - 1)];
            Prefetch(&detail::slots[ahead.component.GetHandle().slot]);
            Prefetch(ahead.address, UsualComponentSize);
            PrefetchWhole(ahead.transform);

            const Turn& turn = turns[i];
            Component* component = turn.component.Get();
            if (component && component->IsActiveAndEnabled())
                Guarded(component, [&] { (component->*callback)(); });
            // Looked at after the callback, so a component that clears its flag there is dropped
            // at once. One that is merely disabled keeps its turn.
            if (component && component->*isUsed) {
                // Most are kept where they are; writing them again would only dirty their memory.
                if (&*kept != &turn)
                    *kept = turn;
                ++kept;
            }
        }
        // Of turns A, B and C with B gone, C has moved to the second place and the third is cut
        // off here.
        turns.erase(kept, turns.end());
    }
}

} // namespace engine
