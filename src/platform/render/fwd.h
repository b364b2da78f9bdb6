#pragma once
// The render folder's types declared (window, cameras, meshes, materials and the passes),
// for headers that name them only by pointer or reference.

namespace rv {

struct Aabb;
struct AtlasGlyph;
class Camera;
class CellVisibility;
class EffectsPass;
class FontLibrary;
struct FrameSignature;
class GlProgram;
class GlyphAtlas;
struct GlyphBitmap;
class GpuCache;
struct GpuMesh;
class Light;
class LineRenderer;
class Material;
template <class T>
class MemberList;
class MemberListBase;
struct MemberSlot;
class Mesh;
class MeshBuilder;
class MeshRenderer;
class ParticleSystem;
class PictureLoader;
class PngStream;
struct Ray;
class RenderCell;
enum class RenderMode;
struct RenderOptions;
class RenderPortal;
struct RenderSettings;
struct RenderStats;
class RenderSystem;
enum class RenderTarget;
class RenderWorld;
class Resources;
class ScenePass;
struct ScenePassStats;
class ShadowPass;
struct SubMesh;
class UiPass;
struct VertexInput;
class VertexLayout;
struct ViewVolume;
class Window;
struct WindowOptions;

}  // namespace rv
