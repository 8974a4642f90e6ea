/*
 * Declares the console row, which keeps its trace and log type after the text is set, for use by
 * later taps and filters.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class LayoutGroup;
class Sprite;
class Text;
} // namespace engine

namespace Ostrel {

class Console;

/// One row of the console. A tap opens its stack trace.
class LogElement final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LogElement>& type);

    void InitializeLog(const std::string& log, bool applyBackground, const std::string& stacktrace,
                       engine::LogType type);
    void ShowTrace();

    // Console compares the group of this type when it shows or hides existing rows.
    engine::LogType Type() const { return logType; }

private:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image; ///< The icon.
    engine::Ref<engine::Image> background;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    // The error sprite also serves every type that is neither Log nor Warning.
    engine::Ref<engine::Sprite> logSrite, warningSprite, errorSprite;
    engine::LogType logType = engine::LogType::Log;
    engine::Ref<Console> console;
    std::string trace;
};

} // namespace Ostrel
