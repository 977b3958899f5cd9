/*
 * Draws the league standings as a PNG: a title line, then up to kMaxRows rows, each with rank,
 * member thumbnails, element badge, name, rating and a bar with its interval. Rows past the limit
 * are summed up in one closing line. SaveLeaguePicture makes a QGuiApplication when none exists,
 * so fonts can be used without a display, and paints into an RGB32 image. DrawRow draws each row
 * on a rating scale worked out once from every row. The image is encoded to memory and then
 * written with WriteFileSafely.
 */
#include "cli/league_picture.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "core/safe_file.h"
#include "game/elements.h"
#include "league/league.h"
#include "picture/picture_loader.h"

namespace vk2::cli {
namespace {

// All layout is in pixels; the bar area runs from x 430 to 700, inside the 720-pixel width.
constexpr int kWidth = 720;
constexpr int kRowHeight = 44;
constexpr int kHeaderHeight = 56;
constexpr int kThumb = 40;
constexpr std::size_t kMaxRows = 40; // a longer ranking ends with a line that counts the rest
constexpr int kBarLeft = 430;
constexpr int kBarWidth = 270;

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Returns a null QImage when the picture cannot be loaded; DrawRow then leaves that cell empty.
QImage Thumbnail(const std::string& path) {
    const DisplayPicture picture = LoadDisplayPicture(path, kThumb, kThumb);
    if (picture.status != DisplayPicture::Status::Ok) return {};
    const RgbImage small =
        Shrunk(picture.image, FittedSize(picture.image.width, picture.image.height, kThumb, kThumb));
    // The QImage only wraps small's buffer, with rows 3 bytes per pixel. copy() gives the returned
    // image its own pixels, so it outlives small.
    QImage image(small.rgb.data(), small.width, small.height, small.width * 3, QImage::Format_RGB888);
    return image.copy();
}

// Fonts come from the platform, so a QGuiApplication must exist; the offscreen one needs no display.
std::unique_ptr<QGuiApplication> GuiForFonts() {
    // Returns null when an application already exists, so the caller's unique_ptr only destroys an
    // application made here.
    if (QCoreApplication::instance() != nullptr) return nullptr;
    // A platform the user set in the environment is kept; offscreen is used only when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "vellumark2-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

void DrawRow(QPainter& painter, const league::League& played, const league::StandingRow& row, int y,
             double low, double high) {
    const league::Entrant& entrant = played.entrants()[row.entrant];
    const league::Fighter& lead = played.roster().fighters[entrant.members.front()];
    // Rows of even rank get a light background, so the shading follows rank rather than position.
    if (row.rank % 2 == 0) painter.fillRect(0, y, kWidth, kRowHeight, QColor(232, 232, 240));
    painter.setPen(Qt::black);
    painter.drawText(QRect(8, y, 36, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(row.rank));
    int x = 52;
    // Thumbnails are centred in 40-pixel cells with 2 pixels between them, one per team member.
    for (const std::size_t m : entrant.members) {
        const QImage thumb = Thumbnail(played.roster().fighters[m].picturePath);
        if (!thumb.isNull())
            painter.drawImage(x + (kThumb - thumb.width()) / 2, y + (kRowHeight - thumb.height()) / 2, thumb);
        x += kThumb + 2;
    }
    // The badge or name starts at least at x 100, so single fighters and teams line up at the same
    // column.
    x = std::max(x + 6, 100);
    const bool team = entrant.members.size() > 1;
    if (!team) {
        // A badge in the element's colour: white, black and the pale colours all stay readable.
        const QColor colour = ToQColor(ElementColour(lead.element));
        const QRect badge(x, y + (kRowHeight - 24) / 2, 24, 24);
        painter.setPen(QColor(120, 120, 120));
        painter.setBrush(colour);
        painter.drawRoundedRect(badge, 4, 4);
        painter.setPen(colour.lightness() > 140 ? Qt::black : Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::fromStdString(ElementName(lead.element)));
        x += 32;
    }
    painter.setPen(Qt::black);
    // The name box ends 60 pixels before the bar, leaving room for the rounded rating drawn
    // right-aligned just before it.
    painter.drawText(QRect(x, y, kBarLeft - x - 60, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(entrant.name.data(), static_cast<qsizetype>(entrant.name.size())));
    painter.drawText(QRect(kBarLeft - 58, y, 52, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(std::lround(row.rating.value)));
    // Maps a rating linearly onto the bar: with low 1400 and high 1600, a rating of 1500 lands at
    // 430 + 0.5 × 270 = 565.
    const auto at = [&](double rating) {
        return kBarLeft + static_cast<int>((rating - low) / (high - low) * kBarWidth);
    };
    const QColor bar = team ? QColor(90, 110, 160) : ToQColor(ElementColour(lead.element));
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(bar);
    // The bar runs from the left edge of the scale to the rating; the black line across it spans
    // rating ± halfWidth.
    painter.drawRect(QRect(kBarLeft, y + 14, at(row.rating.value) - kBarLeft, kRowHeight - 28));
    painter.setPen(QPen(Qt::black, 2));
    const int mid = y + kRowHeight / 2;
    painter.drawLine(at(row.rating.value - row.rating.halfWidth), mid,
                     at(row.rating.value + row.rating.halfWidth), mid);
}

} // namespace

std::string SaveLeaguePicture(const league::League& played, const league::Standings& table,
                              const std::string& file) {
    // Must be alive while the painter draws text, so it is held for the whole function.
    const std::unique_ptr<QGuiApplication> gui = GuiForFonts();
    const std::size_t shown = std::min(table.rows.size(), kMaxRows);
    const bool more = shown < table.rows.size();
    // The height is the header plus a row for each shown standing, one more for the closing line,
    // and an 8-pixel margin. For 50 standings that is 56 + 41 × 44 + 8 = 1868.
    QImage image(kWidth, kHeaderHeight + static_cast<int>(shown + (more ? 1 : 0)) * kRowHeight + 8,
                 QImage::Format_RGB32);
    image.fill(QColor(248, 248, 252));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    const league::LeagueOptions& options = played.options();
    // The placeholders are the team size, used twice, the number of entrants, and seeds × 2
    // battles per pairing.
    const QString title = QString::fromUtf8("リーグ戦　%1対%1　%2体　各%3戦")
                              .arg(options.size)
                              .arg(played.entrants().size())
                              .arg(options.seeds * 2);
    painter.drawText(QRect(12, 0, kWidth - 24, kHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    font.setPixelSize(16);
    font.setBold(false);
    painter.setFont(font);
    // The bars share one scale: from below the lowest interval to above the highest.
    double low = 1500, high = 1500;
    // Every row counts towards the scale, including rows too far down to be drawn. The scale
    // starts from 1500 at both ends, so 1500 is always inside it.
    for (const league::StandingRow& row : table.rows) {
        low = std::min(low, row.rating.value - row.rating.halfWidth);
        high = std::max(high, row.rating.value + row.rating.halfWidth);
    }
    // The 20-point margin on each side keeps high - low at least 40, so the mapping in DrawRow
    // never divides by zero.
    low -= 20, high += 20;
    for (std::size_t r = 0; r < shown; ++r)
        DrawRow(painter, played, table.rows[r], kHeaderHeight + static_cast<int>(r) * kRowHeight, low, high);
    if (more)
        painter.drawText(
            QRect(12, kHeaderHeight + static_cast<int>(shown) * kRowHeight, kWidth - 24, kRowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("ほか %1").arg(table.rows.size() - shown));
    // The painter is ended before the image is encoded, so all drawing is finished first.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!image.save(&buffer, "PNG")) return "cannot encode the picture";
    return WriteFileSafely(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vk2::cli
