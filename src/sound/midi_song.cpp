/*
 * Reads a Standard MIDI File's header and tracks to collect its division, every tempo change and
 * the latest end-of-track tick, then builds a tempo map for converting between ticks, microseconds
 * and milliseconds. ReadMidiSong walks the chunks with a bounds-checked Reader and hands each MTrk
 * chunk to ReadTrack, which steps through events with running status and passes meta events to
 * ReadMeta. Tempo events from all tracks go into one shared vector. TempoMap sorts them and stores
 * the elapsed microseconds at each change, so each MidiSong lookup is a binary search plus one
 * proportional step. A refused file yields only a fixed error text and no song.
 */
#include "sound/midi_song.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace vk2 {
namespace {

// Stands as the first tempo map entry, in force from tick 0 until the first tempo event.
constexpr std::int64_t kDefaultMicrosPerQuarter = 500000; // 120 beats per minute
constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kSysex = 0xF0;
constexpr std::uint8_t kSysexContinued = 0xF7;
constexpr std::uint8_t kEndOfTrack = 0x2F;
constexpr std::uint8_t kSetTempo = 0x51;
// Far beyond any real song, and low enough that tick arithmetic cannot overflow.
constexpr std::int64_t kMaxTicks = std::int64_t{1} << 36;

// a * b / c without overflow in between.
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
    // The product is formed in 128 bits and the quotient truncates, so every conversion rounds
    // down. c must not be zero; callers pass a division or a microsPerQuarter that the reader has
    // already refused at zero.
    return static_cast<std::int64_t>(static_cast<__int128>(a) * b / c);
}

// A tempo change as found in one track, with its tick counted from the start of that track, before
// same-tick changes are merged.
struct TempoEvent {
    std::int64_t tick;
    std::int64_t microsPerQuarter;
};

