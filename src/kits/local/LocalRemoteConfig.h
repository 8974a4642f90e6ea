#pragma once

#include "kits/RemoteConfigKit.h"

#include <filesystem>
#include <map>
#include <variant>

namespace kits {

/// Remote configuration from an optional remote-config.json: one object of integers, texts and lists of texts.
class LocalRemoteConfig final : public RemoteConfigKit {
public:
    /// The first stands for a value of any other kind.
    using Value = std::variant<std::monostate, int, std::string, std::vector<std::string>>;

    void Load(const std::filesystem::path& folder);
    void Set(const std::string& key, Value value) { values[key] = std::move(value); }

    int Get(const std::string& key, int fallback) const override;
    EventPriority Get(const std::string& key, EventPriority fallback) const override;
    std::string Get(const std::string& key, const std::string& fallback) const override;
    std::vector<std::string> Get(const std::string& key, const std::vector<std::string>& fallback) const override;

private:
    template <class T>
    T Find(const std::string& key, const T& fallback) const;
    void Reject(const std::string& key) const;

    /// A value that is found unusable is dropped, so that it is reported once.
    mutable std::map<std::string, Value> values;
};

} // namespace kits
