#pragma once
// GLSL 3.30 sources of the renderer's programs.
namespace rv::shaders {

// Lit meshes, instanced: model matrix in attributes 3..6, normal matrix in 7..9. The fragment
// source has no version line: it is built twice, with and without "#define TEXTURED".
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky gradient behind everything, from a full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Particles and lines: world positions with a colour, unlit.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
// The UI: screen pixels, a texture, a colour, and an optional mask texture (scratch surfaces).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace rv::shaders
