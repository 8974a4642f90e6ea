/*
 * Covers how captions get their strings, which black list becomes the shared instance, and how
 * content with an unknown key is refused. Files are laid over the content or written for the test,
 * then spawned or loaded. Keys are checked against `strings.txt` at load, while the text shown
 * comes from the initializer's own file, so both have to hold a key that a caption uses.
 */
#include "core/localization/LocalizationCapsLockBlackList.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Localization = GameTest;

// The three files give GREETING different texts, so the caption tells which file served it: Hello
// is the first, Goodbye the second and Hi the one used for the load check. "Read" in the log
// likewise comes from the first file, which alone defines FIRST_EXAMPLE.
TEST_F(Localization, TheFirstStringsFileServesEveryCaptionOfItsScene) {
    Content::Overlay("test/first.txt", "GREETING = Hello\nFIRST_EXAMPLE = Read");
    Content::Overlay("test/second.txt", "GREETING = Goodbye");
    // What content asks for must be in the game's own strings file too.
    Content::Overlay("strings.txt", "GREETING = Hi");
    const Text& caption = Spawn<Text>(R"(
        children:
          Caption: {rect: {}, components: {Text: {}, LocalizedText: {key: GREETING}, PrintTranslation: {}}}
          First: {components: {LocalizationInitializer: {_textAsset: test/first}}}
          Second: {components: {LocalizationInitializer: {_textAsset: test/second}}})");
    RunFrames();

    EXPECT_EQ(caption.GetText(), "Hello");
    EXPECT_THAT(Logged(), testing::Contains("Read"));
}

// The second list is empty and starts later. Finding exactly Thai shows that it neither replaced
// the first list nor emptied it.
TEST_F(Localization, TheFirstBlackListToStartIsTheInstance) {
    Spawn("components: {LocalizationCapsLockBlackList: {capslockBlackList: [Thai]}}");
    Spawn("components: {LocalizationCapsLockBlackList: {}}");
    RunFrames();
    EXPECT_THAT(LocalizationCapsLockBlackList::Instance->CapslockBlackList(), testing::ElementsAre("Thai"));
}

// The label's own default key exists, so the template is sound by itself. The bad key comes in
// through the `params` of Sand, and the error must point there, at the fifth line of
// `materials.yaml`, not at `key: $key` in the label. In the list of messages TIP passes and TIPS
// is refused, so each entry is checked by itself.
TEST_F(Localization, AKeyThatTheStringsFileLacksIsRefusedAtLoadWhereItIsWritten) {
    Content::Overlay("strings.txt", "MATERIAL_FIRE = Fire Gem\nTIP = Tap");
    Write("templates/test/label",
          "params: {key: MATERIAL_FIRE}\nrect: {}\ncomponents: {Text: {}, LocalizedText: {key: $key}}");
    Write("templates/test/materials", "children:\n  Fire: {extends: templates/test/label}\n  Sand:\n"
                                      "    extends: templates/test/label\n    params: {key: MATERIAL_SAND}");
    Write("catalogue/test/loading", "type: LoadingScreenConfig\nmessages: [TIP, TIPS]");
    // Builds the matcher for the whole message: place with line, field, then key. The field is the
    // name of the parameter or list that holds the key, not of the component that would use it.
    const auto refusal = [](const char* place, const char* field, const char* key) {
        return ThrowsMessage<ContentError>(
            HasSubstr(fmt::format("content/{}: '{}': there is no '{}' in content/strings.txt", place, field, key)));
    };
    EXPECT_THAT([] { Content::Load<SceneObject>("templates/test/materials"); },
                refusal("templates/test/materials.yaml:5", "key", "MATERIAL_SAND"));
    EXPECT_THAT([] { Content::Load<Asset>("catalogue/test/loading"); },
                refusal("catalogue/test/loading.yaml:2", "messages", "TIPS"));
}
