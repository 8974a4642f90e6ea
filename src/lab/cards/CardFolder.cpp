/*
 * Fills one folder with hero cards and sets its title, sprites and height. AddCard instantiates
 * cards under the grid and keeps them in cardList, which UpdateCards walks later to refresh their
 * progress. UpdateLayout works from the grid as it stands, so call it again once cards have been
 * added.
 */
#include "lab/cards/CardFolder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "lab/cards/HeroCard.h"

using namespace engine;

void CardFolder::Describe(TypeBuilder<CardFolder>& type) {
    type.Required("tabView", &CardFolder::tabView)
        .Required("textTitle", &CardFolder::textTitle)
        .Required("cardGridLayout", &CardFolder::cardGridLayout)
        .Required("vignette", &CardFolder::vignette)
        .Required("textUnlocks", &CardFolder::textUnlocks)
        .Required("prefabHeroCard", &CardFolder::prefabHeroCard)
        .Field("title", &CardFolder::title)
        .Field("layoutBottomPadding", &CardFolder::layoutBottomPadding);
}

void CardFolder::SetTitle(const std::string& newTitle) {
    title = newTitle;
    textTitle->SetText(title);
}

void CardFolder::AddCard(const HeroDetails& details) {
    HeroCard& card = Instantiate(*prefabHeroCard, &cardGridLayout->GetTransform());
    // A hero at level 0 still takes a place in the grid, but its card keeps the prefab's look
    // because no details are assigned.
    if (details.Progress.currentLevel > 0)
        card.AssignDetails(details);
    cardList.push_back(card);
}

void CardFolder::UpdateCards() {
    for (const Ref<HeroCard>& card : cardList)
        card->UpgradeProgress();
}

void CardFolder::SetGridSprite(Ref<Sprite> sprite) {
    cardGridLayout->Require<Image>().SetSprite(sprite);
}

void CardFolder::SetTabSprite(Ref<Sprite> sprite) {
    tabView->Require<Image>().SetSprite(sprite);
}

void CardFolder::UpdateLayout() {
    // Asking the grid in place of waiting for its layout keeps the folders from showing piled up for a frame.
    RectTransform& rect = RectOf(*this);
    // The width is kept and only the height is computed: a tab of 80, a grid of 400 and a padding
    // of 20 give 500.
    rect.SetSize({rect.Size().x, tabView->Size().y + cardGridLayout->PreferredSize().y + layoutBottomPadding});
}
