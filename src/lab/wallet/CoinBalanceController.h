#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// The widgets of the coin display.
class CoinBalanceView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CoinBalanceView>& type);

    engine::Ref<engine::Text> coinsBalance;
    engine::Ref<engine::SceneObject> coinGlow; ///< Its animator starts over whenever coins come in.

private:
    void OnValidate() override;
};

/// Keeps the wallet's balance on the screen.
class CoinBalanceController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CoinBalanceController>& type);

private:
    void OnStart() override;
    void ShowBalance() const;
    void OnEarned() const;

    engine::Ref<CoinBalanceView> view;
};
