#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text;

enum class EntryKind { Standard, Integer, Decimal };
ENGINE_ENUM(EntryKind, Standard, Integer, Decimal)

/// One line that takes the keyboard from a tap on it until the return key or a touch elsewhere.
class TextEntry final : public Widget, public PressHandler {
public:
    static void Describe(TypeBuilder<TextEntry>& type);

    const std::string& GetText() const { return text; }
    /// Raises `onChanged` if the text differs.
    void SetText(const std::string& newText);
    void SetTextSilently(const std::string& newText);
    /// Which characters may be typed.
    EntryKind Kind() const { return kind; }
    void SetKind(EntryKind newKind) { kind = newKind; }

    void OnPointerClick(const PointerEvent& event) override;

    BoundEventOf<std::string> onChanged;
    BoundEventOf<std::string> onSubmit; ///< The return key.

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { focused = false; }
    void OnFrame() override;
    void Type(char key);
    bool Accepts(char key) const;
    void Show() const;

    Ref<Text> label;
    Ref<SceneObject> placeholder; ///< Shown while it is empty and not focused.
    std::string text;
    EntryKind kind = EntryKind::Standard;
    bool focused = false;
};

} // namespace engine
