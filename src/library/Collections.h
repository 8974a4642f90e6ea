#pragma once

#include "engine/math/Random.h"
#include "engine/reflect/Enum.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

/// Random choices from lists, sequences, enumerations and dictionaries. Picks advance the game's shared generator;
/// Shuffle, RandomKey and RandomValue use a fresh one. With nothing to choose from they throw std::out_of_range.
namespace KestroLibrary::Collections {

namespace detail {
template <class Range>
int Count(Range& range) {
    return static_cast<int>(std::ranges::distance(range));
}

inline engine::Generator FreshGenerator() {
    return engine::Generator(engine::Entropy::NextSeed());
}

template <class Dictionary>
const auto& RandomEntry(const Dictionary& dict, const char* whenEmpty) {
    if (dict.empty())
        throw std::out_of_range(whenEmpty);
    return *std::next(dict.begin(), FreshGenerator().Range(0, Count(dict)));
}
} // namespace detail

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomItem(List&& list) {
    if (std::ranges::empty(list))
        throw std::out_of_range("Cannot select a random item from an empty list");
    return std::ranges::begin(list)[engine::Random::Range(0, detail::Count(list))];
}

/// For a sequence without indices, such as a filtered view. It is walked twice.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> RandomItem(Sequence&& sequence) {
    const int count = detail::Count(sequence);
    const int index = engine::Random::Range(0, count);
    if (index >= count)
        throw std::out_of_range("The sequence has no element at the index drawn");
    return *std::ranges::next(std::ranges::begin(sequence), index);
}

/// Any member of the given value's enumeration.
template <class Enum>
Enum RandomItem(Enum /*enumType*/) requires std::is_enum_v<Enum> {
    return RandomItem(engine::EnumValues<Enum>());
}

/// The other items keep their order.
template <class List>
typename List::value_type RemoveRandom(List& list) {
    if (list.empty())
        throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto place = list.begin() + engine::Random::Range(0, detail::Count(list));
    auto item = std::move(*place);
    list.erase(place);
    return item;
}

/// A random one of `items` that is not among `usedItems`.
template <class List>
typename List::value_type GetUniqueItemFromList(const List& items, const List& usedItems) {
    const auto isUnused = [&](const auto& item) {
        return std::find(usedItems.begin(), usedItems.end(), item) == usedItems.end();
    };
    return RandomItem(items | std::views::filter(isUnused));
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    engine::Generator generator = detail::FreshGenerator();
    const auto first = std::ranges::begin(list);
    for (int left = detail::Count(list); left > 1; --left)
        std::iter_swap(first + generator.Range(0, left), first + (left - 1));
}

template <class Dictionary>
typename Dictionary::key_type RandomKey(const Dictionary& dict) {
    return detail::RandomEntry(dict, "Cannot select a random key from an empty dictionary").first;
}

template <class Dictionary>
typename Dictionary::mapped_type RandomValue(const Dictionary& dict) {
    return detail::RandomEntry(dict, "Cannot select a random value from an empty dictionary").second;
}

} // namespace KestroLibrary::Collections
