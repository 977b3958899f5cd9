// vk2-fuzz-seeds OUT SCENARIOS: writes the seed corpora of the fuzz targets into OUT/TARGET/, each
// file made by our own writers (the game's savers, the tests' picture writers, a small MIDI
// writer) or copied from the scenario scripts in SCENARIOS. Nothing is downloaded.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/text.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "files/settings_file.h"
#include "form/version.h"
#include "game/analysis.h"
#include "game/game.h"
#include "model/types.h"
#include "picture/picture_files.h"
#include "replay/battle_record.h"
#include "support/test_support.h"

namespace vk2::fuzz {
namespace {

namespace fs = std::filesystem;

// Binary mode, so the bytes land as given with no newline translation.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Fighters analysed from pictures of several colours and sizes, grown a little, saved by the game.
void WriteFighterFiles(const fs::path& out) {
    // One fighter seed: the picture's name, solid colour and size, and whether the fighter is
    // grown before saving.
    struct Seed {
        const char* name;
        Colour colour;
        int width, height;
        bool grown;
    };
    // Sizes run from 40 x 30 to 4000 x 3000 and the names are Japanese, so the saved files carry a
    // range of sizes and non-ASCII text.
    const Seed seeds[] = {{"赤い花", Rgb(200, 30, 10), 40, 30, false},
                          {"青い鳥", Rgb(20, 40, 220), 320, 240, true},
                          {"森", Rgb(30, 160, 40), 1200, 900, false},
                          {"闇", Rgb(20, 10, 30), 4000, 3000, true}};
    for (const Seed& seed : seeds) {
        test::TestGame t;
        Game& game = t.game;
        // The same path goes to the test platform's solid picture, the preview and the preview
        // slot, so the analysis reads that picture.
        const std::string picture = (out / (std::string(seed.name) + ".png")).string();
        t.platform.addSolidPicture(picture, seed.width, seed.height, seed.colour);
        game.previewPicturePath = picture;
        game.f.filePath[kPreviewSlot] = picture;
        // Any failure throws; main catches it, names it and ends with status 1.
        if (AnalysePicture(game).kind != AnalysisOutcome::Kind::Analysed)
            throw std::runtime_error("analysis");
        game.phase = 0;
        EnterFighter(game, 0, kFrontRow);
        // A grown fighter gets an item, an extra command, a level and a large HP, so its file
        // holds more than the fresh fields.
        if (seed.grown) {
            game.form.Item[0].add("薬草", kItemConsumable);
            game.form.Command[0].insert(1, "盗んだ技", 5);
            game.f.baseLevel[0] = 6;
            game.f.baseMaxHp[0] = 54321;
        }
        // Exactly one save result with an empty error is accepted; anything else stops the seeds.
        const std::vector<FighterSaveResult> saved = SaveFighter(game, 0);
        if (saved.size() != 1 || !saved[0].error.empty()) throw std::runtime_error("saving " + picture);
    }
}

// Three settings files: one from a fresh game, one with paths, recent files, music and menu
// choices set, and the same again with a path outside CP932.
void WriteSettingsFiles(const fs::path& out) {
    test::TestGame plain;
    SaveSettings(plain.game, (out / "defaults.txt").string());

    test::TestGame used;
    Game& game = used.game;
    game.form.browserFolder = "/home/u/絵";
    game.backgroundPath = "背景.png";
    game.partySize = {3, 1};
    // A Windows-style path sits among Unix ones, so the reader meets backslashes and a drive
    // letter.
    for (const char* path : {"/home/u/絵/赤い花.vk2", "C:\\pics\\古い.jpg", "/home/u/絵/森.png"})
        RememberRecentFile(game, path);
    game.form.BGMList.entries[0].text = "/home/u/曲/戦い.mid";
    game.comboSetting = 23;
    game.form.RandomScout.selected = 2;
    game.form.Idou.value = game.form.Idou.max;
    SaveSettings(game, (out / "used.txt").string());
    // A path CP932 cannot hold makes the whole file UTF-8 behind a byte-order mark.
    game.form.browserFolder = "/home/u/café";
    SaveSettings(game, (out / "utf8.txt").string());
}

void WritePngs(const fs::path& out) {
    struct Kind {
        const char* name;
        int colourType, bitDepth, channels;
        bool interlaced;
    };
    const Kind kinds[] = {
        {"grey1", PNG_COLOR_TYPE_GRAY, 1, 1, false},   {"grey8", PNG_COLOR_TYPE_GRAY, 8, 1, false},
        {"grey16", PNG_COLOR_TYPE_GRAY, 16, 1, true},  {"greya", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2, false},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, 3, false},     {"rgb8i", PNG_COLOR_TYPE_RGB, 8, 3, true},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, 3, false},   {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, 4, false},
        {"pal4", PNG_COLOR_TYPE_PALETTE, 4, 1, false}, {"pal8", PNG_COLOR_TYPE_PALETTE, 8, 1, true}};
    for (const Kind& kind : kinds) {
        test::PngLayout layout;
        layout.width = 13;
        layout.height = 11;
        layout.colourType = kind.colourType;
        layout.bitDepth = kind.bitDepth;
        layout.interlaced = kind.interlaced;
        // Packed bytes per row, rounded up to whole bytes: at width 13, grey1 takes (13 + 7) / 8 =
        // 2, pal4 takes (52 + 7) / 8 = 7, and rgb16 takes (624 + 7) / 8 = 78.
        const std::size_t rowBytes =
            (static_cast<std::size_t>(layout.width) * kind.channels * kind.bitDepth + 7) / 8;
        const std::vector<std::uint8_t> noise =
            test::NoisyPixels(static_cast<int>(rowBytes), layout.height, 1, 7);
        layout.rows = noise;
        if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
            // The palette has 1 << bitDepth entries, 16 for pal4 and 256 for pal8, so any noisy
            // index names an entry.
            for (int i = 0; i < (1 << kind.bitDepth); ++i)
                layout.palette.push_back(Rgb(i * 16 % 256, 255 - i, i * 7 % 256));
            // Only the first two entries get alpha: 0 makes entry 0 fully transparent and 128
            // makes entry 1 half.
            layout.paletteAlpha = {0, 128};
        }
        test::WritePng((out / (std::string(kind.name) + ".png")).string(), layout);
    }
}

