/*
 * Turns one table of vertex inputs into GLSL declarations and into the attribute setup that
 * matches them. enable and point act on whichever vertex array is bound, and point also ties each
 * input to the bound array buffer, so both must be bound before it.
 */
#include "platform/render/vertex_layout.h"

namespace rv {

VertexLayout::VertexLayout(std::size_t stride, std::initializer_list<VertexInput> inputs, bool perInstance)
    : stride_(stride), inputs_(inputs), perInstance_(perInstance) {}

std::string VertexLayout::declarations() const {
    // Counts 1 to 4 pick entries 0 to 3, so 3 gives vec3; the mask keeps other counts inside the
    // table.
    static const char* const kTypes[] = {"float", "vec2", "vec3", "vec4"};
    std::string out;
    for (const VertexInput& in : inputs_)
        out += "layout(location = " + std::to_string(in.location) + ") in " + kTypes[(in.components - 1) & 3] + " " +
               in.name + ";\n";
    return out;
}

void VertexLayout::enable() const {
    for (const VertexInput& in : inputs_) {
        glEnableVertexAttribArray(in.location);
        if (perInstance_) glVertexAttribDivisor(in.location, 1);
    }
}

void VertexLayout::point(std::size_t base) const {
    for (const VertexInput& in : inputs_)
        glVertexAttribPointer(in.location, in.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride_),
                              reinterpret_cast<const void*>(base + in.offset));
}

std::string vertexSource(std::initializer_list<const VertexLayout*> layouts, const char* body,
                         const std::string& defines) {
    // GLSL wants the version line ahead of everything else, so the defines follow it.
    std::string out = "#version 330 core\n" + defines;
    for (const VertexLayout* l : layouts) out += l->declarations();
    return out + body;
}

}  // namespace rv
