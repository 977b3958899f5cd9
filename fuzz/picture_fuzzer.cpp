// A picture loader on any bytes, under the name VK2_PICTURE_NAME that picks its decoder. The
// header check, the sixteen-pixel read and the display read must agree with each other and give
// the same answer every time: a pixel the decoder never wrote would show up as a difference.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/image.h"
#include "fuzz_support.h"
#include "picture/picture_loader.h"

namespace vk2::fuzz {
namespace {

// A frame the window might show the picture in: small enough that a JPEG of a few dozen pixels
// a side is decoded at 1/2, 1/4 or 1/8 of its size.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 12;
// The display reads take every pixel; a header may claim 5000 x 5000 in a few bytes, and such
// pictures would take most of the fuzzing time on what smaller ones exercise as well.
constexpr long long kMostDisplayPixels = 128 * 128;

template <class Picture> void RequireSizeFitsStatus(const Picture& picture) {
    switch (picture.status) {
    case PictureStatus::Ok:
        Require(picture.width >= 1 && picture.height >= 1 && picture.width <= kMaxPictureSide &&
                    picture.height <= kMaxPictureSide,
                "an accepted picture has a size within the limit");
        break;
    case PictureStatus::TooLarge:
        Require(picture.width > kMaxPictureSide || picture.height > kMaxPictureSide,
                "a picture refused as too large is over the limit");
        break;
    case PictureStatus::Failed:
        Require(!picture.error.empty(), "a refused picture says why");
        break;
    }
}

bool SameLoad(const LoadedPicture& a, const LoadedPicture& b) {
    return a.status == b.status && a.width == b.width && a.height == b.height && a.samples == b.samples &&
           a.error == b.error;
}

bool SameDisplay(const DisplayPicture& a, const DisplayPicture& b) {
    return a.status == b.status && a.width == b.width && a.height == b.height && a.error == b.error &&
           a.image.width == b.image.width && a.image.height == b.image.height && a.image.rgb == b.image.rgb;
}

void CheckPicture(std::string_view bytes) {
    const std::string name = VK2_PICTURE_NAME;
    const LoadedPicture loaded = LoadPictureBytes(bytes, name);
    RequireSizeFitsStatus(loaded);
    Require(SameLoad(loaded, LoadPictureBytes(bytes, name)), "the sample pixels are read the same way twice");
    // A refused picture's size is unknown, and a header may claim a huge one: only pictures the
    // analysis takes, of a moderate size, are read whole.
    if (loaded.status != PictureStatus::Ok ||
        static_cast<long long>(loaded.width) * loaded.height > kMostDisplayPixels)
        return;

    const DisplayPicture whole = LoadDisplayPictureBytes(bytes, name);
    RequireSizeFitsStatus(whole);
    Require(SameDisplay(whole, LoadDisplayPictureBytes(bytes, name)),
            "the whole picture is read the same way twice");
    // The sample read stops early, so it may accept what a full read refuses (data cut short
    // after the last sample row), but both see the same header.
    Require(whole.status != PictureStatus::TooLarge, "a picture the analysis takes is not too large to show");
    if (whole.status == PictureStatus::Ok) {
        Require(whole.image.width == whole.width && whole.image.height == whole.height &&
                    whole.image.rgb.size() == static_cast<std::size_t>(whole.width) * whole.height * 3,
                "the whole picture has the size its header gives");
        Require(loaded.width == whole.width && loaded.height == whole.height, "both reads find one size");
        Require(loaded.samples == SampleImage(whole.image),
                "the sample pixels are the whole picture's pixels");
    }

    const DisplayPicture framed = LoadDisplayPictureBytes(bytes, name, kFrameWidth, kFrameHeight);
    RequireSizeFitsStatus(framed);
    if (framed.status == PictureStatus::Ok) {
        const PictureSize fitted = FittedSize(framed.width, framed.height, kFrameWidth, kFrameHeight);
        Require(framed.image.width == fitted.width && framed.image.height == fitted.height,
                "a picture for a frame comes at the fitted size");
    }
}

} // namespace
} // namespace vk2::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk2::fuzz::CheckPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
