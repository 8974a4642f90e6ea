#pragma once

#include "kits/Kit.h"

#include <functional>

namespace kits {

/// The social kit, of which the game uses only the report that it was opened.
class SocialKit : public Kit {
public:
    virtual bool IsInitialized() const = 0;
    /// `onFinished` runs whether or not it worked.
    virtual void Initialize(std::function<void()> onFinished, std::function<void(bool gameShown)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

inline SocialKit& Social() {
    return Current<SocialKit>();
}

} // namespace kits
