#pragma once

/// Lets content name the battle's components.
void RegisterBattleTypes();
