#include "core/localization/LocalizationCapsLockBlackList.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using Localization = GameTest;

TEST_F(Localization, TheFirstStringsFileServesEveryCaptionOfItsScene) {
    Content::Overlay("test/first.txt", "GREETING = Hello\nFIRST_EXAMPLE = Read");
    Content::Overlay("test/second.txt", "GREETING = Goodbye");
    const Text& caption = Spawn<Text>(R"(
        children:
          Caption: {rect: {}, components: {Text: {}, LocalizedText: {key: GREETING}, PrintTranslation: {}}}
          First: {components: {LocalizationInitializer: {_textAsset: test/first}}}
          Second: {components: {LocalizationInitializer: {_textAsset: test/second}}})");
    RunFrames();

    EXPECT_EQ(caption.GetText(), "Hello");
    EXPECT_THAT(Logged(), testing::Contains("Read"));
}

TEST_F(Localization, TheFirstBlackListToStartIsTheInstance) {
    Spawn("components: {LocalizationCapsLockBlackList: {capslockBlackList: [Thai]}}");
    Spawn("components: {LocalizationCapsLockBlackList: {}}");
    RunFrames();
    EXPECT_THAT(LocalizationCapsLockBlackList::Instance->CapslockBlackList(), testing::ElementsAre("Thai"));
}
