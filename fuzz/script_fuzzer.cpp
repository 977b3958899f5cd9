// The scenario script runner on any text, with a headless game, the scripted random source the
// script itself feeds, and a picture beside it (a.png). A script either runs or stops at a line it
// names; it never takes the game down. The clock is bounded so a script cannot run for long, and
// its paths so that it cannot write outside its folder.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_command.h"
#include "cli/script_context.h"
#include "core/image.h"
#include "fuzz_support.h"
#include "picture/png_save.h"

namespace vk2::fuzz {
namespace {

// A script may name at most this many lines and clock ticks; longer ones are skipped unrun.
constexpr std::size_t kMostLines = 200;
constexpr std::int64_t kMostTicks = 100;

// The script's picture: a.png, which the analysis reads.
const std::string& ScriptPicture() {
    static const std::string bytes = [] {
        RgbImage image(48, 40, Rgb(200, 60, 30));
        for (int y = 20; y < 40; ++y)
            for (int x = 0; x < 48; ++x) image.rgb[static_cast<std::size_t>((y * 48 + x) * 3 + 2)] = 220;
        return EncodePng(image);
    }();
    return bytes;
}

void WriteScriptPicture() {
    WriteScratch("script/a.png", ScriptPicture());
}

// The folder the script's picture names start from: a.png alone.
const std::string& PictureFolder() {
    static const std::string folder = [] {
        const std::string path = ScratchFolder() + "/script";
        std::filesystem::create_directories(path);
        WriteScriptPicture();
        return path;
    }();
    return folder;
}

bool HoldsScriptPicture(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.file_size(error) != ScriptPicture().size()) return false;
    return ReadScratch(entry.path().string()) == ScriptPicture();
}

// Puts the folder back to a.png alone after a script that wrote in it, so that every input starts
// from the same files and a long run does not fill the memory the folder lives in. Only what the
// script changed is removed or written again.
void RestorePictureFolder() {
    const std::filesystem::path picture = std::filesystem::path(PictureFolder()) / "a.png";
    bool pictureKept = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PictureFolder(), error)) {
        if (entry.path() == picture && HoldsScriptPicture(entry)) {
            pictureKept = true;
            continue;
        }
        std::filesystem::remove_all(entry.path(), error);
        Require(!error, "the script's folder is emptied");
    }
    Require(!error, "the script's folder is listed");
    if (!pictureKept) WriteScriptPicture();
}

// The ticks a line asks for: `tick` alone is one, `tick N` is N (a malformed N stops the script).
std::int64_t TicksOf(const std::vector<std::string>& words) {
    if (words.empty() || words[0] != "tick") return 0;
    if (words.size() < 2) return 1;
    std::int64_t ticks = 0;
    const auto [end, problem] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), ticks);
    return problem == std::errc() ? ticks : 0;
}

// A script writes where its paths say (paint, mkdir), and the fuzzer learns paths from the
// comparisons it watches; scripts are kept inside their folder: no absolute path, no way up. Nor
// do they save fighters: one made by name is saved beside that name in the working folder, which
// is wherever the fuzzer was started (saving is the fighter file target's to try).
bool StaysInItsFolder(const std::vector<std::string>& words) {
    if (!words.empty() && words[0] == "save") return false;
    return std::none_of(words.begin(), words.end(), [](const std::string& word) {
        return word.starts_with('/') || word.find("..") != std::string::npos || word == "mnuSave";
    });
}

// The commands that write files in the script's folder.
bool Writes(const std::vector<std::string>& words) {
    return !words.empty() && (words[0] == "paint" || words[0] == "mkdir" || words[0] == "settings");
}

struct Plan {
    bool runs = true;    // within the bounds above
    bool writes = false; // some line may write in the script's folder
};

Plan PlanOf(std::string_view text) {
    std::string line;
    std::vector<std::string> words;
    std::size_t count = 0;
    std::int64_t ticks = 0;
    Plan plan;
    // The lines as the runner reads them: split at LF, the text after the last one a line only when
    // there is some.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        line.assign(text.substr(from, end - from));
        from = end + 1;
        if (++count > kMostLines) return {false};
        // Compared before adding: a tick count near the largest number would overflow the sum.
        const bool split = cli::SplitWords(line, words);
        if (split && !StaysInItsFolder(words)) return {false};
        const std::int64_t more = split ? std::max<std::int64_t>(TicksOf(words), 0) : 0;
        if (more > kMostTicks - ticks) return {false};
        ticks += more;
        plan.writes = plan.writes || (split && Writes(words));
    }
    return plan;
}

// One context for every input, put back as new when an input is done: the game's form is laid out
// once, and what a script allocated is freed or kept for the next before libFuzzer counts it.
struct Context {
    std::ostringstream out;
    std::ostringstream err;
    cli::Script script{PictureFolder(), out};
};

void CheckScript(std::string_view text) {
    const Plan plan = PlanOf(text);
    if (!plan.runs) return;
    static Context context;
    std::istringstream script{std::string(text)};
    const int status = cli::RunScript(context.script, script, context.err);
    context.script.reset(PictureFolder());
    if (plan.writes) RestorePictureFolder();
    const std::string err = context.err.str();
    context.out.str({});
    context.err.str({});
    Require(status == 0 || status == cli::kScriptCheckFailed || status == cli::kScriptMalformed,
            "a script ends with one of its statuses");
    Require((status == 0) == err.empty(), "a script that stops says where");
    if (status != 0) Require(err.starts_with("line "), "a stopped script names its line");
}

} // namespace
} // namespace vk2::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk2::fuzz::CheckScript(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
