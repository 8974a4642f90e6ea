#pragma once

#include "core/config/CollectionFolderConfig.h"
#include "engine/scene/Component.h"
#include "lab/cards/HeroDetails.h"

namespace engine {
class VerticalLayoutGroup;
}
class CardFolder;
class HeroCard;

/// The column of card folders.
class CardCollection final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CardCollection>& type);

    const std::vector<engine::Ref<CardFolder>>& CardFolders() const { return cardFolders; }
    /// Those of all folders, in order.
    std::vector<HeroCard*> Cards() const;
    /// The folder of a headquarters that the player has not reached is locked.
    CardFolder& AddFolder(const std::vector<HeroDetails>& cards, const CollectionFolderConfig::FolderSetting& setting);
    void RemoveFolders();

    /// Whether the column takes the height of its folders.
    void LockContentFitter();
    void UnlockContentFitter();

private:
    void OnValidate() override;

    engine::Ref<engine::VerticalLayoutGroup> folderContentHolder; ///< Has a ContentSizeFitter.
    engine::Ref<CardFolder> prefabCardFolder;
    std::vector<engine::Ref<CardFolder>> cardFolders;
};