// A cursor over the file that never reads past the end: every read says whether it succeeded.
class Reader {
  public:
    // Holds only a view, so the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t left() const { return bytes_.size() - at_; }
    bool byte(std::uint8_t& out) {
        if (left() < 1) return false;
        out = bytes_[at_++];
        return true;
    }
    bool peek(std::uint8_t& out) const {
        if (left() < 1) return false;
        out = bytes_[at_];
        return true;
    }
    // Reads size bytes, most significant first, so size may be at most 4: 00 00 00 06 gives 6.
    bool bigEndian(int size, std::uint32_t& out) {
        if (left() < static_cast<std::size_t>(size)) return false;
        out = 0;
        for (int i = 0; i < size; ++i) out = (out << 8) | bytes_[at_++];
        return true;
    }
    bool tag(std::string_view& out) {
        if (left() < 4) return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + at_), 4);
        at_ += 4;
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool varLength(std::uint32_t& out) {
        // Seven bits per byte, high bit meaning more follows: 0x81 0x00 gives (1 << 7) | 0 = 128.
        // A fourth byte that still has its high bit set fails, so the result never exceeds
        // 0x0FFFFFFF.
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            out = (out << 7) | (b & 0x7Fu);
            if ((b & 0x80u) == 0) return true;
        }
        return false;
    }
    bool skip(std::size_t n) {
        if (left() < n) return false;
        at_ += n;
        return true;
    }
    // Unchecked, unlike the other reads: the caller must first confirm that n <= left().
    std::span<const std::uint8_t> take(std::size_t n) {
        const std::span<const std::uint8_t> part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Program change (0xC_) and channel pressure (0xD_) carry one data byte and the other channel
// messages two; it is called only for statuses 0x80 to 0xEF.
int DataBytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Every reason a track is refused is a fixed text, so a view of it travels without a copy.
struct TrackResult {
    // Meaningful only when error is empty.
    std::int64_t endTick = 0;
    std::string_view error;
};

// Called after the 0xFF status byte has been consumed. The length is checked against what is left
// before any content is read, so the bigEndian and skip calls that follow cannot fail. tick is the
// event's tick in its track, and meta types other than tempo and end-of-track are passed over.
TrackResult ReadMeta(Reader& track, std::int64_t tick, std::vector<TempoEvent>& tempos, bool& ended) {
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    if (!track.byte(type) || !track.varLength(length) || track.left() < length)
        return {0, "a meta event runs past the end of its track"};
    if (type == kEndOfTrack) {
        ended = true;
        return {};
    }
    if (type == kSetTempo) {
        if (length != 3) return {0, "a tempo event does not hold three bytes"};
        std::uint32_t micros = 0;
        track.bigEndian(3, micros);
        if (micros == 0) return {0, "a tempo event sets a quarter note of no time"};
        tempos.push_back({tick, micros});
        return {};
    }
    track.skip(length);
    return {};
}

// tick adds up the deltas. Each delta is below 2^28, so checking against kMaxTicks after every
// addition keeps tick bounded. Reading stops at the end-of-track event, whose tick becomes
// endTick, and any bytes after it are ignored.
TrackResult ReadTrack(std::span<const std::uint8_t> bytes, std::vector<TempoEvent>& tempos) {
    Reader track(bytes);
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    while (track.left() > 0) {
        std::uint32_t delta = 0;
        if (!track.varLength(delta)) return {0, "a delta time runs past the end of its track"};
        tick += delta;
        if (tick > kMaxTicks) return {0, "a track lasts longer than any song"};
        std::uint8_t status = 0;
        if (!track.peek(status)) return {0, "a track ends between a delta time and its event"};
        // A data byte where a status byte is expected is left unread: it is the first data byte of
        // a message that repeats the last channel status.
        if (status >= 0x80) {
            track.skip(1);
        } else if (running == 0) {
            return {0, "a track starts with running status"};
        } else {
            status = running;
        }
        if (status == kMetaEvent) {
            bool ended = false;
            TrackResult meta = ReadMeta(track, tick, tempos, ended);
            if (!meta.error.empty()) return meta;
            if (ended) return {tick, {}};
        } else if (status == kSysex || status == kSysexContinued) {
            std::uint32_t length = 0;
            if (!track.varLength(length) || !track.skip(length))
                return {0, "a system exclusive event runs past the end of its track"};
        } else if (status >= 0xF0) {
            return {0, "a track holds a system message that has no place in a file"};
        } else {
            // Only channel messages set running status, so a meta or sysex event between two notes
            // leaves it unchanged.
            running = status;
            if (!track.skip(static_cast<std::size_t>(DataBytes(status))))
                return {0, "a channel message runs past the end of its track"};
        }
    }
    return {0, "a track has no end-of-track event"};
}

// The stable sort keeps the read order among changes at one tick, so the one read last wins. Each
// new entry's micros is the previous entry's micros plus the tick gap at the previous tempo. For
// example, with division 480, the default tempo and a change at tick 960, micros = 960 * 500000 /
// 480 = 1,000,000. A change at tick 0 replaces the default rather than adding an entry.
std::vector<MidiSong::Tempo> TempoMap(std::vector<TempoEvent> events, int division) {
    std::stable_sort(events.begin(), events.end(),
                     [](const TempoEvent& a, const TempoEvent& b) { return a.tick < b.tick; });
    std::vector<MidiSong::Tempo> map{{0, kDefaultMicrosPerQuarter, 0}};
    for (const TempoEvent& event : events) {
        MidiSong::Tempo& last = map.back();
        const std::int64_t micros =
            last.micros + MulDiv(event.tick - last.tick, last.microsPerQuarter, division);
        // Of several changes at one tick the last one holds.
        if (event.tick == last.tick)
            last.microsPerQuarter = event.microsPerQuarter;
        else
            map.push_back({event.tick, event.microsPerQuarter, micros});
    }
    return map;
}

} // namespace

MidiSong::MidiSong(int division, std::int64_t lengthTicks, std::vector<Tempo> tempos)
    : division_(division), lengthTicks_(lengthTicks), tempos_(std::move(tempos)) {}

// upper_bound finds the first entry after tick, and prev steps back to the last entry at or before
// it. This is valid because the map starts at tick 0 and callers never pass a negative tick.
const MidiSong::Tempo& MidiSong::tempoAtTick(std::int64_t tick) const {
    const auto after = std::upper_bound(tempos_.begin(), tempos_.end(), tick,
                                        [](std::int64_t t, const Tempo& tempo) { return t < tempo.tick; });
    return *std::prev(after);
}

