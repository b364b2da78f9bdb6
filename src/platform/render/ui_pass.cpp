/*
 * Turns the UI's draw list into one run of vertices and a list of commands, then plays the
 * commands through OpenGL. The handler for each kind of graphic calls begin to continue or open a
 * command, and quad or triangle then appends vertices and raises the last command's count, so
 * geometry must never come before a begin. init has to succeed before draw is called. Vertices and
 * commands are rebuilt on every draw, while mask textures are kept across frames and dropped after
 * a spell without use.
 */
#include "platform/render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/shaders.h"
#include "platform/render/vertex_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scratch_card.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace rv {

bool UiPass::init(std::string& error) {
    static const VertexLayout layout(sizeof(Vertex), {{"aPosition", 0, 2, offsetof(Vertex, x)},
                                                      {"aUv", 1, 2, offsetof(Vertex, u)},
                                                      {"aColor", 2, 4, offsetof(Vertex, r)},
                                                      {"aMaskUv", 3, 2, offsetof(Vertex, mu)}});
    const std::string vertex = vertexSource({&layout}, shaders::kUiVertex);
    for (Program* p : {&plain_, &masked_}) {
        // GLSL wants the version line ahead of everything else, so the MASKED define goes between
        // it and the shared body.
        const std::string fragment =
            std::string("#version 330 core\n") + (p == &masked_ ? "#define MASKED\n" : "") + shaders::kUiFragment;
        if (!p->program.build(vertex.c_str(), fragment.c_str(), error)) return false;
        p->screen = p->program.uniform("uScreen");
        p->texture = p->program.uniform("uTexture");
        p->mask = p->program.uniform("uMask");
    }
    stream_.init(layout);
    return true;
}

// Continues the last command when its state matches, otherwise opens one at the current end of the
// vertices. Only the last command is compared, which keeps the drawing order: textures A, B, A
// give three commands. Two unclipped items match whatever their clip rects hold.
void UiPass::begin(GLuint texture, GLuint mask, const UiDrawItem& item) {
    const GLint first = static_cast<GLint>(vertices_.size());
    if (!commands_.empty()) {
        Command& c = commands_.back();
        if (c.texture == texture && c.mask == mask && c.clipped == item.clipped && (!c.clipped || c.clip == item.clip))
            return;
    }
    commands_.push_back({texture, mask, item.clipped, item.clip, first, 0});
}

// fr and t are both (left, bottom, right, top). The two triangles share the p0-p2 diagonal, six
// vertices in all. Mask coordinates are the frame fractions themselves, so a mask spans the whole
// rect whatever part of the texture t selects.
void UiPass::quad(const Frame& f, glm::vec4 fr, glm::vec4 t, glm::vec4 col, bool snap) {
    glm::vec2 p0 = f.at(fr.x, fr.y), p1 = f.at(fr.x, fr.w), p2 = f.at(fr.z, fr.w), p3 = f.at(fr.z, fr.y);
    if (snap) {  // whole pixels keep small glyphs sharp
        // One shift, the one that takes the top left corner to a whole pixel, moves all four
        // corners, so the size is unchanged: a corner at (10.3, 20.6) moves the quad by (-0.3,
        // 0.4).
        const glm::vec2 d = glm::round(p1) - p1;
        p0 += d, p1 += d, p2 += d, p3 += d;
    }
    auto v = [&](glm::vec2 p, float u, float w, float mu, float mv) {
        vertices_.push_back({p.x, p.y, u, w, col.r, col.g, col.b, col.a, mu, mv});
    };
    v(p0, t.x, t.y, fr.x, fr.y);
    v(p1, t.x, t.w, fr.x, fr.w);
    v(p2, t.z, t.w, fr.z, fr.w);
    v(p0, t.x, t.y, fr.x, fr.y);
    v(p2, t.z, t.w, fr.z, fr.w);
    v(p3, t.z, t.y, fr.z, fr.y);
    commands_.back().count += 6;
}

// The corners are fractions of the frame and double as texture coordinates, so a triangle shows
// the same part of the picture that a full quad would show there.
void UiPass::triangle(const Frame& f, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 col) {
    for (glm::vec2 q : {a, b, c}) {
        const glm::vec2 p = f.at(q.x, q.y);
        vertices_.push_back({p.x, p.y, q.x, q.y, col.r, col.g, col.b, col.a, q.x, q.y});
    }
    commands_.back().count += 3;
}

