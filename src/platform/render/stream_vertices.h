#pragma once
// A vertex array over one array buffer that is filled afresh each frame (particles, lines, the
// UI): made for a layout once, grown to twice what a frame needed when it runs short.
#include <cstddef>

#include "platform/render/gl_objects.h"

namespace rv {

class VertexLayout;

class StreamVertices {
public:
    // Makes the array and its buffer with the layout's inputs pointed at the buffer's start.
    void init(const VertexLayout& layout);
    // Binds the array (and the buffer, for upload).
    void bind() const;
    // Replaces the buffer's start with `bytes` bytes of `data`; the buffer is left bound.
    void upload(const void* data, std::size_t bytes);

private:
    GlVertexArray vao_;
    GlBuffer vbo_;
    std::size_t capacity_ = 0;
};

}  // namespace rv
