#pragma once

#include "bench/Load.h"
#include "engine/base/Ref.h"
#include "engine/math/Random.h"

#include <vector>

class Enemy;
class EnemyData;
class Pickup;
class Player;
class Projectile;

/// Takes the hero to a walled ground beside its stage, and keeps that filled with the shipped enemies, shots and coins.
/// They live by the game's rules: they chase, shoot, hit, die, drop loot and are picked up.
class Crowd {
public:
    struct Census {
        int shots = 0;
        int heroShots = 0;
        std::vector<Pickup*> coins;
        std::vector<Enemy*> enemies; ///< The living.
    };

    Crowd(Player& player, const Load& load);

    static Census Count();
    /// Makes up what is missing, each at a random place, and takes away the loot that is too much.
    void Refill(Census census);

private:
    engine::Vec3 AnyPlace();
    engine::Quat AnyHeading();

    Player& player;
    Load load;
    engine::Generator whim{1};
    std::vector<engine::Ref<EnemyData>> kinds;
    // Loaded once, so that making up the crowd asks the heap for no paths.
    engine::Ref<Projectile> heroShot;
    engine::Ref<Projectile> hostileShot;
    engine::Ref<Pickup> coin;
};