// Cuts rect and sprite into a 3 by 3 grid: fx and fy hold the cuts in the rect, ux and uy those in
// the texture. Corners keep their border size while the edges and centre stretch. The caller has
// to make sure there is a sprite of non-zero width.
void UiPass::sliced(const Image& img, const Frame& f, glm::vec2 size, glm::vec4 col) {
    const Sprite& s = *img.sprite;
    const float tw = s.width(), th = s.height();
    // Borders in the rect's units (one sprite pixel per canvas unit), shrunk to fit small rects.
    float l = static_cast<float>(s.borderLeft), r = static_cast<float>(s.borderRight);
    float b = static_cast<float>(s.borderBottom), t = static_cast<float>(s.borderTop);
    if (l + r > size.x && l + r > 0) {
        // Borders of 30 and 30 in a rect 40 wide give k = 2/3 and become 20 each, so the outer
        // columns meet instead of overlapping.
        const float k = size.x / (l + r);
        l *= k, r *= k;
    }
    if (b + t > size.y && b + t > 0) {
        const float k = size.y / (b + t);
        b *= k, t *= k;
    }
    // With l = 10, r = 20 and a width of 100 the cuts are 0, 0.1, 0.8, 1. A size of zero cannot be
    // divided by, so its cuts become 0, 0, 1, 1.
    const float fx[4] = {0, size.x > 0 ? l / size.x : 0, size.x > 0 ? 1 - r / size.x : 1, 1};
    const float fy[4] = {0, size.y > 0 ? b / size.y : 0, size.y > 0 ? 1 - t / size.y : 1, 1};
    const float ux[4] = {0, s.borderLeft / tw, 1 - s.borderRight / tw, 1};
    const float uy[4] = {0, s.borderBottom / th, 1 - s.borderTop / th, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !img.fillCenter) continue;
            // A zero border, or a centre squeezed out by the borders, leaves a cell without
            // extent, which adds no vertices.
            if (fx[i + 1] <= fx[i] || fy[j + 1] <= fy[j]) continue;
            quad(f, {fx[i], fy[j], fx[i + 1], fy[j + 1]}, {ux[i], uy[j], ux[i + 1], uy[j + 1]}, col);
        }
}

// Draws the filled share as a fan of triangles from the rect's centre to its edge. Empty and full
// are dealt with first, so the sweep worked out below is never zero and stays short of a full
// turn.
void UiPass::radial(const Image& img, const Frame& f, glm::vec4 col) {
    const float amount = img.fillAmount();
    if (amount <= 0) return;
    if (amount >= 1) return quad(f, {0, 0, 1, 1}, {0, 0, 1, 1}, col);
    // Angles clockwise from up; the origin names where the sweep starts.
    static const float kStart[4] = {180.f, 90.f, 0.f, 270.f};  // bottom, right, top, left
    const float start = kStart[std::clamp(img.fillOrigin, 0, 3)];
    const float sweep = 360.f * amount * (img.fillClockwise ? 1.f : -1.f);
    // Goes from the centre along the angle until the larger component reaches 0.5, the edge of the
    // unit square: 45 degrees gives (1, 1) and 90 degrees gives (1, 0.5).
    auto edgePoint = [](float deg) {
        const float a = glm::radians(deg);
        const glm::vec2 d(std::sin(a), std::cos(a));
        const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return glm::vec2(0.5f) + d * k;
    };
    // Between two corners the rect's edge is straight, so the start, the corners passed and
    // the end are all the fan needs.
    float angles[6];
    // Less than a full turn passes at most four corners, so six slots hold the start, the corners
    // and the end. The n < 5 test below keeps the last slot for the end.
    int n = 0;
    angles[n++] = start;
    const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    float corners[8];
    int m = 0;
    // Corners lie at 45 degrees plus multiples of 90, and the walk starts at -675, below any
    // possible lo. A clockwise quarter from 0 has lo 0 and hi 90 and passes only 45, so the angles
    // are 0, 45, 90 and two triangles are drawn.
    for (float c = 45.f - 720.f; c < hi; c += 90.f)
        if (c > lo && m < 8) corners[m++] = c;
    // The corners were gathered in rising order, but an anticlockwise sweep meets them falling.
    if (sweep < 0) std::reverse(corners, corners + m);
    for (int i = 0; i < m && n < 5; ++i) angles[n++] = corners[i];
    angles[n++] = start + sweep;
    for (int i = 0; i + 1 < n; ++i) triangle(f, {0.5f, 0.5f}, edgePoint(angles[i]), edgePoint(angles[i + 1]), col);
}

