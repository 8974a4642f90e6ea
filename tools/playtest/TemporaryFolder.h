/*
 * Makes a uniquely named folder under the system's temporary directory and owns it until
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique name over the X characters, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "torvane-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
