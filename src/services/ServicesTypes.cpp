/*
 * Passes the component types of the services to the engine's registration in one call; a type
 * added to this group needs its header and its name here as well.
 */
#include "services/ServicesTypes.h"

#include "services/AdImpression.h"
#include "services/DisableOnAdsPurchased.h"
#include "services/IOSPlugin.h"
#include "services/KestroPurchasing.h"
#include "services/MobileNotifications.h"
#include "services/OpenCrossPromo.h"
#include "services/RequestIosAuthorizationView.h"
#include "services/SDKInitializer.h"

void RegisterServicesTypes() {
    engine::RegisterTypes<AdImpression, DisableOnAdsPurchased, IOSPlugin, KestroLibrary::KestroPurchasing,
                          KestroLibrary::SDKInitializer, MobileNotifications, OpenCrossPromo,
                          RequestIosAuthorizationView>();
}
