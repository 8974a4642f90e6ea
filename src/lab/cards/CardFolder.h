#pragma once

#include "engine/scene/Component.h"
#include "lab/cards/HeroDetails.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class Sprite;
class Text;
} // namespace engine
class HeroCard;

/// A tab with a grid of cards below it.
class CardFolder final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CardFolder>& type);

    const std::string& Title() const { return title; }
    void SetTitle(const std::string& newTitle);
    engine::Ref<engine::Text> TextUnlocks() const { return textUnlocks; }
    engine::Ref<engine::SceneObject> Vignette() const { return vignette; }
    const std::vector<engine::Ref<HeroCard>>& CardList() const { return cardList; }

    /// A placeholder keeps the template's locked look.
    void AddCard(const HeroDetails& details);
    void UpdateCards();
    void SetGridSprite(engine::Ref<engine::Sprite> sprite);
    void SetTabSprite(engine::Ref<engine::Sprite> sprite);
    /// Takes the height of its tab and its grid.
    void UpdateLayout();

private:
    engine::Ref<engine::RectTransform> tabView; ///< Has an image.
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::GridLayoutGroup> cardGridLayout; ///< Has an image, a fixed number of columns, and sizes itself.
    engine::Ref<engine::SceneObject> vignette;           ///< Covers a locked folder.
    engine::Ref<engine::Text> textUnlocks;
    engine::Ref<HeroCard> prefabHeroCard;
    std::string title;
    float layoutBottomPadding = 0;
    std::vector<engine::Ref<HeroCard>> cardList;
};
