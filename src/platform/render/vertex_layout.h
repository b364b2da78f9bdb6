#pragma once
// One description of a vertex stream's inputs serves both ends: the declarations a vertex
// shader starts with, and the attribute pointers of the vertex array that feeds it, so the two
// cannot drift apart.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/render/gl.h"

namespace rv {

struct VertexInput {
    const char* name;  // in the shader
    GLuint location;
    int components;      // floats, 1 to 4
    std::size_t offset;  // bytes into a vertex (or an instance)
};

class VertexLayout {
public:
    // `perInstance`: the inputs step once an instance, not once a vertex.
    VertexLayout(std::size_t stride, std::initializer_list<VertexInput> inputs, bool perInstance = false);

    // "layout(location = N) in vecK name;", a line an input.
    std::string declarations() const;
    // Enables the inputs on the bound vertex array (with the instance step when per instance).
    void enable() const;
    // Points them at the bound array buffer, `base` bytes in.
    void point(std::size_t base = 0) const;
    std::size_t stride() const { return stride_; }

private:
    std::size_t stride_;
    std::vector<VertexInput> inputs_;
    bool perInstance_;
};

// A vertex shader's source: the version line, `defines`, the inputs of every layout, `body`.
std::string vertexSource(std::initializer_list<const VertexLayout*> layouts, const char* body,
                         const std::string& defines = {});

}  // namespace rv
