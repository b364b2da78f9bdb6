/*
 * Streams vertices through one buffer: init ties the layout to a vertex array once, before any
 * bind or upload, and each upload overwrites the buffer from its start.
 */
#include "platform/render/stream_vertices.h"

#include "platform/render/vertex_layout.h"

namespace rv {

void StreamVertices::init(const VertexLayout& layout) {
    glBindVertexArray(vao_.create());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.create());
    layout.enable();
    layout.point();
    glBindVertexArray(0);
}

void StreamVertices::bind() const {
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id());
}

void StreamVertices::upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id());
    if (bytes > capacity_) {
        // Doubling leaves headroom: a first upload of 1000 bytes reserves 2000.
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace rv
