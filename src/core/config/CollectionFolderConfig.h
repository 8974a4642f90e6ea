#pragma once

#include "core/config/HeadQuarterType.h"
#include "engine/content/Asset.h"

namespace engine {
class Sprite;
}

/// The folders of the card collection. The third, fourth and fifth always appear as teasers at its end.
class CollectionFolderConfig final : public engine::Asset {
public:
    class FolderSetting {
    public:
        static void Describe(engine::TypeBuilder<FolderSetting>& type);

        const std::string& Title() const { return title; }
        /// The folder holds the heroes of this headquarters.
        HeadQuarterType HqType() const { return hqType; }
        engine::Ref<engine::Sprite> SpriteTab() const { return spriteTab; }
        engine::Ref<engine::Sprite> SpriteGrid() const { return spriteGrid; }

    private:
        std::string title;
        HeadQuarterType hqType = HeadQuarterType::None;
        engine::Ref<engine::Sprite> spriteTab, spriteGrid;
    };

    /// Places in the list of the teasers, which are shown with empty cards and hold no headquarters' heroes.
    static constexpr std::size_t FirstTeaser = 2, LastTeaser = 4;

    static void Describe(engine::TypeBuilder<CollectionFolderConfig>& type);

    const std::vector<FolderSetting>& FolderSettings() const { return folderSettings; }

    /// Each headquarters has one folder, and the teasers are there and hold none.
    void CheckWritten(const engine::Node& fields) const override;

private:
    std::vector<FolderSetting> folderSettings;
};
