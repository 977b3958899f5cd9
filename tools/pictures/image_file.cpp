/*
 * Encodes the picture into memory with QImageWriter, using the extension as the format, and only
 * then passes the bytes to WriteFileSafely, so a failed encoding never touches the file on disk.
 */
#include "image_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include "core/safe_file.h"

namespace vk2::pictures {
namespace {

// High enough that JPEG artefacts stay invisible in the entry panel's preview.
constexpr int kJpegQuality = 92;

} // namespace

std::string SaveImage(const QImage& image, const std::filesystem::path& path) {
    std::string format = path.extension().string();
    // Drops the leading dot, so "a.jpg" gives "jpg"; no extension leaves the format empty.
    if (!format.empty()) format.erase(0, 1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray::fromStdString(format));
    if (format == "jpg") writer.setQuality(kJpegQuality);
    if (!writer.write(image))
        return "cannot encode " + path.string() + ": " + writer.errorString().toStdString();
    return WriteFileSafely(path.string(),
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vk2::pictures