// JPEGs of 37 x 29, a size that is not a multiple of 8 or 16, so the edge blocks are partial. They
// cover grey, 4:2:0, 4:4:4 with restarts, progressive 4:2:2 and four-component CMYK.
void WriteJpegs(const fs::path& out) {
    struct Kind {
        const char* name;
        int components, lumaH, lumaV;
        bool progressive;
        int restartRows;
    };
    const Kind kinds[] = {{"grey", 1, 1, 1, false, 0},
                          {"420", 3, 2, 2, false, 0},
                          {"444", 3, 1, 1, false, 1},
                          {"422p", 3, 2, 1, true, 0},
                          {"cmyk", 4, 1, 1, false, 0}};
    for (const Kind& kind : kinds) {
        test::JpegLayout layout;
        layout.width = 37;
        layout.height = 29;
        layout.components = kind.components;
        layout.lumaH = kind.lumaH;
        layout.lumaV = kind.lumaV;
        layout.progressive = kind.progressive;
        layout.restartRows = kind.restartRows;
        layout.quality = 50;
        test::WriteJpeg((out / (std::string(kind.name) + ".jpg")).string(), layout,
                        test::NoisyPixels(layout.width, layout.height, layout.components, 3));
    }
}

// BMPs of each bit depth and header size, top-down rows, bit fields, both RLE kinds, and alpha.
void WriteBmps(const fs::path& out) {
    const std::vector<Colour> palette16 = [] {
        std::vector<Colour> colours;
        for (int i = 0; i < 16; ++i) colours.push_back(Rgb(i * 16, 255 - i * 16, i * 5));
        return colours;
    }();
    const auto plain = [&](const char* name, std::uint16_t bits, std::uint32_t headerSize, int height) {
        test::BmpLayout layout;
        layout.width = 9;
        layout.height = height;
        layout.bits = bits;
        layout.headerSize = headerSize;
        // 1-bit pictures get a 2-entry palette, 4- and 8-bit ones get all 16 entries.
        if (bits <= 8) layout.palette.assign(palette16.begin(), palette16.begin() + (bits == 1 ? 2 : 16));
        layout.data = test::NoisyPixels(static_cast<int>(test::BmpStride(9, bits)),
                                        height < 0 ? -height : height, 1, 5);
        // For 8 bits, each index is masked to 0..15 to stay within the 16-entry palette. For 1 and
        // 4 bits, & 0xFF leaves bytes as they are, since every packed index already fits.
        if (bits <= 8)
            for (std::uint8_t& byte : layout.data) byte &= bits == 8 ? 0x0F : 0xFF;
        test::WriteBmp((out / name).string(), layout);
    };
    plain("bits1.bmp", 1, 40, 7);
    plain("bits4.bmp", 4, 40, 7);
    // A negative height marks a BMP whose rows run top-down; the pixel data is still made for 7
    // rows.
    plain("bits8.bmp", 8, 40, -7);
    plain("bits16.bmp", 16, 40, 7);
    plain("bits24.bmp", 24, 40, 7);
    plain("bits32.bmp", 32, 40, 7);
    // Header sizes 40, 12 and 124 are the BMP info, core and V5 headers.
    plain("core8.bmp", 8, 12, 7);
    plain("v5.bmp", 24, 124, 7);

    test::BmpLayout fields;
    fields.width = 5;
    fields.height = 4;
    fields.bits = 16;
    // Compression 3 is bit fields, here the 5-6-5 masks for red, green and blue.
    fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.data = test::NoisyPixels(static_cast<int>(test::BmpStride(5, 16)), 4, 1, 9);
    test::WriteBmp((out / "fields565.bmp").string(), fields);

    test::BmpLayout rle8;
    rle8.width = 8;
    rle8.height = 4;
    rle8.bits = 8;
    rle8.compression = 1;
    rle8.palette = palette16;
    rle8.data = {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 2, 1, 1, 5, 5, 0, 0, 0, 1};
    test::WriteBmp((out / "rle8.bmp").string(), rle8);

    // Copied from rle8, so it keeps the 8 x 4 size and the 16-entry palette, and only the depth,
    // compression and data change.
    test::BmpLayout rle4 = rle8;
    rle4.bits = 4;
    rle4.compression = 2;
    rle4.data = {4, 0x12, 0, 3, 0x34, 0x50, 0, 0, 8, 0x77, 0, 0, 0, 1};
    test::WriteBmp((out / "rle4.bmp").string(), rle4);

    test::WriteBmpWithAlpha(
        (out / "alpha.bmp").string(), 3, 2,
        {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {9, 9, 9, 9}, {1, 2, 3, 4}, {5, 6, 7, 8}});
}

