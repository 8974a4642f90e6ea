/*
 * Writes small YAML assets and scenes, then loads them through typed resource items, the config
 * registry and the scene loader. An item's path is cut down to what follows its Resources folder,
 * without the extension, so "Art/Resources/shops/corner.yaml" finds "resources/shops/corner".
 * Asynchronous answers and scene changes need frames to run before they can be checked.
 */
#include "core/config/DynamicHero.h"
#include "core/config/IAPConfig.h"
#include "core/config/StateInfoConfig.h"
#include "engine/scene/SceneLoader.h"
#include "library/ResourcesItem.h"
#include "library/loading/ConfigLibrary.h"
#include "library/loading/SceneField.h"
#include "support/GameTest.h"

using namespace engine;
using namespace KestroLibrary;
using namespace testing;

namespace {

using LibraryLoadingTest = GameTest;

ResourcesItem<IAPConfig> ItemAt(const std::string& path) {
    ResourcesItem<IAPConfig> item;
    item.path = path;
    return item;
}

TEST_F(LibraryLoadingTest, AResourceLoadsWhenWantedAndAgainAfterUnloading) {
    Write("resources/shops/corner", "type: IAPConfig");
    const auto item = ItemAt("Art/Resources/shops/corner.yaml");
    EXPECT_EQ(item.Name(), "corner");
    // Converting an item to a pointer does not load it: the result is null until something has
    // been loaded.
    EXPECT_EQ(static_cast<IAPConfig*>(item), nullptr);

    std::vector<IAPConfig*> answers;
    const auto note = [&](IAPConfig* loaded) { answers.push_back(loaded); };
    // The empty path never answers. Three requests are made in this test, yet only the two for the
    // real item are expected in the list.
    ItemAt("").LoadAsync(Process(), note);
    item.LoadAsync(Process(), note);
    EXPECT_THAT(answers, IsEmpty());
    RunFrames(2);
    // The asset is loaded by now, so this answer arrives within the call, without another frame.
    item.LoadAsync(Process(), note);
    EXPECT_THAT(answers, ElementsAre(NotNull(), item.Load()));

    EXPECT_TRUE(item.Unload());
    EXPECT_NE(item.Load(), nullptr);
}

TEST_F(LibraryLoadingTest, AResourceOfAnotherKindLoadsAsNothing) {
    Write("resources/stunned", "{type: StateInfoConfig, canAttack: true, healthTick: -2}");
    ResourcesItem<StateInfoConfig> state;
    DynamicHero hero;
    // Both items point at the same file. Its type is StateInfoConfig, so the hero item gets null
    // instead of a wrongly cast object.
    state.path = hero.path = "Resources/stunned.yaml";
    EXPECT_EQ(state.Load()->HealthTick(), -2);
    EXPECT_EQ(hero.Load(), nullptr);
}

TEST_F(LibraryLoadingTest, APathNeedsTheFolderAndAnExtension) {
    // The first path lacks the folder and the second the extension. In the third the only dot
    // stands before the folder, so it does not count as an extension.
    for (const char* path : {"Art/Shops/corner.yaml", "Resources/corner", "v1.0/Resources/corner"})
        EXPECT_THROW(ItemAt(path).Load(), std::out_of_range) << path;
}

TEST_F(LibraryLoadingTest, TheFirstRegistryOutlivesTheSceneThatTheLoaderReplaces) {
    using Registry = KestroLibrary::ConfigLibrary;
    EXPECT_EQ(Registry::GetConfigByType<IAPConfig>(), nullptr);
    Write("scenes/game", "children: {Second: {components: {KestroLibrary.ConfigLibrary: {}}}}");
    Spawn("components: {KestroLibrary.ConfigLibrary: {mainConfigs: [{type: IAPConfig}]}}");
    Spawn("components: {GameLoader: {waitTime: 1}}");

    // The wait is 1 second: after 0.9 the old scene still stands, and after 1.2 in total the new
    // one has replaced it.
    RunSeconds(0.9f);
    EXPECT_EQ(SceneLoader::CurrentName(), "");
    RunSeconds(0.3f);
    // The object Second is there, but its registry component has gone, because the first registry
    // came along from the old scene.
    EXPECT_EQ(Named("Second").Get<Registry>(), nullptr);
    EXPECT_NE(Registry::GetConfigByType<IAPConfig>(), nullptr);
    EXPECT_EQ(Registry::GetConfigByType<Asset>(), nullptr);
    // The config was listed under mainConfigs, and the test lookup does not fall back to that
    // list.
    EXPECT_EQ(Registry::GetTestConfigByType<IAPConfig>(), nullptr);
}

TEST_F(LibraryLoadingTest, TwoConfigsOfOneClassAreAnError) {
    // Configs are looked up by class, so two of one class would leave the answer ambiguous.
    Spawn("components: {KestroLibrary.ConfigLibrary: {mainConfigs: [{type: IAPConfig}, {type: IAPConfig}]}}");
    EXPECT_THAT(TakeFailure(), HasSubstr("second IAPConfig"));
}

TEST(SceneFieldTest, EqualsByNameAndOnlyItsOwnKind) {
    const SceneField game("Game");
    EXPECT_TRUE(game.Equals(SceneField("Game")));
    EXPECT_FALSE(game.Equals(SceneField("game")));
    // A plain string with the same text is another kind of object and so never equal.
    EXPECT_FALSE(game.Equals(std::string("Game")));
    EXPECT_FALSE(game.Equals(nullptr));
    EXPECT_EQ(SceneField::NameOf(nullptr), "");
}

} // namespace
