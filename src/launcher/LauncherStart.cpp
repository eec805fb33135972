/*
 * Runs the launcher from its command line. Help, version and command-line errors are answered
 * first. With a file, OpenInEditorProgram replaces the process with the chosen editor, and each
 * failure goes to a report that writes to standard error or shows a message box. The application
 * object is built inside the report, only when a box must be shown. Without a file, the layout
 * chooser runs until it closes.
 */
#include "launcher/LauncherStart.h"

#include "common/CommandLine.h"
#include "launcher/EditorPrograms.h"
#include "launcher/LaunchChoice.h"
#include "launcher/LayoutChooser.h"
#include "platform/Application.h"
#include "platform/FilePath.h"

#include <cstdio>

namespace {

const QString ProgramName = QStringLiteral("glyphwright");
const QString NoWindowOption = QStringLiteral("--no-window");

void WriteError(const QString& text)
{
    // The text is prefixed with the program's name, sent as UTF-8 and flushed at once, so that it
    // is out before the launcher returns its status.
    const QByteArray bytes = (ProgramName + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// The desktop pairs the launcher's windows with its menu entry by this name.
void NameLauncherApplication()
{
    QApplication::setApplicationName(QStringLiteral("Glyphwright"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphwright.Glyphwright"));
}

} // namespace

QString LauncherUsage()
{
    return QStringLiteral(
        "usage: glyphwright [--no-window] [FILE]\n"
        "       glyphwright --help | --version\n"
        "\n"
        "With FILE, an .ico file, starts the Glyphwright program that edits it, chosen by\n"
        "the file's size and header, and hands it the file. A file that no program edits\n"
        "(another size, several icons, a 32-bit icon, the 32×32, 256-colour layout) is\n"
        "refused with a message that names the file, its size and why.\n"
        "Without FILE, shows the eleven layouts to choose the program of a new icon.\n"
        "\n"
        "  --no-window  write the message about a refused file to standard error instead\n"
        "               of showing it in a window (for scripts)\n"
        "  --help       print this text and exit\n"
        "  --version    print the version and exit\n"
        "  --           take the next argument as the file, even if it starts with \"-\"\n"
        "\n"
        "The programs are looked for beside glyphwright, then on PATH.\n"
        "\n"
        "exit status: 0 when the window is closed; 1 for a file no program opens, or a\n"
        "program that cannot be found or started; 2 for a command line that does not fit.\n"
        "With a file that a program opens, the status is that program's.\n");
}

int OpenInEditorProgram(const QString& file, const std::function<void(const QString& text)>& report)
{
    const LaunchChoice choice = ChooseProgramFor(file);
    // Each failure path reports exactly one text and gives status 1.
    if (!choice.Refusal.isEmpty()) {
        report(choice.Refusal);
        return 1;
    }
    const QByteArray program = FindEditorProgram(choice.Layout);
    if (program.isEmpty()) {
        report(ProgramMissingText(choice.Layout));
        return 1;
    }
    // ReplaceWithProgram returns only when the replacement failed, so reaching this line always
    // means a failure whose text is reported.
    report(ReplaceWithProgram(program, file));
    return 1;
}

bool WindowSystemAvailable()
{
    // On the platforms without a screen nobody could answer the message box.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Prefix matching also catches platform names that carry options after the name.
    if (platform.startsWith(QStringLiteral("offscreen")) || platform.startsWith(QStringLiteral("minimal")))
        return false;
    // Any other named platform is taken to have a screen; with none named, an X or Wayland display
    // must be.
    return !platform.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int RunLauncher(int argc, char** argv)
{
    // --no-window is the one option beyond those AnswerCommandLine handles itself.
    const CommandLine commandLine = ParseCommandLine(argc, argv, {NoWindowOption});
    if (const std::optional<int> status = AnswerCommandLine(commandLine, ProgramName, LauncherUsage()))
        return *status;
    // Qt is given the program's name alone, as the editors give it.
    int qtArgc = 1;
    if (commandLine.File) {
        // The choice is made once, before the file is examined, and the report only reads it.
        const bool window = !commandLine.Has(NoWindowOption) && WindowSystemAvailable();
        // The report runs synchronously inside OpenInEditorProgram, so the captured `window`,
        // `qtArgc` and `argv` outlive it.
        return OpenInEditorProgram(AbsolutePath(*commandLine.File), [&](const QString& text) {
            if (!window) {
                WriteError(text);
                return;
            }
            // TApplication takes argc by reference, hence the named variable; the application
            // lives only while the box is shown.
            TApplication application(qtArgc, argv);
            NameLauncherApplication();
            ShowLauncherMessage(text);
        });
    }
    // Without a file, --no-window has nothing to apply to and is answered as a command-line error
    // through the same AnswerCommandLine.
    if (commandLine.Has(NoWindowOption)) {
        CommandLine withoutFile = commandLine;
        withoutFile.Error = NoWindowOption + QStringLiteral(" needs a FILE");
        return *AnswerCommandLine(withoutFile, ProgramName, LauncherUsage());
    }
    TApplication application(qtArgc, argv);
    NameLauncherApplication();
    // Each layout's start goes through StartLayoutProgram, which says why in a box when it fails;
    // exec returns when the chooser closes, and its result is the exit status.
    TForm_ChooseLayout chooser(&StartLayoutProgram);
    chooser.show();
    return application.exec();
}
