// assetgen [--page] <out-dir>: draws and synthesises every picture and sound the game loads.
// --page: for the web page, which runs this in a worker: no unpacked picture copies, quicker
// deflate, and a progress line after each job.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include <stb_image_write.h>
#include "generators.h"

int main(int argc, char** argv) {
    const bool page = argc == 3 && std::string_view(argv[1]) == "--page";
    if (argc != 2 && !page) {
        std::fprintf(stderr, "usage: assetgen [--page] <out-dir>\n");
        return 2;
    }
    const char* dir = argv[argc - 1];
    auto t0 = std::chrono::steady_clock::now();
    ag::Fonts fonts;
    if (!fonts.regular.ok() || !fonts.bold.ok()) {
        std::fprintf(stderr, "assetgen: cannot read the DejaVu fonts (package fonts-dejavu-core)\n");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Faster deflate; the pictures are small and flat, so the files stay small anyway.
    stbi_write_png_compression_level = page ? 2 : 5;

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
    ag::addAppIcons(jobs);
    ag::addFeelArt(jobs);
    ag::addFeelSounds(jobs);

    ag::Output out(dir, fonts);
    out.setRawCopies(!page);
    ag::runJobs(jobs, out, page);
    if (out.failed()) return 1;
    out.finish();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("assetgen: wrote %s in %.2f s\n", dir, secs);
    return 0;
}
