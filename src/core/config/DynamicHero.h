#pragma once

#include "battle/actors/Hero.h"
#include "library/ResourcesItem.h"

/// A hero's template, loaded on demand.
class DynamicHero final : public KestroLibrary::ResourcesItem<Hero> {};
