/*
 * Checks how the initializer starts the kits, holds events that are sent too early and passes them
 * on later. Create spawns one with the kits switched on and a table of attribution tokens. The
 * recording kits note each call in a single list, and its order shows which kit started when.
 * Answers from the kits arrive during frames, so the tests run a few before they look at the
 * outcome.
 */
#include "support/GameTest.h"

#include "engine/storage/Settings.h"
#include "services/SDKInitializer.h"

using namespace engine;
using namespace testing;
using KestroLibrary::SDKInitializer;
using kits::VerificationState;

namespace {

class SDKInitializerTest : public GameTest {
protected:
    // The name "known" is listed twice, and its event goes out with the token "first", so the
    // earlier entry wins.
    SDKInitializer& Create() {
        return Spawn<SDKInitializer>(R"(
            components:
              SDKInitializer:
                initializeSocial: true
                initializeAnalytics: true
                initializeAttribution: true
                initializePurchaseVerification: true
                initializeGameMetrics: true
                attributionEvents:
                  - {name: known, androidToken: first}
                  - {name: known, androidToken: second}
                  - {name: d3_retained, androidToken: d3}
                  - {name: d14_retained, androidToken: d14}
                  - {name: iap_purchase, androidToken: bought}
                  - {name: adjust_iap_failed, androidToken: failedA}
                  - {name: purchase_failed, androidToken: failedB})");
    }

    // Works on a copy, so kit->events stays whole for other checks.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> tracked = kit->events;
        std::erase_if(tracked, [](const std::string& event) { return !event.starts_with("Track "); });
        return tracked;
    }
};

TEST_F(SDKInitializerTest, EventsWaitForTheirKitAndAreSentOnceInOrder) {
    // These two are sent before any initializer exists and still have to arrive.
    SDKInitializer::SendEventGameMetrics("Early:Design");
    SDKInitializer::SendEventAnalytics("one", {{"flag", true}});
    const SDKInitializer& services = Create();
    SDKInitializer::SendEventAnalytics("two");
    SDKInitializer::SendEventAttribution("known", {{"count", 3}});
    SDKInitializer::SendEventAttribution("no token");
    EXPECT_FALSE(services.IsPurchaseVerificationInitialized());

    RunFrames(5);
    EXPECT_TRUE(services.IsPurchaseVerificationInitialized());
    EXPECT_FALSE(Settings::HasKey("FirstSessionDate"));
    // Each held event follows the start of its own kit: the design event after AnalyticsStarted,
    // "Track first 3" after AttributionStarted, "one" and "two" after AppStarted in the order they
    // were sent. The event without a token leaves no line.
    EXPECT_THAT(kit->events,
                ElementsAre("AnalyticsStarted", "Design Early:Design", "AttributionStarted Sandbox Info True True",
                            "Track first 3", "VerificationStarted Sandbox Info", "GameStart", "ActivateApp",
                            "AppStarted", "one True", "two"));
}

TEST_F(SDKInitializerTest, AttributionStartsFirstWhenMediationIsReadyAndASecondCopyGoes) {
    // Mediation is ready before the initializer exists, so attribution need not wait for it. No
    // frame is run here: the whole list comes from Create itself.
    kit->ads.FinishInitializing();
    const SDKInitializer& first = Create();
    EXPECT_THAT(kit->events,
                ElementsAre(StartsWith("Attribution"), StartsWith("Verification"), "GameStart", "AnalyticsStarted"));
    EXPECT_TRUE(Spawn("components: {SDKInitializer: {}}").IsDestroyed());
    EXPECT_EQ(SDKInitializer::Instance, &first);
}

TEST_F(SDKInitializerTest, KitsThatFailToStartAreOnlyLogged) {
    kit->appAnalytics.status = kits::DependencyStatus::Missing;
    kit->social.fails = true;
    Create();
    RunFrames(5);
    SDKInitializer::SendEventAnalytics("held");
    EXPECT_THAT(kit->events, Each(Not(AnyOf("held", "ActivateApp"))));
    EXPECT_THAT(Logged(), AllOf(Contains(EndsWith("Missing")), Contains(HasSubstr("social kit"))));
}

TEST_F(SDKInitializerTest, RetentionFollowsTheFirstSessionsAge) {
    const auto ago = [](int hours) { return Clock::Format(Clock::Now() - std::chrono::hours(hours)); };
    // 72 hours are exactly three days and give d3. 400 hours are more than 16 days and give d14
    // alone. "yesterday" is no readable date: it must track nothing, and an exception in a
    // callback would fail the test.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {ago(23), {}}, {ago(72), {"Track d3"}}, {ago(400), {"Track d14"}}, {"yesterday", {}}};
    for (const auto& [date, expected] : cases) {
        // A new run per case, so that neither settings nor events carry over. The date has to be
        // in place before Create.
        Restart();
        Settings::SetString("FirstSessionDate", date);
        Create();
        RunFrames(2);
        EXPECT_EQ(Tracked(), expected) << date;
    }
}

TEST_F(SDKInitializerTest, AVerdictOnAPurchaseGoesToAttribution) {
    SDKInitializer& services = Create();
    const std::optional<VerificationState> verdicts[] = {VerificationState::Passed, std::nullopt, VerificationState{7},
                                                         VerificationState::Failed};
    for (const auto verdict : verdicts) {
        kit->verification.verdict = verdict;
        services.VerifyPurchaseAndroid("sku", "token", "payload", "t1", 2.5, "EUR");
        // Lets this request finish before the next verdict replaces the one it should get.
        RunFrames(2);
    }
    // Four verdicts leave three events in all. The passed purchase carries its price and currency,
    // the failure events only the product and the transaction.
    EXPECT_THAT(Tracked(),
                ElementsAre("Track bought sku t1 2.5 EUR t1", "Track failedA sku t1", "Track failedB sku t1"));
}

} // namespace
