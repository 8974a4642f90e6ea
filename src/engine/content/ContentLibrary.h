#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/reflect/TypeInfo.h"

#include <unordered_map>

namespace engine {

/// Owns the loaded assets and templates, each read once. They may refer to one another in circles.
class ContentLibrary {
public:
    static ContentLibrary& Current();

    /// `usedAt` is blamed for a path that names nothing.
    Asset& LoadAsset(const std::string& path, const ObjectKind& kind, const Node& usedAt);
    Asset& LoadAssetInPlace(const Node& written, const ObjectKind& kind);
    SceneObject& LoadTemplate(const std::string& path, const Node& usedAt);
    /// Null when it is not loaded.
    Object* Find(const std::string& path) const;
    Object& Keep(const std::string& path, std::unique_ptr<Object> loaded);
    void Unload(const Object& loaded);
    /// Where a loaded asset is written, or nothing. Kept here rather than in each asset, which the pools size.
    std::string PlaceOf(const Asset& asset) const;

    /// Runs `load` as one unit with the loads that it causes. When the outermost ends, the checks that they put off
    /// are run; if anything fails, all that they loaded is dropped.
    void Transaction(const std::function<void()>& load);
    /// Within a transaction: runs `check` once every reference has been read.
    void CheckLater(std::function<void()> check) { checks.push_back(std::move(check)); }

private:
    Asset& Build(const std::string& key, const std::string& path, const Node& fields, const ObjectKind& kind);
    Asset* LoadFile(const std::string& path, const ObjectKind& kind);
    static void Finish(Asset& asset, const std::string& place, const std::string* fileText);

    std::unordered_map<std::string, std::unique_ptr<Object>> objects;
    std::unordered_map<const Asset*, std::string> places;
    std::vector<std::string> uncommitted;
    std::vector<std::function<void()>> checks;
    int depth = 0;
};

} // namespace engine
