#pragma once

#include <filesystem>
#include <string>

/// What the device does on request. Without a Window, as in tests, nothing happens and the answer is false.
namespace engine::Device {

/// Shakes the game controllers that can. `strength` runs from 0 to 1.
bool Rumble(float strength, float seconds);

/// True for an http or https address without spaces or control characters.
bool IsWebAddress(const std::string& address);
/// Opens the system's browser, never through a shell. Anything but a web address is refused.
bool OpenLink(const std::string& address);

/// Where programs keep what they save for this user. Needs no window; throws when there is none.
std::filesystem::path UserDataFolder();

} // namespace engine::Device
