// No scene uses this: nothing writes the "score" key it shows, so it would always read 0; the coin
// labels show the progress record's coins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// A coin label that shows the stored "score" once, on its first frame.
class UpdateCoins : public engine::Component {
public:
    static constexpr const char* kTypeName = "UpdateCoins";
    static void reflect(engine::TypeBuilder<UpdateCoins>& t);

    engine::Ref<engine::Text> coinText;
    int score = 0;

    void Start() override;
};
