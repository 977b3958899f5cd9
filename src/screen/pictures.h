// The pictures the window draws: picture files read at the size they are shown (kept while that
// size stays), the images the rules draw themselves, and the status icons.
#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/image.h"
#include "core/platform.h"

namespace vk2 {

QImage ToQImage(const RgbImage& image);

class PictureShelf {
  public:
    // `icons` is the strip of status icons, 25 x 25 each, stacked.
    PictureShelf(Platform& platform, const std::filesystem::path& icons);

    // The picture file at `path` read to fit `size` (its proportions kept); a null image when it
    // cannot be read.
    QImage file(const std::string& path, QSize size);
    // An image the rules drew (the chart), as the window draws it; the same image gives the same
    // QImage, so a frame that shows it is not painted again.
    QImage drawn(const RgbImage& image);
    // Status icon `index` of the icon strip; a null image when there is none.
    QImage icon(int index) const;

  private:
    struct Kept {
        std::string path;
        QSize size;
        QImage image;
    };

    Platform& platform_;
    std::list<Kept> kept_; // the most recently used first
    std::vector<QImage> icons_;
    RgbImage drawnImage_;
    QImage drawnShown_;
};

} // namespace vk2
