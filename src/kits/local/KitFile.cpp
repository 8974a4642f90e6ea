#include "kits/local/KitFile.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>

namespace kits {

namespace fs = std::filesystem;

bool KitFile::Read(const std::function<void(const nlohmann::json&)>& read) const {
    std::ifstream file(path);
    if (!file)
        return true;
    try {
        read(nlohmann::json::parse(file));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Notice(fmt::format("{} is ignored: {}", path.string(), error.what()));
        return false;
    }
}

void KitFile::ReadOrMoveAside(const std::function<void(const nlohmann::json&)>& read) const {
    std::error_code ignored;
    if (!Read(read))
        fs::rename(path, fs::path(path) += ".damaged", ignored);
}

void KitFile::Write(const nlohmann::json& document) const {
    if (path.empty())
        return;
    const fs::path draft = fs::path(path) += ".new";
    std::ofstream file(draft);
    file << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file.close();
    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (!file || error)
        engine::Log::Notice(path.string() + " could not be written");
}

int KitFile::WholeNumber(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

} // namespace kits
