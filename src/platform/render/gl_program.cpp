/*
 * Turns a vertex and a fragment shader source into one linked GL program, held in id_. build()
 * compiles both stages through compile() and links them; on failure it returns false with the
 * driver's log in error. The destructor deletes the program, so the GL context must still be
 * current then.
 */
#include "platform/render/gl_program.h"

#include <vector>

namespace rv {
namespace {

GLuint compile(GLenum kind, const char* source, std::string& error) {
#ifdef __EMSCRIPTEN__
    // The shaders are written for 3.30 core; OpenGL ES 3.00 reads them the same once told
    // its version and default precisions.
    std::string es(source);
    const std::string desktop = "#version 330 core";
    if (es.compare(0, desktop.size(), desktop) == 0)
        es.replace(0, desktop.size(),
                   "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                   "precision highp sampler2D;\nprecision highp sampler2DShadow;\n"
                   "precision highp sampler3D;");
    // es lives to the end of the function, so this pointer is still valid when glShaderSource
    // copies the text.
    source = es.c_str();
#endif
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
        // At least one zeroed byte, so log.data() is a terminated string even when the driver
        // reports no log.
        std::vector<char> log(static_cast<size_t>(n > 1 ? n : 1));
        glGetShaderInfoLog(s, n, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vs, const char* fs, std::string& error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return false;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion here; GL frees it when the program goes.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &n);
        std::vector<char> log(static_cast<size_t>(n > 1 ? n : 1));
        glGetProgramInfoLog(id_, n, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(id_);
        // Back to 0 so the destructor does not delete the name again.
        id_ = 0;
        return false;
    }
    return true;
}

}  // namespace rv
