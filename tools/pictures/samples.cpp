/*
 * Holds a compile-time table of thirty sample fighters and hands it out through Samples(). Each
 * row ties a painter from painters.h to the palette it paints with. It also holds the width and
 * height to start from, the element and level the written file must be judged to have, and a seed.
 * std::to_array deduces the length from the initialiser, so a row can be added or removed without
 * changing any count. Every element from kFire to kHoly, and kNone, has exactly three rows; levels
 * run from 1 to 7, and extensions are png, jpg or bmp. Seeds follow the element's block (101–103
 * for fire up to 901–903 for holy, and 1–3 for kNone), so no two rows share one.
 */
#include "samples.h"

#include <array>

#include "model/types.h"

namespace vk2::pictures {
namespace {

// The palettes keep each picture's sixteen sample points inside its element's colour region with
// some room to spare; the search then only has to find a size that gives the level.
//
// name, format, painter,
//     {sky top, sky bottom, ground, body, shade, accent, glow, vignette}, width, height, element, level, seed
// clang-format off
constexpr auto kSamples = std::to_array<Sample>({
    {"炎の竜", "png", PaintDragon,
      {0x3a0d12, 0xd8501e, 0x4a1a10, 0xc8321e, 0x5e0e0e, 0xffc23a, 0xffa040, 0.3}, 360, 300, kFire, 5, 101},
    {"火山の夕暮れ", "jpg", PaintVolcano,
      {0x2a0a1a, 0xe0622a, 0x2a1010, 0x6a2a20, 0x2e1010, 0xffd040, 0xff7a20, 0.3}, 480, 270, kFire, 2, 102},
    {"紅蓮の騎士", "png", PaintKnight,
      {0x701010, 0xe04a20, 0x3a1008, 0xb0a0a0, 0x403840, 0xc01818, 0xffb040, 0.25}, 240, 320, kFire, 3, 103},
    {"氷の精", "png", PaintSpirit,
      {0x5a4a78, 0xcca8b8, 0x9a7e96, 0xe4c8d8, 0x8a6a9a, 0xff90b0, 0xfff0f8, 0.2}, 200, 260, kCold, 4, 201},
    {"雪原の狐", "bmp", PaintFox,
      {0x4a3860, 0xb890a8, 0xc0a0b4, 0xd0a8c0, 0x7a5874, 0x7ab8ff, 0xffffff, 0.2}, 280, 280, kCold, 2, 202},
    {"霜の水晶", "png", PaintGem,
      {0xc0a0b8, 0x5e4868, 0x6a5a78, 0xdcb8d0, 0x906a94, 0xc0a0ff, 0xfff4ff, 0.2}, 160, 220, kCold, 1, 203},
    {"雷鳴の鷲", "png", PaintBird,
      {0xd8ccc0, 0xf0e4d8, 0xb8ac9c, 0x9a8a7c, 0x4a4038, 0xffc830, 0xfff4e0, 0}, 420, 300, kThunder, 6, 301},
    {"稲妻の精", "jpg", PaintSpirit,
      {0xe6dcd0, 0xd8ccc0, 0xb0a494, 0xf2e8dc, 0xc0a88c, 0xffa040, 0xfff8e8, 0}, 180, 240, kThunder, 3, 302},
    {"雷雲の峰", "png", PaintStorm,
      {0xdcd0c4, 0xf0e6da, 0x8a8070, 0xc8bcb0, 0x8a8074, 0xffb800, 0xfff4d0, 0}, 400, 240, kThunder, 1, 303},
    {"風切りの隼", "png", PaintBird,
      {0x9a949c, 0xc4bcc2, 0x888288, 0x8c847e, 0x4a4448, 0xf0d060, 0xf0e8f0, 0.15}, 320, 240, kWind, 3, 401},
    {"風の谷", "bmp", PaintMountains,
      {0xaca2a8, 0xd0c4c8, 0x7a7068, 0xa0969c, 0x686068, 0xe0d0d8, 0xfff4f0, 0.15}, 460, 260, kWind, 2, 402},
    {"風の精", "png", PaintSpirit,
      {0x8a8294, 0xc4b8bc, 0x9a9090, 0xd0c8cc, 0x807078, 0xf0a0c0, 0xf8f0f4, 0.15}, 120, 160, kWind, 4, 403},
    {"砂塵の巨像", "png", PaintGolem,
      {0xd4c080, 0xe4d090, 0xb8a064, 0xb09870, 0x5a4830, 0xffe080, 0xffd060, 0.2}, 300, 360, kEarth, 4, 501},
    {"琥珀の原石", "bmp", PaintGem,
      {0xb8a050, 0x4a3818, 0x5a4420, 0xdcc058, 0x8a7424, 0xffe090, 0xfff0b0, 0.2}, 140, 140, kEarth, 3, 502},
    {"砂の海", "png", PaintDunes,
      {0xe0c890, 0xf0d8a0, 0xc0ac70, 0xd8c480, 0x9a8650, 0xb89c70, 0xfff0c0, 0.1}, 480, 220, kEarth, 1, 503},
    {"蒼い魚", "png", PaintFish,
      {0x2a7ac8, 0x0a2a5a, 0x1a3a4a, 0x40c0e0, 0x1a5a9a, 0xffb040, 0xc0f0ff, 0.25}, 320, 220, kWater, 2, 601},
    {"水の精", "png", PaintSpirit,
      {0x1a3a7a, 0x3a7ac0, 0x1a4a6a, 0x80d0ff, 0x2a5ab0, 0x60f0ff, 0xe0f8ff, 0.2}, 220, 300, kWater, 5, 602},
    {"湖の城", "jpg", PaintCastle,
      {0x0a1a4a, 0x3a6ab0, 0x0a2a4a, 0x8aa0c8, 0x3a4a78, 0x2a4aa0, 0xffe0a0, 0.25}, 400, 300, kWater, 3, 603},
    {"古き大樹", "png", PaintTree,
      {0xc8e0b0, 0xe8f0c8, 0x4a7a30, 0x5aa040, 0x1e5a28, 0xffc0d0, 0xfff8c0, 0.2}, 300, 340, kWood, 6, 701},
    {"翡翠の竜", "png", PaintDragon,
      {0x1a3a20, 0x7ab860, 0x2a4a20, 0x3aa060, 0x0e4a2a, 0xe0f080, 0xc0ff90, 0.3}, 340, 280, kWood, 4, 702},
    {"若葉のスライム", "png", PaintSlime,
      {0xa0d890, 0xd8f0b0, 0x5a9a40, 0x7ad860, 0x2a8a3a, 0xffa0b0, 0xf0ffe0, 0.15}, 100, 100, kWood, 1, 703},
    {"闇の騎士", "png", PaintKnight,
      {0x0a0810, 0x2a1a30, 0x100c14, 0x4a4458, 0x16121c, 0x5a1030, 0xb040ff, 0.4}, 260, 360, kDark, 7, 801},
    {"月夜の城", "png", PaintCastle,
      {0x0a0a20, 0x1a1a3a, 0x101018, 0x3a3a50, 0x14141e, 0x2a2040, 0xffe8a0, 0.35}, 420, 280, kDark, 2, 802},
    {"夜の大鴉", "jpg", PaintBird,
      {0x100a20, 0x302050, 0x140c18, 0x2a2438, 0x0c0a12, 0xc04060, 0x9a70ff, 0.35}, 300, 260, kDark, 3, 803},
    {"白銀の騎士", "png", PaintKnight,
      {0xfff8ec, 0xfff6ea, 0xf4eee4, 0xf8f4f0, 0xe4e0e0, 0xf8e0c0, 0xfffff0, 0}, 280, 380, kHoly, 5, 901},
    {"朝日の聖堂", "bmp", PaintCastle,
      {0xfffaf0, 0xffeedc, 0xf0e0d0, 0xfff8f0, 0xece4d8, 0xf4d498, 0xfff0c0, 0}, 380, 260, kHoly, 3, 902},
    {"天空の真珠", "png", PaintGem,
      {0xfff6ee, 0xffeee4, 0xf4e6dc, 0xffe0ec, 0xe0c4dc, 0xffe6e0, 0xfffaf0, 0}, 120, 180, kHoly, 2, 903},
    {"石の番人", "png", PaintGolem,
      {0xaaa494, 0xbeb8a4, 0x8a8478, 0x9c9482, 0x5c564a, 0x80c0a0, 0xc0f0d0, 0.2}, 240, 300, kNone, 4, 1},
    {"灰色の狐", "png", PaintFox,
      {0x9e9a8a, 0xbab4a2, 0x8c8674, 0xa49c8a, 0x625c50, 0xe0c060, 0xf0eadc, 0.15}, 200, 200, kNone, 1, 2},
    {"霧の古城", "jpg", PaintCastle,
      {0xa8a290, 0xbab4a0, 0x6a6454, 0x9a9480, 0x6e6856, 0x8a6a50, 0xf0d8a0, 0.15}, 440, 250, kNone, 2, 3},
});
// clang-format on

} // namespace

// Returns a read-only view of kSamples in table order, fire first and kNone last. The array has
// static storage duration, so the span stays valid for the whole run and callers may keep it.
std::span<const Sample> Samples() {
    return kSamples;
}

} // namespace vk2::pictures
