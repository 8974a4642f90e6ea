/*
 * Binds the slider and the level text to their content names; the class adds no behaviour.
 */
#include "screens/battle/BattleLabUpgradeView.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void BattleLabUpgradeView::Describe(TypeBuilder<BattleLabUpgradeView>& type) {
    type.Field("expSlider", &BattleLabUpgradeView::expSlider)
        .Field("battleLabLevelTxt", &BattleLabUpgradeView::battleLabLevelTxt);
}
