// vk2-pictures DATA_FOLDER [--verbose]
//
// Draws the game's own pictures into its data folder: the sample fighters in samples/, each
// checked against the game's loader and analysis, and the status icon strip and the application
// icon in icons/. The build runs it, so a build tree always holds a complete data folder.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <system_error>

#include "fitting.h"
#include "game/elements.h"
#include "icons.h"
#include "image_file.h"
#include "samples.h"

namespace {

namespace fs = std::filesystem;
using namespace vk2::pictures;

// A picture that left the table must not linger in the folder and be offered to the player.
void RemoveLeftovers(const fs::path& folder, const std::set<fs::path>& written) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && !written.contains(entry.path())) fs::remove(entry.path(), error);
}

int WriteSamples(const fs::path& folder, bool verbose) {
    std::set<fs::path> written;
    for (const Sample& sample : Samples()) {
        const FitResult fit = WriteFittedSample(sample, folder);
        if (!fit.ok) {
            std::cerr << "vk2-pictures: " << fit.error << "\n";
            return 1;
        }
        const std::string file = std::string(sample.name) + "." + sample.extension;
        written.insert(folder / file);
        if (verbose)
            std::cout << file << "  " << fit.size.width() << "x" << fit.size.height() << "  "
                      << vk2::ElementName(fit.element) << "  level " << fit.level << "  (" << fit.drawn
                      << " sizes drawn)\n";
    }
    RemoveLeftovers(folder, written);
    return 0;
}

int WriteIcons(const fs::path& folder) {
    const std::pair<QImage, const char*> icons[] = {
        {StatusIconStrip(), "status.png"},
        {AppIcon(256), "vellumark2.png"},
        {AppIcon(48), "vellumark2-48.png"},
    };
    for (const auto& [image, name] : icons) {
        if (const std::string problem = SaveImage(image, folder / name); !problem.empty()) {
            std::cerr << "vk2-pictures: " << problem << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool verbose = argc == 3 && std::string(argv[2]) == "--verbose";
    if (argc != 2 && !verbose) {
        std::cerr << "usage: vk2-pictures DATA_FOLDER [--verbose]\n";
        return 2;
    }
    const fs::path data(argv[1]);
    std::error_code error;
    for (const char* folder : {"samples", "icons"}) {
        fs::create_directories(data / folder, error);
        if (error) {
            std::cerr << "vk2-pictures: cannot create " << (data / folder).string() << ": " << error.message()
                      << "\n";
            return 1;
        }
    }
    if (const int status = WriteSamples(data / "samples", verbose); status != 0) return status;
    return WriteIcons(data / "icons");
}
