#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

/// The name entry: Ok is open for any name but an empty one or a single space.
class ChangeNameHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "ChangeNameHandler";
    static void reflect(engine::TypeBuilder<ChangeNameHandler>& t);

    static constexpr float kCloseSeconds = 0.25f;

    engine::Ref<engine::Text> InputText;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::GameObject> ChangeNamePannel;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::Button> Ok;

    void Start() override;
    void ValueChangeCheck();
    void SetNamePannel();
    void CloseNamePannel();
};
