#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

/// A log handler for a phone's own console. It forwards nothing.
class IOSPlugin final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<IOSPlugin>&) {}

    void LogToiOS(const std::string& /*logString*/, const std::string& /*stackTrace*/, engine::LogType /*type*/) {}
};
