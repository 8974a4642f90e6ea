#pragma once

#include "engine/content/Content.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

/// What the fuzz targets share. Each target is a program of its own that libFuzzer calls once for every input; what
/// a target makes once, such as the engine, it keeps for the whole process.
namespace fuzz {

/// The input as text.
std::string Text(const std::uint8_t* data, std::size_t size);

/// A running engine on the shipped content with a fixed seed, made at the first call. It keeps no save.
void StartEngine();

/// A folder of the process's own, emptied at every call, as a save folder is between two players.
const std::filesystem::path& EmptyFolder();
/// Writes the input as `name` in EmptyFolder(), and gives the folder.
const std::filesystem::path& FolderHolding(const char* name, const std::uint8_t* data, std::size_t size);

/// Lays the input over the content as `path` with `extension`, loads it as a `T` and gives it to `use`. Content that
/// is refused with a ContentError is the input's fault, and ends it quietly; anything else that is thrown is a
/// finding. What was loaded is unloaded again, so that the next input is read afresh.
template <class T, class Use>
void WithOverlaid(const std::string& path, const std::string& extension, const std::string& text, const Use& use) {
    StartEngine();
    engine::Content::Overlay(path + extension, text);
    T* loaded = nullptr;
    try {
        loaded = &engine::Content::Load<T>(path);
        use(*loaded);
    } catch (const engine::ContentError&) {
    }
    if (loaded)
        engine::Content::Unload(*loaded);
}

} // namespace fuzz
