/*
 * Brings up the social, app-analytics, game-metrics, attribution and purchase-verification kits
 * according to the component's flags, and routes events to three of them. OnCreate claims
 * Instance, leaves attribution and verification until mediation is ready and begins the other kits
 * at once. The static senders go through Instance to a member that either sends or queues; without
 * an Instance they queue directly. Each queue is flushed back through its static sender, so its
 * kit must count as ready before the flush. Purchase verdicts come back through a handler and turn
 * into attribution events.
 */
#include "services/SDKInitializer.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "kits/AnalyticsKit.h"
#include "kits/MediationKit.h"
#include "kits/SocialKit.h"

#include <algorithm>

namespace KestroLibrary {

using namespace engine;
using namespace std::chrono_literals;
using kits::DependencyStatus;
using kits::VerificationState;

namespace {

using Queue = std::vector<SDKInitializer::EventData>;

// PerRun hands out one shared copy, so events sent before an instance exists reach the lists that
// the instance later flushes.
struct Queues {
    Queue analyticsEventsToSend;
    Queue attributionEventsToSend;
    Queue gameMetricsEventsToSend;
};

// Takes the whole queue out before sending. A sender whose kit is not ready pushes the event back,
// and that push must land in the emptied queue, not in the vector being walked, where it could
// invalidate the iterators.
void Flush(Queue& queue, void (*send)(const std::string&, const kits::Parameters&)) {
    for (const SDKInitializer::EventData& event : std::exchange(queue, {}))
        send(event.eventName, event.parameters);
}

// Taken by value, so only this copy has its values turned into text; the caller's event stays as
// it was.
kits::Parameters AsTexts(kits::Parameters parameters) {
    for (kits::Parameter& parameter : parameters)
        parameter.value = parameter.Text();
    return parameters;
}

/// The longest first: only one is sent.
constexpr std::pair<std::chrono::hours, const char*> RetentionEvents[] = {
    {336h, "d14_retained"}, {168h, "d7_retained"}, {72h, "d3_retained"}, {24h, "d1_retained"}};

} // namespace

void SDKInitializer::AttributionEvents::Describe(TypeBuilder<AttributionEvents>& type) {
    type.Required("name", &AttributionEvents::name)
        .Field("iosToken", &AttributionEvents::iosToken)
        .Field("androidToken", &AttributionEvents::androidToken);
}

void SDKInitializer::Describe(TypeBuilder<SDKInitializer>& type) {
    type.ClassField("Instance", Instance)
        .Field("dontDestroy", &SDKInitializer::dontDestroy)
        .Field("initializeSocial", &SDKInitializer::initializeSocial)
        .Field("initializeAnalytics", &SDKInitializer::initializeAnalytics)
        .Field("initializeAttribution", &SDKInitializer::initializeAttribution)
        .Field("initializePurchaseVerification", &SDKInitializer::initializePurchaseVerification)
        .Field("attributionEvents", &SDKInitializer::attributionEvents)
        .Field("attributionEnvironment", &SDKInitializer::attributionEnvironment)
        .Field("androidAppToken", &SDKInitializer::androidAppToken)
        .Field("iosAppToken", &SDKInitializer::iosAppToken)
        .Field("initializeGameMetrics", &SDKInitializer::initializeGameMetrics);
}

bool SDKInitializer::SocialInitialized() const {
    return kits::Social().IsInitialized();
}

// Latches: once the kit has reported that its initialize was called, it is not asked again. This
// also notices a start made outside InitGameMetrics.
bool SDKInitializer::GameMetricsInitialized() {
    gameMetricsInitialized = gameMetricsInitialized || kits::Analytics().WasInitializeCalled();
    return gameMetricsInitialized;
}

bool SDKInitializer::HasConsent() const {
    return kits::Mediation().HasUserConsent();
}

void SDKInitializer::OnCreate() {
    if (Instance && Instance != this) {
        // A second copy removes its whole object and returns before it subscribes to mediation or
        // starts a kit.
        DestroyImmediate(GetObject());
        return;
    }
    Log::Info("It's Initialized at point");
    // Set before any kit starts: flushes and retention events go through the static senders, which
    // would only queue them while Instance is empty.
    Instance = this;
    if (dontDestroy)
        KeepAcrossScenes(GetObject());

    // Mediation may have finished before this object existed, so the handler then runs directly
    // instead of waiting for the signal.
    if (kits::Mediation().IsInitialized())
        OnMediationInitialized();
    else
        kits::Mediation().Initialized.Subscribe(*this, [this] { OnMediationInitialized(); });
    InitializeSDKs();
}

void SDKInitializer::OnFrame() {
    // wait_for(0s) only polls, so the frame is not held up. get() leaves the future invalid, so
    // the answer is handled once.
    if (dependencyCheck.valid() && dependencyCheck.wait_for(0s) == std::future_status::ready)
        OnDependenciesChecked(dependencyCheck.get());
}

void SDKInitializer::InitializeSDKs() {
    if (initializeSocial)
        InitializeSocial();
    if (initializeAnalytics)
        InitializeAnalytics();
    if (initializeGameMetrics)
        InitGameMetrics();
}

void SDKInitializer::OnMediationInitialized() {
    Log::Info("Ad mediation is ready. Attribution has started: " + kits::FlagText(attributionInitialized));
    if (!attributionInitialized)
        InitializeAttribution();
    kits::Publisher().GameStart();
}

void SDKInitializer::InitializeAttribution() {
    Log::Info("Initialization Method Called");
    Log::Info(kits::FlagText(initializeAttribution) + ":Set Bool");
    Log::Info("Is the attribution kit available?");
    if (initializeAttribution) {
        kits::Attribution().Start({.appToken = androidAppToken,
                                   .environment = attributionEnvironment,
                                   .maySuppressLog = true,
                                   .sendInBackground = true});
        // Has to precede the two calls below. Both end in _SendAttributionEvent, which queues
        // while this flag is false. The retention event goes out ahead of the waiting ones.
        attributionInitialized = true;
        TrackRetentionEvents();
        Flush(PerRun<Queues>().attributionEventsToSend, &SendEventAttribution);
        Log::Info("The attribution kit has started");
    }
    if (initializePurchaseVerification) {
        kits::Verification().Initialize({androidAppToken, attributionEnvironment});
        purchaseVerificationInitialized = true;
        Log::Info("Purchase verification has started");
    }
}

void SDKInitializer::TrackRetentionEvents() {
    const DateTime now = Clock::Now();
    // A date that cannot be parsed counts as now, which gives an age of zero and no event.
    const DateTime firstSession = Clock::Parse(Settings::GetString("FirstSessionDate")).value_or(now);
    // An age of 8 days is 192 h: it fails 336 h, passes 168 h and sends d7_retained, and the
    // return stops the shorter ages from following.
    for (const auto& [age, eventName] : RetentionEvents) {
        if (now - firstSession >= age) {
            SendEventAttribution(eventName);
            return;
        }
    }
}

void SDKInitializer::InitializeSocial() {
    if (SocialInitialized())
        kits::Social().ActivateApp();
    else
        kits::Social().Initialize(&SocialInitCallback, &OnHideGame);
}

void SDKInitializer::SocialInitCallback() {
    if (kits::Social().IsInitialized())
        kits::Social().ActivateApp();
    else
        Log::Error("The social kit could not be initialised");
}

void SDKInitializer::InitializeAnalytics() {
    // The promise is shared because the callback may answer after this method has returned; the
    // lambda's copy keeps it alive until then. OnFrame picks the answer up.
    const auto answer = std::make_shared<std::promise<DependencyStatus>>();
    dependencyCheck = answer->get_future();
    kits::AppAnalytics().CheckDependencies([answer](DependencyStatus status) { answer->set_value(status); });
}

// On any status but Available the ready flag stays false, so analytics events go on being queued.
void SDKInitializer::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error("The app-analytics kit's dependencies are not available: " + EnumName(status));
        return;
    }
    kits::AppAnalytics().StartApp();
    _analyticsInitialized = true;
    Flush(PerRun<Queues>().analyticsEventsToSend, &SendEventAnalytics);
}

