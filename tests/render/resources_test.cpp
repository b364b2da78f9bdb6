// Resource lookup: misses are warnings and nulls, folders list in name order, pictures load
// bottom row first with their nine-slice borders, and loads are cached.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/image_codec.h"
#include "platform/render/picture_loader.h"
#include "platform/render/resources.h"

namespace rv {
namespace {
namespace fs = std::filesystem;

// Each test gets a fresh folder tree on disk and a Resources that looks only there, so counts of
// reads and warnings start from nothing. The log is declared before res and so outlives it.
struct ResourcesTest : ::testing::Test {
    Log log;
    fs::path root;
    std::unique_ptr<Resources> res;

    void SetUp() override {
        log.setEcho(false);
        // The process id keeps test processes running at once out of each other's folders; the
        // removal that follows clears leftovers of an earlier process with the same id.
        root = fs::temp_directory_path() / ("rv_resources_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Greetings");
        fs::create_directories(root / "UI");
        fs::create_directories(root / "Sounds");
        // Two rows: red at the bottom, blue at the top (as seen on screen).
        auto t = Texture2D::make("t", 1, 2);
        // Bytes are in red, green, blue, alpha order and row 0 is the bottom one, so this is the
        // red pixel and the next line the blue.
        t->at(0, 0)[0] = 255, t->at(0, 0)[3] = 255;
        t->at(0, 1)[2] = 255, t->at(0, 1)[3] = 255;
        // Written out of order, and with a 10 beside a 2, so that a listing in creation order or
        // in numeric order would fail the order test.
        for (const char* n : {"Greeting2", "Greeting10", "Greeting1"})
            writePngFile((root / "Greetings" / (std::string(n) + ".png")).string(), *t);
        writePngFile((root / "UI" / "Panel.png").string(), *t);
        // The border file sits beside the picture under the same stem; its four numbers are read
        // as left, bottom, right, top.
        std::ofstream(root / "UI" / "Panel.9.txt") << "4 5 6 7\n";
        std::ofstream(root / "Greetings" / "notes.txt") << "not a picture";
        std::ofstream(root / "UI" / "Broken.png") << "not a png";
        res = std::make_unique<Resources>(log, std::vector<fs::path>{root});
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(ResourcesTest, EveryMissingResourceIsAWarningAndNull) {
    int warnings = 0, others = 0;
    // The conditional picks which counter to raise, so a miss logged at any other level lands in
    // others and fails the test.
    log.setListener([&](LogLevel l, const std::string&) { ++(l == LogLevel::Warning ? warnings : others); });
    EXPECT_EQ(res->sprite("UI/Nothing"), nullptr);
    EXPECT_EQ(res->texture("Textures/Nothing"), nullptr);
    EXPECT_EQ(res->audioClip("Sounds/Nothing"), nullptr);
    EXPECT_TRUE(res->sprites("NoFolder").empty());
    EXPECT_EQ(res->sprite("UI/Broken"), nullptr);  // there, but not a picture
    EXPECT_EQ(res->sprite(""), nullptr);
    // The missing folder counts once, like a missing file. The broken picture is found but can't
    // be decoded, so it is counted apart: 5 + 1 makes the 6 warnings.
    EXPECT_EQ(log.count("resource not found"), 5);
    EXPECT_EQ(log.count("resource unreadable"), 1);
    EXPECT_EQ(warnings, 6);
    EXPECT_EQ(others, 0);
}

TEST_F(ResourcesTest, AFileAskedForAsTextureAndAsSpriteIsReadOnce) {
    auto tex = res->texture("UI/Panel");
    auto sprite = res->sprite("UI/Panel");
    ASSERT_TRUE(tex && sprite);
    // The second request must take its pixels from the first one's read, although it ends up with
    // a texture object of its own.
    EXPECT_EQ(res->picturesRead(), 1);
    EXPECT_NE(tex.get(), sprite->texture.get());  // each keeps its own wrap mode
    EXPECT_TRUE(tex->repeat);
    EXPECT_FALSE(sprite->texture->repeat);
    EXPECT_EQ(tex->pixels, sprite->texture->pixels);
    // A changed texture is not copied: the next reader gets the picture from the file.
    tex->pixels[0] = 7;
    tex->apply();
    // tex is still held here, so its altered byte would show as 7 if the next load took pixels
    // from the living texture instead of the disk.
    res->clearCache();
    EXPECT_EQ(res->texture("UI/Panel")->pixels[0], 255);
}

TEST_F(ResourcesTest, AnUnpackedCopyIsReadWhenItIsGoodAndAsNewAsThePng) {
    // The unpacked form says green where the PNG says red: which one was read shows.
    // The eight magic bytes: seven letters and the literal's closing NUL.
    auto writeRaw = [&](const char* magic, int w, int h, size_t pixelBytes) {
        std::ofstream o(root / "UI" / "Panel.rgba", std::ios::binary | std::ios::trunc);
        o.write(magic, 8);
        // Width and height are four bytes each, lowest byte first. Only the lowest is filled,
        // which is enough for sizes up to 255.
        const unsigned char dims[8] = {static_cast<unsigned char>(w), 0, 0, 0, static_cast<unsigned char>(h), 0, 0, 0};
        o.write(reinterpret_cast<const char*>(dims), 8);
        // The explicit lengths are needed: the strings begin with a zero byte and would otherwise
        // end there.
        const std::string px = std::string("\x00\xff\x00\xff", 4) + std::string("\x00\x00\xff\xff", 4);
        // A pixelBytes below 8 cuts the data short while the header still promises the full
        // picture; 5 ends inside the second pixel.
        o.write(px.data(), static_cast<std::streamsize>(std::min(pixelBytes, px.size())));
    };
    writeRaw("RVRGBA1", 1, 2, 8);
    EXPECT_EQ(res->texture("UI/Panel")->pixels[1], 255);  // green, bottom row
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"cut short", [&] { writeRaw("RVRGBA1", 1, 2, 5); }},
        {"another kind", [&] { writeRaw("NOTRAW1", 1, 2, 8); }},
        {"older than the PNG",
         [&] {
             // A sound copy whose only flaw is its age. The time is set relative to the PNG's own,
             // so the result doesn't hang on the clock.
             writeRaw("RVRGBA1", 1, 2, 8);
             fs::last_write_time(root / "UI" / "Panel.rgba",
                                 fs::last_write_time(root / "UI" / "Panel.png") - std::chrono::hours(1));
         }},
    };
    for (const Case& c : cases) {
        c.spoil();
        // Without this the texture would come from the cache and the spoilt file would never be
        // looked at.
        res->clearCache();
        auto t = res->texture("UI/Panel");
        ASSERT_TRUE(t) << c.what;
        EXPECT_EQ(t->pixels[0], 255) << c.what;  // red from the PNG
        EXPECT_EQ(t->pixels[1], 0) << c.what;
    }
}

TEST_F(ResourcesTest, PicturesReadAheadComeOutAsReadOnTheSpot) {
    const auto direct = loadImageFile((root / "Greetings" / "Greeting1.png").string());
    // The folder that doesn't exist is there on purpose: reading ahead must pass over it.
    res->readAhead({"Greetings", "UI", "Nowhere"});
    for (int round = 0; round < 2; ++round) {  // the second round finds them cached
        const auto all = res->sprites("Greetings");
        ASSERT_EQ(all.size(), 3u);
        for (const auto& s : all) EXPECT_EQ(s->texture->pixels, direct->pixels) << s->name;
    }
    EXPECT_TRUE(res->texture("UI/Panel"));
    // Three greetings and the panel; neither the second round nor the broken file adds to the
    // count.
    EXPECT_EQ(res->picturesRead(), 4);
    // The broken one is left in the queue until asked for; asked for, it is a warning as ever.
    EXPECT_EQ(res->sprite("UI/Broken"), nullptr);
    EXPECT_EQ(log.count("resource unreadable"), 1);
    EXPECT_EQ(res->reader().waiting(), 0);
}

TEST(PictureLoader, TakesGiveEachQueuedFileOnceAndNothingElse) {
    const fs::path dir = fs::temp_directory_path() / ("rv_loader_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<fs::path> files;
    for (int i = 0; i < 8; ++i) {
        // Every picture has its own width, 4 to 11, so a take that hands back the wrong file's
        // picture is caught.
        auto t = Texture2D::make("t", 4 + i, 3, 0x10203000u + static_cast<unsigned>(i));
        files.push_back(dir / ("p" + std::to_string(i) + ".png"));
        writePngFile(files.back().string(), *t);
    }
    PictureLoader loader;
    loader.queue(files);
    // The loop variable must be a reference into files: its address minus the start of the array
    // gives the index, and so the expected width.
    for (const auto& f : files) {
        auto t = loader.take(f);
        if (!t) t = PictureLoader::read(f);  // not started yet: the asker reads it
        ASSERT_TRUE(t) << f;
        EXPECT_EQ(t->width, 4 + (&f - files.data())) << f;
        // Holds on both paths: a file whose first take came back null must not turn up later
        // either.
        EXPECT_EQ(loader.take(f), nullptr) << "taken twice: " << f;
    }
    EXPECT_EQ(loader.take(dir / "never.png"), nullptr);
    EXPECT_EQ(loader.waiting(), 0);
    fs::remove_all(dir);
}

TEST(GeneratedPictures, TheUnpackedCopiesHoldThePngsPixels) {
    // The first default root must hold both forms of each picture; a missing one fails the test
    // rather than skipping it.
    const fs::path generated = Resources::defaultRoots().front();
    for (const char* name : {"Textures/Wood", "UI/Loading", "UI/Logo"}) {
        const fs::path png = generated / (std::string(name) + ".png");
        const fs::path raw = generated / (std::string(name) + ".rgba");
        auto a = loadImageFile(png.string());
        auto b = loadRawImageFile(raw.string());
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->width, b->width) << name;
        EXPECT_EQ(a->height, b->height) << name;
        EXPECT_TRUE(a->pixels == b->pixels) << name;
    }
}

// Names compare as text, so Greeting10 comes before Greeting2. The notes.txt in the same folder is
// left out.
TEST_F(ResourcesTest, FolderListsSpritesInNameOrder) {
    const auto all = res->sprites("Greetings");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name, "Greetings/Greeting1");
    EXPECT_EQ(all[1]->name, "Greetings/Greeting10");
    EXPECT_EQ(all[2]->name, "Greetings/Greeting2");
    // Pointers are compared, so the folder listing and the single lookup must share one cache
    // entry.
    EXPECT_EQ(res->sprite("Greetings/Greeting2"), all[2]);  // the same cached sprite
}

TEST_F(ResourcesTest, SpriteHasBottomRowFirstAndItsBorder) {
    auto s = res->sprite("UI/Panel");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "UI/Panel");
    ASSERT_EQ(s->texture->height, 2);
    EXPECT_EQ(s->texture->at(0, 0)[0], 255);  // red at the bottom
    EXPECT_EQ(s->texture->at(0, 1)[2], 255);  // blue at the top
    EXPECT_EQ(s->borderLeft, 4);
    EXPECT_EQ(s->borderBottom, 5);
    EXPECT_EQ(s->borderRight, 6);
    EXPECT_EQ(s->borderTop, 7);
    // A name given with its extension leads to the same cache entry as the bare name.
    EXPECT_EQ(res->sprite("UI/Panel.png"), s);
}

