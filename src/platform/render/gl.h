#pragma once
// OpenGL 3.3 core entry points, linked directly (libglvnd dispatches to the context's driver:
// GLX on a desktop, EGL off screen).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
