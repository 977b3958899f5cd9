// The scenes the sample fighters are painted from. Each painter draws a whole picture of any size
// from a palette and a random source; the palette decides the colours the game's analysis reads,
// the painter decides what the player sees.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <cstdint>

#include "paint_kit.h"

namespace vk2::pictures {

struct Palette {
    std::uint32_t skyTop;    // the background, top
    std::uint32_t skyBottom; // the background, bottom
    std::uint32_t ground;    // land, floor or sea bed under the subject
    std::uint32_t body;      // the subject in the light
    std::uint32_t shade;     // the subject in shadow
    std::uint32_t accent;    // eyes, windows, emblems, blossoms
    std::uint32_t glow;      // light sources and sparkles
    double vignette;         // how much the corners darken, 0-1
};

// The sky, clouds and a rolling ground line at `horizon` (a fraction of the height) that most
// subjects stand in front of.
void Backdrop(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng, double horizon);

using Painter = void (*)(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);

// Creatures (creatures.cpp).
void PaintDragon(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintFox(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintBird(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintFish(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintSlime(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);

// Figures (figures.cpp).
void PaintKnight(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintGolem(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintSpirit(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);

// Places and things (scenery.cpp).
void PaintMountains(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintVolcano(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintStorm(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintDunes(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintCastle(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintTree(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);
void PaintGem(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng);

} // namespace vk2::pictures
