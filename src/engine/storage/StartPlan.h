#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What a start found of one of the two files it weighs: the save, and the copy kept at the last good start. A file
/// that was set aside as damaged is never weighed again.
struct Finding {
    enum class Kind {
        Missing,   ///< Nothing is there.
        NotAFile,  ///< A folder, a device, a link that leads nowhere: it holds no save.
        Damaged,   ///< Its content is not an undamaged save.
        Undamaged, ///< Read whole, with all that its log holds.
        Unread,    ///< Beside an undamaged save, it could not be read for want of room: how new it is is not known.
    };
    Kind kind = Kind::Missing;
    /// Of an undamaged file.
    std::int64_t generation = 0;
    /// Of a damaged file or one that is not a file, in the game's words.
    std::string why;
};

/// A start's choice, made from what it found and nothing else, so that it can be tried without a disk: the file to go
/// on from, what to set aside as damaged, and whether the copy may be replaced by this run's save once that save is
/// whole on the disk. SaveFile carries it out.
struct StartPlan {
    enum class From {
        Save,    ///< The save, as it is.
        Copy,    ///< What the copy holds, which every key of the first write puts in the save's place.
        Fresh,   ///< Nothing: a fresh save.
        Nowhere, ///< The start cannot go on, and leaves every file as it is.
    };
    From from = From::Fresh;
    bool setSaveAside = false;
    bool setCopyAside = false;
    bool mayReplaceCopy = false;

    /// The newest undamaged file, the save winning a tie. A damaged file is set aside, and so is a copy that is not a
    /// database; a copy that is not a file is left alone, and without an undamaged save it leaves the start nowhere to
    /// go on from. The copy is replaced only by a save at least as new as the copy, never while how new it is is not
    /// known, and a fresh save replaces only a copy that is set aside.
    static StartPlan Choose(const Finding& save, const Finding& copy);
};

} // namespace engine
