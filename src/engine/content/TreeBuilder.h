#pragma once

#include "engine/content/Node.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// Makes a template from a document: first all objects and components, so that they can refer to one another, then
/// the components' fields.
class TreeBuilder {
public:
    TreeBuilder(std::string path, const Node& document);

    std::unique_ptr<SceneObject> TakeRoot() { return std::move(root); }
    /// Within a transaction of the library: goes on until that fraction of the components is read.
    void ReadComponents(float fraction);

    /// The object or component that `written` names, seen from `holder`.
    static Object& Resolve(const Node& written, SceneObject& holder, const ObjectKind& kind);
    /// The object itself or its first component of that kind, with that label if one is given.
    static Object* Pick(SceneObject& object, const ObjectKind& kind, std::string_view label = {});

private:
    struct Unread {
        Component* component;
        Node fields;
        std::vector<std::function<void()>> checks; ///< What reading its fields put off.
    };

    /// A document being expanded into an object, and the exact place of the `extends` that asked for it.
    struct Expanding {
        std::string document;
        std::string place;
    };

    /// `expanding` are the documents that the objects above it are being expanded from.
    std::unique_ptr<SceneObject> Build(const std::string& name, const Node& node, SceneObject* parent,
                                       std::size_t depth, std::vector<Expanding>& expanding);
    void ReadObject(SceneObject& object, const Node& node);
    void AddComponent(SceneObject& object, const std::string& key, const Node& fields);
    static void ReadRect(RectTransform& rect, const Node& node);

    std::string path;
    std::unique_ptr<SceneObject> root;
    std::vector<Unread> components;
    std::size_t readCount = 0;
    std::size_t size = 0; ///< Values in the objects built so far, as Node::Size counts them.
};

} // namespace engine
