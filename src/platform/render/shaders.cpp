#include "platform/render/shaders.h"

namespace rv::shaders {

// The mesh program in its variants: with or without a texture (TEXTURED), lit per vertex or
// per pixel (PIXEL_LIT), with or without fog (FOG), and for the look target with its glow added
// (GLOW). Diffuse light from the sun on the flat
// faces the houses are made of is the same either way, and the fragment work is what costs on
// a software rasteriser; per pixel is kept for surfaces whose highlight shows (the tools). The
// sun's part of the light goes through the shadow map; the ambient part never does.
// What goes from the vertices to the pixels is packed into as few vec4s as it fits: the
// rasteriser sets up and interpolates every one of them for every triangle and pixel.
const char* const kMeshVertex = R"(
uniform mat4 uViewProj;
uniform vec4 uUvTransform;
uniform mat4 uShadowMatrix;
uniform float uShadowBias;  // along the normal, in metres, so faces do not shadow themselves
uniform vec3 uLightDir;
uniform float uSpecular;
uniform vec3 uCameraPos;
invariant gl_Position;
out vec4 vSurface;  // uv; per vertex also the sun's diffuse and specular
#ifdef FOG
out vec4 vShadow;   // w: depth along the view, linear over a triangle, so fog needs no branch or distance
#else
out vec3 vShadow;
#endif
#ifdef PIXEL_LIT
out vec3 vWorld;
out vec3 vNormal;
#endif
#ifdef GLOW
out float vRim;
#endif
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vec3 shadow = (uShadowMatrix * vec4(world.xyz + n * uShadowBias, 1.0)).xyz;
#ifdef PIXEL_LIT
    vWorld = world.xyz;
    vNormal = n;
    vSurface = vec4(uv, 0.0, 0.0);
#else
    // Half-Lambert keeps shaded sides readable.
    float ndl = dot(n, uLightDir);
    float diffuse = max(ndl, 0.0) * 0.8 + 0.2 * (ndl * 0.5 + 0.5);
    vec3 h = normalize(uLightDir + normalize(uCameraPos - world.xyz));
    float s = max(dot(n, h), 0.0);
    s *= s; s *= s; s *= s; s *= s; s *= s;
    vSurface = vec4(uv, diffuse, ndl > 0.0 ? s * uSpecular : 0.0);
#endif
#ifdef GLOW
    vRim = 1.0 - abs(dot(n, normalize(uCameraPos - world.xyz)));
#endif
    gl_Position = uViewProj * world;
#ifdef FOG
    vShadow = vec4(shadow, gl_Position.w);
#else
    vShadow = shadow;
#endif
}
)";

const char* const kMeshFragment = R"(
in vec4 vSurface;
#ifdef FOG
in vec4 vShadow;
#else
in vec3 vShadow;
#endif
#ifdef PIXEL_LIT
in vec3 vWorld;
in vec3 vNormal;
#endif
#ifdef GLOW
in float vRim;
uniform vec4 uGlow;  // colour, strength
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uLit;
uniform float uOpaque;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uSpecular;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;  // start, end, on, 1 / (end - start)
uniform vec3 uFogColor;
uniform vec2 uShadowSoft;  // the shade in full shadow, and one texel of the map
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vSurface.xy);
    vec4 base = uColor * texel;
#else
    vec4 texel = vec4(1.0);
    vec4 base = uColor;
#endif
#ifdef PIXEL_LIT
    vec3 n = normalize(vNormal);
    float ndl = dot(n, uLightDir);
    float diffuse = max(ndl, 0.0) * 0.8 + 0.2 * (ndl * 0.5 + 0.5);
    vec3 h = normalize(uLightDir + normalize(uCameraPos - vWorld));
    float s = max(dot(n, h), 0.0);
    s *= s; s *= s; s *= s; s *= s; s *= s;  // to the 32nd power, cheaper than pow on the software rasteriser
    vec2 light = vec2(diffuse, ndl > 0.0 ? s * uSpecular : 0.0);
#else
    vec2 light = vSurface.zw;
#endif
    // One filtered look-up: the map's four nearest answers blended, a soft edge a texel wide.
    float lit = texture(uShadowMap, vShadow.xyz);
    float sun = mix(uShadowSoft.x, 1.0, lit);
    vec3 shaded = base.rgb * (uAmbient + uLightColor * (light.x * sun)) + uLightColor * (light.y * lit);
    vec3 rgb = mix(base.rgb, shaded, uLit) + uEmission;
#ifdef FOG
    rgb = mix(rgb, uFogColor, clamp((vShadow.w - uFog.x) * uFog.w, 0.0, 1.0));
#endif
#ifdef GLOW
    // The look target with the glow the glow shader would add over it (strongest at the
    // outline; on a blended surface only where its picture covers), premultiplied when blended.
    float a = mix(base.a, 1.0, uOpaque);
    float r = clamp(vRim, 0.0, 1.0);
    float cover = mix(texel.a, 1.0, uOpaque);
    fragColor = vec4(rgb * a + uGlow.rgb * (uGlow.a * cover * (0.3 + 1.2 * r * r)), a);
#else
    fragColor = vec4(rgb, mix(base.a, 1.0, uOpaque));
#endif
}
)";

// Depth only, from the sun, for the shadow map.
const char* const kShadowVertex = R"(
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0)); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// The look target drawn once more over itself, added: a soft glow that is strongest at the
// outline (where the surface turns away from the eye).
const char* const kGlowVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec4 uUvTransform;
invariant gl_Position;
out float vRim;
out vec2 vUv;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vRim = 1.0 - abs(dot(n, normalize(uCameraPos - world.xyz)));
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProj * world;
}
)";

const char* const kGlowFragment = R"(#version 330 core
in float vRim;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uGlow;      // colour, strength
uniform float uCoverage; // 1: a blended picture glows only where it covers
out vec4 fragColor;
void main() {
    float r = clamp(vRim, 0.0, 1.0);
    float cover = uCoverage > 0.5 ? texture(uTexture, vUv).a : 1.0;
    fragColor = vec4(uGlow.rgb * (uGlow.a * cover * (0.3 + 1.2 * r * r)), 1.0);
}
)";

const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    // At the far plane: drawn after the opaque meshes, it only fills what they left.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDir);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(dir.y)) : mix(uHorizon, uGround, sqrt(-dir.y));
    fragColor = vec4(c, 1.0);
}
)";

const char* const kEffectVertex = R"(
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // Particles are soft discs (uv over the square); lines have uv at the centre.
    float d = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.55, 1.0, d)));
}
)";

const char* const kUiVertex = R"(
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vMaskUv;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMaskUv = aMaskUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vMaskUv;
uniform sampler2D uTexture;
uniform sampler2D uMask;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
#ifdef MASKED
    // The scratch surface: the erase mask holds 1 where dirt is left, 0 where it is wiped.
    c.a *= texture(uMask, vMaskUv).r;
#endif
    fragColor = c;
}
)";

}  // namespace rv::shaders
