// The game's own icons: the strip of status icons shown on a fighter's picture and the
// application icon.
#pragma once

#include <QImage>
#include <array>

namespace vk2::pictures {

inline constexpr int kStatusIconSide = 25;
inline constexpr int kStatusIconCount = 12;

// Twelve 25 x 25 icons stacked vertically; icon i, at y = 25 * i, stands for status counter 15 + i:
// hidden, time bomb, electrified, madness, paralysis, blindness, poison, oil, sleep, confusion,
// ageing, sure hit. Each sits on an outlined badge so it reads over any picture.
QImage StatusIconStrip();

// The application icon, `side` pixels square, with a transparent surround.
QImage AppIcon(int side);

// The sizes a desktop's icon theme asks for (hicolor/NxN/apps), each drawn at its own size.
inline constexpr std::array kThemeIconSides{16, 24, 32, 48, 64, 128, 256};

} // namespace vk2::pictures
