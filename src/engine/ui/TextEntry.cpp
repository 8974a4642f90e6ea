/*
 * Edits one line of text from the typed keys while it has focus. A click gives focus; OnFrame
 * takes it away on a press elsewhere, then hands each key to Type. Edits pass through SetText,
 * which redraws the label and raises the event.
 */
#include "engine/ui/TextEntry.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void DropLastCharacter(std::string& text) {
    // Strips UTF-8 continuation bytes first, then the lead byte below: for C3 A9, first A9 goes,
    // then C3.
    while (!text.empty() && (text.back() & 0xc0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void TextEntry::Describe(TypeBuilder<TextEntry>& type) {
    type.Required("label", &TextEntry::label)
        .Field("placeholder", &TextEntry::placeholder)
        .Field("text", &TextEntry::text)
        .Field("kind", &TextEntry::kind)
        .Field("onChanged", &TextEntry::onChanged)
        .Field("onSubmit", &TextEntry::onSubmit);
}

void TextEntry::SetText(const std::string& newText) {
    if (newText == text)
        return;
    SetTextSilently(newText);
    // Listeners get a copy, so one that sets the text again does not alter the string it was
    // handed.
    onChanged.Invoke(std::string(text));
}

void TextEntry::SetTextSilently(const std::string& newText) {
    text = newText;
    Show();
}

void TextEntry::OnPointerClick(const PointerEvent&) {
    focused = true;
    Show();
}

void TextEntry::OnFrame() {
    if (focused && Input::PointerDown() && EventSystem::PressTarget(Input::PointerPosition()) != &GetObject()) {
        focused = false;
        Show();
    }
    // Focus is tested for each key, since a return key drops it midway and the keys after it must
    // be ignored.
    for (const char key : Input::TypedText())
        if (focused)
            Type(key);
}

void TextEntry::Type(char key) {
    if (key == '\n') {
        focused = false;
        Show();
        onSubmit.Invoke(std::string(text));
        return;
    }
    std::string edited = text;
    if (key == '\b')
        DropLastCharacter(edited);
    else if (Accepts(key))
        edited += key;
    // A refused key leaves the text equal, so SetText returns without raising an event.
    SetText(edited);
}

bool TextEntry::Accepts(char key) const {
    if (kind == EntryKind::Standard || (key >= '0' && key <= '9'))
        return true;
    // Keys are added at the end, so a minus can only come first while the text is empty.
    if (key == '-')
        return text.empty();
    return key == '.' && kind == EntryKind::Decimal && text.find('.') == std::string::npos;
}

void TextEntry::Show() const {
    // The bar that marks focus goes into the label only, never into the text.
    label->SetText(focused ? text + '|' : text);
    if (placeholder)
        placeholder->SetActive(text.empty() && !focused);
}

} // namespace engine
