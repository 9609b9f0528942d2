#pragma once

// libepoxy's header, for the phone: the NDK's GLES 3 entry points are linked directly, so the
// dispatch epoxy does on the desktop is not needed, and the two queries the front end makes of
// it are answered from the context itself.

#include <GLES3/gl3.h>
#include <cstdio>

/// An Android context is always OpenGL ES.
inline bool epoxy_is_desktop_gl() {
    return false;
}

/// The context's version as epoxy gives it, major * 10 + minor (30 for ES 3.0); 0 unknown.
inline int epoxy_gl_version() {
    const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // "OpenGL ES 3.2 V@0502.0 ..." (the form every GLES driver reports)
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2)
        return 0;
    return major * 10 + minor;
}
