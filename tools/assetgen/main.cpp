// assetgen <out-dir>: draws and synthesises every picture and sound the game loads.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <stb_image_write.h>
#include "generators.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <out-dir>\n");
        return 2;
    }
    auto t0 = std::chrono::steady_clock::now();
    ag::Fonts fonts;
    if (!fonts.regular.ok() || !fonts.bold.ok()) {
        std::fprintf(stderr, "assetgen: cannot read the DejaVu fonts (package fonts-dejavu-core)\n");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    // Faster deflate; the pictures are small and flat, so the files stay small anyway.
    stbi_write_png_compression_level = 5;

    // The long jobs go first so the cores finish together.
    std::vector<ag::Job> jobs;
    ag::addMusic(jobs);
    ag::addScenes(jobs);
    ag::addSurfaces(jobs);
    ag::addGrime(jobs);
    ag::addPromos(jobs);
    ag::addGreetings(jobs);
    ag::addToolArt(jobs);
    ag::addUiIcons(jobs);
    ag::addPlacementSigns(jobs);
    ag::addUiGlyphs(jobs);
    ag::addPanels(jobs);
    ag::addSenders(jobs);
    ag::addTutorial(jobs);
    ag::addSounds(jobs);
    ag::addFeelArt(jobs);
    ag::addFeelSounds(jobs);

    ag::Output out(argv[1], fonts);
    ag::runJobs(jobs, out);
    if (out.failed()) return 1;
    out.finish();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("assetgen: wrote %s in %.2f s\n", argv[1], secs);
    return 0;
}
