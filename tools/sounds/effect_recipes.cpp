#include "effect_recipes.h"

namespace vk2::sounds {

// Numbers 0-24 are the common sounds of blows, stances and ailments; from 90 they go by family:
// 90s healing and gifts, 110s fire and explosions, 120s ice and cures, 130s thunder, 140s wind,
// 150s earth, 160s water, 170s wood, 180s darkness, 190s curses and holy dread.
const std::vector<Recipe>& EffectRecipes() {
    static const std::vector<Recipe> recipes{
        // a plain blow: a dull thump with a short slap on top
        {0,
         {Sine(150, 0.16).glide(55).decay(0.05), Noise(1800, 0.07).glide(600).q(0.7).decay(0.02).gain(0.6)}},
        // a critical blow: a sharp crack, a heavy impact and a ringing edge
        {1,
         {Noise(4000, 0.09).glide(1500).q(0.8).decay(0.03).gain(0.8), Sine(180, 0.32).glide(45).decay(0.09),
          Square(Note(84), 0.26).at(0.02).harmonics(6).decay(0.08).gain(0.25)},
         1.5},
        // paralysis and stinging poisons: a buzzing, fluttering zap
        {2,
         {Square(Note(45), 0.45).harmonics(12).tremolo(0.8, 28).decay(0.25),
          Noise(3000, 0.45).q(4).tremolo(1, 28).decay(0.25).gain(0.3)}},
        // a dark grip: seizing a weapon, a burial, a bloody net
        {3,
         {Sine(110, 0.38).glide(50).decay(0.12), Noise(700, 0.32).glide(200).q(1).decay(0.1).gain(0.5),
          Square(Note(45), 0.32).harmonics(5).decay(0.12).gain(0.3)}},
        // something breaking: a barrier or an accessory shatters like glass
        {4,
         {Noise(6000, 0.25).q(1).decay(0.08),
          Sine(Note(96), 0.06).repeat(7, 0.035).scatter(5).decay(0.03).gain(0.35),
          Sine(160, 0.08).glide(70).decay(0.03).gain(0.5)}},
        // a protective wall rises: a humming shield with a bright shimmer
        {5,
         {Square(Note(60), 0.5).glide(Note(72)).harmonics(5).attack(0.1).decay(0.3).gain(0.5),
          Sine(Note(84), 0.45).at(0.05).vibrato(0.15, 6).attack(0.1).gain(0.4),
          Sine(Note(91), 0.4).at(0.1).attack(0.1).gain(0.3)}},
        // a fruity barrier: bubbly pops climbing up
        {6,
         {Sine(Note(88), 0.08).glide(Note(76)).repeat(4, 0.07, 3).decay(0.04),
          Triangle(Note(79), 0.3).at(0.28).harmonics(5).decay(0.1).gain(0.4)}},
        // time bent: a clock ticking, then rushing forward
        {7,
         {Sine(Note(96), 0.03).repeat(3, 0.2).decay(0.008),
          Sine(Note(89), 0.03).at(0.1).repeat(3, 0.2).decay(0.008),
          Noise(600, 0.3).at(0.3).glide(3000).q(3).attack(0.2).gain(0.4)}},
        // something taken or turned into something else: a quick two-note blip
        {8,
         {Square(Note(83), 0.07).harmonics(4).decay(0.05),
          Square(Note(88), 0.25).at(0.07).harmonics(4).decay(0.1)}},
        // thorns and stigmata: a piercing stab
        {9,
         {Noise(5000, 0.07).glide(2500).q(2).decay(0.03),
          Sine(Note(88), 0.3).at(0.03).glide(Note(86)).decay(0.1).gain(0.4),
          Sine(200, 0.1).glide(80).decay(0.04)}},
        // charms, silence and the two impermanences: a hollow, eerie bell
        {10,
         {Sine(Note(74), 0.8).decay(0.35), Sine(Note(74) * 2.76, 0.6).decay(0.2).gain(0.4),
          Sine(Note(74) * 5.4, 0.4).decay(0.1).gain(0.2)}},
        // a calm mind, a promised revival, holy stillness: a soft, shimmering chord
        {11,
         {Sine(Note(72), 0.8).attack(0.2).vibrato(0.1, 5),
          Sine(Note(79), 0.75).at(0.05).attack(0.2).gain(0.7),
          Sine(Note(84), 0.7).at(0.1).attack(0.2).gain(0.5),
          Sine(Note(96), 0.05).at(0.1).repeat(6, 0.1).scatter(3).decay(0.04).gain(0.15)}},
        // confusion: two warbling tones drifting apart
        {12,
         {Sine(Note(72), 0.6).vibrato(3, 7).decay(0.3),
          Sine(Note(75), 0.6).vibrato(3, 5.3).decay(0.3).gain(0.6)}},
        // a magic shot: a bolt of energy whooshing out
        {13,
         {Sine(220, 0.22).glide(880).vibrato(0.3, 30).decay(0.12),
          Noise(1500, 0.25).glide(5000).q(1.5).attack(0.05).decay(0.1).gain(0.5)}},
        // a crystalline strike: a bright ping over a short impact
        {14,
         {Sine(Note(93), 0.35).decay(0.1), Sine(Note(100), 0.3).decay(0.08).gain(0.6),
          Noise(7000, 0.05).q(1).gain(0.5), Sine(140, 0.12).glide(60).decay(0.04).gain(0.6)}},
        // a menacing stance or a sinister spell: a low swell with a tritone
        {15,
         {Saw(Note(38), 0.7).harmonics(6).attack(0.3).tremolo(0.5, 6),
          Sine(Note(50), 0.7).attack(0.3).gain(0.6), Sine(Note(56), 0.7).attack(0.35).gain(0.4)}},
        // watching and learning: a questioning glide up and back down
        {16,
         {Triangle(Note(67), 0.22).glide(Note(74)).harmonics(3),
          Triangle(Note(74), 0.3).at(0.2).glide(Note(70)).harmonics(3).decay(0.2)}},
        // a blocked blow: a metallic clank
        {17,
         {Sine(820, 0.25).decay(0.06), Sine(1310, 0.22).decay(0.05).gain(0.7),
          Sine(2130, 0.18).decay(0.035).gain(0.5), Noise(3500, 0.03).q(1.5).gain(0.6)}},
        // a rush of air: a wind slash, a dash, a shuffle
        {18, {Noise(400, 0.3).glide(4000).q(3).attack(0.1).decay(0.12)}},
        // light and mirrors: a fast glittering run upwards
        {19,
         {Sine(Note(84), 0.15).repeat(6, 0.04, 4).decay(0.08),
          Noise(8000, 0.4).q(3).attack(0.1).decay(0.15).gain(0.2)}},
        // spirit rising: a power-up sweep
        {20,
         {Square(Note(48), 0.45).glide(Note(72)).harmonics(8).attack(0.05).gain(0.6),
          Saw(Note(55), 0.45).glide(Note(79)).harmonics(5).gain(0.3),
          Noise(300, 0.45).glide(2000).q(1).gain(0.3)}},
        // poison: bubbles gurgling in something murky
        {21,
         {Sine(300, 0.06).glide(500).repeat(6, 0.07).scatter(5).decay(0.03),
          Rumble(400, 0.5).tremolo(0.7, 9).gain(0.3)}},
        // a bomb armed, a countdown begun: beep, beep, beep, boop
        {22,
         {Square(Note(84), 0.05).harmonics(3).repeat(3, 0.12).decay(0.03),
          Square(Note(72), 0.25).at(0.38).harmonics(3).decay(0.12)}},
        // a restoring drink or gift: two gulps and a sparkle
        {23,
         {Sine(200, 0.08).glide(450).repeat(2, 0.11, 2).decay(0.05),
          Sine(Note(86), 0.08).at(0.25).repeat(4, 0.05, 5).decay(0.05).gain(0.5)}},
        // sleepy scents, pressing air, a changed nature: an airy swirl
        {24,
         {Noise(800, 0.6).glide(2500).q(5).tremolo(0.6, 5).attack(0.15),
          Sine(Note(79), 0.6).vibrato(0.5, 5).attack(0.2).gain(0.3)}},
        // a lullaby: three soft falling notes
        {90,
         {Triangle(Note(79), 0.3).harmonics(3).vibrato(0.1, 5).decay(0.2),
          Triangle(Note(76), 0.3).at(0.25).harmonics(3).vibrato(0.1, 5).decay(0.2),
          Triangle(Note(72), 0.45).at(0.5).harmonics(3).vibrato(0.1, 5).decay(0.25)}},
        // healing: a rising major arpeggio with a soft shimmer
        {91,
         {Sine(Note(72), 0.3).arpeggio({0, 4, 7, 12}, 0.07).decay(0.25),
          Noise(9000, 0.5).q(4).attack(0.2).gain(0.1)}},
        // sweets: a cute chirp and a wobbly sparkle
        {92,
         {Square(Note(84), 0.08).harmonics(3).arpeggio({0, 5, 9}, 0.06).decay(0.05),
          Sine(Note(96), 0.3).at(0.2).vibrato(0.2, 8).decay(0.1).gain(0.4)}},
        // revival: a climbing fanfare that opens into a chord
        {93,
         {Triangle(Note(67), 0.12).harmonics(4).arpeggio({0, 5, 9, 12}, 0.07),
          Sine(Note(79), 0.55).at(0.3).decay(0.3), Sine(Note(84), 0.55).at(0.3).decay(0.3).gain(0.8),
          Sine(Note(88), 0.55).at(0.3).decay(0.3).gain(0.6)}},
        // flowers, springs and herbs: a harp-like glissando
        {94,
         {Triangle(Note(72), 0.35).harmonics(4).arpeggio({0, 2, 4, 7, 9, 12, 14, 16}, 0.045).decay(0.2),
          Noise(7000, 0.6).q(5).attack(0.2).gain(0.1)}},
        // a landslide: rolling rumble with stones knocking
        {110,
         {Rumble(300, 0.9).glide(120).attack(0.05).decay(0.4),
          Noise(1200, 0.05).repeat(8, 0.09).scatter(8).decay(0.03).gain(0.4)}},
        // a sandstorm, a crimson sky: gritty howling
        {111,
         {Noise(1500, 0.8).glide(2500).q(2).tremolo(0.5, 11).attack(0.1),
          Noise(5000, 0.8).q(1).tremolo(0.8, 17).gain(0.3)}},
        // an explosion: a deep boom with a sharp front
        {112,
         {Rumble(2000, 0.9).glide(80).attack(0.003).decay(0.25), Sine(90, 0.6).glide(35).decay(0.2),
          Noise(3000, 0.1).q(0.7).decay(0.04).gain(0.6)},
         2},
        // a great rift: the ground shudders and cracks
        {113,
         {Rumble(150, 0.9).tremolo(0.6, 13).attack(0.1).decay(0.5),
          Noise(2000, 0.04).repeat(6, 0.12).scatter(6).gain(0.4), Sine(45, 0.9).decay(0.5).gain(0.5)}},
        // a roaring blaze: a swelling whoosh full of crackles
        {114,
         {Noise(600, 0.8).glide(2500).q(1).attack(0.2).decay(0.4),
          Noise(4000, 0.02).repeat(14, 0.05).scatter(10).gain(0.3), Rumble(300, 0.8).decay(0.4).gain(0.5)}},
        // ghostly fire and smoke: a puff with a wavering wail
        {115,
         {Noise(400, 0.4).glide(1200).q(1).attack(0.05).decay(0.2),
          Sine(Note(76), 0.5).glide(Note(70)).vibrato(0.6, 6).attack(0.1).gain(0.4)}},
        // holy fire: a bright flare ringing like a chime
        {116,
         {Noise(800, 0.5).glide(3000).q(1).decay(0.2).gain(0.6), Sine(Note(84), 0.5).at(0.1).decay(0.2),
          Sine(Note(91), 0.45).at(0.15).decay(0.2).gain(0.7)}},
        // a cure: a clean, refreshing ting-ting
        {120,
         {Sine(Note(88), 0.3).decay(0.12), Sine(Note(95), 0.35).at(0.08).decay(0.15),
          Sine(Note(95) * 2.76, 0.2).at(0.08).decay(0.05).gain(0.2)}},
        // diamond dust: a glittering fall of ice crystals
        {121,
         {Sine(Note(96), 0.06).repeat(12, 0.05).scatter(7).decay(0.03),
          Noise(9000, 0.7).q(4).attack(0.2).decay(0.3).gain(0.15)}},
        // a great freeze: a crack and an icy descending shimmer
        {122,
         {Noise(5000, 0.15).glide(1000).q(1).decay(0.05),
          Sine(Note(100), 0.8).glide(Note(84)).vibrato(0.2, 10).decay(0.3),
          Sine(Note(91), 0.8).glide(Note(79)).decay(0.3), Rumble(200, 0.6).decay(0.3).gain(0.4)}},
        // an icicle: a cold, falling stab
        {123,
         {Sine(Note(98), 0.25).glide(Note(86)).decay(0.08), Noise(6000, 0.05).q(2),
          Sine(Note(105), 0.15).decay(0.05).gain(0.3)}},
        // electricity: jittering zaps over a crackle
        {130,
         {Square(Note(60), 0.04).harmonics(20).repeat(8, 0.04).scatter(12).gain(0.5),
          Noise(5000, 0.35).q(1).tremolo(1, 40).gain(0.5)}},
        // thunder: a clap and a long roll
        {132,
         {Noise(5000, 0.05).q(0.7),
          Rumble(400, 0.9).at(0.03).glide(100).attack(0.03).decay(0.35).tremolo(0.3, 8),
          Sine(60, 0.6).glide(40).decay(0.25).gain(0.5)}},
        // a laser: a bright falling beam
        {133,
         {Sine(Note(100), 0.3).glide(Note(76)).vibrato(0.3, 40),
          Square(Note(88), 0.3).glide(Note(64)).harmonics(4).gain(0.3)}},
        // a thunderbolt: a heavy, buzzing discharge
        {134,
         {Saw(Note(40), 0.5).harmonics(25).tremolo(0.9, 35).decay(0.2), Noise(6000, 0.06).q(0.7),
          Square(Note(64), 0.03).harmonics(20).repeat(6, 0.06).scatter(10).gain(0.4)}},
        // leaves slicing: quick swishes with a green glint
        {140,
         {Noise(2500, 0.1).glide(5000).q(4).repeat(4, 0.07).scatter(3),
          Triangle(Note(79), 0.06).harmonics(3).repeat(4, 0.07, 2).gain(0.2)}},
        // a gust of wind
        {141,
         {Noise(400, 0.7).glide(1800).q(4).attack(0.25).decay(0.35),
          Noise(700, 0.6).at(0.1).glide(2600).q(6).attack(0.2).decay(0.3).gain(0.5)}},
        // great wings: two heavy flaps
        {145,
         {Rumble(600, 0.16).glide(250).repeat(2, 0.2).attack(0.04).decay(0.06),
          Noise(900, 0.16).q(1).repeat(2, 0.2, -2).attack(0.04).decay(0.06).gain(0.4)}},
        // the ground rising: a growing rumble with stones cracking
        {150,
         {Rumble(80, 0.9).glide(300).attack(0.3), Sine(40, 0.9).glide(90).attack(0.3).gain(0.6),
          Noise(1500, 0.04).repeat(5, 0.15).scatter(5).gain(0.3)}},
        // an eruption: a huge blast with debris raining down
        {151,
         {Rumble(1500, 1.0).glide(60).decay(0.4), Sine(70, 0.8).glide(30).decay(0.3),
          Noise(2500, 0.05).at(0.1).repeat(10, 0.08).scatter(8).gain(0.35)},
         1.5},
        // an earthquake: a long shaking rumble
        {152,
         {Rumble(120, 1.0).tremolo(0.8, 9).attack(0.15).decay(0.6),
          Sine(38, 1.0).tremolo(0.8, 9).decay(0.6).gain(0.6),
          Rumble(600, 0.06).repeat(6, 0.15).scatter(4).gain(0.4)}},
        // water welling up from below: rising bubbles
        {154,
         {Sine(200, 0.07).glide(900).repeat(5, 0.08, 2).scatter(2).decay(0.04),
          Noise(1200, 0.45).glide(3000).q(2).attack(0.1).decay(0.2).gain(0.4)}},
        // a splash of water, mud or oil
        {160,
         {Noise(1500, 0.25).glide(400).q(1.5).decay(0.08),
          Sine(350, 0.12).glide(150).repeat(3, 0.1, -2).decay(0.05)}},
        // a watery change: a wavering tone with droplets
        {161,
         {Sine(Note(79), 0.6).vibrato(1, 6).attack(0.1).decay(0.35),
          Sine(600, 0.05).glide(1000).repeat(6, 0.08).scatter(4).decay(0.03).gain(0.4)}},
        // a pulsing torrent: throbbing water and light
        {162,
         {Sine(Note(67), 0.1).repeat(6, 0.1).decay(0.05),
          Square(Note(55), 0.6).harmonics(6).tremolo(0.9, 10).gain(0.4),
          Noise(3000, 0.6).q(3).tremolo(1, 10).gain(0.2)}},
        // a wave crashing: surf swelling and breaking
        {163,
         {Noise(300, 0.9).glide(1500).q(0.8).attack(0.3).decay(0.4),
          Noise(4000, 0.6).at(0.3).q(1).decay(0.3).gain(0.5)}},
        // a great flood: a long surge with tumbling water
        {164,
         {Noise(200, 1.0).glide(1200).q(0.8).attack(0.4), Rumble(250, 1.0).attack(0.3).gain(0.6),
          Sine(300, 0.1).glide(150).at(0.4).repeat(5, 0.1).scatter(4).decay(0.05).gain(0.3)}},
        // poisonous smoke: a long hiss
        {170,
         {Noise(6000, 0.7).q(0.8).attack(0.05).decay(0.3),
          Noise(2500, 0.7).glide(1500).q(2).tremolo(0.3, 4).decay(0.3).gain(0.4)}},
        // a whirlwind: air spinning faster and higher
        {171,
         {Noise(300, 0.95).glide(3000).q(6).tremolo(0.5, 7).attack(0.3),
          Noise(500, 0.95).glide(4000).q(3).tremolo(0.4, 5).gain(0.6),
          Rumble(150, 0.9).decay(0.5).gain(0.5)}},
        // death's toll: a low bell and a whisper
        {180,
         {Sine(Note(45), 1.0).decay(0.4), Sine(Note(45) * 2.4, 0.8).decay(0.25).gain(0.4),
          Noise(1000, 0.7).glide(500).q(3).attack(0.2).decay(0.3).gain(0.2)}},
        // darkness falling: two beating tones sinking together
        {181,
         {Saw(Note(62), 0.7).glide(Note(50)).harmonics(6).decay(0.35),
          Saw(Note(63), 0.7).glide(Note(51)).harmonics(6).decay(0.35).gain(0.8),
          Rumble(200, 0.7).decay(0.35).gain(0.4)}},
        // an age of darkness: a deep tritone drone
        {182,
         {Saw(Note(33), 0.95).harmonics(10).attack(0.3).tremolo(0.3, 3),
          Saw(Note(39), 0.95).harmonics(8).attack(0.3).gain(0.7),
          Noise(400, 0.9).q(2).attack(0.4).gain(0.3)}},
        // the dead stirring: a creeping swell that stops short
        {183,
         {Sine(Note(69), 0.7).glide(Note(57)).attack(0.55).vibrato(0.4, 4),
          Sine(Note(70), 0.7).glide(Note(58)).attack(0.55).gain(0.7),
          Noise(2000, 0.7).q(3).attack(0.6).gain(0.3)}},
        // a black mass: a low, dark choir
        {184,
         {Saw(Note(45), 0.9).harmonics(5).vibrato(0.15, 5).attack(0.2).decay(0.6),
          Saw(Note(48), 0.9).harmonics(5).vibrato(0.15, 4.5).attack(0.25).decay(0.6).gain(0.8),
          Saw(Note(52), 0.9).harmonics(5).vibrato(0.15, 5.5).attack(0.3).decay(0.6).gain(0.6)}},
        // a curse: a struck gong
        {190,
         {Sine(Note(43), 0.95).decay(0.45), Sine(Note(43) * 1.48, 0.9).decay(0.35).gain(0.6),
          Sine(Note(43) * 2.09, 0.8).decay(0.25).gain(0.4), Sine(Note(43) * 2.7, 0.6).decay(0.15).gain(0.3),
          Noise(500, 0.04).q(1).gain(0.4)}},
        // an overwhelming doctrine: a heavy gong under a chanting voice
        {191,
         {Sine(Note(38), 1.0).decay(0.5), Sine(Note(45), 1.0).decay(0.45).gain(0.7),
          Sine(Note(50) * 2.6, 0.9).decay(0.3).gain(0.3),
          Square(Note(74), 0.7).harmonics(5).attack(0.2).vibrato(0.2, 5).decay(0.4).gain(0.25)}},
    };
    return recipes;
}

} // namespace vk2::sounds
