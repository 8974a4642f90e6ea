/*
 * Loads assets and templates on first use and keeps them by key: a path, or for an asset written
 * in place its type and text. Loads run inside Transaction, and an object is kept before its
 * fields or components are read, so that a reference back to it finds it rather than loading it
 * again. Keep notes each key, and if the outermost load fails, all the noted objects are dropped
 * together. Checks put off with CheckLater run at the end of the outermost load, when everything
 * is in place.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/base/PerRun.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Extending.h"
#include "engine/content/TreeBuilder.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Circles end by themselves, as a kept object is found again; this limit stops long chains of
// different loads before they use up the stack.
constexpr int DeepestLoad = 100;

std::unique_ptr<Object> CreateAsset(const TypeInfo& type, const Node& place) {
    std::unique_ptr<Object> object = type.create ? type.create() : nullptr;
    if (!dynamic_cast<Asset*>(object.get()))
        place.Fail(fmt::format("an asset cannot be of type '{}'", type.name));
    return object;
}

// A written `type` wins over the kind asked for, which serves only as the default. Whether the
// result suits that kind is for Expect to say.
const TypeInfo& AssetType(const Node& fields, const ObjectKind& kind) {
    const Node name = fields["type"];
    if (!name && !kind.described)
        fields.Fail("this asset must name its `type`");
    const TypeInfo* type = name ? FindType(name.Text()) : &kind.described();
    if (!type)
        name.Fail(fmt::format("unknown type '{}'", name.Text()));
    return *type;
}

/// The asset's document with what it extends, naming the asset in an error, since the slip may lie in what it shares.
Node Expanded(const std::string& path, const Node& usedAt) {
    try {
        return Extending::ExpandDocument(path, usedAt);
    } catch (const ContentError& error) {
        // When nothing is at `path`, the error is about the reference to it, so it goes on without
        // naming the asset.
        if (!ContentFolder::Current().Find(path))
            throw;
        throw ContentError(fmt::format("{}\n  in {}", error.what(), path));
    }
}

// Runs for objects loaded earlier too, since one path can be asked for as different kinds.
Asset& Expect(Object& object, const ObjectKind& kind, const Node& usedAt) {
    if (!kind.accepts(object))
        usedAt.Fail(fmt::format("'{}' is no {}", object.Path(), NameOf(kind.type)));
    return static_cast<Asset&>(object);
}

} // namespace

ContentLibrary& ContentLibrary::Current() {
    return PerRun<ContentLibrary>();
}

Asset& ContentLibrary::LoadAsset(const std::string& path, const ObjectKind& kind, const Node& usedAt) {
    Object* asset = Find(path);
    if (!asset)
        Transaction([&] {
            // A null here means that no file of the kind's own format applies, and the YAML
            // document is read instead.
            asset = LoadFile(path, kind);
            if (!asset)
                asset = &Build(path, path, Expanded(path, usedAt), kind);
        });
    return Expect(*asset, kind, usedAt);
}

Asset& ContentLibrary::LoadAssetInPlace(const Node& written, const ObjectKind& kind) {
    // The same fields written in two places for the same kind share one asset, while the type name
    // keeps equal text for different kinds apart.
    const std::string key = kind.type.name() + written.Canonical();
    Object* asset = Find(key);
    if (!asset)
        Transaction([&] { asset = &Build(key, written.Place(), Extending::ExpandInPlace(written), kind); });
    return Expect(*asset, kind, written);
}

SceneObject& ContentLibrary::LoadTemplate(const std::string& path, const Node& usedAt) {
    if (!Find(path))
        Transaction([&] {
            // Expanded before anything is kept. The root is then kept before its components are
            // read, so that a component may refer to its own template.
            TreeBuilder builder(path, Extending::ExpandDocument(path, usedAt));
            Keep(path, builder.TakeRoot());
            builder.ReadComponents(1);
        });
    auto* root = dynamic_cast<SceneObject*>(Find(path));
    if (!root)
        usedAt.Fail(fmt::format("'{}' is no template", path));
    return *root;
}

// Also finds an object that is still being loaded, whose fields may not all be read yet.
Object* ContentLibrary::Find(const std::string& path) const {
    const auto found = objects.find(path);
    return found == objects.end() ? nullptr : found->second.get();
}

Object& ContentLibrary::Keep(const std::string& path, std::unique_ptr<Object> loaded) {
    // Noted before it is stored, so that nothing is stored that a failed transaction would miss.
    // Call this within a transaction.
    uncommitted.push_back(path);
    return *(objects[path] = std::move(loaded));
}

void ContentLibrary::Unload(const Object& loaded) {
    // Places are keyed by address, which a later asset may be given again, so the entry must go
    // along with the object.
    std::erase_if(places, [target = &loaded](const auto& entry) { return entry.first == target; });
    std::erase_if(objects, [target = &loaded](const auto& entry) { return entry.second.get() == target; });
}

std::string ContentLibrary::PlaceOf(const Asset& asset) const {
    const auto found = places.find(&asset);
    return found == places.end() ? "" : found->second;
}

std::string Asset::Place() const {
    return ContentLibrary::Current().PlaceOf(*this);
}

void ContentLibrary::Transaction(const std::function<void()>& load) {
    // Thrown before `depth` is raised, so there is nothing to lower again here.
    if (depth >= DeepestLoad)
        throw ContentError("content: references are nested too deeply");
    // A load at depth 0 is the outermost and raises it to 1; a load that it causes runs at 2, and
    // on failure passes the exception outwards until the outermost cleans up.
    const bool outermost = depth++ == 0;
    try {
        load();
        // By index: a check may load more.
        for (std::size_t i = 0; outermost && i < checks.size(); ++i)
            std::exchange(checks[i], {})();
    } catch (...) {
        if (--depth == 0) {
            checks.clear();
            for (const std::string& path : std::exchange(uncommitted, {})) {
                // The place goes first, while the object still exists to be asked whether it is an
                // asset.
                if (const auto* asset = dynamic_cast<const Asset*>(Find(path)))
                    places.erase(asset);
                objects.erase(path);
            }
        }
        throw;
    }
    if (--depth == 0) {
        checks.clear();
        uncommitted.clear();
    }
}

Asset& ContentLibrary::Build(const std::string& key, const std::string& path, const Node& fields,
                             const ObjectKind& kind) {
    const TypeInfo& type = AssetType(fields, kind);
    // The cast holds because CreateAsset refuses other types. The reference stays good while
    // nested loads grow the map, which holds only pointers to the objects.
    auto& asset = static_cast<Asset&>(Keep(key, CreateAsset(type, fields)));
    asset.SetPath(path);
    places[&asset] = fields.Place();
    try {
        type.ReadFields(static_cast<Object*>(&asset), fields, {}, type.FindField("type") ? "" : "type");
        Finish(asset, fields.Place(), nullptr);
        asset.CheckWritten(fields);
    } catch (const ContentError& error) {
        // Each asset on the way out adds its line, so an error in a nested asset shows the chain
        // of assets that led to it.
        throw ContentError(fmt::format("{}\n  in the {} {}", error.what(), type.name, path));
    }
    return asset;
}

Asset* ContentLibrary::LoadFile(const std::string& path, const ObjectKind& kind) {
    // A YAML document at the path comes before a file with the kind's extension. The test for ".."
    // stands before Find, which would throw for a path that leaves the folder.
    if (!kind.described || kind.described().fileExtension.empty() || path.find("..") != std::string::npos ||
        ContentFolder::Current().Find(path))
        return nullptr;
    const std::string file = path + kind.described().fileExtension;
    const std::optional<std::string> text = ContentFolder::Current().ReadFile(file);
    if (!text)
        return nullptr;
    auto& asset = static_cast<Asset&>(Keep(path, CreateAsset(kind.described(), {})));
    asset.SetPath(path);
    // The reference into `places` survives loads made by OnLoaded, as an unordered map keeps its
    // elements where they are when it grows.
    const std::string& place = places[&asset] = "content/" + file + ":1";
    Finish(asset, place, &*text);
    return &asset;
}

void ContentLibrary::Finish(Asset& asset, const std::string& place, const std::string* fileText) {
    try {
        if (fileText)
            asset.OnFileRead(*fileText);
        asset.OnLoaded();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace engine
