#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace engine {

class Text;

/// A one-line text entry. The front end feeds typed text while it has the focus. The text is
/// always well-formed UTF-8 without control characters; whatever else arrives is dropped.
class InputField : public Component {
public:
    static constexpr const char* kTypeName = "InputField";
    static void reflect(TypeBuilder<InputField>& t) {
        t.extends<Component>()
            .field("text", &InputField::text)
            .field("interactable", &InputField::interactable);
    }

    std::string text;
    int characterLimit = 0; // 0: no limit; counted in characters as a reader sees them
    int byteLimit = 0;      // 0: no limit; whole characters only, in bytes of UTF-8
    bool interactable = true;
    bool focused = false;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    std::vector<Listener> onValueChanged; // called with the new text

    void addValueChangedListener(Component& target, std::string operation);
    /// Replaces the whole text (cut to the limit) and notifies when it changed.
    void setText(const std::string& value);
    /// Types text at the end, as far as the limit allows.
    void type(const std::string& typed);
    /// Deletes the last character, with the marks that belong to it.
    void backspace();
    void LateUpdate() override;

private:
    void changed();
};

} // namespace engine
