#pragma once

class BattleView;
class BodyPartType;
class ElementType;
class MaterialDatabase;

/// Unlocks the lab materials that a victory wins, and shows them on the victory panel.
namespace MaterialRewards {

void Win(const BattleView& view, MaterialDatabase& materials, const BodyPartType& bodyPart, const ElementType& element);

/// One locked body part and one locked element that the current headquarters' heroes need, as far as any are left.
/// Special materials are never won this way.
void WinRandom(const BattleView& view, MaterialDatabase& materials);

} // namespace MaterialRewards
