#pragma once

#include "playtest/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <fstream>

/// A filesystem of its own, of `bytes`, mounted on a temporary folder for as long as it exists. Mounting needs the
/// rights of the system's administrator: without them, Mounted() is false and the test is skipped.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        mounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted)
            umount2(folder.Path().c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted; }
    const std::filesystem::path& Path() const { return folder.Path(); }

    /// Writes a file of another program's until the disk has no more than `room` bytes free.
    void Fill(std::uintmax_t room) const {
        std::ofstream filler(folder.Path() / "filler", std::ios::app);
        const std::string block(1024, 'f');
        while (std::filesystem::space(folder.Path()).available > room && filler.write(block.data(), block.size()))
            filler.flush();
    }
    /// From now on nothing on it can be changed.
    void MakeReadOnly() const { mount(nullptr, folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }
    /// Removes what Fill wrote.
    void Empty() const { std::filesystem::remove(folder.Path() / "filler"); }

private:
    TemporaryFolder folder;
    bool mounted = false;
};
