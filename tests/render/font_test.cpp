// The text measurer the UI lays out with: real glyph widths of DejaVu Sans, growing in
// proportion to the size, bold wider than regular; the renderer hands it to the UI system.
#include <gtest/gtest.h>

#include "platform/render/font_library.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

TEST(FontLibrary, MeasuresRealGlyphWidthsInProportionToSize) {
    Log log;
    log.setEcho(false);
    FontLibrary fonts(log);
    ASSERT_TRUE(fonts.ok()) << "DejaVu Sans is a dependency of the build";
    EXPECT_GT(fonts.lineWidth("WWWW", 20, false), fonts.lineWidth("iiii", 20, false) * 2);
    EXPECT_NEAR(fonts.lineWidth("Hello", 40, false), 2 * fonts.lineWidth("Hello", 20, false), 1e-3f);
    EXPECT_GT(fonts.lineWidth("Hello", 20, true), fonts.lineWidth("Hello", 20, false));
    EXPECT_NEAR(fonts.lineWidth("ab", 20, false), fonts.advance('a', 20, false) + fonts.advance('b', 20, false), 1e-4f);
    EXPECT_FLOAT_EQ(fonts.lineWidth("", 20, false), 0.f);
    EXPECT_NEAR(fonts.lineHeight(20), 20 * 1.164f, 0.5f);             // DejaVu's line gap
    EXPECT_GT(fonts.lineWidth("\xC3\xA9t\xC3\xA9", 20, false), 0.f);  // UTF-8 ("été")
    GlyphBitmap g;
    EXPECT_TRUE(fonts.rasterize('A', 24, false, g));
    EXPECT_GT(g.width, 0);
    EXPECT_EQ(g.rgba.size(), static_cast<size_t>(g.width * g.height * 4));
    EXPECT_FALSE(fonts.rasterize(' ', 24, false, g));  // nothing to draw
}

TEST(FontLibrary, RendererGivesTheUiItsMeasurer) {
    Engine engine;
    engine.log().setEcho(false);
    auto ui = installUi(engine, 320, 200);
    RenderOptions o;
    o.target = RenderTarget::Null;
    {
        RenderSystem r(engine, o);
        EXPECT_EQ(&ui->system().textMeasurer(), &r.fonts());
    }
    EXPECT_EQ(&ui->system().textMeasurer(), &EstimateTextMeasurer::instance());
}

TEST(Utf8, DecodesCodePointsAndReplacesBrokenOnes) {
    const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3";
    size_t i = 0;
    EXPECT_EQ(nextCodePoint(s, i), 0x61u);
    EXPECT_EQ(nextCodePoint(s, i), 0xE9u);
    EXPECT_EQ(nextCodePoint(s, i), 0x20ACu);
    EXPECT_EQ(nextCodePoint(s, i), 0x1F600u);
    EXPECT_EQ(nextCodePoint(s, i), 0xFFFDu);  // cut short
    EXPECT_EQ(i, s.size());
}

}  // namespace
}  // namespace rv
