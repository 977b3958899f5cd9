// The brushes every picture of the game shares: a repeatable random source, soft value noise,
// and the gradients, glows, ridges and sparkles the painters build their scenes from. Nothing
// here draws text, so the pictures need no font and no display.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>

namespace vk2::pictures {

// Colours in the tables are written 0xRRGGBB.
QColor Hex(std::uint32_t rgb, int alpha = 255);
QColor WithAlpha(QColor colour, int alpha);
// t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);
// A table colour moved towards white or black by t.
QColor Lighter(std::uint32_t rgb, double t);
QColor Darker(std::uint32_t rgb, double t);

// splitmix64: the same numbers on every machine and with every standard library, so a picture
// comes out byte for byte the same in every build.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double low, double high);

  private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1]: `octaves` layers, each twice as fine and half as strong.
double Fbm(double x, double y, std::uint64_t seed, int octaves = 4);

// Lightens and darkens the picture by soft noise whose features are `scale` of the shorter side,
// so flat areas read as painted surfaces rather than fills.
void AddGrain(QImage& image, double strength, double scale, std::uint64_t seed);
// Darkens the corners; 0 leaves the picture as it is.
void AddVignette(QPainter& p, const QSizeF& size, double strength);

void FillVertical(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);
// A soft round light fading to nothing at `radius`.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
// A noisy horizon across the whole width at `baseline` (a fraction of the height), filled down to
// the bottom edge with a gradient from `top` to `bottom`.
void FillRidge(QPainter& p, const QSizeF& size, double baseline, double amplitude, double roughness,
               const QColor& top, const QColor& bottom, std::uint64_t seed);
// Four-pointed glints with a halo, scattered over `area`.
void Sparkles(QPainter& p, const QRectF& area, int count, const QColor& colour, Rng& rng);
void Star(QPainter& p, QPointF centre, double radius, const QColor& colour);
// Soft drifting clouds in the band between `top` and `bottom` (fractions of the height).
void Clouds(QPainter& p, const QSizeF& size, double top, double bottom, int count, const QColor& colour,
            Rng& rng);
// A linear gradient across `area` from its top-left (lit) to its bottom-right (shadowed) corner.
QLinearGradient Lit(const QRectF& area, const QColor& light, const QColor& dark);
// A radial gradient lit from the upper left, as a rounded body in front of the light.
QRadialGradient Rounded(const QRectF& area, const QColor& light, const QColor& dark);

// Maps a 100 x 100 design square onto the middle of the picture, fitted to its shorter side, so
// every subject is drawn once in fixed coordinates whatever the picture's size and shape.
void EnterDesignSquare(QPainter& p, const QSizeF& size, double fill = 0.92);

} // namespace vk2::pictures