void SDKInitializer::InitGameMetrics() {
    // Comes before the flush, which asks GameMetricsInitialized and so relies on the kit having
    // seen this call.
    kits::Analytics().Initialize();
    Flush(PerRun<Queues>().gameMetricsEventsToSend, &SendEventGameMetrics);
}

void SDKInitializer::SendEventAnalytics(const std::string& eventName, const kits::Parameters& parameters) {
    if (Instance)
        Instance->_SendAnalyticsEvent({eventName, parameters});
    else
        PerRun<Queues>().analyticsEventsToSend.push_back({eventName, parameters});
}

void SDKInitializer::SendEventAttribution(const std::string& eventName, const kits::Parameters& parameters) {
    if (Instance)
        Instance->_SendAttributionEvent({eventName, parameters});
    else
        PerRun<Queues>().attributionEventsToSend.push_back({eventName, parameters});
}

void SDKInitializer::SendEventGameMetrics(const std::string& eventName, const kits::Parameters& parameters) {
    if (Instance)
        Instance->_SendGameMetricsEvent({eventName, parameters});
    else
        PerRun<Queues>().gameMetricsEventsToSend.push_back({eventName, parameters});
}

void SDKInitializer::_SendAnalyticsEvent(const EventData& event) const {
    if (_analyticsInitialized)
        kits::AppAnalytics().Send(event.eventName, AsTexts(event.parameters));
    else
        PerRun<Queues>().analyticsEventsToSend.push_back(event);
}

