/*
 * Answers configuration lookups from a map that a JSON file fills. Load turns each member of the
 * document into a variant, and the Get overloads share Find, which returns the stored value when
 * it has the asked type and the fallback otherwise. A value of the wrong kind goes unreported
 * until it is first asked for.
 */
#include "kits/local/LocalRemoteConfig.h"

#include "engine/base/Log.h"
#include "kits/local/KitFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace kits {

using nlohmann::json;

namespace {
constexpr const char* FileName = "remote-config.json";

bool IsInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    // Compared as double, which holds both int limits exactly, so a large number is not narrowed
    // before the check: 3000000000 is refused. So is 5.0, which JSON reads as floating-point.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

LocalRemoteConfig::Value ValueOf(const json& value) {
    if (IsInt(value))
        return value.get<int>();
    if (value.is_string())
        return value.get<std::string>();
    // An empty array passes as well and gives an empty list.
    if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string)))
        return value.get<std::vector<std::string>>();
    return {};
}
} // namespace

void LocalRemoteConfig::Load(const std::filesystem::path& folder) {
    KitFile(folder, FileName).Read([this](const json& document) {
        KitFile::ExpectObject(document);
        for (const auto& [key, value] : document.get<json::object_t>())
            Set(key, ValueOf(value));
    });
}

template <class T>
T LocalRemoteConfig::Find(const std::string& key, const T& fallback) const {
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    Reject(key);
    return fallback;
}

// The key is dropped for every type: a text once asked for as an int is also gone for a later text
// lookup.
void LocalRemoteConfig::Reject(const std::string& key) const {
    engine::Log::Notice(fmt::format("{}: the value of '{}' cannot be used, so its default holds", FileName, key));
    values.erase(key);
}

int LocalRemoteConfig::Get(const std::string& key, int fallback) const {
    return Find(key, fallback);
}

EventPriority LocalRemoteConfig::Get(const std::string& key, EventPriority fallback) const {
    const auto level = static_cast<EventPriority>(Find(key, static_cast<int>(fallback)));
    // Given a fallback in this range, a missing or mistyped key passes here, so Find's notice is
    // not doubled.
    if (level >= EventPriority::P0 && level <= EventPriority::P5)
        return level;
    Reject(key);
    return fallback;
}

std::string LocalRemoteConfig::Get(const std::string& key, const std::string& fallback) const {
    return Find(key, fallback);
}

std::vector<std::string> LocalRemoteConfig::Get(const std::string& key,
                                                const std::vector<std::string>& fallback) const {
    return Find(key, fallback);
}

} // namespace kits
