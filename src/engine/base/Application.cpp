/*
 * Both Current functions make their object at the first call and return the same one until
 * shutdown.
 */
#include "engine/base/Application.h"

#include "engine/base/PerRun.h"

namespace engine {

Application& Application::Current() {
    return PerRun<Application>();
}

std::string Application::Version() {
    return TORVANE_VERSION;
}

Screen& Screen::Current() {
    return PerRun<Screen>();
}

} // namespace engine