void SDKInitializer::_SendAttributionEvent(const EventData& event) const {
    std::string token;
    // Checked before readiness, so an unlisted event is logged and dropped even while the kit is
    // not yet up. A queued event does not carry its token; the flush looks it up again.
    if (!TryGetAttributionToken(event.eventName, token))
        return;
    if (attributionInitialized)
        kits::Attribution().Track({token, AsTexts(event.parameters)});
    else
        PerRun<Queues>().attributionEventsToSend.push_back(event);
}

void SDKInitializer::_SendGameMetricsEvent(const EventData& event) {
    if (GameMetricsInitialized())
        kits::Analytics().Design(event.eventName, {}, event.parameters);
    else
        PerRun<Queues>().gameMetricsEventsToSend.push_back(event);
}

// The first entry with the name wins if there are duplicates. On failure the token is emptied, so
// no earlier value remains in it.
bool SDKInitializer::TryGetAttributionToken(const std::string& eventName, std::string& token) const {
    const auto found = std::ranges::find(attributionEvents, eventName, &AttributionEvents::name);
    if (found == attributionEvents.end()) {
        Log::Error("There is no attribution token for the event " + eventName);
        token.clear();
        return false;
    }
    token = found->androidToken;
    return true;
}

void SDKInitializer::VerifyPurchaseAndroid(const std::string& itemSku, const std::string& itemToken,
                                           const std::string& developerPayload, const std::string& transactionId,
                                           double price, const std::string& currencyCode) {
    kits::Verification().VerifyAndroid(itemSku, itemToken, developerPayload,
                                       VerificationHandler({itemSku, transactionId, {currencyCode, price}}));
}

void SDKInitializer::VerifyPurchaseiOS(const std::string& receipt, const std::string& transactionId,
                                       const std::string& productId, double price, const std::string& currencyCode) {
    kits::Verification().VerifyIos(receipt, transactionId, productId,
                                   VerificationHandler({productId, transactionId, {currencyCode, price}}));
}

// The handler owns its purchase, since the answer may come after the caller's arguments are gone.
// The verdict is dropped when the component no longer exists or the kit gives no state.
kits::VerificationKit::ResultHandler SDKInitializer::VerificationHandler(Purchase purchase) {
    return [self = Ref(this), purchase = std::move(purchase)](std::optional<VerificationState> state) {
        if (self && state)
            self->OnVerified(purchase, *state);
    };
}

void SDKInitializer::OnVerified(const Purchase& purchase, VerificationState state) const {
    const kits::Parameters parameters{{"productID", purchase.productId}, {"transactionID", purchase.transactionId}};
    // The outcome is a suffix: "failed" yields purchase_failed and a second prefixed name. Each
    // needs its own token, and one without is logged and skipped.
    const auto sendBoth = [&](const std::string& outcome) {
        SendEventAttribution("adjust_iap_" + outcome, parameters);
        SendEventAttribution("purchase_" + outcome, parameters);
    };
    switch (state) {
    case VerificationState::Passed:
        // iap_purchase is tried only if af_purchase has no token; with neither, nothing is sent.
        // The call goes straight to the kit, as EventData has no place for the price and
        // transaction id, so this event is not queued.
        if (std::string token;
            TryGetAttributionToken("af_purchase", token) || TryGetAttributionToken("iap_purchase", token))
            kits::Attribution().Track({token, parameters, purchase.price, purchase.transactionId});
        break;
    case VerificationState::Failed: sendBoth("failed"); break;
    case VerificationState::Unknown: sendBoth("unknown"); break;
    case VerificationState::NotVerified: sendBoth("notverified"); break;
    }
}

} // namespace KestroLibrary
