#pragma once
// Owners of GL object names: each frees its name when it goes, and moves but never copies, so a
// name has one owner and is freed once. They are made on demand (create), as the passes make
// their objects lazily, and must go while their context is still current.
#include <utility>

#include "platform/render/gl.h"

namespace rv {
namespace gl_kinds {

struct Buffer {
    static void make(GLuint* n) { glGenBuffers(1, n); }
    static void free(GLuint n) { glDeleteBuffers(1, &n); }
};
struct VertexArray {
    static void make(GLuint* n) { glGenVertexArrays(1, n); }
    static void free(GLuint n) { glDeleteVertexArrays(1, &n); }
};
struct Texture {
    static void make(GLuint* n) { glGenTextures(1, n); }
    static void free(GLuint n) { glDeleteTextures(1, &n); }
};
struct Framebuffer {
    static void make(GLuint* n) { glGenFramebuffers(1, n); }
    static void free(GLuint n) { glDeleteFramebuffers(1, &n); }
};
struct Renderbuffer {
    static void make(GLuint* n) { glGenRenderbuffers(1, n); }
    static void free(GLuint n) { glDeleteRenderbuffers(1, &n); }
};
struct Query {
    static void make(GLuint* n) { glGenQueries(1, n); }
    static void free(GLuint n) { glDeleteQueries(1, &n); }
};

}  // namespace gl_kinds

template <class Kind>
class GlName {
public:
    GlName() = default;
    ~GlName() { reset(); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    // The name, made first if there is none yet.
    GLuint create() {
        if (!id_) Kind::make(&id_);
        return id_;
    }
    void reset() {
        if (id_) Kind::free(std::exchange(id_, 0));
    }
    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    GLuint id_ = 0;
};

using GlBuffer = GlName<gl_kinds::Buffer>;
using GlVertexArray = GlName<gl_kinds::VertexArray>;
using GlTexture = GlName<gl_kinds::Texture>;
using GlFramebuffer = GlName<gl_kinds::Framebuffer>;
using GlRenderbuffer = GlName<gl_kinds::Renderbuffer>;
using GlQuery = GlName<gl_kinds::Query>;

}  // namespace rv
