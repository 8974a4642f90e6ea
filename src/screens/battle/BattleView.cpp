/*
 * Binds the battle screen's widgets to the names that content uses for them. The entries follow
 * the groups of the header: the fight, the victory, the invasion, and defeat with the revive
 * offer. BattleViewController reaches the widgets through the accessors and dereferences them
 * directly, so they have to be filled before the battle's events arrive.
 */
#include "screens/battle/BattleView.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shared/TimingMiniGame.h"

using namespace engine;

// A new widget needs an entry here besides its member and accessor, since a member without one has
// no name for content to fill. The string is the key on the content's side and stands apart from
// the C++ name: a member can be renamed while its string stays, but a changed string no longer
// matches content that uses the old one.
void BattleView::Describe(TypeBuilder<BattleView>& type) {
    // battleMusic is the one entry bound with Field instead of Required, so its users have to
    // allow for an empty reference. heroReward and heroInvasionReward are groups of widgets stored
    // by value, each bound under a single name.
    type.Required("holder", &BattleView::holder)
        .Required("hitVignette", &BattleView::hitVignette)
        .Field("battleMusic", &BattleView::battleMusic)
        .Required("transitionHolder", &BattleView::transitionHolder)
        .Required("heroImage", &BattleView::heroImage)
        .Required("obHolder", &BattleView::obHolder)
        .Required("obHand", &BattleView::obHand)
        .Required("obTips", &BattleView::obTips)
        .Required("winToast", &BattleView::winToast)
        .Required("miniGame", &BattleView::miniGame)
        .Required("coinRvBtn", &BattleView::coinRvBtn)
        .Required("winNextBtn", &BattleView::winNextBtn)
        .Required("noThanksNormalBtn", &BattleView::noThanksNormalBtn)
        .Required("rewardsHolder", &BattleView::rewardsHolder)
        .Required("materialWinImg1", &BattleView::materialWinImg1)
        .Required("materialWinImg2", &BattleView::materialWinImg2)
        .Required("coinRewardTxt", &BattleView::coinRewardTxt)
        .Required("coinMultipliedTxt", &BattleView::coinMultipliedTxt)
        .Required("coinMultiplierTxt", &BattleView::coinMultiplierTxt)
        .Required("coinMultiplierFreeTxt", &BattleView::coinMultiplierFreeTxt)
        .Required("coinMultipliedFreeTxt", &BattleView::coinMultipliedFreeTxt)
        .Required("particleTarget", &BattleView::particleTarget)
        .Required("particleSystem", &BattleView::particleSystem)
        .Required("heroReward", &BattleView::heroReward)
        .Required("invasionWinToast", &BattleView::invasionWinToast)
        .Required("invasionOfferHolder", &BattleView::invasionOfferHolder)
        .Required("victoryTxt", &BattleView::victoryTxt)
        .Required("openBtn", &BattleView::openBtn)
        .Required("rvOpenBtn", &BattleView::rvOpenBtn)
        .Required("noThanksInvasionBtn", &BattleView::noThanksInvasionBtn)
        .Required("cardHolder", &BattleView::cardHolder)
        .Required("heroCardPrefab", &BattleView::heroCardPrefab)
        .Required("invasionRewardHolder", &BattleView::invasionRewardHolder)
        .Required("specialMaterialHolder", &BattleView::specialMaterialHolder)
        .Required("specialMaterialImg1", &BattleView::specialMaterialImg1)
        .Required("specialMaterialImg2", &BattleView::specialMaterialImg2)
        .Required("heroInvasionReward", &BattleView::heroInvasionReward)
        .Required("rewardContinueBtn", &BattleView::rewardContinueBtn)
        .Required("loseNext", &BattleView::loseNext)
        .Required("loseToast", &BattleView::loseToast)
        .Required("reviveToast", &BattleView::reviveToast)
        .Required("number", &BattleView::number)
        .Required("radial", &BattleView::radial)
        .Required("btnRevive", &BattleView::btnRevive)
        .Required("btnReviveNoThanks", &BattleView::btnReviveNoThanks);
}
