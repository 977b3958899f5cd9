// A small synthesizer for the game's sound effects: each effect is a few voices (a tone that glides,
// a filtered noise) with an envelope, optionally repeated as an arpeggio or a scatter of sparks.
// Rendering is deterministic: the same recipe always gives the same samples.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vk2::sounds {

inline constexpr int kSampleRate = 22050;

enum class Wave {
    Sine,
    Triangle,
    Square,
    Saw,
    Noise,  // white noise through a band-pass around the voice's frequency
    Rumble, // white noise through a low-pass at the voice's frequency
};

// One voice; the setters return the voice so that a recipe reads as one line per voice.
struct Voice {
    static constexpr std::size_t kMaxCopies = 16;

    Wave wave = Wave::Sine;
    double start = 0;    // seconds
    double length = 0.2; // seconds
    double from = 440;   // Hz at the start (the filter's frequency for noise)
    double to = 0;       // Hz at the end, reached along an exponential glide; 0 keeps `from`
    double level = 1;
    double attackTime = 0.004;
    double decayTime = 0;    // the time constant of an exponential decay after the attack; 0 holds
    double vibratoDepth = 0; // semitones
    double vibratoRate = 0;  // Hz
    double tremoloDepth = 0; // 0 to 1
    double tremoloRate = 0;  // Hz
    int harmonicCount = 16;  // how bright a triangle, square or saw is
    double resonance = 1;    // the filter's Q for noise
    int copies = 1;
    double spacing = 0;                       // seconds between copies
    std::array<double, kMaxCopies> offsets{}; // semitones added to each copy
    double scatterDepth = 0;                  // random semitones added to each copy

    Voice& at(double seconds) {
        start = seconds;
        return *this;
    }
    Voice& glide(double hz) {
        to = hz;
        return *this;
    }
    Voice& gain(double g) {
        level = g;
        return *this;
    }
    Voice& attack(double seconds) {
        attackTime = seconds;
        return *this;
    }
    Voice& decay(double seconds) {
        decayTime = seconds;
        return *this;
    }
    Voice& vibrato(double semitones, double hz) {
        vibratoDepth = semitones;
        vibratoRate = hz;
        return *this;
    }
    Voice& tremolo(double depth, double hz) {
        tremoloDepth = depth;
        tremoloRate = hz;
        return *this;
    }
    Voice& harmonics(int count) {
        harmonicCount = count;
        return *this;
    }
    Voice& q(double value) {
        resonance = value;
        return *this;
    }
    // `count` copies, `every` seconds apart, each `semitones` above the one before.
    Voice& repeat(int count, double every, double semitones = 0);
    // One copy per listed offset in semitones, `every` seconds apart.
    Voice& arpeggio(std::initializer_list<double> semitones, double every);
    Voice& scatter(double semitones) {
        scatterDepth = semitones;
        return *this;
    }
    double end() const { return start + spacing * (copies - 1) + length; }
};

Voice Sine(double hz, double seconds);
Voice Triangle(double hz, double seconds);
Voice Square(double hz, double seconds);
Voice Saw(double hz, double seconds);
Voice Noise(double hz, double seconds);
Voice Rumble(double hz, double seconds);

// The frequency of a MIDI note number (69 is A 440 Hz); fractional notes detune.
double Note(double midiNote);

struct Recipe {
    int number;
    std::vector<Voice> voices;
    double drive = 0; // soft saturation for weight, 0 for none
};

// The mixed voices, levelled to a common loudness without clipping, as 16-bit samples.
std::vector<std::int16_t> Render(const Recipe& recipe);

} // namespace vk2::sounds
