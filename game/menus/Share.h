#pragma once

#include "engine/core/Component.h"

#include <string>

/// Shares a text through the system's share sheet.
class Share : public engine::Component {
public:
    static constexpr const char* kTypeName = "Share";
    static void reflect(engine::TypeBuilder<Share>& t);

    static constexpr const char* kChooserTitle = "Share Via";

    std::string _body;

    void ShareSimpleText();
};
