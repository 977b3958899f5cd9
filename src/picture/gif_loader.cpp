#include "picture/gif_loader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gif_lib.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vk2 {
namespace {

constexpr std::size_t kScreenHeaderSize = 13; // signature and logical screen descriptor
constexpr int kNoTransparency = -1;

// RGBA as the first frame paints it: a see-through entry keeps its colour with alpha 0.
struct Paint {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
// An index beyond the colour table paints see-through white.
constexpr Paint kBeyondTable{255, 255, 255, 0};

int ReadFromFile(GifFileType* gif, GifByteType* into, int count) {
    auto* file = static_cast<PictureFile*>(gif->UserData);
    return static_cast<int>(file->read(into, static_cast<std::size_t>(count)));
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

DecodeOutcome GifFailure(int error) {
    if (error == D_GIF_ERR_READ_FAILED || error == D_GIF_ERR_EOF_TOO_SOON)
        return FailedDecode("truncated GIF data");
    if (error == D_GIF_ERR_NOT_GIF_FILE) return FailedDecode("not a GIF file");
    const char* text = GifErrorString(error);
    return FailedDecode(std::string("corrupt GIF data: ") + (text ? text : "unknown error"));
}

// The colours the first frame can paint with.
class FramePalette {
  public:
    FramePalette(const ColorMapObject* map, int transparent) : map_(map), transparent_(transparent) {}

    Paint operator()(int index) const {
        if (!map_) return {};
        if (index >= map_->ColorCount) return kBeyondTable;
        const GifColorType& c = map_->Colors[index];
        return {c.Red, c.Green, c.Blue, static_cast<std::uint8_t>(index == transparent_ ? 0 : 255)};
    }

  private:
    const ColorMapObject* map_;
    int transparent_;
};

// Finds the first frame and the transparent index its control block names.
DecodeOutcome SeekFirstFrame(GifFileType* gif, int& transparent) {
    transparent = kNoTransparency;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return GifFailure(gif->Error);
        if (type == TERMINATE_RECORD_TYPE) return FailedDecode("GIF file without a picture");
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) == GIF_ERROR) return GifFailure(gif->Error);
            return DecodedSize(0, 0);
        }
        if (type != EXTENSION_RECORD_TYPE) return FailedDecode("corrupt GIF data");
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return GifFailure(gif->Error);
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            transparent = (block[1] & 1) ? block[4] : kNoTransparency;
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return GifFailure(gif->Error);
    }
}

// A logical screen far larger than its first frame is not believed: the picture is the frame
// and what lies above and left of it.
int BelievedSide(int screen, int offset, int frame) {
    if (screen / 10 > std::max(frame, 200)) screen = 0;
    return screen > 0 ? screen : offset + frame;
}

struct RowPass {
    int first;
    int step;
};

// The passes over the frame's rows in the order the file stores them: every row in turn, or the
// four passes of an interlaced frame.
std::span<const RowPass> StoredRowPasses(bool interlaced) {
    static constexpr auto kInOrder = std::to_array<RowPass>({{0, 1}});
    static constexpr auto kInterlaced = std::to_array<RowPass>({{0, 8}, {4, 8}, {2, 4}, {1, 2}});
    return interlaced ? std::span<const RowPass>(kInterlaced) : std::span<const RowPass>(kInOrder);
}

} // namespace

DecodeOutcome DecodeGif(PictureFile& file, RowSink& sink) {
    std::array<std::uint8_t, kScreenHeaderSize> header{};
    const std::size_t got = file.read(header.data(), header.size());
    const std::string signature(header.begin(), header.begin() + 6);
    if (got < 6 || (signature != "GIF87a" && signature != "GIF89a")) return FailedDecode("not a GIF file");
    if (got < header.size()) return FailedDecode("truncated GIF data");
    const int screenWidth = header[6] | (header[7] << 8);
    const int screenHeight = header[8] | (header[9] << 8);
    if (ExceedsMaxPictureSide(screenWidth, screenHeight)) return TooLargeDecode(screenWidth, screenHeight);

    if (::fseeko(file.stream(), 0, SEEK_SET) != 0) return FailedDecode(file.readProblem());
    int error = 0;
    GifHandle gif(DGifOpen(&file, ReadFromFile, &error));
    if (!gif) return GifFailure(error);
    int transparent = kNoTransparency;
    if (DecodeOutcome found = SeekFirstFrame(gif.get(), transparent); found.status != PictureStatus::Ok)
        return found;

    const GifImageDesc frame = gif->Image;
    const int width = BelievedSide(screenWidth, frame.Left, frame.Width);
    const int height = BelievedSide(screenHeight, frame.Top, frame.Height);
    if (ExceedsMaxPictureSide(width, height)) return TooLargeDecode(width, height);
    if (width <= 0 || height <= 0) return FailedDecode("corrupt GIF data");

    const FramePalette paint(frame.ColorMap ? frame.ColorMap : gif->SColorMap, transparent);
    const bool fullSize = frame.Left == 0 && frame.Top == 0 && frame.Width >= width && frame.Height >= height;
    Paint ground;
    if (!fullSize && transparent != kNoTransparency)
        ground = paint(transparent);
    else if (!fullSize && gif->SColorMap)
        ground = paint(gif->SBackGroundColor);

    // Only the wanted rows are kept, in one buffer, each as RGBA until the frame has painted it.
    sink.begin(width, height);
    const std::size_t rowLength = static_cast<std::size_t>(width);
    std::vector<int> slotOfRow(static_cast<std::size_t>(height), -1);
    std::vector<Paint> kept(sink.rows().size() * rowLength, ground);
    int wantedInFrame = 0;
    for (std::size_t slot = 0; slot < sink.rows().size(); ++slot) {
        const int y = sink.rows()[slot];
        slotOfRow[static_cast<std::size_t>(y)] = static_cast<int>(slot);
        wantedInFrame += y >= frame.Top && y < frame.Top + frame.Height;
    }
    const auto keptRow = [&](int y) {
        return kept.data() + static_cast<std::size_t>(slotOfRow[static_cast<std::size_t>(y)]) * rowLength;
    };
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    for (const RowPass& pass : StoredRowPasses(frame.Interlace)) {
        for (int frameRow = pass.first; frameRow < frame.Height && wantedInFrame > 0; frameRow += pass.step) {
            if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) return GifFailure(gif->Error);
            const int y = frame.Top + frameRow;
            if (y >= height || slotOfRow[static_cast<std::size_t>(y)] < 0) continue;
            Paint* row = keptRow(y);
            for (int x = 0; x < frame.Width && frame.Left + x < width; ++x)
                row[frame.Left + x] = paint(line[static_cast<std::size_t>(x)]);
            --wantedInFrame;
        }
    }

    // A picture whose first frame names a transparent colour shows the button face through it;
    // any other picture is opaque whatever the alpha of its paint.
    std::vector<std::uint8_t> rgb(rowLength * 3);
    for (const int y : sink.rows()) {
        const Paint* row = keptRow(y);
        if (transparent != kNoTransparency) {
            CompositeOverButtonFace(&row[0].r, rgb.data(), rowLength);
        } else {
            for (std::size_t x = 0; x < rowLength; ++x) {
                rgb[3 * x] = row[x].r;
                rgb[3 * x + 1] = row[x].g;
                rgb[3 * x + 2] = row[x].b;
            }
        }
        sink.putRow(y, 0, rgb.data());
    }
    return DecodedSize(width, height);
}

} // namespace vk2
