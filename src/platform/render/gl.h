#pragma once
// OpenGL 3.3 core entry points, linked directly (libglvnd dispatches to the context's driver:
// GLX on a desktop, EGL off screen).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#ifdef __EMSCRIPTEN__
// In a browser: OpenGL ES 3.0 (WebGL 2), which has every call and enum the renderer uses.
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif
