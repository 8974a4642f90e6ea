/*
 * Gathers the upgrade buttons and building pieces of one headquarters and decides which buttons
 * are shown. Init has to come first, as it fills the lists and the level total that the other
 * methods use. The levels bought are not kept here but read from PrefsManager on each call, so
 * they follow purchases at once.
 */
#include "lab/headquarters/Headquarter.h"

#include "core/config/ConfigLibrary.h"
#include "core/config/HeadquartersConfig.h"
#include "core/progress/PrefsManager.h"
#include "engine/scene/Transform.h"
#include "lab/headquarters/Upgradable.h"
#include "lab/headquarters/UpgradeButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;
using namespace GameSystem;

void Headquarter::Describe(TypeBuilder<Headquarter>& type) {
    type.Required("hqType", &Headquarter::hqType)
        .Field("displayName", &Headquarter::displayName)
        .NotEmpty()
        .Required("btnHolder", &Headquarter::btnHolder)
        .Field("notIcon", &Headquarter::notIcon);
}

int Headquarter::GetCurrentUpgrades() const {
    int levels = 0;
    for (const HQUpgradeType track : EnumValues<HQUpgradeType>())
        levels = SaturatingAdd(levels, PrefsManager::GetHQUpgradeLevel(hqType, track));
    return levels;
}

// Before Init the list is empty, so the answer is false.
bool Headquarter::IsUpgradeAvailable() const {
    return std::ranges::any_of(upgradeButtons, [](const Ref<UpgradeButton>& button) { return button->CanUpgrade(); });
}

void Headquarter::OnValidate() {
    // The registry lies elsewhere in the scene; a headquarters loaded alone has no prices to check.
    SceneObject* top = &GetObject();
    // Climbs to the root object, so that the search below covers the whole tree this object stands
    // in.
    while (top->Parent())
        top = top->Parent();
    const ConfigLibrary* registry = top->GetInChildren<ConfigLibrary>(true);
    const Ref<HeadquartersConfig> prices = registry ? registry->GetConfigByType<HeadquartersConfig>() : nullptr;
    if (!prices || !btnHolder)
        return;
    for (const UpgradeButton* button : btnHolder->GetAllInChildren<UpgradeButton>(true))
        if (!prices->FindCosts(hqType, button->HqUpgradeType()))
            throw std::invalid_argument(fmt::format("{} has no prices for {}, {}, which {} sells", prices->Path(),
                                                    EnumName(hqType), EnumName(button->HqUpgradeType()),
                                                    button->GetObject().Path()));
}

// Run it once for each headquarters: a second call would append the same buttons and pieces again
// and double upgradeCount.
void Headquarter::Init() {
    for (UpgradeButton* button : btnHolder->GetAllInChildren<UpgradeButton>(true)) {
        // The button's Init looks up its prices by the headquarters' type, so the owner has to be
        // set before it. MaxLevel is 0 until those prices are found, which is why it is added only
        // afterwards.
        button->SetAssignedHQ(this);
        button->Init();
        upgradeButtons.push_back(button);
        upgradeCount += button->MaxLevel();
    }
    for (Upgradable* piece : GetObject().GetAllInChildren<Upgradable>(true)) {
        piece->Init();
        piece->CheckActive();
        upgradables.push_back(piece);
    }
}

void Headquarter::Activate() {
    btnHolder->SetActive(true);
    for (const Transform* child : btnHolder->GetTransform().Children())
        child->GetObject().SetActive(false);

    // With nothing bought, availableAtUpgrade is ignored. After that it is the threshold: a button
    // with 3 stays hidden at 2 levels bought and appears at 3, whichever tracks they belong to.
    const int bought = GetCurrentUpgrades();
    for (const Ref<UpgradeButton>& button : upgradeButtons) {
        // The first purchase is always a level of the building.
        button->GetObject().SetActive(bought == 0 ? button->HqUpgradeType() == HQUpgradeType::Building
                                                  : bought >= button->AvailableAtUpgrade());
        button->RefreshButton();
    }
}

void Headquarter::DeactivateButtonHolder() {
    btnHolder->SetActive(false);
}
