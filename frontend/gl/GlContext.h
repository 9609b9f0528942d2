#pragma once

namespace frontend::gl {

/// Counts the GL contexts this process has had. A context that is lost (Android destroys it in
/// the background) takes every object in it along; names from an older context are never
/// deleted, and renderers that see the count change build their objects again.
unsigned contextGeneration();
/// The current context is gone: its object names mean nothing from now on.
void contextLost();
/// Whether the current context draws on the CPU (Mesa's llvmpipe or softpipe).
bool softwareRasteriser();

} // namespace frontend::gl
