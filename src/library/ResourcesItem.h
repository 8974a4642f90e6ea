#pragma once

#include "engine/content/Content.h"

namespace KestroLibrary {

/// Names content under the resources folder without loading it.
struct DynamicResourcesItem {
    /// The file's name without folder and extension.
    std::string Name() const;
    /// What the resource loader takes: "Resources/heroes/knight.yaml" gives "heroes/knight". Throws
    /// std::out_of_range when `path` lacks that folder or an extension.
    std::string ResourcePath() const;

    std::string path;
    std::string type;
    std::string guid;
};

/// A reference to a resource that is loaded when it is first wanted. An empty path refers to nothing.
template <class T>
class ResourcesItem : public DynamicResourcesItem {
public:
    /// Serves derived classes too.
    template <class Self>
    static void Describe(engine::TypeBuilder<Self>& builder) {
        builder.Field("path", &Self::path).Field("type", &Self::type).Field("guid", &Self::guid);
    }

    ResourcesItem() { type = engine::NameOf(typeid(T)); }

    /// What is loaded so far, or null.
    operator T*() const { return obj.Get(); }

    /// Null when there is no such resource.
    T* Load() const {
        if (!obj && !path.empty())
            obj = engine::Content::LoadResource<T>(ResourcePath());
        return obj.Get();
    }

    /// Answers at once when it is loaded already, never when the path is empty, and otherwise on a later frame if
    /// `owner` is still alive. This item must last as long as `owner`.
    void LoadAsync(engine::Object& owner, std::function<void(T*)> onLoad = {}) const {
        const auto deliver = [this, onLoad](engine::Object* loaded) {
            obj = static_cast<T*>(loaded);
            if (onLoad)
                onLoad(obj.Get());
        };
        if (obj)
            deliver(obj.Get());
        else if (!path.empty())
            engine::Content::LoadResourceAsync(ResourcePath(), engine::ObjectKindOf<T>(), owner, deliver);
    }

    /// Whether nothing is loaded afterwards.
    bool Unload() const {
        if (obj)
            engine::Content::Unload(*obj);
        return !obj;
    }

private:
    mutable engine::Ref<T> obj;
};

} // namespace KestroLibrary
