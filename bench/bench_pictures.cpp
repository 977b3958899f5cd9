/*
 * Makes the benchmark's test pictures and writes them to disk. VariedImage draws a deterministic
 * gradient through Qt, while PhotoLike fills a raw row-major RGB buffer from a seeded generator
 * and blurs it. SaveJpeg and SavePngFile write such a buffer through libjpeg and libpng.
 * BenchPictures owns the folder the files go to: it creates the folder when constructed and, only
 * if it chose a temporary folder itself, removes it with its contents when destroyed. Its path
 * method joins a name onto that folder, and save writes a QImage there through Qt. The same
 * arguments and seed give the same pictures on every run.
 */
#include "bench_pictures.h"

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <unistd.h>

namespace vk2::bench {
namespace {

// A small fixed generator, so every run benchmarks the same pictures.
class XorShift {
  public:
    // Xor-shifting a zero state leaves it zero forever, so a zero seed is replaced by 1.
    explicit XorShift(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Each step x ^= x << k or x ^= x >> k can be undone, so a nonzero state never turns zero; the
    // new state is also the value returned.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

  private:
    std::uint32_t state_;
};

// One pass of a 3 x 3 box blur, edges clamped.
void Blur(RgbPixels& pixels) {
    const int w = pixels.width;
    const int h = pixels.height;
    // Blur writes into a separate buffer so that every average reads unblurred neighbours;
    // blurring in place would mix in pixels already softened earlier in the same pass.
    std::vector<std::uint8_t> out(pixels.rgb.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Clamping repeats the edge pixels. At a corner such as (0, 0), the pixel
                        // itself is counted 4 of the 9 times.
                        const int sx = std::clamp(x + dx, 0, w - 1);
                        const int sy = std::clamp(y + dy, 0, h - 1);
                        sum += pixels.rgb[(static_cast<std::size_t>(sy) * w + sx) * 3 + k];
                    }
                // The largest sum is 9 * 255 = 2295, which divides to at most 255, so the value
                // always fits a byte; the division truncates.
                out[(static_cast<std::size_t>(y) * w + x) * 3 + k] = static_cast<std::uint8_t>(sum / 9);
            }
    pixels.rgb.swap(out);
}

// Throwing here means the encoders below never receive a null file.
std::FILE* OpenForWriting(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    return file;
}

} // namespace

QImage VariedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 13 + (x * y) % 97) & 0xFF);
    }
    return image;
}

RgbPixels PhotoLike(int width, int height, std::uint32_t seed) {
    RgbPixels pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    XorShift random(seed);
    // A few soft discs of colour over a diagonal gradient stand for the shapes of a scene.
    struct Disc {
        int x, y, radius, r, g, b;
    };
    std::vector<Disc> discs;
    // The modulo by width / 4 needs width to be at least 4. For a 4000-pixel width, the radii run
    // from 20 to 1019.
    for (int i = 0; i < 24; ++i)
        discs.push_back({static_cast<int>(random.next() % width), static_cast<int>(random.next() % height),
                         static_cast<int>(20 + random.next() % (width / 4)),
                         static_cast<int>(random.next() % 256), static_cast<int>(random.next() % 256),
                         static_cast<int>(random.next() % 256)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // This is the diagonal gradient; at (0, 0) it starts as {20, 30, 60}. Each disc
            // covering the pixel then halves the distance to its own colour, so a later disc
            // weighs twice as much as the one before it.
            int c[3] = {x * 200 / width + 20, y * 180 / height + 30, (x + y) * 120 / (width + height) + 60};
            for (const Disc& d : discs) {
                const long long dx = x - d.x, dy = y - d.y;
                if (dx * dx + dy * dy < static_cast<long long>(d.radius) * d.radius) {
                    c[0] = (c[0] + d.r) / 2;
                    c[1] = (c[1] + d.g) / 2;
                    c[2] = (c[2] + d.b) / 2;
                }
            }
            std::uint8_t* p = &pixels.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(
                    std::clamp(c[k] + static_cast<int>(random.next() % 41) - 20, 0, 255));
        }
    Blur(pixels);
    return pixels;
}

void SaveJpeg(const RgbPixels& pixels, const std::string& path, JpegOptions options) {
    std::FILE* file = OpenForWriting(path);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(pixels.width);
    cinfo.image_height = static_cast<JDIMENSION>(pixels.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must follow that line. The quality and
    // progression settings must come after it, or the defaults would overwrite them.
    jpeg_set_defaults(&cinfo); // 4:2:0, as cameras write
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 3;
    // next_scanline advances by one with each row written, and it also selects the next row of the
    // buffer.
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* row = const_cast<JSAMPLE*>(&pixels.rgb[cinfo.next_scanline * rowBytes]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // jpeg_finish_compress writes out the buffered data and the end marker, so it must run before
    // the file is closed.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

void SavePngFile(const RgbPixels& pixels, const std::string& path) {
    std::FILE* file = OpenForWriting(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    // The PNG is 8-bit RGB without interlacing, which matches the buffer's layout, so each buffer
    // row is passed straight to png_write_row.
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 3;
    for (int y = 0; y < pixels.height; ++y)
        png_write_row(png, &pixels.rgb[static_cast<std::size_t>(y) * rowBytes]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

BenchPictures::BenchPictures(const std::filesystem::path& keep)
    : dir_(keep.empty() ? std::filesystem::temp_directory_path() / ("vk2-bench-" + std::to_string(::getpid()))
                        : keep),
      temporary_(keep.empty()) {
    // create_directories throws if the folder cannot be made, and it does nothing if the folder
    // already exists.
    std::filesystem::create_directories(dir_);
}

BenchPictures::~BenchPictures() {
    if (!temporary_) return;
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ignored);
}

std::string BenchPictures::save(const QImage& image, const std::string& name, const char* format) const {
    const std::string file = path(name);
    if (!image.save(QString::fromStdString(file), format)) throw std::runtime_error("cannot write " + name);
    return file;
}

} // namespace vk2::bench
