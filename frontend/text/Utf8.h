#pragma once

#include "engine/text/Utf8.h"

namespace frontend {

using engine::decodeUtf8;
using engine::encodeUtf8;
using engine::kReplacementCharacter;

} // namespace frontend
