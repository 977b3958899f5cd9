#include "picture/picture_loader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "picture/bmp_loader.h"
#include "picture/gif_loader.h"
#include "picture/jpeg_loader.h"
#include "picture/png_loader.h"

namespace vk2 {
namespace {

using Decoder = DecodeOutcome (*)(PictureFile&, RowSink&);

struct ExtensionRow {
    std::string_view extension; // lower case, without the dot
    Decoder decode;
};

// extension, decoder
constexpr std::array kDecodersByExtension{
    ExtensionRow{"bmp", DecodeBmp},  // bitmap
    ExtensionRow{"dib", DecodeBmp},  // bitmap under its older name
    ExtensionRow{"gif", DecodeGif},  // GIF
    ExtensionRow{"jpg", DecodeJpeg}, // JPEG
    ExtensionRow{"jpeg", DecodeJpeg}, ExtensionRow{"jpe", DecodeJpeg}, ExtensionRow{"jfif", DecodeJpeg},
};

// The bytes after the last dot of the file name, lower-cased; a name is taken as bytes, so a
// path that is not valid UTF-8 is handled like any other.
std::string LowerCaseExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// ".png" and ".PNG" go to our own PNG decoder; a mixed-case ending does not.
bool NamesPng(const std::string& path) {
    return path.size() >= 2 && (path.ends_with("ng") || path.ends_with("NG"));
}

Decoder DecoderFor(const std::string& path) {
    if (NamesPng(path)) return DecodePng;
    const std::string extension = LowerCaseExtension(path);
    const auto it = std::find_if(kDecodersByExtension.begin(), kDecodersByExtension.end(),
                                 [&](const ExtensionRow& row) { return row.extension == extension; });
    return it == kDecodersByExtension.end() ? nullptr : it->decode;
}

DecodeOutcome Decode(PictureFile& file, const std::string& name, RowSink& sink) {
    if (file.problem()) return FailedDecode(*file.problem());
    const Decoder decode = DecoderFor(name);
    if (!decode) return FailedDecode("unsupported picture type");
    return decode(file, sink);
}

DecodeOutcome Decode(const std::string& path, RowSink& sink) {
    PictureFile file(path);
    return Decode(file, path, sink);
}

DecodeOutcome Decode(std::string_view bytes, const std::string& name, RowSink& sink) {
    PictureFile file(bytes.data(), bytes.size());
    return Decode(file, name, sink);
}

template <class Picture> Picture Described(const DecodeOutcome& outcome) {
    Picture picture;
    picture.status = outcome.status;
    picture.error = outcome.error;
    if (outcome.status != PictureStatus::Failed) {
        picture.width = outcome.width;
        picture.height = outcome.height;
    }
    return picture;
}

// Where the bytes come from (a path, or bytes and a name) is passed through to Decode.
template <class... Source> LoadedPicture Sampled(const Source&... source) {
    SampleSink sink;
    LoadedPicture picture = Described<LoadedPicture>(Decode(source..., sink));
    if (picture.status == PictureStatus::Ok) picture.samples = sink.samples();
    return picture;
}

template <class... Source> DisplayPicture Displayed(int maxWidth, int maxHeight, const Source&... source) {
    ImageSink sink(maxWidth, maxHeight);
    DisplayPicture picture = Described<DisplayPicture>(Decode(source..., sink));
    if (picture.status == PictureStatus::Ok)
        picture.image = Shrunk(sink.take(), FittedSize(picture.width, picture.height, maxWidth, maxHeight));
    return picture;
}

} // namespace

LoadedPicture LoadPicture(const std::string& path) {
    return Sampled(path);
}

DisplayPicture LoadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) {
    return Displayed(maxWidth, maxHeight, path);
}

LoadedPicture LoadPictureBytes(std::string_view bytes, const std::string& name) {
    return Sampled(bytes, name);
}

DisplayPicture LoadDisplayPictureBytes(std::string_view bytes, const std::string& name, int maxWidth,
                                       int maxHeight) {
    return Displayed(maxWidth, maxHeight, bytes, name);
}

} // namespace vk2
