#include "engine/storage/DiskRoom.h"

namespace engine::DiskRoom {

bool LeavesReserve(const std::filesystem::path& folder, std::uintmax_t bytes) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return error || space.available >= Reserve + bytes;
}

} // namespace engine::DiskRoom
