/*
 * Wraps the few requests made of the device through SDL. Rumble and OpenLink do nothing unless
 * HasWindow finds the controller subsystem running, while UserDataFolder reads only the
 * environment.
 */
#include "engine/platform/Device.h"

#include "engine/math/Math.h"

#include <SDL.h>

#include <algorithm>

namespace engine::Device {

namespace {

/// Only a Window starts the controllers.
bool HasWindow() {
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

} // namespace

bool Rumble(float strength, float seconds) {
    const auto level = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
    // 0.25 seconds becomes 250, and negative times become 0 before the cast to unsigned.
    const auto milliseconds = static_cast<Uint32>(std::max(RoundToInt(seconds * 1000), 0));
    bool shook = false;
    // Controllers that were not opened yield null and are skipped. One that shakes is enough for
    // true.
    for (int index = 0; HasWindow() && index < SDL_NumJoysticks(); ++index)
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)))
            shook |= SDL_GameControllerRumble(controller, level, level, milliseconds) == 0;
    return shook;
}

bool IsWebAddress(const std::string& address) {
    // Taken as unsigned, bytes above 0x7f pass; as negative chars they would count as control
    // characters.
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

bool OpenLink(const std::string& address) {
    return HasWindow() && IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

std::filesystem::path UserDataFolder() {
    // A relative XDG_DATA_HOME is passed over as if it were unset.
    if (const std::filesystem::path chosen = SDL_getenv("XDG_DATA_HOME") ? SDL_getenv("XDG_DATA_HOME") : "";
        chosen.is_absolute())
        return chosen;
    const char* home = SDL_getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("There is no home folder to keep the save in");
    return std::filesystem::path(home) / ".local" / "share";
}

} // namespace engine::Device
