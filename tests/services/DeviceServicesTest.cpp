/*
 * Tests haptics, notifications and the iOS prompt against what the kit records. The notification
 * test imitates several launches by replacing the MobileNotifications object, while the settings
 * and the kit's entries live on between them.
 */
#include "support/GameTest.h"

#include "engine/storage/Settings.h"
#include "services/MobileNotifications.h"
#include "services/RequestIosAuthorizationView.h"
#include "services/Vibrations.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using kits::Haptic;

namespace {

using DeviceServicesTest = GameTest;

TEST_F(DeviceServicesTest, TheHapticsSwitchSpeaksUnderItsOldSetting) {
    Vibrations::SetHapticsActive(false);
    Vibrations::HeavyVibration();
    Vibrations::SetHapticsActive(true);
    Vibrations::LightVibration();
    // Switching off is still felt, as the warning, because the old setting applies until the
    // change is made. The heavy vibration is then silent, and so is switching on again, which
    // leaves only the light one.
    EXPECT_THAT(kit->haptics, ElementsAre(Haptic::Warning, Haptic::Light));
}

TEST_F(DeviceServicesTest, ANotificationReplacesOneStillWaitingAndAStartClearsItOnceDelivered) {
    const auto startAnew = [this] {
        // The old instance has to go before the next is spawned. On the first call there is none.
        if (MobileNotifications::Instance)
            DestroyImmediate(*MobileNotifications::Instance);
        Spawn("components: {MobileNotifications: {}}");
        RunFrames();
    };
    startAnew();
    EXPECT_THAT(kit->notifications.Channels(), ElementsAre(Key("Android_Channel")));
    // The two calls get the ids 1 and 2. The second cancels the first, which is still waiting, so
    // only id 2 is left.
    for (int i = 0; i < 2; ++i)
        MobileNotifications::Instance->SetUpAndroidNotification("Gift", "Ready", Clock::Now() + 1h, "a", "b");
    EXPECT_EQ(Settings::GetInt("LastNotification"), 2);

    startAnew();
    EXPECT_THAT(kit->notifications.Entries(), ElementsAre(Key(2))); // The second stands in for the first.
    // The notification was set for one hour ahead, so after this jump it is due. The start before
    // the jump had to leave it in place, and the next one clears it.
    Clock::Jump(1h);
    startAnew();
    EXPECT_THAT(kit->notifications.Entries(), IsEmpty());
}

TEST_F(DeviceServicesTest, ThePhoneOnlyWidgetsCanBeWiredInContent) {
    const auto& prompt = Spawn<RequestIosAuthorizationView>(R"(
        extends: templates/ui/canvas
        name: Prompt
        components:
          IOSPlugin: {}
          OpenCrossPromo: {crossPromo: Later}
          RequestIosAuthorizationView: {holder: ., yesBtn: Allow, laterBtn: Later}
          MobileNotifications: {requestView: .}
        children:
          Later: {rect: {}, components: {Button: {}}}
          Allow: {rect: {size: 100}, components: {Image: {}, Button: {onClick: {target: Prompt, call: openCrossPromo}}}})");
    // The tap follows the authored path, from the click of Allow to the call openCrossPromo on
    // Prompt.
    TapOn("Allow");
    EXPECT_EQ(prompt.YesBtn()->ObjectName(), "Allow");
    EXPECT_EQ(prompt.LaterBtn()->ObjectName(), "Later");
}

} // namespace
