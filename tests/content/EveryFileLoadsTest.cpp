/*
 * Registers the game's types, then loads each listed file that is a template, a scene or has a
 * `type` entry; a ContentError is recorded as a failure and the loop goes on, so one bad file does
 * not hide the next.
 */
#include "app/setup/GameTypes.h"
#include "engine/content/Asset.h"
#include "support/EngineTest.h"

using namespace engine;
using ShippedFiles = EngineTest;

TEST_F(ShippedFiles, EveryTemplateSceneAndTypedAssetLoads) {
    RegisterGameTypes();
    for (const std::string& path : Content::List()) {
        try {
            if (path.starts_with("templates/") || path.starts_with("scenes/"))
                Content::Load<SceneObject>(path);
            else if (Content::Read(path)["type"])
                Content::Load<Asset>(path);
        } catch (const ContentError& error) {
            ADD_FAILURE() << path << " does not load:\n" << error.what();
        }
    }
}
