/*
 * Compares a folder's free room with the reserve plus the new bytes; exactly enough passes.
 */
#include "engine/storage/DiskRoom.h"

#include "engine/storage/FileCalls.h"

namespace engine::DiskRoom {

bool LeavesReserve(const std::filesystem::path& folder, std::uintmax_t bytes) {
    const std::optional<std::uintmax_t> room = FileCalls::Room(folder);
    return !room || *room >= Reserve + bytes;
}

} // namespace engine::DiskRoom
