// vk2-pictures DATA_FOLDER [--verbose]
// vk2-pictures --icon-theme FOLDER
//
// Draws the game's own pictures into its data folder: the sample fighters in samples/, each
// checked against the game's loader and analysis, and the status icon strip and the application
// icon in icons/. The build runs it, so a build tree always holds a complete data folder.
// With --icon-theme it draws the application icon in every size of a desktop's icon theme into
// FOLDER/NxN/apps/vellumark2.png, for installing.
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

bool CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        std::cerr << "vk2-pictures: cannot create " << folder.string() << ": " << error.message() << "\n";
    return !error;
}

int Save(const QImage& image, const fs::path& path) {
    const std::string problem = SaveImage(image, path);
    if (!problem.empty()) std::cerr << "vk2-pictures: " << problem << "\n";
    return problem.empty() ? 0 : 1;
}

int WriteIcons(const fs::path& folder) {
    const std::pair<QImage, const char*> icons[] = {
        {StatusIconStrip(), "status.png"},
        {AppIcon(256), "vellumark2.png"},
        {AppIcon(48), "vellumark2-48.png"},
    };
    for (const auto& [image, name] : icons)
        if (const int status = Save(image, folder / name); status != 0) return status;
    return 0;
}

int WriteThemeIcons(const fs::path& theme) {
    for (const int side : kThemeIconSides) {
        const fs::path folder = theme / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
        if (!CreateFolder(folder)) return 1;
        if (const int status = Save(AppIcon(side), folder / "vellumark2.png"); status != 0) return status;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icon-theme") return WriteThemeIcons(argv[2]);
    const bool verbose = argc == 3 && std::string(argv[2]) == "--verbose";
    if (argc != 2 && !verbose) {
        std::cerr << "usage: vk2-pictures DATA_FOLDER [--verbose]\n       vk2-pictures --icon-theme FOLDER\n";
        return 2;
    }
    const fs::path data(argv[1]);
    for (const char* folder : {"samples", "icons"})
        if (!CreateFolder(data / folder)) return 1;
    if (const int status = WriteSamples(data / "samples", verbose); status != 0) return status;
    return WriteIcons(data / "icons");
}
