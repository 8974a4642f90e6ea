#pragma once

#include "engine/scene/Component.h"

/// The player's coins. Every change is saved and then announced on the bus. The balance stays between 0 and the
/// largest integer.
class Wallet final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Wallet>& type);

    /// The first copy; a second one removes its object.
    static inline engine::Ref<Wallet> Instance;

    int Balance() const { return balance; }
    void Earn(int amount, bool purchase = false);
    /// Never refuses: test the balance first.
    void Spend(int amount);

    /// For testers. Despite its name, the second takes 150.
    void Earn250();
    void Spend250();

private:
    void OnCreate() override;

    int balance = 0;
};