void UiPass::image(const Image& img, const Frame& f0, glm::vec2 size, const UiDrawItem& item) {
    const glm::vec4 col = img.drawColor();
    if (col.a <= 0.f) return;
    begin(img.sprite ? cache_.texture(img.sprite->texture) : cache_.whiteTexture(), 0, item);
    Frame f = f0;
    if (img.preserveAspect && img.sprite && img.type != Image::Type::Sliced && size.x > 0 && size.y > 0 &&
        img.sprite->height() > 0) {
        const float want = img.sprite->width() / img.sprite->height(), have = size.x / size.y;
        if (want < have) {  // narrower: centre across
            // A square sprite in a 200 by 100 rect has want 1 and have 2, so k is 0.5: the origin
            // moves a quarter of the way across and the width halves.
            const float k = want / have;
            f.origin += f.across * (0.5f - 0.5f * k);
            f.across *= k;
        } else {
            const float k = have / want;
            f.origin += f.up * (0.5f - 0.5f * k);
            f.up *= k;
        }
    }
    switch (img.type) {
        case Image::Type::Simple: quad(f, {0, 0, 1, 1}, {0, 0, 1, 1}, col); break;
        case Image::Type::Sliced:
            if (img.sprite && img.sprite->sliced() && img.sprite->width() > 0) sliced(img, f, size, col);
            else quad(f, {0, 0, 1, 1}, {0, 0, 1, 1}, col);
            break;
        case Image::Type::Filled: {
            const float a = img.fillAmount();
            if (img.fillMethod == Image::FillMethod::Radial360) {
                radial(img, f, col);
            } else if (a > 0) {
                // r is used for both the frame and the texture, so the picture is cut off rather
                // than squeezed. A horizontal fill of 0.3 gives (0, 0, 0.3, 1) from origin 0 and
                // (0.7, 0, 1, 1) from any other.
                glm::vec4 r{0, 0, 1, 1};
                const int axis = img.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
                if (img.fillOrigin == 0) r[axis + 2] = a;
                else r[axis] = 1 - a;
                quad(f, r, r, col);
            }
            break;
        }
    }
}

void UiPass::text(const Text& t, const Frame& f, glm::vec2 size, const UiDrawItem& item) {
    const TextLayout& lay = t.computedLayout();
    const glm::vec4 col = t.drawColor();
    if (lay.lines.empty() || col.a <= 0.f || size.x <= 0 || size.y <= 0) return;
    // Screen pixels per rect unit, measured along the width: 200 units drawn over 300 pixels give
    // 1.5, so a font size of 20 asks the atlas for 30-pixel glyphs.
    const float pxPerUnit = glm::length(f.across) / size.x;
    const int px = std::clamp(static_cast<int>(std::lround(lay.fontSize * pxPerUnit)), 1, 512);
    // The lower bound avoids dividing by zero when the frame has collapsed to no width on screen.
    const float unitsPerPx = 1.f / std::max(pxPerUnit, 1e-4f);
    // Snapping is kept to unrotated text; on a tilted line each glyph would be shifted by a
    // different amount and the baseline would look uneven.
    const bool upright = std::abs(f.across.y) < 1e-3f && std::abs(f.up.x) < 1e-3f;
    FontLibrary& fonts = glyphs_.fonts();
    for (size_t li = 0; li < lay.lines.size(); ++li) {
        const std::string& line = lay.lines[li];
        float pen = lay.lineOrigins[li].x;
        const float top = lay.lineOrigins[li].y;
        // The loop has no step of its own: nextCodePoint moves i past the bytes it reads.
        for (size_t i = 0; i < line.size();) {
            const std::uint32_t cp = nextCodePoint(line, i);
            const AtlasGlyph& g = glyphs_.glyph(cp, px, t.bold);
            if (g.texture) {
                begin(g.texture, 0, item);
                const float x0 = pen + g.offsetX * unitsPerPx, x1 = x0 + g.width * unitsPerPx;
                // Glyphs hang down from the line's top. The two v coordinates are passed swapped,
                // so the quad's bottom edge takes uv.w and its top edge uv.y.
                const float y1 = top, y0 = top - g.height * unitsPerPx;
                quad(f, {x0 / size.x, y0 / size.y, x1 / size.x, y1 / size.y}, {g.uv.x, g.uv.w, g.uv.z, g.uv.y}, col,
                     upright);
            }
            // The advance uses the layout's font size, not the rounded px, so spacing stays in
            // rect units and agrees at every scale. It also applies to glyphs that have no
            // texture.
            pen += fonts.advance(cp, lay.fontSize, t.bold);
        }
    }
}

