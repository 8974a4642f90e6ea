#pragma once

#include "lab/fusion/FusionShow.h"
#include "lab/fusion/MaterialBench.h"

namespace engine {
class Camera;
}
class HeroData;
class HeroDatabase;
class HeroPackOfferController;
class InvasionViewController;
class LabViewController;
class MaterialDatabase;
class MenuController;
class PassiveRewardController;
class PlayerLabController;
class StoreViewController;

/// The fusion lab: lays out materials, takes the player's taps on them, fuses the chosen pair into a hero and hands
/// over to the battle.
class HeroLab final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroLab>& type);

    /// Lays out the room: for the onboarding's step, or else by the lab computer.
    void Init();
    /// Replaces the materials in the room with a fresh offer.
    void SetupComputer();
    static HeroMaterial& SpawnMaterialPrefab(MaterialBase& mat, const engine::Vec3& position,
                                             const engine::Quat& rotation);
    const MaterialBench& Bench() const { return bench; }

    /// Whether taps are handled, as far as CanHeroLabUpdate also allows at the tap. Every tenth frame it is
    /// overwritten with CanHeroLabUpdate.
    bool UpdateHeroLab() const { return updateHeroLab; }
    void SetUpdateHeroLab(bool on) { updateHeroLab = on; }
    /// No other menu or popup covers the lab.
    bool CanHeroLabUpdate() const;

    /// Puts a chosen material back.
    void ResetObject(engine::SceneObject& obj);
    /// Both materials must be chosen.
    void FuseElements();
    engine::Routine ElectricityPower(bool success, std::string heroName);
    /// Slides the room away and starts the battle.
    engine::Routine MoveLab();

    /// For testers: straight into battle as Optico.
    void ForceStartGame();

private:
    void OnValidate() override { show.RequireStates(); }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void RefreshMaterials();
    void LayOutOnboardingStep();
    void SubscribeToGameEvents();
    void OnMenuClosed(const MenuController* menu);

    /// The onboarding's first fusion, which takes the eyes first and does not give them back.
    bool IsFirstFusion() const;
    void OnTapped(BodyPart& bodyPart);
    void OnTapped(Element& element);
    void FuseIfPaired();
    HeroData& HeroOfChosenPair() const;
    void SwitchOffCameras() const;

    engine::Ref<HeroData> forcedHeroSelect; ///< When set, every fusion yields this hero.
    engine::Ref<BodyPartType> obEyes, obArms;
    engine::Ref<ElementType> obIceCube, obFireGem;
    engine::Ref<engine::Camera> labCamera, bgCamera;
    engine::Ref<engine::SceneObject> bgCanvas;
    engine::Ref<PlayerLabController> playerLabController;
    engine::Ref<engine::Transform> labExitPoint; ///< Outside the lab's own tree, which moves to it.
    engine::Ref<engine::SceneObject> battleMusic, labMusic;
    MaterialBench bench;
    FusionShow show;

    engine::Ref<LabViewController> labViewCtrl;
    engine::Ref<InvasionViewController> invasionController;
    engine::Ref<PassiveRewardController> passiveRewardController;
    engine::Ref<HeroPackOfferController> heroPackRewardOffer;
    engine::Ref<StoreViewController> storeViewController;
    engine::Ref<MaterialDatabase> materialDatabase;
    engine::Ref<HeroDatabase> heroDatabase;

    int obStep = 0;
    bool bodyPartSelected = false; ///< Elements may be chosen.
    bool updateHeroLab = true;
    bool isComputerSetUp = false;
    bool isFusing = false;
};
