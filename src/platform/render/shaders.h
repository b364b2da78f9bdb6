#pragma once
// GLSL 3.30 sources of the renderer's programs. The vertex shaders have neither a version line
// nor their inputs: vertexSource (vertex_layout.h) adds both from the layout of the vertex
// array that feeds them.
namespace rv::shaders {

// Lit meshes, instanced (meshVertexLayout and meshInstanceLayout, gpu_cache.h). The fragment
// source has no version line either: both are built with and without "#define TEXTURED",
// "#define PIXEL_LIT", "#define FOG" and "#define GLOW" (the look target's glow added in its own
// fragment, the colour premultiplied when blended).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The shadow map's depth from the sun (same instance attributes).
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The look target's glow, drawn added over it (same instance attributes).
extern const char* const kGlowVertex;
extern const char* const kGlowFragment;
// The sky gradient behind everything, from a full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Particles and lines: world positions with a colour, unlit.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
// The UI: screen pixels, a texture, a colour, and with "#define MASKED" a mask texture (scratch
// surfaces); the fragment source has no version line.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace rv::shaders
