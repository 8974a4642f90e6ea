#pragma once

#include "library/ResourcesItem.h"

class Hero;

/// A hero's template, loaded on demand.
using DynamicHero = KestroLibrary::ResourcesItem<Hero>;
