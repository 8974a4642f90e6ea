/*
 * Answers requests for content by path, leaving the files to ContentFolder and the loaded objects
 * to ContentLibrary, which owns them. The kind asked for picks the route: an asset is loaded as
 * itself, while anything else is loaded as a template and then picked from its root. Load and
 * ReadReference, which reads a reference written in a document, share that route through LoadPath.
 * LoadResource first finds out what is written at the path, since it answers null for a wrong kind
 * where the others throw.
 */
#include "engine/content/Content.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Extending.h"
#include "engine/content/TreeBuilder.h"
#include "engine/time/Timers.h"

#include <fmt/format.h>

namespace engine {
namespace {

Object& LoadPath(const std::string& path, const ObjectKind& kind, const Node& usedAt) {
    if (kind.isAsset)
        return ContentLibrary::Current().LoadAsset(path, kind, usedAt);
    Object* target = TreeBuilder::Pick(ContentLibrary::Current().LoadTemplate(path, usedAt), kind);
    if (!target)
        usedAt.Fail(fmt::format("the root of '{}' has no {}", path, NameOf(kind.type)));
    return *target;
}

} // namespace

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.FileExtension(".txt").Field("text", &TextAsset::text);
}

Object* detail::ReadReference(const ObjectKind& kind, const Node& node, const ReadContext& context) {
    if (node.IsNull())
        return nullptr;
    if (kind.isAsset && node.IsMap())
        return &ContentLibrary::Current().LoadAssetInPlace(node, kind);
    // Text is a content path if it is for an asset, if there is no holder whose tree could be
    // searched, or if it starts with "templates/". Other text is resolved from the holder.
    if (kind.isAsset || !context.holder || node.Text().starts_with("templates/")) {
        // Checked before loading, so that the error falls on the node where the path is written.
        if (!ContentFolder::StaysInside(node.Text()))
            node.Fail(fmt::format("the path '{}' leaves the content folder", node.Text()));
        return &LoadPath(node.Text(), kind, node);
    }
    return &TreeBuilder::Resolve(node, *context.holder, kind);
}

std::filesystem::path Content::FindFolder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // For /opt/game/bin/run this tries /opt/game/bin, /opt/game, /opt and /, then ends, as the
    // root folder has no relative part.
    for (std::filesystem::path folder = program; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (std::filesystem::exists(folder / "content/project.yaml"))
            return folder / "content";
    }
    throw ContentError(fmt::format("{}: there is no content/project.yaml beside it or above it", program.string()));
}

bool Content::Exists(const std::string& path) {
    return ContentFolder::Current().Find(path).has_value();
}

Object& Content::Load(const std::string& path, const ObjectKind& kind) {
    return LoadPath(path, kind, {});
}

Object* Content::LoadResource(const std::string& resourcePath, const ObjectKind& kind) {
    const std::string path = "resources/" + resourcePath;
    ContentLibrary& library = ContentLibrary::Current();
    // What is loaded already is not read again, but its kind is still checked below.
    if (!library.Find(path)) {
        if (!Exists(path)) {
            // With no YAML document there, a kind that has a file extension may still have a file
            // of its own: a TextAsset asked for as "notes" is found in resources/notes.txt.
            const std::string extension = kind.described ? kind.described().fileExtension : "";
            return !extension.empty() && ContentFolder::Current().ReadFile(path + extension) ? &Load(path, kind)
                                                                                             : nullptr;
        }
        // It is loaded as what it says it is, which may not be what was asked for.
        const Node document = Read(path);
        if (document["components"] || document["children"])
            library.LoadTemplate(path, {});
        else if (document["type"])
            library.LoadAsset(path, ObjectKindOf<Asset>(), {});
        else if (kind.isAsset)
            library.LoadAsset(path, kind, {});
    }
    Object* loaded = library.Find(path);
    if (auto* root = dynamic_cast<SceneObject*>(loaded))
        return TreeBuilder::Pick(*root, kind);
    // An object of another kind gives null and stays loaded for whoever asks for it rightly.
    return loaded && kind.accepts(*loaded) ? loaded : nullptr;
}

void Content::LoadResourceAsync(const std::string& path, const ObjectKind& kind, Object& owner,
                                std::function<void(Object*)> onLoaded) {
    // `kind` is captured by reference, so it must outlive the wait; the path and the callback are
    // held by the timer's function.
    Timers::AfterFrames(owner, 1,
                        [path, &kind, onLoaded = std::move(onLoaded)] { onLoaded(LoadResource(path, kind)); });
}

void Content::Unload(Object& loaded) {
    // The library holds a template by its root object, so a component stands for the object that
    // it sits on.
    const auto* component = dynamic_cast<Component*>(&loaded);
    ContentLibrary::Current().Unload(component ? component->GetObject() : loaded);
}

std::string Content::ReadFile(const std::string& file) {
    std::optional<std::string> text = ContentFolder::Current().ReadFile(file);
    if (!text)
        throw ContentError(fmt::format("content/{}: the file is missing", file));
    // Moved by hand, because returning a part of an optional would copy the text.
    return std::move(*text);
}

Node Content::Read(const std::string& path) {
    return Extending::ExpandDocument(path);
}

std::vector<std::string> Content::List(const std::string& folder) {
    return ContentFolder::Current().List(folder);
}

void Content::Overlay(const std::string& file, const std::string& text) {
    ContentFolder::Current().Overlay(file, text);
}

} // namespace engine
