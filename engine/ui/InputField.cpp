#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// The first `count` characters of a UTF-8 text.
std::string utf8Prefix(const std::string& s, std::size_t count) {
    std::size_t chars = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == count)
                break;
            ++chars;
        }
    }
    return s.substr(0, i);
}

} // namespace

void InputField::addValueChangedListener(Component& target, std::string operation) {
    onValueChanged.push_back(Listener::wire(gameObject(), target, std::move(operation)));
}

void InputField::setText(const std::string& value) {
    std::string next = characterLimit > 0 ? utf8Prefix(value, characterLimit) : value;
    if (next == text)
        return;
    text = std::move(next);
    changed();
}

void InputField::type(const std::string& typed) {
    setText(text + typed);
}

void InputField::backspace() {
    if (text.empty())
        return;
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    text.erase(i);
    changed();
}

void InputField::changed() {
    std::vector<Listener> listeners = onValueChanged;
    for (const auto& l : listeners)
        l.invoke(Value{text});
}

void InputField::LateUpdate() {
    // Keep the shown label in step with the text, whoever changed it.
    if (Text* label = textComponent.get())
        label->text = text;
    if (Text* hint = placeholder.get())
        hint->gameObject().SetActive(text.empty() && !focused);
}

} // namespace engine
