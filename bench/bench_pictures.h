// Pictures made once per benchmark run in a temporary folder, removed at exit: photograph-like
// ones written through libjpeg and libpng, and small ones through Qt.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vk2::bench {

// Gradients with a ripple, so that neither compressor finds long runs.
QImage VariedImage(int width, int height);

// Like a photograph to a compressor: smooth shapes, grain, and blur that softens both.
struct RgbPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};
RgbPixels PhotoLike(int width, int height, std::uint32_t seed);

struct JpegOptions {
    int quality = 90;
    bool progressive = false;
};
void SaveJpeg(const RgbPixels& pixels, const std::string& path, JpegOptions options);
void SavePngFile(const RgbPixels& pixels, const std::string& path);

class BenchPictures {
  public:
    // Pictures go to a fresh temporary folder, or to `keep` (made if missing, left afterwards).
    explicit BenchPictures(const std::filesystem::path& keep = {});
    ~BenchPictures();
    BenchPictures(const BenchPictures&) = delete;
    BenchPictures& operator=(const BenchPictures&) = delete;

    // Saves the image under name in the given format ("PNG", "JPEG", "BMP") and returns its path.
    std::string save(const QImage& image, const std::string& name, const char* format) const;
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
    bool temporary_;
};

} // namespace vk2::bench
