#pragma once

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "core/GameEvents.h"
#include "engine/storage/Settings.h"
#include "support/GameTest.h"

/// The game's battle without the lab and the screens, fought with plain figures whose numbers the tests own.
///
/// "test/hero" has 50 health, 10 damage, a reach of 5 and runs 10 units a second. "test/enemies/target" has 30 health
/// and 4 damage, and neither moves nor attacks. "test/stage" is a floor with a start at the origin and a goal 40 north.
class BattleTest : public GameTest {
protected:
    BattleTest() { WriteFixtures(); }
    void Restart(const std::filesystem::path& saveDir = {}) override;

    /// Builds the scene. Write the save and replace any fixture first.
    void OpenScene(bool randomLevel = false);
    /// Opens the scene if need be, calls the hero to battle, and touches the screen once the battle waits for that.
    /// The hero does not attack by itself.
    void StartBattle(bool invasion = false);
    /// Makes "test/stage" these `children` and a Goal, walked in the order of `platforms`.
    static void WriteStage(const std::string& platforms, const std::string& children);

    /// A started enemy. `data` and `fields` are entries laid over its record and its Enemy component.
    Enemy& AddEnemy(const engine::Vec3& position, const std::string& data = "", const std::string& fields = "",
                    const std::string& children = "");
    /// Instantiates YAML at a position.
    engine::SceneObject& Place(const engine::Vec3& position, const std::string& yaml);
    /// Puts the hero somewhere, and lets physics notice.
    void Teleport(const engine::Vec3& position);
    void Visit(const std::string& path) { Teleport(Named(path).GetTransform().Position()); }

    static BattleLabController& Battle() { return *BattleLabController::Instance; }
    static Hero& TheHero() { return *Player::Instance->ActorHero(); }
    /// The active roots of this name.
    static long Count(const std::string& name);

    /// Collects the messages of one type from now on.
    template <class Message>
    std::shared_ptr<std::vector<Message>> Record() {
        const auto heard = std::make_shared<std::vector<Message>>();
        GameEvents::Receive<Message>().Subscribe(engine::Process(),
                                                 [heard](const Message& message) { heard->push_back(message); });
        return heard;
    }

    std::string hero = "test/hero";
    std::string levels = "test/levels";
    std::string enemies = "test/enemy_database";

private:
    static void WriteFixtures();
};