// The same search over micros, which rises along the map with the ticks.
const MidiSong::Tempo& MidiSong::tempoAtMicros(std::int64_t micros) const {
    const auto after = std::upper_bound(tempos_.begin(), tempos_.end(), micros,
                                        [](std::int64_t m, const Tempo& tempo) { return m < tempo.micros; });
    return *std::prev(after);
}

// For example, with division 480 and a map of {0, 500000, 0} and {960, 250000, 1000000}, tick 1440
// gives 1,000,000 + 480 * 250000 / 480 = 1,250,000 µs, which is 1250 ms.
std::int64_t MidiSong::msAtTick(std::int64_t tick) const {
    tick = std::clamp<std::int64_t>(tick, 0, lengthTicks_);
    const Tempo& tempo = tempoAtTick(tick);
    return (tempo.micros + MulDiv(tick - tempo.tick, tempo.microsPerQuarter, division_)) / 1000;
}

// This inverts msAtTick. With the same map, 1250 ms is 1,250,000 µs, falling in the entry at 960,
// and gives 960 + 250000 * 480 / 250000 = 1440.
std::int64_t MidiSong::tickAtMs(std::int64_t ms) const {
    const std::int64_t micros = std::clamp<std::int64_t>(ms, 0, lengthMs()) * 1000;
    const Tempo& tempo = tempoAtMicros(micros);
    const std::int64_t tick = tempo.tick + MulDiv(micros - tempo.micros, division_, tempo.microsPerQuarter);
    return std::min(tick, lengthTicks_);
}

// A quarter of 250000 µs gives 60,000,000 / 250,000 = 240 beats per minute.
int MidiSong::bpmAtMs(std::int64_t ms) const {
    const Tempo& tempo = tempoAtTick(tickAtMs(ms));
    return static_cast<int>(std::lround(60'000'000.0 / static_cast<double>(tempo.microsPerQuarter)));
}

// The header must start with "MThd" and declare at least six bytes; any bytes beyond those six are
// skipped. A set top bit in the division means time code and is refused. The song's length is the
// latest end-of-track tick over all its tracks.
MidiReadResult ReadMidiSong(std::span<const std::uint8_t> bytes) {
    Reader file(bytes);
    std::string_view tag;
    std::uint32_t headerLength = 0, format = 0, tracks = 0, division = 0;
    if (!file.tag(tag) || tag != "MThd" || !file.bigEndian(4, headerLength) || headerLength < 6 ||
        !file.bigEndian(2, format) || !file.bigEndian(2, tracks) || !file.bigEndian(2, division) ||
        !file.skip(headerLength - 6))
        return {std::nullopt, "not a Standard MIDI File"};
    if (format > 1) return {std::nullopt, "only single-track and multi-track songs are played"};
    if ((division & 0x8000u) != 0) return {std::nullopt, "time code division is not supported"};
    if (division == 0) return {std::nullopt, "the division is zero"};
    if (tracks == 0) return {std::nullopt, "the file holds no track"};

    std::vector<TempoEvent> tempos;
    std::int64_t lengthTicks = 0;
    // found counts only MTrk chunks, so a file that runs out of chunks before the declared number
    // of tracks fails at the tag read. Bytes after the last counted track are never read.
    for (std::uint32_t found = 0; found < tracks;) {
        std::uint32_t length = 0;
        if (!file.tag(tag) || !file.bigEndian(4, length) || file.left() < length)
            return {std::nullopt, "the file ends before its last track"};
        const std::span<const std::uint8_t> chunk = file.take(length);
        if (tag != "MTrk") continue; // chunks of other kinds are skipped, as the format asks
        const TrackResult track = ReadTrack(chunk, tempos);
        if (!track.error.empty()) return {std::nullopt, std::string(track.error)};
        lengthTicks = std::max(lengthTicks, track.endTick);
        ++found;
    }
    // With the top bit clear the division is between 1 and 32767, so it fits an int and is
    // positive.
    const int ticksPerQuarter = static_cast<int>(division);
    return {MidiSong(ticksPerQuarter, lengthTicks, TempoMap(std::move(tempos), ticksPerQuarter)), {}};
}

} // namespace vk2
