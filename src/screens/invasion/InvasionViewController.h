#pragma once

#include "engine/scene/Component.h"
#include "screens/shared/OnlyOnce.h"

class HeroData;
class InvasionView;

/// The popup that calls the player to an invasion every third level, and lets them choose one of their heroes for it.
class InvasionViewController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InvasionViewController>& type);

    /// True for the rest of the scene once the offer has opened.
    bool InvasionOfferOpened() const { return invasionOfferOpened; }
    void SetInvasionOfferOpened(bool opened) { invasionOfferOpened = opened; }

    void OpenInvasionOffer();
    void DeactivateInvasionOffer();
    void OpenHeroChooser();
    /// Starts the invasion. Only the first choice counts.
    void ChooseHero(HeroData& hero);

private:
    void OnStart() override;

    engine::Ref<InvasionView> view;
    OnlyOnce heroChosen;
    bool invasionOfferOpened = false;
};
