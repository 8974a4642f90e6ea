#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The gift box's widgets: three cards, each with a free button and one for an ad.
class GiftBoxView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GiftBoxView>& type);

    engine::Ref<engine::SceneObject> Holder() const { return holder; }
    engine::Ref<engine::Button> ContinueBtn() const { return continueBtn; }
    engine::Ref<engine::Image> GiftCard1() const { return giftCard1; }
    engine::Ref<engine::Image> GiftCard2() const { return giftCard2; }
    engine::Ref<engine::Image> GiftCard3() const { return giftCard3; }
    engine::Ref<engine::Button> GiftBtn1() const { return giftBtn1; }
    engine::Ref<engine::Button> GiftRvBtn1() const { return giftRvBtn1; }
    engine::Ref<engine::Button> GiftBtn2() const { return giftBtn2; }
    engine::Ref<engine::Button> GiftRvBtn2() const { return giftRvBtn2; }
    engine::Ref<engine::Button> GiftBtn3() const { return giftBtn3; }
    engine::Ref<engine::Button> GiftRvBtn3() const { return giftRvBtn3; }
    engine::Ref<engine::Text> GiftCaption1() const { return giftCaption1; }
    engine::Ref<engine::Text> GiftCaption2() const { return giftCaption2; }
    engine::Ref<engine::Text> GiftCaption3() const { return giftCaption3; }

private:
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Image> giftCard1, giftCard2, giftCard3; ///< The first text below a card shows its coins.
    engine::Ref<engine::Button> giftBtn1, giftRvBtn1, giftBtn2, giftRvBtn2, giftBtn3, giftRvBtn3;
    engine::Ref<engine::Text> giftCaption1, giftCaption2, giftCaption3; ///< Say what each card gives.
};
