#include "kits/local/KitFile.h"

#include "engine/base/BoundedRead.h"
#include "engine/base/Log.h"
#include "engine/storage/DiskRoom.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>

namespace kits {

namespace fs = std::filesystem;

namespace {
/// The first of NAME.damaged-1, NAME.damaged-2, ... that is free, so that no copy set aside replaces another: each
/// may hold a paid sale.
fs::path Damaged(const fs::path& file) {
    fs::path aside;
    std::error_code ignored;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, ignored)); ++number)
        aside = fs::path(file) += fmt::format(".damaged-{}", number);
    return aside;
}

/// The line and column, each from 1, of the byte at `offset`, as an editor shows them.
std::pair<std::ptrdiff_t, std::size_t> LineAndColumn(const std::string& text, std::size_t offset) {
    const std::ptrdiff_t line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    const std::size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    return {line, lineStart == std::string::npos ? offset + 1 : offset - lineStart};
}

/// What a value holds, as a message names it: short, and cut when it is long. A list or an object is named by its
/// size alone, since quoting it would walk every level of it.
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t Longest = 40;
    if (value.is_array())
        return fmt::format("a list of {}", value.size());
    if (value.is_object())
        return fmt::format("an object of {} fields", value.size());
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() <= Longest ? text : text.substr(0, Longest) + "...";
}

/// Why a file is refused that parses as JSON but holds more than a kit file may.
struct Beyond : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

std::string NumberRange() {
    return fmt::format("a number beyond ±{:.0f}", KitFile::LargestNumber);
}

/// The document, when the text is JSON within the bounds of a kit file. Throws what the parser throws, or Beyond.
nlohmann::json Parsed(const std::string& text) {
    using Event = nlohmann::json::parse_event_t;
    // The parser keeps its own stack, but what later copies or quotes a value goes down it level by level.
    const auto withinBounds = [](int depth, Event event, const nlohmann::json& parsed) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= KitFile::DeepestNesting)
            throw Beyond(fmt::format("it nests lists and objects more than {} deep", KitFile::DeepestNesting));
        if (event == Event::value && parsed.is_number() && !(std::abs(parsed.get<double>()) <= KitFile::LargestNumber))
            throw Beyond("it holds " + NumberRange());
        return true;
    };
    return nlohmann::json::parse(text, withinBounds);
}
} // namespace

bool KitFile::Read(const std::function<void(const nlohmann::json&)>& read) const {
    if (MovedAsideUnlessRegular(path))
        return false;
    const auto ignored = [&](const std::string& why) {
        engine::Log::Notice(fmt::format("{} is ignored: {}", path.string(), why));
        return false;
    };
    using Outcome = engine::BoundedText::Outcome;
    const engine::BoundedText file =
        path.empty() ? engine::BoundedText{Outcome::Missing} : engine::ReadWithin(path, LargestFile);
    if (file.outcome == Outcome::Missing)
        return true;
    if (file.outcome == Outcome::TooLarge)
        return ignored(fmt::format("it is larger than {} bytes", LargestFile));
    if (file.outcome == Outcome::Unreadable) {
        // The system's fault, not the file's, so it is neither moved aside nor replaced unseen: it may hold a sale.
        engine::Log::Notice(
            fmt::format("{} is ignored this time, and kept as it is: it cannot be read", path.string()));
        unread = true;
        return true;
    }
    const std::string& text = file.text;
    nlohmann::json document;
    try {
        document = Parsed(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, and one past the end when the text stops short.
        const std::size_t offset = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
        const auto [line, column] = LineAndColumn(text, offset);
        engine::Log::Notice(fmt::format("{}:{}:{}: is ignored: {}", path.string(), line, column,
                                        offset == text.size() ? "it ends too soon" : "it is not JSON here"));
        return false;
    } catch (const nlohmann::json::out_of_range&) {
        return ignored("it holds " + NumberRange());
    } catch (const Beyond& beyond) {
        return ignored(beyond.what());
    }
    try {
        read(document);
        return true;
    } catch (const std::exception& error) {
        return ignored(error.what());
    }
}

void KitFile::ReadOrMoveAside(const std::function<void(const nlohmann::json&)>& read) const {
    std::error_code ignored;
    if (!Read(read))
        fs::rename(path, Damaged(path), ignored);
}

void KitFile::CopyAside() const {
    std::error_code ignored;
    fs::copy_file(path, Damaged(path), ignored);
}

bool KitFile::MovedAsideUnlessRegular(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (path.empty() || !fs::exists(status) || fs::is_regular_file(status))
        return false;
    engine::Log::Notice(fmt::format("{} is moved aside: it is not a regular file", path.string()));
    fs::rename(path, Damaged(path), error);
    return true;
}

bool KitFile::Write(const nlohmann::json& document, Room room) const {
    if (path.empty())
        return true;
    if (unread) {
        engine::Log::Notice(path.string() + " is not written: it could not be read, and would be replaced unseen");
        return false;
    }
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (room == Room::LeavesTheSaves && !engine::DiskRoom::LeavesReserve(path.parent_path(), text.size())) {
        engine::Log::Notice(path.string() +
                            " is not written: the disk is all but full, and saved progress comes first");
        return false;
    }
    const fs::path draft = fs::path(path) += ".new";
    std::error_code leftOver; // Whatever a draft left behind goes: a pipe there would hold the writing up for good.
    fs::remove(draft, leftOver);
    errno = 0; // A stream keeps no reason of its own; the system's is the last one it met.
    std::ofstream file(draft);
    file << text;
    file.close();
    std::error_code error;
    if (!file)
        error.assign(errno, std::generic_category());
    else
        fs::rename(draft, path, error);
    if (!file || error) {
        engine::Log::Notice(
            fmt::format("{} could not be written{}", path.string(), error ? ": " + error.message() : std::string()));
        fs::remove(draft, leftOver);
        return false;
    }
    return true;
}

void KitFile::ExpectObject(const nlohmann::json& document) {
    if (!document.is_object())
        throw std::invalid_argument(fmt::format("it holds {}, not an object of fields", Shown(document)));
}

const nlohmann::json& KitFile::Field(const nlohmann::json& object, const char* name) {
    ExpectObject(object);
    const auto found = object.find(name);
    if (found == object.end())
        throw std::invalid_argument(fmt::format("'{}' is missing", name));
    return *found;
}

std::string KitFile::Text(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Field(object, name);
    if (!value.is_string())
        throw std::invalid_argument(fmt::format("'{}' must be a text, not {}", name, Shown(value)));
    return value.get<std::string>();
}

int KitFile::WholeNumber(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Field(object, name);
    if (!value.is_number())
        throw std::invalid_argument(fmt::format("'{}' must be a number, not {}", name, Shown(value)));
    return WholeNumber(value);
}

bool KitFile::Flag(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Field(object, name);
    if (!value.is_boolean())
        throw std::invalid_argument(fmt::format("'{}' must be true or false, not {}", name, Shown(value)));
    return value.get<bool>();
}

int KitFile::WholeNumber(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

} // namespace kits
