#pragma once

#include "debug/LogInbox.h"
#include "debug/console/Command.h"
#include "engine/scene/Component.h"

namespace engine {
class TextEntry;
}

namespace Ostrel {

class ErrorNotification;
class LogElement;
class TraceLog;

/// The log tab: a row for every line of the log, and the command prompt. Put it on an object above the rows that
/// stays active, so that it goes on reading the log while another tab is shown.
class Console final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Console>& type);

    static inline engine::Ref<Console> instance;

    /// Appends to the live console's commands. Of two with one trigger, the first runs.
    static void AddCommand(Command command);

    void Initialize();
    /// From any thread. The row is made in the next frame.
    void LogMessageReceived(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    /// Whether rows that come later are shown. Group 0 is logs, 1 warnings and 2 all kinds of error.
    void SetShowing(int typeIndex, bool show);
    /// The same for the rows so far.
    void SwitchElementsVisibility(int typeIndex, bool show);
    void CleanAllLogs();
    void RebuildLayout() const;
    void ShowTrace(const std::string& trace) const;
    void SendCommand(engine::TextEntry& inputField);

    const std::string& ErrorColor() const { return errorColor; }

private:
    void OnFrame() override;
    void AddRow(const engine::LogLine& line);
    void ScrollToNewest() const;
    bool& Filter(int group);

    void Command_LS(const Command::Parameters& parameters) const;
    void Command_SUM(const Command::Parameters& parameters) const;
    static void Command_GetGlobalVariable(const Command::Parameters& parameters);

    std::string highlightColor;
    std::string errorColor;
    engine::Ref<engine::Transform> viewport;
    engine::Ref<LogElement> logElementObj;
    engine::Ref<TraceLog> traceLog;
    std::vector<Command> commands;
    engine::Ref<ErrorNotification> errorNotification;
    bool showingLogs = true;
    bool showingWarnings = true;
    bool showingErrors = true;
    bool showLogBackground = false;
    std::vector<engine::Ref<LogElement>> elements;
    LogInbox inbox;
    bool answerIsDue = false; ///< A command was sent, and its rows should come into view.
};

} // namespace Ostrel
