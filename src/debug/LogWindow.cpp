/*
 * Moves log lines from the inbox into a capped list each frame and shows that list as one text.
 * The inbox takes lines from any thread, while the list and the text are touched only in the
 * component's own calls. The text is rebuilt only while the window is active, so ShowWindow has to
 * catch up first.
 */
#include "debug/LogWindow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr std::size_t MaxLines = 200;

std::string Tinted(const LogLine& line) {
    if (line.type == LogType::Log)
        return line.message;
    // Types other than Log and Warning share the second color.
    return fmt::format("<color={}>{}</color>", line.type == LogType::Warning ? "#ffd23f" : "#ff7a7a", line.message);
}
} // namespace

void LogWindow::Describe(TypeBuilder<LogWindow>& type) {
    type.ClassField("Instance", Instance)
        .Required("window", &LogWindow::window)
        .Required("text", &LogWindow::text)
        .Required("scrollView", &LogWindow::scrollView)
        .Operation("ShowWindow", &LogWindow::ShowWindow)
        .Operation("HideWindow", &LogWindow::HideWindow);
}

void LogWindow::ShowWindow() {
    window->SetActive(true);
    Refresh();
    // The layout follows the new text before the scroll position is set, so that the position is
    // applied to the current content size.
    RebuildLayout(*window);
    scrollView->SetNormalizedPosition({0, 0});
}

void LogWindow::HideWindow() {
    window->SetActive(false);
}

void LogWindow::OnCreate() {
    // A later copy removes itself before opening its inbox, so the first one stays the listener.
    if (Instance) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
    KeepAcrossScenes(GetObject());
    inbox.Open();
}

void LogWindow::OnFrame() {
    const std::vector<LogLine> arrived = inbox.Take();
    for (const LogLine& line : arrived)
        lines.push_back(Tinted(line));
    // Drops the oldest lines: with 230 held, the first 30 go. The size check also keeps the
    // iterator arithmetic within the list.
    if (lines.size() > MaxLines)
        lines.erase(lines.begin(), lines.end() - MaxLines);
    if (!arrived.empty() && window->IsActive())
        Refresh();
}

void LogWindow::Refresh() const {
    text->SetText(fmt::to_string(fmt::join(lines, "\n")));
}
