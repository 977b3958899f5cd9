// Writes every sound effect of the game as FOLDER/N.wav: make-sounds FOLDER
#include <filesystem>
#include <iostream>
#include <string>

#include "core/safe_file.h"
#include "effect_recipes.h"
#include "sound/wave_file.h"

// Renders each recipe from EffectRecipes in turn and writes it as a mono wave file named after its
// number inside the given folder, creating the folder first. Exit code 2 means wrong arguments and
// 1 means the folder or a file could not be written; the first failed write stops the run, leaving
// earlier files in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vk2-make-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    for (const vk2::sounds::Recipe& recipe : vk2::sounds::EffectRecipes()) {
        const std::string path = (folder / (std::to_string(recipe.number) + ".wav")).string();
        const std::string problem = vk2::WriteFileSafely(
            path, vk2::EncodeMonoWave(vk2::sounds::Render(recipe), vk2::sounds::kSampleRate));
        if (!problem.empty()) {
            std::cerr << problem << '\n';
            return 1;
        }
    }
    return 0;
}
