/*
 * Turns log lines into rows and runs what is typed at the prompt. Lines wait in the inbox until
 * OnFrame, which makes their rows, so objects are created on the frame's thread whichever thread
 * logged. A command writes its answer to the log, and that answer comes back as ordinary rows. The
 * three showing flags decide whether a new row starts out active, while rows already made are
 * switched separately. Initialize has to run before anything uses the static instance.
 */
#include "debug/console/Console.h"

#include "debug/DebugText.h"
#include "debug/console/ErrorNotification.h"
#include "debug/console/LogElement.h"
#include "debug/console/TraceLog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextEntry.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ostrel {

using namespace engine;

namespace {
constexpr int LogGroup = 0;
constexpr int WarningGroup = 1;
constexpr int ErrorGroup = 2;

// Any type other than Log and Warning counts as an error.
int GroupOf(LogType type) {
    return type == LogType::Log ? LogGroup : type == LogType::Warning ? WarningGroup : ErrorGroup;
}

bool HasSourceLocation(const std::string& line) {
    for (const std::string_view extension : {".cpp:", ".h:"}) {
        const std::size_t at = line.find(extension);
        // The digit test tells "Wallet.cpp:42" from a bare "Wallet.cpp:". When the extension ends
        // the line, the index equals the string's size, where std::string yields a null character,
        // so the test fails without reading out of bounds.
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(line[at + extension.size()])))
            return true;
    }
    return false;
}

/// From a trace line such as "Wallet::Earn() (at src/Wallet.cpp:42)", the place in small type; else nothing.
std::string LocationSuffix(const std::string& trace) {
    constexpr std::string_view Lead = "at ";
    const std::vector<std::string> lines = Split(trace, '\n');
    const auto line = std::ranges::find_if(lines, &HasSourceLocation);
    if (line == lines.end())
        return "";
    // The example splits into "Wallet::Earn", ") " and "at src/Wallet.cpp:42)". The last piece has
    // 21 characters; dropping the 3 of the lead and the closing bracket leaves the 17 of
    // "src/Wallet.cpp:42".
    for (const std::string& piece : Split(*line, '('))
        if (piece.find(Lead) != std::string::npos)
            return fmt::format("<size=18>\n({})</size>", piece.substr(Lead.size(), piece.size() - Lead.size() - 1));
    return "";
}
} // namespace

void Console::Describe(TypeBuilder<Console>& type) {
    type.ClassField("instance", instance)
        .Required("highlightColor", &Console::highlightColor)
        .Required("errorColor", &Console::errorColor)
        .Required("viewport", &Console::viewport)
        .Required("logElementObj", &Console::logElementObj)
        .Required("traceLog", &Console::traceLog)
        .Required("errorNotification", &Console::errorNotification)
        .Operation("CleanAllLogs", &Console::CleanAllLogs)
        .Operation("RebuildLayout", &Console::RebuildLayout)
        .Operation("SendCommand", &Console::SendCommand);
}

void Console::AddCommand(Command command) {
    instance->commands.push_back(std::move(command));
}

void Console::Initialize() {
    instance = this;
    // This replaces the whole list, so a command added before Initialize is lost.
    commands = {{"ls", 0, 0, std::bind_front(&Console::Command_LS, this)},
                {"sum", 2, 2, std::bind_front(&Console::Command_SUM, this)},
                {"ggv", 1, 1, &Command_GetGlobalVariable}};
    elements.clear();
    inbox.Open();
}

void Console::LogMessageReceived(const std::string& logString, const std::string& stackTrace, LogType type) {
    inbox.Add({logString, stackTrace, type});
}

void Console::OnFrame() {
    for (const LogLine& line : inbox.Take())
        AddRow(line);
    // The answer's rows exist only after the loop above, so scrolling comes last. The exchange
    // clears the flag, and later log lines don't move the view.
    if (std::exchange(answerIsDue, false))
        ScrollToNewest();
}

void Console::ScrollToNewest() const {
    // The layout must take in the new rows first, or the scroll position would be applied to the
    // old content height.
    RebuildLayout();
    if (auto* view = viewport->GetInParents<ScrollView>())
        view->SetNormalizedPosition({0, 0});
}