void WriteGifs(const fs::path& out) {
    const std::vector<Colour> palette{kBlack, kWhite, Rgb(200, 0, 0), Rgb(0, 0, 200)};
    // The indices cycle 0, 3, 2, 1, so every palette entry is used.
    std::vector<std::uint8_t> indices(11 * 7);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i * 7 % 4);
    test::WriteGif((out / "plain.gif").string(), 11, 7, palette, indices, std::nullopt);
    // The same picture with a transparent index passed as 2.
    test::WriteGif((out / "seethrough.gif").string(), 11, 7, palette, indices, 2);

    test::GifFrameLayout frame;
    frame.screenWidth = 16;
    frame.screenHeight = 12;
    frame.background = 1;
    frame.globalPalette = palette;
    // The 11 x 7 frame at (3, 2) ends at 14 and 9, inside the 16 x 12 screen. Its local palette of
    // 2 entries is indexed only by 1.
    frame.left = 3;
    frame.top = 2;
    frame.width = 11;
    frame.height = 7;
    frame.interlaced = true;
    frame.localPalette = {Rgb(1, 2, 3), Rgb(4, 5, 6)};
    frame.indices.assign(indices.size(), 1);
    test::WriteGifFrame((out / "offset.gif").string(), frame);
}

// A Standard MIDI File: header, then tracks of (delta, event) pairs, each ending its track.
class MidiWriter {
  public:
    // Format and division go straight into the header; values beyond 16 bits lose their high bytes
    // in Put.
    MidiWriter(int format, int division) : format_(format), division_(division) {}

