/*
 * Turns an input into text or a file, and starts the one engine that a target runs on.
 * FolderHolding goes through EmptyFolder first, so a file from one input is gone before the next
 * is written.
 */
#include "Harness.h"

#include "engine/Engine.h"
#include "playtest/TemporaryFolder.h"

#include <fstream>
#include <memory>

namespace fuzz {

namespace {
/// Any seed will do: it only makes each run of an input the same as the last.
constexpr std::uint64_t Seed = 1;
} // namespace

std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void StartEngine() {
    static const std::unique_ptr<engine::Engine> running =
        std::make_unique<engine::Engine>(engine::Engine::Options{.seed = Seed});
}

const std::filesystem::path& EmptyFolder() {
    static const TemporaryFolder folder;
    // Removes only what is inside, so the folder and the returned path stay valid.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove_all(entry.path());
    return folder.Path();
}

const std::filesystem::path& FolderHolding(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = EmptyFolder();
    // The unnamed stream closes at the end of this statement, so the file is written out before
    // the caller reads it.
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return folder;
}

} // namespace fuzz
