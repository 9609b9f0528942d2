#pragma once

#include <string>

namespace engine {

/// What the program tells the engine about the product it runs; the engine names no product.
struct ProductSettings {
    std::string name;     // sent as the user agent of web requests
    std::string activity; // the Android activity the desktop stand-in reports as current
};

/// The running engine's product. Defined with the engine, in engine/runtime/.
const ProductSettings& currentProduct();

} // namespace engine
