// The saved progress, as the game opens it at the start and then writes a frame's change.
#include "Harness.h"

#include "engine/storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    const std::filesystem::path& folder = fuzz::FolderHolding("progress.db", data, size);
    engine::Settings::Open(folder);
    for (const auto& [key, value] : engine::Settings::All())
        (void)engine::Settings::GetString(key);
    engine::Settings::SetInt("TotalClearedLevels", engine::Settings::GetInt("TotalClearedLevels") + 1);
    engine::Settings::Sync(engine::Settings::Keys::All);
    return 0;
}
