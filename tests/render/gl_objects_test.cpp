// The GL name owners: a name is freed once, when its last owner goes or is given another.
#include <utility>

#include <gtest/gtest.h>

#include "platform/render/gl_objects.h"
#include "platform/render/render_system.h"

namespace rv {
namespace {

// Every test needs the GL context that the renderer's start brings up. The engine is declared
// before the renderer, so it is destroyed after the renderer that was built on it.
struct GlObjects : ::testing::Test {
    Engine engine;
    std::unique_ptr<RenderSystem> renderer;

    void SetUp() override {
        engine.log().setEcho(false);
        renderer = std::make_unique<RenderSystem>(engine, RenderOptions::offscreen(8, 8));
        std::string error;
        // A skip in SetUp also keeps the test body from running, so no GL call is made without a
        // context.
        if (!renderer->start(&error)) GTEST_SKIP() << "no GL context can be made here: " << error;
    }
};

// A name is an object of its kind once bound.
GLuint boundTexture(GlTexture& t) {
    const GLuint id = t.create();
    glBindTexture(GL_TEXTURE_2D, id);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

TEST_F(GlObjects, ANameIsMadeOnceAndFreedWithItsOwner) {
    GLuint id = 0;
    {
        // The inner scope ends the owner's life while its number stays in id, so GL can still be
        // asked about it.
        GlTexture t;
        EXPECT_FALSE(t);
        id = boundTexture(t);
        EXPECT_EQ(t.create(), id);  // made once
        EXPECT_TRUE(glIsTexture(id));
    }
    EXPECT_FALSE(glIsTexture(id));
}

TEST_F(GlObjects, AMoveHandsTheNameOverAndAnOverwrittenNameIsFreed) {
    GlTexture a, b;
    const GLuint first = boundTexture(a), second = boundTexture(b);
    GlTexture c(std::move(a));
    EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): a moved-from owner is empty
    EXPECT_EQ(c.id(), first);
    // c still holds first here, so taking over second has to free first. No name is made in
    // between, so first cannot have been handed out again.
    c = std::move(b);
    EXPECT_FALSE(glIsTexture(first));
    EXPECT_TRUE(glIsTexture(second));
    EXPECT_EQ(c.id(), second);
    c.reset();
    EXPECT_FALSE(glIsTexture(second));
    EXPECT_FALSE(c);
}

TEST_F(GlObjects, BuffersAndFrameBuffersAreFreedToo) {
    GLuint buffer = 0, vertexArray = 0, framebuffer = 0;
    {
        GlBuffer b;
        GlVertexArray v;
        GlFramebuffer f;
        glBindVertexArray(vertexArray = v.create());
        glBindBuffer(GL_ARRAY_BUFFER, buffer = b.create());
        // The binding in place is read and put back, since it need not be framebuffer 0.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer = f.create());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindVertexArray(0);
        // These queries are true only because each name was bound above; a name merely generated
        // would give false.
        EXPECT_TRUE(glIsBuffer(buffer) && glIsVertexArray(vertexArray) && glIsFramebuffer(framebuffer));
    }
    EXPECT_FALSE(glIsBuffer(buffer));
    EXPECT_FALSE(glIsVertexArray(vertexArray));
    EXPECT_FALSE(glIsFramebuffer(framebuffer));
}

}  // namespace
}  // namespace rv
