/*
 * Describes a hero's data and checks that its lab intro can be played on it. The intro is checked
 * in two steps: the name alone must lead to an AnimatorController, and later, with the prefab
 * known, each track of its clips is bound to that prefab. The folder prefix is kept in one
 * constant, so the check and the path given to callers agree.
 */
#include "core/config/HeroData.h"

#include "battle/actors/Hero.h"
#include "battle/weapons/Projectile.h"
#include "core/config/MaterialBase.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Channel.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace engine;

namespace {

constexpr const char* IntroFolder = "IntroAnimations/";

/// A hero without its intro would fuse and stand still in the lab.
void RequireIntro(const std::string& name) {
    // Exists is asked with the 'resources/' prefix and LoadResource without it, so the shared part
    // is built once and the prefix added where needed.
    const std::string resource = IntroFolder + name;
    if (!Content::Exists("resources/" + resource))
        throw std::invalid_argument(fmt::format("there is no lab intro 'resources/{}'", resource));
    // A file can exist and still be some other kind of asset. This second test gives that case its
    // own message.
    if (!Content::LoadResource<AnimatorController>(resource))
        throw std::invalid_argument(fmt::format("'resources/{}' is no AnimatorController", resource));
}

} // namespace

void HeroData::Describe(TypeBuilder<HeroData>& type) {
    // The intro name has two checks of its own: the folder limit and RequireIntro. The body part
    // and the element are Required, and HeroDatabase depends on this when it dereferences both to
    // compare the pairs of different heroes.
    type.Field("heroPrefab", &HeroData::heroPrefab)
        .Required("prefKey", &HeroData::prefKey)
        .NotEmpty()
        .Field("displayName", &HeroData::displayName)
        .NotEmpty()
        .Field("introAnimController", &HeroData::introAnimController)
        .Limit(FieldLimit::InsideFolder)
        .CheckedBy(RequireIntro)
        .Required("reqBodyPart", &HeroData::reqBodyPart)
        .Required("reqElementType", &HeroData::reqElementType)
        .Field("animTrigger", &HeroData::animTrigger)
        .Field("transitionSpr", &HeroData::transitionSpr)
        .Field("heroCard", &HeroData::heroCard)
        .Field("cutoutIcon", &HeroData::cutoutIcon)
        .Field("rarity", &HeroData::rarity)
        .Field("unlockHQType", &HeroData::unlockHQType)
        .Field("isRange", &HeroData::isRange)
        .Field("health", &HeroData::health)
        .Limit(FieldLimit::Positive)
        .Field("movementSpeed", &HeroData::movementSpeed)
        .Limit(FieldLimit::Positive)
        .Field("attackDamage", &HeroData::attackDamage)
        .Limit(FieldLimit::Positive)
        .Field("attackRangeRadius", &HeroData::attackRangeRadius)
        .Limit(FieldLimit::Positive)
        .Field("attackPeriod", &HeroData::attackPeriod)
        .Limit(FieldLimit::Positive)
        .Field("projectile", &HeroData::projectile);
}

void HeroData::CheckWritten(const Node& /*fields*/) const {
    // Binding needs both sides. Without a prefab there is no object to search, and without a name
    // there is no intro to load.
    if (!heroPrefab || introAnimController.empty())
        return;
    // Goes through every state of the controller, skipping those without a clip. The Channel made
    // for each track is dropped at once: it is built only so that the track gets bound to the
    // prefab's object, and no animation is played here.
    if (const AnimatorController* intro = Content::LoadResource<AnimatorController>(IntroResource()))
        for (const AnimatorController::State& state : intro->States())
            if (state.clip)
                for (const Track& track : state.clip->Tracks())
                    Channel(track, heroPrefab->GetObject());
}

std::string HeroData::IntroResource() const {
    // The name 'Example' gives 'IntroAnimations/Example', without the leading 'resources/', which
    // is the form LoadResource takes.
    return IntroFolder + introAnimController;
}

bool HeroData::IsMadeWith(const MaterialBase& material) const {
    // Compares identity, not content: another material asset with the same values does not match.
    return reqBodyPart == &material || reqElementType == &material;
}
