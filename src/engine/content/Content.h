#pragma once

#include "engine/base/Ref.h"
#include "engine/content/Node.h"
#include "engine/reflect/TypeBuilder.h"

#include <filesystem>
#include <functional>

/// The content folder. A path has no extension and never leaves the folder. docs/content.md has the format.
namespace engine::Content {

/// The folder named "content" beside the program or beside one of the folders above it.
std::filesystem::path FindFolder();

bool Exists(const std::string& path);
/// The asset at `path`, or the root of the template there, or that root's component. Throws a ContentError.
Object& Load(const std::string& path, const ObjectKind& kind);

template <class T>
T& Load(const std::string& path) {
    return static_cast<T&>(Load(path, ObjectKindOf<T>()));
}

/// Loads a resource, which is content that code asks for by a path under "resources/". Null when there is nothing of
/// that kind; broken content still throws.
Object* LoadResource(const std::string& path, const ObjectKind& kind);

template <class T>
T* LoadResource(const std::string& path) {
    return static_cast<T*>(LoadResource(path, ObjectKindOf<T>()));
}

/// As LoadResource, answering on a later frame.
void LoadResourceAsync(const std::string& path, const ObjectKind& kind, Object& owner,
                       std::function<void(Object*)> onLoaded);

/// Makes references to a loaded asset or template read as none. The next load reads it again.
void Unload(Object& loaded);

/// The text of a file, by its path with the extension: for shaders and the like.
std::string ReadFile(const std::string& file);
/// What is written at `path`, with `extends` and `params` worked out.
Node Read(const std::string& path);
/// The paths of the YAML documents under a folder that can be loaded on their own, sorted.
std::vector<std::string> List(const std::string& folder = "");

/// Lays a file (named with its extension) over the folder, for this run. For tests.
void Overlay(const std::string& file, const std::string& text);

} // namespace engine::Content
