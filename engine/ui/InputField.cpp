#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// What the field keeps of `value`: typed characters only, at most `limit` of them and
/// `byteLimit` bytes of them (0: any).
std::string accepted(const std::string& value, int limit, int byteLimit) {
    std::u32string chars = typedCharacters(value);
    std::size_t count = limit > 0 ? std::size_t(limit) : chars.size();
    std::size_t bytes = byteLimit > 0 ? std::size_t(byteLimit) : value.size();
    return encodeUtf8(firstCharactersWithin(chars, count, bytes));
}

} // namespace

void InputField::addValueChangedListener(Component& target, std::string operation) {
    onValueChanged.push_back(Listener::wire(gameObject(), target, std::move(operation)));
}

void InputField::setText(const std::string& value) {
    std::string next = accepted(value, characterLimit, byteLimit);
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
    std::u32string chars = decodeUtf8(text);
    text = encodeUtf8(withoutLastCharacter(chars));
    changed();
}

void InputField::changed() {
    // Loops over a copy, so a listener may add or remove listeners while being called.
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
