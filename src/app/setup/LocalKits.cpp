#include "app/setup/LocalKits.h"

#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "kits/local/LocalAds.h"
#include "kits/local/LocalAnalytics.h"
#include "kits/local/LocalAppAnalytics.h"
#include "kits/local/LocalAttribution.h"
#include "kits/local/LocalDevice.h"
#include "kits/local/LocalNotifications.h"
#include "kits/local/LocalPublisher.h"
#include "kits/local/LocalRemoteConfig.h"
#include "kits/local/LocalSocial.h"
#include "kits/local/StringTable.h"
#include "kits/local/TestStore.h"

using namespace kits;

namespace {
// Members are built in the order in which they are declared, and later ones take earlier ones:
// `options`, `folder`, `answers` and `journal` have to stay above the kits that use them.
struct LocalKits {
    explicit LocalKits(const LocalKitOptions& options) : options(options) {}

    LocalKitOptions options;
    std::filesystem::path folder = engine::Application::Current().saveDir;
    AnswerQueue answers;
    EventJournal journal{folder};

    LocalMediation mediation{folder, answers};
    LocalAds ads{mediation, answers, options.nextAd};
    TestStore store{folder, answers, options.nextPurchase};
    LocalPublisher publisher{journal};
    LocalAnalytics analytics{journal};
    LocalAppAnalytics appAnalytics{journal, answers};
    LocalAttribution attribution{journal};
    LocalVerification verification{journal, answers};
    LocalSocial social{journal, answers};
    LocalRemoteConfig remoteConfig;
    StringTable strings;
    LocalNotifications notifications{folder};
    LocalDevice device{options};
};
} // namespace

void InstallLocalKits(engine::Engine& engine, const LocalKitOptions& options) {
    // Every installed kit gets this shared pointer along with its own member, as one object owns
    // them all.
    const auto all = std::make_shared<LocalKits>(options);
    all->mediation.CheckScreens();
    all->ads.CheckScreens();
    all->store.CheckScreens();
    Install<MediationKit>(all, all->mediation);
    Install<AdsKit>(all, all->ads);
    Install<StoreKit>(all, all->store);
    Install<PublisherKit>(all, all->publisher);
    Install<AnalyticsKit>(all, all->analytics);
    Install<AppAnalyticsKit>(all, all->appAnalytics);
    Install<AttributionKit>(all, all->attribution);
    Install<VerificationKit>(all, all->verification);
    Install<SocialKit>(all, all->social);
    Install<RemoteConfigKit>(all, all->remoteConfig);
    Install<LocalizationKit>(all, all->strings);
    Install<NotificationsKit>(all, all->notifications);
    // One device object serves two interfaces.
    Install<HapticsKit, BrowserKit>(all, all->device);

    // Runs at a later delivery, so listeners can subscribe after this function returns; the
    // configuration is loaded before they hear `Initialized`. The capture is a plain reference
    // because the queue lies inside the object: a shared pointer there would make the object own
    // itself while the answer waits.
    all->answers.Post([&local = *all] {
        local.remoteConfig.Load(local.folder);
        local.publisher.Initialized.Raise();
    });
    // Delivery comes last, so that an answer posted by either update need not wait for the next
    // frame's call.
    engine.At(engine::Phase::Kits, [all] {
        all->ads.Update();
        all->store.Update();
        all->answers.Deliver();
    });
}
