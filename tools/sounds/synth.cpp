/*
 * Turns a Recipe into 16-bit samples: Render sizes a mix buffer to the latest voice end, adds
 * every copy of every voice into it through RenderCopy, optionally saturates it, then scales it to
 * a target loudness under a peak limit. RenderCopy takes each sample's frequency from the glide,
 * the copy's offset and vibrato, draws a sine, summed harmonics or noise through two Filter
 * stages, and weights it by Envelope. One Noise32 seeded from the recipe number is shared in voice
 * order by scatter offsets and noise voices, so reordering voices changes the noise.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vk2::sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRelease = 0.02; // every voice fades out over its last moments: no clicks
constexpr double kTargetRms = 0.2;
constexpr double kPeakLimit = 0.89; // about -1 dB

// A small generator of our own, so the noise is the same with every standard library.
class Noise32 {
  public:
    // A zero state would stay zero forever under the shift-and-xor steps, so zero is replaced.
    explicit Noise32(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    double next() { // in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state in [0, 2^32) divided by 2^31 lies in [0, 2), so subtracting one gives [-1, 1);
        // a state of 2^31 gives 0.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// A state-variable filter in its trapezoidal form, which stays stable while its frequency moves.
class Filter {
  public:
    struct Out {
        double low, band;
    };
    Out run(double in, double hz, double q) {
        // The frequency is capped at 0.45 of the sample rate (9922.5 Hz) to keep tan away from its
        // pole at half the rate.
        const double g = std::tan(std::numbers::pi * std::min(hz, 0.45 * kSampleRate) / kSampleRate);
        const double k = 1 / q;
        const double a1 = 1 / (1 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = in - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        // v2 is the low-pass output and v1 the band-pass output.
        return {v2, v1};
    }

  private:
    double ic1_ = 0, ic2_ = 0;
};

// Band-limited waves by adding harmonics, so high notes do not alias into noise.
double Harmonics(Wave wave, double phase, double hz, int count) {
    // Harmonics above 0.45 of the sample rate are dropped, with at least one kept: at 2000 Hz only
    // 4 of 16 remain.
    const int limit = std::max(1, std::min(count, static_cast<int>(0.45 * kSampleRate / hz)));
    double sum = 0;
    for (int k = 1; k <= limit; ++k) {
        const double s = std::sin(k * phase);
        switch (wave) {
        case Wave::Triangle:
            // Odd harmonics at 1/k² with alternating sign: k=1 adds, k=3 subtracts, k=5 adds.
            if (k % 2 == 1) sum += ((k / 2) % 2 == 0 ? s : -s) / (k * k);
            break;
        case Wave::Square:
            if (k % 2 == 1) sum += s / k;
            break;
        // Saw and any other wave here sum all harmonics at 1/k.
        default:
            sum += s / k;
            break;
        }
    }
    return sum;
}

double Envelope(const Voice& v, double t) {
    double amp = v.attackTime > 0 ? std::min(1.0, t / v.attackTime) : 1.0;
    // The decay runs from the end of the attack; after one decayTime the level is about 0.37.
    if (v.decayTime > 0 && t > v.attackTime) amp *= std::exp(-(t - v.attackTime) / v.decayTime);
    // The fade is 20 ms, or a quarter of a shorter voice: a 0.04 s voice fades over 10 ms.
    const double release = std::min(kRelease, v.length / 4);
    if (t > v.length - release) amp *= std::max(0.0, (v.length - t) / release);
    // The level swings between 1 and 1 - depth; a depth of 1 falls silent at each dip.
    if (v.tremoloDepth > 0) amp *= 1 - v.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * v.tremoloRate * t));
    return amp * v.level;
}

void RenderCopy(const Voice& v, double semitones, Noise32& noise, std::vector<double>& mix) {
    const double ratio = std::pow(2.0, semitones / 12);
    const double to = v.to > 0 ? v.to : v.from;
    // Start and length are rounded to whole samples: 0.1 s is 2205 samples.
    const auto first = static_cast<std::size_t>(std::lround(v.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(v.length * kSampleRate));
    // Two filters in a row: steeper sides give a noise a colour of its own instead of a hiss.
    Filter inner, outer;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The glide is exponential: 200 to 800 Hz passes 400 Hz at half the length.
        const double glide = v.from * std::pow(to / v.from, t / v.length);
        const double wobble = std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12);
        const double hz = glide * ratio * wobble;
        double sample = 0;
        switch (v.wave) {
        case Wave::Sine:
            sample = std::sin(phase);
            break;
        case Wave::Noise:
            sample =
                outer.run(inner.run(noise.next(), hz, v.resonance).band / v.resonance, hz, v.resonance).band;
            break;
        case Wave::Rumble:
            sample = outer.run(inner.run(noise.next(), hz, v.resonance).low, hz, v.resonance).low;
            break;
        default:
            sample = Harmonics(v.wave, phase, hz, v.harmonicCount);
            break;
        }
        mix[first + i] += sample * Envelope(v, t);
        // The phase is wrapped to [0, 2π) so the sine and harmonic sums keep their precision over
        // long voices.
        phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
    }
}

Voice Make(Wave wave, double hz, double seconds) {
    Voice v;
    v.wave = wave;
    v.from = hz;
    v.length = seconds;
    return v;
}

} // namespace

Voice& Voice::repeat(int count, double every, double semitones) {
    // The count is clamped to 1..16, and offsets step up: 3 copies at 4 semitones give 0, 4 and 8.
    copies = std::clamp(count, 1, static_cast<int>(kMaxCopies));
    spacing = every;
    for (int i = 0; i < copies; ++i) offsets[static_cast<std::size_t>(i)] = semitones * i;
    return *this;
}

Voice& Voice::arpeggio(std::initializer_list<double> semitones, double every) {
    // Only the first 16 offsets are kept; an empty list leaves zero copies, so Render draws
    // nothing for the voice.
    copies = static_cast<int>(std::min(semitones.size(), kMaxCopies));
    spacing = every;
    std::copy_n(semitones.begin(), copies, offsets.begin());
    return *this;
}

Voice Sine(double hz, double seconds) {
    return Make(Wave::Sine, hz, seconds);
}
Voice Triangle(double hz, double seconds) {
    return Make(Wave::Triangle, hz, seconds);
}
Voice Square(double hz, double seconds) {
    return Make(Wave::Square, hz, seconds);
}
Voice Saw(double hz, double seconds) {
    return Make(Wave::Saw, hz, seconds);
}
Voice Noise(double hz, double seconds) {
    return Make(Wave::Noise, hz, seconds);
}
Voice Rumble(double hz, double seconds) {
    // A Q of 0.7 gives a low-pass with almost no resonant bump at its frequency.
    return Make(Wave::Rumble, hz, seconds).q(0.7);
}

double Note(double midiNote) {
    // Note(69) is 440 Hz, Note(81) 880 Hz and Note(60) about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12);
}

std::vector<std::int16_t> Render(const Recipe& recipe) {
    double seconds = 0;
    for (const Voice& v : recipe.voices) seconds = std::max(seconds, v.end());
    std::vector<double> mix(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);

    Noise32 noise(static_cast<std::uint32_t>(recipe.number) * 2654435761u + 1u);
    for (const Voice& v : recipe.voices) {
        for (int c = 0; c < v.copies; ++c) {
            Voice copy = v;
            copy.start = v.start + v.spacing * c;
            // The noise value is drawn even when scatterDepth is 0, so every copy advances the
            // shared generator.
            RenderCopy(copy, v.offsets[static_cast<std::size_t>(c)] + v.scatterDepth * noise.next(), noise,
                       mix);
        }
    }

    if (recipe.drive > 0) {
        double peak = 0;
        for (const double s : mix) peak = std::max(peak, std::abs(s));
        // Dividing by tanh(drive) maps the normalized peak back to ±1; with drive 2, tanh(2) is
        // about 0.964.
        const double norm = std::tanh(recipe.drive);
        if (peak > 0)
            for (double& s : mix) s = std::tanh(recipe.drive * s / peak) / norm;
    }

    double peak = 0, energy = 0;
    for (const double s : mix) {
        peak = std::max(peak, std::abs(s));
        energy += s * s;
    }
    const double rms = mix.empty() ? 0 : std::sqrt(energy / static_cast<double>(mix.size()));
    // The scale aims at an RMS of 0.2 unless that pushes the peak past 0.89: RMS 0.1 and peak 0.8
    // give min(2, 1.1125). Silence gets scale 0.
    const double scale = rms > 0 ? std::min(kTargetRms / rms, kPeakLimit / peak) : 0;

    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767));
    return samples;
}

} // namespace vk2::sounds