// Keeps one texture per mask, keyed by the mask's address, and uploads only when the version or
// size differs from the last copy. Stamping lastUsed is what protects the entry from the clean-up
// in draw.
GLuint UiPass::maskTexture(const ScratchMask& mask) {
    MaskTexture& m = masks_[&mask];
    m.lastUsed = frame_;
    const GLuint id = m.texture.create();
    if (m.version != mask.version() || m.width != mask.width() || m.height != mask.height()) {
        glBindTexture(GL_TEXTURE_2D, id);
        // Mask rows are packed one byte a cell, while GL's default alignment of 4 would take a row
        // of 5 cells as 8 bytes. The default is put back after the upload for other textures.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A new size needs new storage; with the same size the existing storage is overwritten.
        if (m.width != mask.width() || m.height != mask.height())
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, mask.width(), mask.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         mask.bytes().data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, mask.width(), mask.height(), GL_RED, GL_UNSIGNED_BYTE,
                            mask.bytes().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m.version = mask.version();
        m.width = mask.width();
        m.height = mask.height();
    }
    return id;
}

// A mask without cells is skipped before any texture is made for it. The mask texture passed to
// begin is what makes draw choose the masked program.
void UiPass::scratch(const ScratchCard& card, const Frame& f, const UiDrawItem& item) {
    const glm::vec4 col = card.drawColor();
    if (col.a <= 0.f || card.mask().cellCount() == 0) return;
    begin(card.dirt ? cache_.texture(card.dirt->texture) : cache_.whiteTexture(), maskTexture(card.mask()), item);
    quad(f, {0, 0, 1, 1}, {0, 0, 1, 1}, col);
}

// The list is first gathered into vertices and commands, and only then is GL touched, so an empty
// UI changes no drawing state. After drawing, depth testing and face culling stay off, so a later
// 3D pass has to enable what it needs.
int UiPass::draw(UiSystem& ui, glm::ivec2 viewport) {
    ++frame_;
    vertices_.clear();
    commands_.clear();
    for (const UiDrawItem& item : ui.prepareDraw()) {
        if (!item.graphic || !item.rect) continue;
        const auto c = item.rect->worldCorners();  // bottom left, top left, top right, bottom right
        const Frame f{glm::vec2(c[0]), glm::vec2(c[3] - c[0]), glm::vec2(c[1] - c[0])};
        const glm::vec2 size = item.rect->rect().size;
        switch (item.graphic->kind()) {
            case GraphicKind::Image: image(static_cast<const Image&>(*item.graphic), f, size, item); break;
            case GraphicKind::Text: text(static_cast<const Text&>(*item.graphic), f, size, item); break;
            case GraphicKind::ScratchCard: scratch(static_cast<const ScratchCard&>(*item.graphic), f, item); break;
        }
    }
    // On every 128th frame, entries unused for over 120 frames go: at frame 256, those last used
    // before 136. This runs after the gathering, so masks named by this frame's commands have
    // fresh stamps and survive.
    if ((frame_ & 127) == 0)
        for (auto it = masks_.begin(); it != masks_.end();) {
            if (it->second.lastUsed < frame_ - 120) {
                it = masks_.erase(it);
            } else {
                ++it;
            }
        }
    if (vertices_.empty()) return 0;

    glViewport(0, 0, viewport.x, viewport.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Program* p : {&plain_, &masked_}) {
        p->program.use();
        glUniform2f(p->screen, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
        glUniform1i(p->texture, 0);
        glUniform1i(p->mask, 1);
    }
    // The loop above set uniforms on masked_ last, so that is the program in use when the commands
    // start.
    const Program* current = &masked_;
    stream_.bind();
    stream_.upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    int calls = 0;
    for (const Command& c : commands_) {
        if (c.count == 0) continue;
        if (c.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(c.clip.min.x)), static_cast<GLint>(std::floor(c.clip.min.y)),
                      static_cast<GLsizei>(std::ceil(c.clip.size.x)), static_cast<GLsizei>(std::ceil(c.clip.size.y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Program* want = c.mask ? &masked_ : &plain_;
        if (want != current) {
            want->program.use();
            current = want;
        }
        if (c.mask) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, c.mask);
        }
        // Unit 0 is selected after the mask's unit 1, so each command leaves unit 0 active.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glDrawArrays(GL_TRIANGLES, c.first, c.count);
        ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

}  // namespace rv
