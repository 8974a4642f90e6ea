/*
 * Builds a tree of objects from a document in two passes. The constructor runs Build, which makes
 * an object, sets its own values through ReadObject and then goes on to its children, expanding
 * what each one extends. Components are attached on the way and their fields put aside in
 * `components`. ReadComponents reads those fields later, in steps if the caller wishes, when the
 * objects they refer to exist. Resolve and Pick find what a written reference names, and the final
 * checks are queued once the last component is read.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Extending.h"
#include "engine/content/Project.h"
#include "engine/scene/PathSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// Levels of objects in one template.
constexpr std::size_t DeepestTree = 64;
/// Values in one template with all that its objects extend: shipped ones hold a few thousand.
constexpr std::size_t LargestTemplate = 200'000;

/// As minimum x and y, then maximum x and y.
Vec4 ReadAnchors(const Node& node) {
    // Where both corners are the same the anchors meet in a point, as in "top"; "fill-top" spans x
    // from 0 to 1 and meets in y at 1, the upper edge.
    static const std::map<std::string, Vec4> named{
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
        {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
        {"fill-top", {0, 1, 1, 1}},           {"fill-bottom", {0, 0, 1, 0}},
        {"fill-left", {0, 0, 0, 1}},          {"fill-right", {1, 0, 1, 1}},
        {"fill-x", {0, 0.5f, 1, 0.5f}},       {"fill-y", {0.5f, 0, 0.5f, 1}}};
    if (node.IsScalar()) {
        if (!named.contains(node.Text()))
            node.Fail(fmt::format("unknown anchor '{}'", node.Text()));
        return named.at(node.Text());
    }
    // Two numbers are a point where both corners meet, so [0.5, 1] is the same as "top". Anything
    // else is read as four.
    if (node.Items().size() == 2) {
        Vec2 point;
        ReadValue(point, node);
        return {point, point};
    }
    Vec4 anchors;
    ReadValue(anchors, node);
    return anchors;
}

/// Runs `read`, adding the object to the text of any error.
template <class Read>
void Blaming(const std::string& path, const Object& object, const Node& place, Read read) {
    // A ContentError is thrown on with the object added to its text. Other exceptions go through
    // `place`, so that they become errors of the content too.
    try {
        read();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}\n  in {} of {}", error.what(), object.Path(), path));
    } catch (const std::exception& error) {
        place.Fail(fmt::format("{}\n  in {} of {}", error.what(), object.Path(), path));
    }
}

/// Follows the "." and ".." at the front of `path`, and takes them off.
SceneObject* Climb(SceneObject* from, std::string_view& path) {
    // For "../../Door" this goes up twice and leaves "Door" in the caller's view. Climbing past
    // the root gives null. The last piece has no slash after it, hence the min: ".." has 2
    // characters, and taking off 3 would overrun.
    while (from && path.starts_with('.')) {
        const std::string_view piece = path.substr(0, path.find('/'));
        if (piece == "..")
            from = from->Parent();
        path.remove_prefix(std::min(piece.size() + 1, path.size()));
    }
    return from;
}

} // namespace

// Without a name of its own the root is called after the last piece of the path: "ui/shop" gives
// "shop". With no slash, rfind gives npos, which plus 1 is 0, so the whole path is used.
TreeBuilder::TreeBuilder(std::string documentPath, const Node& document) : path(std::move(documentPath)) {
    std::vector<Expanding> expanding;
    root = Build(ReadOr(document["name"], path.substr(path.rfind('/') + 1)), document, nullptr, 0, expanding);
}

std::unique_ptr<SceneObject> TreeBuilder::Build(const std::string& name, const Node& node, SceneObject* parent,
                                                std::size_t depth, std::vector<Expanding>& expanding) {
    // The type of transform is settled when the object is made, so `rect` has to be looked for
    // before any other field is read.
    const TypeInfo& transformType = node["rect"] ? TypeOf<RectTransform>() : TypeOf<Transform>();
    std::unique_ptr<SceneObject> object(new SceneObject(name, transformType, true));
    // The parent's layer is copied before ReadObject runs, so that a written layer replaces it,
    // and an object without one hands its parent's on to its own children.
    if (parent) {
        object->layer = parent->layer;
        object->transform->Link(parent->transform);
    }
    Blaming(path, *object, node, [&] {
        // The root has depth 0, so 64 levels below it still pass and the next one fails.
        if (depth > DeepestTree)
            node.Fail(fmt::format("objects are nested more than {} deep", DeepestTree));
        // Counted without the children, which are counted as they are built.
        size += node.Size() - node["children"].Size();
        // Tested at each object, so a template that swells by extending is stopped on the way and
        // not after it has filled memory.
        if (size > LargestTemplate)
            node.Fail(fmt::format("the template holds more than {} values with all that its objects extend",
                                  LargestTemplate));
        ReadObject(*object, node);
    });
    for (const auto& [childName, written] : node["children"].Entries()) {
        if (Extending::IsRemoved(written))
            continue;
        const std::size_t above = expanding.size();
        Node child;
        Blaming(path, *object, written, [&] {
            if (written.IsMap())
                for (const Node& base : written["extends"].OneOrMany())
                    if (base.IsScalar()) {
                        // The same base asked for from the same place within its own expansion comes back forever.
                        // A base that objects above extend too, asked for from elsewhere, is only used twice.
                        const Expanding opened{base.Text(), base.ExactPlace()};
                        // If a child in document "a" extends "a", the first pass records that
                        // pair. The copy of the child inside the expansion has the same name and
                        // place, is found here and fails, which ends the recursion.
                        if (std::ranges::any_of(expanding, [&](const Expanding& open) {
                                return open.document == opened.document && open.place == opened.place;
                            }))
                            base.Fail(fmt::format("'{}' contains itself: it extends '{}', which holds it", childName,
                                                  base.Text()));
                        expanding.push_back(opened);
                    }
            child = Extending::ExpandInPlace(written);
        });
        // Stands outside Blaming, so that an error from deep in the tree names the object it came
        // from and not each one above it as well.
        object->ownedChildren.push_back(Build(childName, child, object.get(), depth + 1, expanding));
        // Takes off what this child extends, so that its siblings may extend the same documents.
        expanding.resize(above);
    }
    return object;
}

void TreeBuilder::ReadObject(SceneObject& object, const Node& node) {
    if (node[Extending::OverrideMark])
        node.Fail(fmt::format("there is no inherited object '{}' here", object.name));
    // `extends` is not accepted, so a node must be expanded before it gets here, the root's
    // included.
    node.AllowKeys(
        {"name", "tag", "layer", "active", "position", "rotation", "scale", "rect", "components", "children"});

    object.activeSelf = ReadOr(node["active"], true);
    if (const Node tag = node["tag"]; !tag.IsNull()) {
        if (std::ranges::count(Project::Current().tags, tag.Text()) == 0)
            tag.Fail(fmt::format("unknown tag '{}'", tag.Text()));
        object.tag = tag.Text();
    }
    if (const Node layer = node["layer"])
        object.layer = static_cast<int>(detail::ReadChoice(Project::Current().layers, layer));

    Transform& transform = *object.transform;
    // The cast holds because Build chose RectTransform by the same test on the same node. The two
    // tests must stay alike.
    if (node["rect"])
        ReadRect(static_cast<RectTransform&>(transform), node["rect"]);
    // Set only when written, unlike rotation and scale: ReadRect has just arranged a rect, and a
    // default of 0 would be set on top of that.
    if (node["position"])
        transform.SetLocalPosition(ReadOr(node["position"], Vec3(0)));
    transform.SetLocalRotation(ReadOr(node["rotation"], NoRotation));
    transform.SetLocalScale(ReadOr(node["scale"], Vec3(1)));

    for (const auto& [key, fields] : node["components"].Entries())
        if (!Extending::IsRemoved(fields))
            AddComponent(object, key, fields);
}

void TreeBuilder::ReadRect(RectTransform& rect, const Node& node) {
    node.AllowKeys({"anchor", "pivot", "position", "size"});
    if (node["anchor"]) {
        const Vec4 anchors = ReadAnchors(node["anchor"]);
        rect.anchorMin = {anchors.x, anchors.y};
        rect.anchorMax = {anchors.z, anchors.w};
    }
    rect.pivot = ReadOr(node["pivot"], rect.pivot);
    rect.anchoredPosition = ReadOr(node["position"], Vec2(0));
    // With "fill-x" the anchors span x and meet in y, so a size of [-20, 40] passes the test
    // below, while [40, -20] fails on its second number.
    rect.extraSize = ReadOr(node["size"], Vec2(0));
    // Along an axis where the anchors meet, the size is the whole extent, and one below 0 draws nothing.
    for (const int axis : {0, 1})
        if (rect.anchorMin[axis] == rect.anchorMax[axis] && rect.extraSize[axis] < 0)
            node["size"].Fail(fmt::format("a size of {} {} cannot be drawn: where the anchors meet it must be 0 or "
                                          "more, and only a span of anchors takes a size below 0",
                                          rect.extraSize[axis], axis == 0 ? "across" : "up"));
    rect.Arrange();
}

// A key is a type, or a type and a label such as "Type#left", which lets one object hold several
// of a type under different keys. Without '#', `hash` is npos and substr takes the whole key.
void TreeBuilder::AddComponent(SceneObject& object, const std::string& key, const Node& fields) {
    const std::size_t hash = key.find('#');
    const TypeInfo* type = FindType(std::string_view(key).substr(0, hash));
    if (!type)
        fields.Fail(fmt::format("unknown type '{}'", key));
    Component& component = object.Attach(*type);
    if (hash != std::string::npos)
        component.GetSeldom().label = key.substr(hash + 1);
    // The fields wait here, as they may refer to objects that are not built yet.
    components.push_back({&component, fields});
}

// Takes up where the last call stopped. With 10 components, a fraction of 0.25 reads on while the
// count is below 2.5, so 3 are done; a fraction of 1 finishes them.
void TreeBuilder::ReadComponents(float fraction) {
    for (; static_cast<float>(readCount) < fraction * static_cast<float>(components.size()); ++readCount) {
        Component& component = *components[readCount].component;
        const Node& fields = components[readCount].fields;
        // Points into `components`, which must therefore not grow while fields are being read. It
        // is filled during construction alone.
        const ReadContext context{component.object, &components[readCount].checks};
        Blaming(path, component, fields, [&] {
            component.enabled = ReadOr(fields["enabled"], true);
            component.type->ReadFields(static_cast<Object*>(&component), fields, context, "enabled");
        });
    }
    // Also true at once for a template with no components. The list and the path are copied into
    // the function, so it does not need this builder when it runs.
    if (readCount == components.size())
        ContentLibrary::Current().CheckLater([path = path, all = components] {
            for (const Unread& each : all)
                Blaming(path, *each.component, each.fields, [&] {
                    each.component->OnValidate();
                    for (const auto& check : each.checks)
                        check();
                });
        });
}

// Splits text such as "../Door#left" into the path of an object and a label, finds the object,
// then lets Pick choose the object or one of its components. It fails with the written place
// unless exactly one object is found.
Object& TreeBuilder::Resolve(const Node& written, SceneObject& holder, const ObjectKind& kind) {
    const std::string_view text = written.Text();
    // Without '#' this is the length of the text, so all of it is the path.
    const std::size_t hash = std::min(text.find('#'), text.size());
    std::string_view objectPath = text.substr(0, hash);

    std::vector<SceneObject*> found;
    // A path from a dot looks only below the object it climbs to, or names that object if nothing
    // follows the dots.
    if (objectPath.starts_with('.')) {
        if (SceneObject* from = Climb(&holder, objectPath))
            found = objectPath.empty() ? std::vector{from} : FindNearest(ChildrenOf(*from), objectPath);
    } else {
        SceneObject* top = &holder;
        // Any other path is looked for below the holder, then below its parent, and so on
        // outwards, stopping at the first level with a match. So a near object hides one of the
        // same name further out.
        for (SceneObject* scope = &holder; scope && found.empty(); scope = scope->Parent())
            found = FindNearest(ChildrenOf(*(top = scope)), objectPath);
        // The root is nobody's child, so the loop has not tried it. With nothing found, `top` has
        // become the root.
        if (found.empty())
            found = FindNearest({top}, objectPath);
    }
    if (found.empty())
        written.Fail(fmt::format("there is no object '{}'", text));
    if (found.size() > 1)
        written.Fail(fmt::format("'{}' could be {} or {}", text, found[0]->Path(), found[1]->Path()));

    // For "Door", `hash` is 4 and the min keeps the start at 4, which gives an empty label; 5
    // would be out of range and throw.
    Object* target = Pick(*found[0], kind, text.substr(std::min(hash + 1, text.size())));
    if (!target)
        written.Fail(fmt::format("'{}' ({}) has no {}", text, found[0]->Path(), NameOf(kind.type)));
    return *target;
}

// A label rules out the object itself, since labels belong to components. Without one, the object
// comes before its components, and these go in the order they are held.
Object* TreeBuilder::Pick(SceneObject& object, const ObjectKind& kind, std::string_view label) {
    if (label.empty() && kind.accepts(object))
        return &object;
    for (const auto& component : object.components)
        if ((label.empty() || (component->seldom && component->seldom->label == label)) && kind.accepts(*component))
            return component.get();
    return nullptr;
}

} // namespace engine
