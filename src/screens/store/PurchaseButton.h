/*
 * Keeps a product row's widgets as public references, with no behaviour of its own: whoever
 * creates the row fills in its contents and binds the button.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// One product's row in the store.
class PurchaseButton final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PurchaseButton>& type);

    engine::Ref<engine::Image> purchaseIcon;
    engine::Ref<engine::Text> purchaseNameTxt;
    engine::Ref<engine::Button> purchaseBtn;
    engine::Ref<engine::Text> priceTxt;
};
