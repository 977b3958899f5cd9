#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <iostream>

#include "screen/main_window.h"
#include "sound/qt_audio.h"
#include "window/command_line.h"

namespace {

std::vector<std::string> Words(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Answers --help and --version, or refuses an option the game does not know: returns the exit
// status, or -1 when the game goes on.
int Answer(const vk2::GameCommandLine& line) {
    if (line.help || line.version) {
        std::cout << (line.help ? vk2::GameHelp() : vk2::GameVersion());
        return 0;
    }
    if (line.error.empty()) return -1;
    std::cerr << "vellumark2: " << line.error << "\n" << vk2::GameUsage();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display; an unknown option is refused before one is needed.
    if (const int status = Answer(vk2::ParseGameCommandLine(Words(argc, argv), true)); status >= 0)
        return status;
    // The window keeps its design size in device-independent pixels and scales with the desktop.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    int result = 0;
    {
        QApplication app(argc, argv);
        // The toolkit has taken its own options out of argv.
        const vk2::GameCommandLine line = vk2::ParseGameCommandLine(Words(argc, argv), false);
        if (const int status = Answer(line); status >= 0) return status;
        // The game speaks Japanese, and so do the dialogs Qt draws for it (file dialog, message boxes).
        QTranslator dialogs;
        if (dialogs.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&dialogs);
        vk2::MainWindow window;
        window.show();
        // A replay among the files plays once the others have opened as drops would.
        std::vector<std::string> files = line.files;
        const auto replays = std::stable_partition(
            files.begin(), files.end(), [](const std::string& file) { return !vk2::IsReplayFile(file); });
        const std::vector<std::string> replayFiles(replays, files.end());
        files.erase(replays, files.end());
        window.handle([&] {
            for (const std::string& refused : vk2::OpenFilesGiven(window.game(), files))
                std::cerr << "vellumark2: " << refused << "\n";
        });
        if (!replayFiles.empty()) window.playReplay(replayFiles.front());
        result = app.exec();
    }
    vk2::EndProcess(result);
}
