/*
 * Turns the core's RGB images into QImages and keeps picture files that were read through the
 * platform at the size they are shown. file() holds a short most-recently-used list keyed by path
 * and size, and drawn() keeps only the last image converted. The status icons are cut from their
 * strip once, when the shelf is built.
 */
#include "screen/pictures.h"

#include <algorithm>

namespace vk2 {
namespace {

// Enough for every frame, the preview, the background and the chart at two sizes each: a fighter
// drawn again after a move or a resize is read once more, nothing else.
constexpr std::size_t kKeptPictures = 24;
constexpr int kIconSide = 25;

} // namespace

QImage ToQImage(const RgbImage& image) {
    // A zero or negative size gives a null QImage.
    if (image.width <= 0 || image.height <= 0) return {};
    QImage shown(image.width, image.height, QImage::Format_RGB888);
    // Source rows are packed at three bytes per pixel, but QImage rows are padded to four bytes,
    // so the image is copied row by row: width 25 gives 75 source bytes against a 76-byte
    // scanline.
    const auto row = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    shown.scanLine(y));
    return shown;
}

PictureShelf::PictureShelf(Platform& platform, const std::filesystem::path& icons) : platform_(platform) {
    const QImage strip(QString::fromStdString(icons.string()));
    // A strip 60 pixels high gives two icons, and its last 10 rows are dropped; a strip that
    // cannot be read has height 0 and gives none.
    for (int top = 0; top + kIconSide <= strip.height(); top += kIconSide)
        icons_.push_back(strip.copy(0, top, kIconSide, kIconSide));
}

QImage PictureShelf::file(const std::string& path, QSize size) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->path != path || it->size != size) continue;
        // splice moves the entry to the front without copying it, keeping the list in order of
        // use.
        kept_.splice(kept_.begin(), kept_, it);
        return kept_.front().image;
    }
    const DisplayPicture picture = platform_.loadDisplayPicture(path, size.width(), size.height());
    kept_.push_front({path, size, ToQImage(picture.image)});
    // The 25th picture pushes out the one least recently used.
    if (kept_.size() > kKeptPictures) kept_.pop_back();
    return kept_.front().image;
}

QImage PictureShelf::drawn(const RgbImage& image) {
    // Comparing the pixels costs less than converting again, and it returns the same QImage for
    // the same picture.
    if (image.width != drawnImage_.width || image.height != drawnImage_.height ||
        image.rgb != drawnImage_.rgb) {
        drawnImage_ = image;
        drawnShown_ = ToQImage(image);
    }
    return drawnShown_;
}

QImage PictureShelf::icon(int index) const {
    if (index < 0 || index >= static_cast<int>(icons_.size())) return {};
    return icons_[static_cast<std::size_t>(index)];
}

} // namespace vk2