TEST_F(ResourcesTest, ClipKeepsPathAndLength) {
    // 8000 bytes per second, 4000 bytes of data: half a second.
    std::ofstream f(root / "Sounds" / "Click.wav", std::ios::binary);
    // Numbers are written in the machine's own byte order, which matches WAV on a little-endian
    // machine.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows its own field: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header and the 4000 samples. The format is mono PCM with 8 bits a sample, so
    // samples and bytes per second are both 8000.
    f.write("RIFF", 4), u32(36 + 4000), f.write("WAVE", 4), f.write("fmt ", 4), u32(16), u16(1), u16(1), u32(8000),
        u32(8000), u16(1), u16(8), f.write("data", 4), u32(4000);
    f << std::string(4000, '\x80');
    // Closing flushes the file, so the lookup below finds it whole.
    f.close();
    auto clip = res->audioClip("Sounds/Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Sounds/Click");
    EXPECT_EQ(fs::path(clip->file), root / "Sounds" / "Click.wav");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

TEST_F(ResourcesTest, OverrideFolderWinsAndDefaultsFindGeneratedArt) {
    // Kept under root so that TearDown removes it as well.
    const fs::path other = root / "override";
    fs::create_directories(other / "UI");
    auto t = Texture2D::make("t", 3, 3, 0x00ff00ff);
    writePngFile((other / "UI" / "Panel.png").string(), *t);
    res->addOverride(other);
    // The override's picture is 3 wide and the one in root 1 wide, so the width tells which was
    // found.
    EXPECT_EQ(res->sprite("UI/Panel")->texture->width, 3);
    EXPECT_FALSE(Resources::defaultRoots().empty());
}

TEST(ImageCodec, PngRoundTripKeepsPixels) {
    auto t = Texture2D::make("t", 3, 2);
    // Red runs 0, 40, up to 200, different in each pixel, so swapped rows or columns would show.
    for (int i = 0; i < 6; ++i)
        t->pixels[static_cast<size_t>(i) * 4] = static_cast<std::uint8_t>(40 * i),
                                           t->pixels[static_cast<size_t>(i) * 4 + 3] = 255;
    const auto png = encodePng(*t);
    auto back = decodeImage(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, t->pixels);
    // Bytes that are no picture give null.
    EXPECT_EQ(decodeImage(std::vector<std::uint8_t>{1, 2, 3}), nullptr);
}

}  // namespace
}  // namespace rv
