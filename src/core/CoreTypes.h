/*
 * Declares the one call that registers the core types.
 */
#pragma once

void RegisterCoreTypes();
