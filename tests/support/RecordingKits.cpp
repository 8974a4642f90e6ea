/*
 * Notes what the game asks of the outside services and answers when the test says so. Ads raise
 * their callbacks from methods that the test calls, and the store reports purchases to the
 * listener it got in Initialize. Answers to a kit's start wait in a shared queue, which Install
 * empties in the engine's Kits phase.
 */
#include "support/RecordingKits.h"

using namespace kits;

// A second request before the first is answered takes over both the placement and the format of
// later answers.
void RecordingAds::Request(const std::string& placement, bool rewarded) {
    requests.push_back(placement);
    ad.placement = placement;
    latestIsRewarded = rewarded;
}

void RecordingAds::Display() {
    Latest().Displayed.Raise(ad);
}

void RecordingAds::Click() {
    Latest().Clicked.Raise(ad);
}

// Goes to the rewarded format whatever was requested last, which is why Watch checks first.
void RecordingAds::Reward() {
    Rewarded.RewardReceived.Raise(ad, {"reward", 1});
}

void RecordingAds::FailToDisplay() {
    Latest().DisplayFailed.Raise(ad, {AdErrorCode::NoFill, "no ad"});
}

void RecordingAds::FailToLoad() {
    Latest().LoadFailed.Raise(ad, {AdErrorCode::NoFill, "no ad"});
}

void RecordingAds::Hide() {
    Latest().Hidden.Raise(ad);
}

void RecordingAds::Watch() {
    Display();
    if (latestIsRewarded)
        Reward();
    Hide();
}

void RecordingAds::FinishInitializing() {
    // Only the first call raises the event. A test may call this early, and the answer queued by
    // Install then does nothing.
    if (!std::exchange(initialized, true))
        Initialized.Raise();
}

Product RecordingStore::Paid(const std::string& productId) {
    const Product* known = FindProduct(productId);
    // An unknown product still gets a transaction and a receipt, but no title or price.
    Product purchase = known ? *known : Product{{productId}};
    purchase.transactionId = "t" + std::to_string(++transactions);
    purchase.receipt = "secret receipt";
    return purchase;
}

void RecordingStore::Initialize(engine::Object& owner, StoreListener& newListener, const StoreConfig& config) {
    listener = &newListener;
    for (const ProductDefinition& definition : config.products)
        products.push_back({definition, "Title", 1.99, "$1.99", "USD"});
    // The reference turns false once the owner is destroyed, and then the listener is not called.
    answers.Post([this, owner = engine::Ref(owner)] {
        if (owner && startFailure)
            listener->OnInitializeFailed(*startFailure);
        else if (owner)
            FinishInitializing();
    });
}

// The pointer leads into `products` and may dangle once that list grows, so Paid takes a copy.
const Product* RecordingStore::FindProduct(const std::string& productId) const {
    for (const Product& product : products)
        if (product.definition.id == productId)
            return &product;
    return nullptr;
}

void RecordingKits::Publisher::ValidateAndLog(const PurchaseToValidate& purchase) {
    if (validationThrows)
        throw std::runtime_error("validation is down");
    LocalPublisher::ValidateAndLog(purchase);
}

std::shared_ptr<RecordingKits> RecordingKits::Install(engine::Engine& engine) {
    const auto all = std::make_shared<RecordingKits>();
    kits::Install<HapticsKit, BrowserKit>(all, *all);
    kits::Install<AdsKit, MediationKit>(all, all->ads);
    kits::Install<StoreKit>(all, all->store);
    kits::Install<PublisherKit>(all, all->publisher);
    kits::Install<AnalyticsKit>(all, all->analytics);
    kits::Install<AppAnalyticsKit>(all, all->appAnalytics);
    kits::Install<AttributionKit>(all, all->attribution);
    kits::Install<VerificationKit>(all, all->verification);
    kits::Install<SocialKit>(all, all->social);
    kits::Install<RemoteConfigKit>(all, all->remoteConfig);
    kits::Install<LocalizationKit>(all, all->strings);
    kits::Install<NotificationsKit>(all, all->notifications);

    // Captures a plain reference, because a shared pointer to the kits inside their own queue
    // would keep them alive for as long as it waits there.
    all->answers.Post([&ads = all->ads] { ads.FinishInitializing(); });
    engine.At(engine::Phase::Kits, [all] {
        // Read each time, so answers held back by `stalled` arrive once a test clears it.
        if (!all->stalled)
            all->answers.Deliver();
    });
    return all;
}

void RecordingKits::Write(const std::string&, const std::string& event, const Parameters& fields) {
    std::string& line = events.emplace_back(event);
    // Empty fields leave no gap: "first", "" and "3" after Track give "Track first 3".
    for (const Parameter& field : fields)
        if (const std::string text = field.Text(); !text.empty())
            line.append(" ").append(text);
}
