/*
 * Declares the call that registers the kits' types with the engine.
 */
#pragma once

void RegisterKitsTypes();