void Console::AddRow(const LogLine& line) {
    LogElement& row = Instantiate(*logElementObj, &*viewport);
    const std::string message = line.message + LocationSuffix(line.trace);
    row.InitializeLog(message, showLogBackground, line.trace, line.type);
    // This alternates with each row made, whether shown or hidden.
    showLogBackground = !showLogBackground;
    // The banner doesn't depend on the filter: an error is passed to it even while error rows are
    // hidden.
    if (GroupOf(line.type) == ErrorGroup)
        errorNotification->ShowError(message);
    // A filtered row is still made and kept, so that SwitchElementsVisibility can bring it back.
    row.GetObject().SetActive(Filter(GroupOf(line.type)));
    elements.emplace_back(row);
}

bool& Console::Filter(int group) {
    return group == LogGroup ? showingLogs : group == WarningGroup ? showingWarnings : showingErrors;
}

void Console::SetShowing(int typeIndex, bool show) {
    // Filter maps every group but 0 and 1 to the error flag, so without this check an index of 5
    // would change that flag.
    if (typeIndex >= LogGroup && typeIndex <= ErrorGroup)
        Filter(typeIndex) = show;
}

void Console::SwitchElementsVisibility(int typeIndex, bool show) {
    for (const Ref<LogElement>& row : elements)
        if (GroupOf(row->Type()) == typeIndex)
            row->GetObject().SetActive(show);
}

void Console::CleanAllLogs() {
    // The list is emptied before the first row is destroyed, so it never holds destroyed rows.
    for (const Ref<LogElement>& row : std::exchange(elements, {}))
        Destroy(row->GetObject());
}

void Console::RebuildLayout() const {
    engine::RebuildLayout(GetObject());
}

void Console::ShowTrace(const std::string& trace) const {
    traceLog->ShowTraceLog(trace);
}

void Console::SendCommand(TextEntry& inputField) {
    const std::vector<std::string> pieces = Split(inputField.GetText(), ' ');
    inputField.SetText("");
    if (pieces.front().empty())
        return;
    // Set before the lookup, so that the "not found" error scrolls into view like any other
    // answer.
    answerIsDue = true;
    const std::string word = Lowered(pieces.front());
    // Triggers are in lower case and so is the word, which lets "SUM 2 3" find "sum".
    const auto found = std::ranges::find(commands, word, &Command::Trigger);
    if (found == commands.end()) {
        Log::Error(fmt::format("<color={}>ERROR: Command {} not found!</color>", errorColor, word));
        return;
    }
    // Adding to the vector may reallocate it, which would leave a reference to the running command
    // dangling. The copy avoids that.
    const Command command = *found; // Its action may add commands.
    command.ExecuteCommand({pieces.begin() + 1, pieces.end()});
}

void Console::Command_LS(const Command::Parameters&) const {
    for (const Command& command : commands)
        Log::Info(fmt::format("<color={}>{}</color> > parameters {}/{}", highlightColor, Uppered(command.Trigger()),
                              command.MinParameters(), command.MaxParameters()));
}

void Console::Command_SUM(const Command::Parameters& parameters) const {
    // Both indexes exist because the command is registered with exactly two parameters.
    const int first = ParseInt(parameters[0]);
    const int second = ParseInt(parameters[1]);
    // Adding in 64 bits avoids signed overflow, and the cast wraps the result: 2147483647 + 1
    // gives -2147483648.
    const auto wrappedSum = static_cast<std::int32_t>(std::int64_t{first} + second);
    Log::Info(fmt::format("<color={}>SUM:</color> {}+{}={}", highlightColor, first, second, wrappedSum));
}

void Console::Command_GetGlobalVariable(const Command::Parameters& parameters) {
    const TypeInfo* type = FindType(parameters[0]);
    if (!type)
        throw std::invalid_argument(fmt::format("There is no type named '{}'", parameters[0]));
    for (const ClassFieldInfo& field : type->classFields)
        Log::Info(fmt::format("{}: {}", field.name, field.text()));
}

} // namespace Ostrel
