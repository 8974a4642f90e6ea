/*
 * Binds the toast's holder and level text to the names under which content fills them.
 */
#include "screens/battle/BattleLabUpgradeToastView.h"

#include "engine/ui/Text.h"

using namespace engine;

void BattleLabUpgradeToastView::Describe(TypeBuilder<BattleLabUpgradeToastView>& type) {
    type.Field("holder", &BattleLabUpgradeToastView::holder).Field("levelTxt", &BattleLabUpgradeToastView::levelTxt);
}
