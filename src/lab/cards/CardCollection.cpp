/*
 * Builds and clears the column of card folders. AddFolder instantiates the folder prefab under the
 * content holder, fills and sizes it, and records it in cardFolders, which Cards flattens and
 * RemoveFolders empties. The content holder must also carry a ContentSizeFitter, which the two
 * fitter methods switch.
 */
#include "lab/cards/CardCollection.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "lab/cards/CardFolder.h"
#include "lab/cards/HeroCard.h"
#include "lab/headquarters/HeroHqController.h"

using namespace engine;

void CardCollection::Describe(TypeBuilder<CardCollection>& type) {
    type.Required("folderContentHolder", &CardCollection::folderContentHolder)
        .Required("prefabCardFolder", &CardCollection::prefabCardFolder);
}

void CardCollection::OnValidate() {
    folderContentHolder->GetObject().Require<ContentSizeFitter>();
}

// The pointers do not own the cards, so fetch the list again after RemoveFolders.
std::vector<HeroCard*> CardCollection::Cards() const {
    std::vector<HeroCard*> cards;
    for (const Ref<CardFolder>& folder : cardFolders)
        for (const Ref<HeroCard>& card : folder->CardList())
            cards.push_back(card.Get());
    return cards;
}

CardFolder& CardCollection::AddFolder(const std::vector<HeroDetails>& cards,
                                      const CollectionFolderConfig::FolderSetting& setting) {
    CardFolder& folder = Instantiate(*prefabCardFolder, &folderContentHolder->GetTransform());
    folder.SetTitle(setting.Title());
    // A folder for the current headquarters stays open, and only a later one in the enum's order
    // is locked. Its cards are still added below.
    if (HeroHqController::CurrentHqType() < setting.HqType()) {
        folder.Vignette()->SetActive(true);
        Text& unlocks = *folder.TextUnlocks();
        // Appends to the text the prefab brings: "Opens at" would become "Opens at", the
        // headquarters' name, then "HQ".
        unlocks.SetText(unlocks.GetText() + " " + EnumName(setting.HqType()) + " HQ");
    }
    for (const HeroDetails& card : cards)
        folder.AddCard(card);
    folder.SetGridSprite(setting.SpriteGrid());
    folder.SetTabSprite(setting.SpriteTab());
    // Must follow the cards, since the folder's height depends on the grid's preferred size.
    folder.UpdateLayout();
    cardFolders.push_back(folder);
    return folder;
}

void CardCollection::RemoveFolders() {
    // The member is emptied before the loop starts, so CardFolders and Cards no longer list a
    // folder that is being destroyed.
    for (const Ref<CardFolder>& folder : std::exchange(cardFolders, {})) {
        folder->GetObject().SetActive(false); // Out of this frame's layout.
        Destroy(folder->GetObject());
    }
}

void CardCollection::LockContentFitter() {
    // The fitter now drives the height from the content; FitMode::None below stops that.
    folderContentHolder->Require<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
}

void CardCollection::UnlockContentFitter() {
    folderContentHolder->Require<ContentSizeFitter>().SetVerticalFit(FitMode::None);
}
