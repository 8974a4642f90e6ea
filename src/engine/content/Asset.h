#pragma once

#include "engine/base/Ref.h"
#include "engine/content/Node.h"

namespace engine {

/// Shared data from the content folder, loaded once and kept for the run. One made in code (a mesh built at run
/// time, a renderer's own material) belongs to whoever made it.
class Asset : public Object {
public:
    /// The last piece of its path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    std::string Path() const override { return path; }
    void SetPath(std::string newPath) { path = std::move(newPath); }
    /// "content/file:line" where it is written; empty for one made in code.
    std::string Place() const;

private:
    friend class ContentLibrary;

    /// Runs once the fields are read. An exception becomes a content error at the asset's place.
    virtual void OnLoaded() {}
    /// Runs after OnLoaded with the fields as written, their bases and params worked out, for rules that span
    /// several fields or assets. It throws a ContentError at the node or asset that breaks them.
    virtual void CheckWritten(const Node& /*fields*/) const {}
    /// For a type with a FileExtension: gets such a file's text in place of fields, before OnLoaded.
    virtual void OnFileRead(const std::string& /*text*/) {}

    std::string path;
};

/// The text of a ".txt" file.
class TextAsset final : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    const std::string& Text() const { return text; }

private:
    void OnFileRead(const std::string& fileText) override { text = fileText; }

    std::string text;
};

} // namespace engine