    // Copies the events and appends the end-of-track meta event with delta 0, so every track ends
    // properly.
    void track(const std::vector<std::uint8_t>& events) {
        std::vector<std::uint8_t> body = events;
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        chunks_.push_back(body);
    }

    // The header takes its track count from the tracks given, so it always matches the number of
    // MTrk chunks written.
    std::string bytes() const {
        std::string out = "MThd";
        Put(out, 6, 4);
        Put(out, static_cast<std::uint32_t>(format_), 2);
        Put(out, static_cast<std::uint32_t>(chunks_.size()), 2);
        Put(out, static_cast<std::uint32_t>(division_), 2);
        for (const std::vector<std::uint8_t>& chunk : chunks_) {
            out += "MTrk";
            // The chunk length counts only the event bytes, not "MTrk" or the length itself.
            Put(out, static_cast<std::uint32_t>(chunk.size()), 4);
            out.append(chunk.begin(), chunk.end());
        }
        return out;
    }

  private:
    // Big-endian: Put(out, 6, 4) appends 00 00 00 06.
    static void Put(std::string& out, std::uint32_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    int format_;
    int division_;
    std::vector<std::vector<std::uint8_t>> chunks_;
};

void WriteMidiFiles(const fs::path& out) {
    // Notes with running status, a program change, a sysex, a text event and tempo changes.
    const std::vector<std::uint8_t> melody{0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00, 0x00,
                                           0x3E, 0x64, 0x83, 0x60, 0x80, 0x3E, 0x40, 0x00, 0xF0, 0x03, 0x7E,
                                           0x7F, 0xF7, 0x00, 0xFF, 0x01, 0x03, 'v',  'k',  '2'};
    const std::vector<std::uint8_t> tempos{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x81, 0x40, 0xFF, 0x51,
                                           0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90};
    // Format 0 at 96 ticks per quarter note holds the tempos and the melody in one track. Format 1
    // at 480 splits them across tracks, with a third short raw track.
    MidiWriter single(0, 96);
    std::vector<std::uint8_t> both = tempos;
    both.insert(both.end(), melody.begin(), melody.end());
    single.track(both);
    Write(out / "single.mid", single.bytes());

    MidiWriter multi(1, 480);
    multi.track(tempos);
    multi.track(melody);
    multi.track({0x8F, 0xFF, 0x7F, 0x90, 0x40, 0x40});
    Write(out / "multi.mid", multi.bytes());
}

// Each text is written twice, as its CP932 bytes and as UTF-8.
void WriteCp932Texts(const fs::path& out) {
    const char* texts[] = {"赤い花の騎士　ＨＰ～９９９", "ｻﾌﾞﾌｫﾙﾀﾞ含む", "C:\\pics\\古い.jpg", "①Ⅱ㈱≒∵"};
    int n = 0;
    for (const char* text : texts) {
        Write(out / ("cp932-" + std::to_string(n) + ".txt"), Utf8ToCp932(text).text);
        // n++ yields the number before it rises, so cp932-0 and utf8-0 pair up, then 1, and so on.
        Write(out / ("utf8-" + std::to_string(n++) + ".txt"), text);
    }
}

// A record of each kind of line: a fighter with its fields and boxes, inputs of all three kinds,
// answers of every kind, the outcome; and the same record cut short.
void WriteReplayRecords(const fs::path& out) {
    // Fields are filled with values of every shape the writer knows, such as a negative index, a
    // path with CR LF and quotes, and a 64-bit random state.
    replay::BattleRecord record;
    record.gameVersion = std::string(ProgramVersion());
    record.start.randomState = 0x123456789ABCDEFull;
    record.start.checkedMenuItems = {{"mnuBooty", -1}, {"mnuFiritem", 2}};
    record.start.slots.push_back({0,
                                  1,
                                  false,
                                  "\"C:\\pics\\赤.jpg\r\n/\r\n素手\r\n\"\r\n",
                                  {{"tension", "50"}, {"affinity", "0 1 2 3 4 5 6 7 8"}},
                                  {{"HP", "120"}, {"Mode", "Auto"}}});
    record.inputs.push_back(
        {0, replay::RecordedInput::Kind::Control, "ReadyGo", -1, ControlEvent::Click, {}});
    record.inputs.push_back({3, replay::RecordedInput::Kind::Menu, "mnuPause", -1, ControlEvent::Click, {}});
    record.inputs.push_back(
        {3, replay::RecordedInput::Kind::Control, "ViewFrame", 2, ControlEvent::Drop, {0, "a b.png"}});
    record.inputs.push_back(
        {4, replay::RecordedInput::Kind::OpenMenu, "mnuBGM", -1, ControlEvent::Click, {}});
    using Answer = replay::PlatformAnswer;
    record.answers.push_back({.tick = 1, .kind = Answer::Kind::MessageBox, .button = MessageAnswer::Yes});
    record.answers.push_back(
        {.tick = 2, .kind = Answer::Kind::Picture, .picture = {PictureStatus::Ok, 8, 6, {}, {}}});
    record.answers.push_back({.tick = 2, .count = 3, .kind = Answer::Kind::Progress});
    record.answers.push_back({.tick = 2, .kind = Answer::Kind::Progress, .goOn = false});
    record.answers.push_back({.tick = 4, .kind = Answer::Kind::Music, .text = "stopped"});
    record.answers.push_back({.tick = 4, .count = 7, .kind = Answer::Kind::ActiveWindow, .active = false});
    record.outcome = {5, "left", {{0, "57"}}, 0xABCDEFull, {{2, 0x1234}, {5, 0xABCDEF}}};
    const std::string text = replay::WriteRecord(record);
    Write(out / "record.vk2r", text);
    // Half the text, cut mid-record, so the reader meets a record that ends early.
    Write(out / "cut.vk2r", text.substr(0, text.size() / 2));
}

// Only .vk2s files are copied, overwriting earlier copies. A missing folder throws from the
// directory iterator and ends the program with status 1.
void CopyScenarios(const fs::path& scenarios, const fs::path& out) {
    for (const fs::directory_entry& entry : fs::directory_iterator(scenarios))
        if (entry.path().extension() == ".vk2s")
            fs::copy_file(entry.path(), out / entry.path().filename(), fs::copy_options::overwrite_existing);
}

} // namespace
} // namespace vk2::fuzz

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    // A wrong argument count gives status 2, apart from the status 1 of a failed write.
    if (argc != 3) {
        std::cerr << "usage: vk2-fuzz-seeds OUT SCENARIOS\n";
        return 2;
    }
    const fs::path out = argv[1];
    // Makes a target's folder if it is not there yet and returns its path.
    const auto folder = [&](const char* target) {
        fs::create_directories(out / target);
        return out / target;
    };
    // The first exception stops the rest; folders already written are left in place.
    try {
        vk2::fuzz::WriteFighterFiles(folder("fighter_file"));
        vk2::fuzz::WriteSettingsFiles(folder("settings"));
        vk2::fuzz::WritePngs(folder("png"));
        vk2::fuzz::WriteJpegs(folder("jpeg"));
        vk2::fuzz::WriteBmps(folder("bmp"));
        vk2::fuzz::WriteGifs(folder("gif"));
        vk2::fuzz::WriteMidiFiles(folder("midi"));
        vk2::fuzz::WriteCp932Texts(folder("cp932"));
        vk2::fuzz::CopyScenarios(argv[2], folder("script"));
        vk2::fuzz::WriteReplayRecords(folder("replay"));
    } catch (const std::exception& e) {
        std::cerr << "vk2-fuzz-seeds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
