#pragma once

#include "engine/scene/Component.h"

/// The languages whose captions should not be set in capitals.
class LocalizationCapsLockBlackList final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationCapsLockBlackList>& type);

    /// The first copy that started.
    static inline engine::Ref<LocalizationCapsLockBlackList> Instance;

    /// By their English names.
    const std::vector<std::string>& CapslockBlackList() const { return capslockBlackList; }

private:
    void OnStart() override;

    std::vector<std::string> capslockBlackList;
};
