#pragma once

#include <cstdint>
#include <filesystem>

/// Room on the disk of the save folder. Saved progress has the first claim on it: the other files kept there leave
/// a reserve free, so that progress can still be saved on a disk that is all but full.
namespace engine::DiskRoom {

/// Bytes left for the save: its log at the largest it grows, two copies of a save of a few dozen kilobytes, and a
/// margin for new keys.
constexpr std::uintmax_t Reserve = 256 * 1024;

/// True when `bytes` more can be written under `folder` and still leave the reserve free, or when the room cannot
/// be measured.
bool LeavesReserve(const std::filesystem::path& folder, std::uintmax_t bytes);

} // namespace engine::DiskRoom
