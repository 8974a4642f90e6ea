/*
 * Describes the collection's folders to the asset reader and checks the list as a whole, which
 * limits on single fields cannot do. The check pairs each folder that was read with the node it
 * was written as, so a failure points at its own place in the source. Its rules together ask for
 * three teasers at fixed places and one folder for each headquarters.
 */
#include "core/config/CollectionFolderConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <map>

using namespace engine;

void CollectionFolderConfig::FolderSetting::Describe(TypeBuilder<FolderSetting>& type) {
    type.Field("title", &FolderSetting::title)
        .NotEmpty()
        .Field("hqType", &FolderSetting::hqType)
        .Field("spriteTab", &FolderSetting::spriteTab)
        .Field("spriteGrid", &FolderSetting::spriteGrid);
}

void CollectionFolderConfig::Describe(TypeBuilder<CollectionFolderConfig>& type) {
    type.Field("folderSettings", &CollectionFolderConfig::folderSettings).NotEmpty();
}

void CollectionFolderConfig::CheckWritten(const Node& fields) const {
    const std::vector<Node>& written = fields["folderSettings"].Items();
    // LastTeaser is an index, so a list of exactly 4 folders still fails: its last index is 3, and
    // the message asks for 5.
    if (folderSettings.size() <= LastTeaser)
        fields["folderSettings"].Fail(fmt::format("the collection lists {} folders, and its teasers are the third to "
                                                  "the fifth: at least {} are needed",
                                                  folderSettings.size(), LastTeaser + 1));
    // Maps each headquarters to the index of the first folder that names it. It serves both the
    // check for duplicates and the later search for headquarters left out.
    std::map<HeadQuarterType, std::size_t> listedAt;
    for (std::size_t i = 0; i < folderSettings.size(); ++i) {
        const HeadQuarterType hq = folderSettings[i].HqType();
        const bool isTeaser = i >= FirstTeaser && i <= LastTeaser;
        if (isTeaser && hq != HeadQuarterType::None)
            written[i].Fail(fmt::format("the {} folder is a teaser, shown with empty cards, so its 'hqType' is None, "
                                        "not {}: the third to the fifth are teasers",
                                        i == FirstTeaser  ? "third"
                                        : i == LastTeaser ? "fifth"
                                                          : "fourth",
                                        EnumName(hq)));
        // try_emplace leaves an existing entry alone, so 'earlier' still holds the first folder's
        // index for the message. None may repeat, because all the teasers carry it.
        if (const auto [earlier, isNew] = listedAt.try_emplace(hq, i); !isNew && hq != HeadQuarterType::None)
            written[i].Fail(fmt::format("{} has a folder already, at {}: its heroes would be shown twice", EnumName(hq),
                                        written[earlier->second].Place()));
    }
    // With five headquarters besides None and three teasers, a list that passes has at least 8
    // folders. A new value in HeadQuarterType therefore needs a new folder as well.
    for (const HeadQuarterType hq : EnumValues<HeadQuarterType>())
        if (hq != HeadQuarterType::None && !listedAt.contains(hq))
            fields["folderSettings"].Fail(
                fmt::format("no folder holds the heroes of {}, so their cards would never be shown", EnumName(hq)));
}
