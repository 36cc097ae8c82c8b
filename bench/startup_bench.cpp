// Starting the editor: a fresh process that builds its start-up tables,
// makes the main window and shows it, set against a process that shows a
// bare QMainWindow. The difference is what the editor adds to a start.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "app/Main.h"
#include "app/frmMain.h"
#include "objects/KindRegistry.h"
#include "platform/Ui.h"

namespace {

class SilentUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest&) override { return plat::Answer::OK; }
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return QDialog::Rejected; }
};

QString FontFolder() { return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data")); }

// The child's part: from the application object to the first shown frame.
// It prints the microseconds it took, without the loading of the program.
int Child(int argc, char** argv, bool editor) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    SilentUi ui;
    plat::SetUiBackend(&ui);
    if (editor) {
        if (!Main([] {
                RegisterBuiltKinds();
                RunChoiceListBuilders();
            },
                  FontFolder()))
            return 1;
        frmMain window;
        window.LoadWindow();
        QCoreApplication::processEvents();
        std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
        plat::SetUiBackend(nullptr);
        return 0;
    }
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    QCoreApplication::processEvents();
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    return 0;
}

// One start in a process of its own (the settings in a folder of their own,
// so no user's settings are read or written); the child's own figure is the
// time, the process's loading is left out.
void Start(benchmark::State& state, const char* mode) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) return state.SkipWithError("the child failed");
        bool number = false;
        const double micros = child.readAllStandardOutput().trimmed().toDouble(&number);
        if (!number) return state.SkipWithError("the child said no time");
        state.SetIterationTime(micros / 1e6);
    }
}

void BM_StartBareMainWindow(benchmark::State& state) { Start(state, "--bare"); }
BENCHMARK(BM_StartBareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartEditor(benchmark::State& state) { Start(state, "--editor"); }
BENCHMARK(BM_StartEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--bare") == 0) return Child(argc, argv, false);
    if (argc == 2 && qstrcmp(argv[1], "--editor") == 0) return Child(argc, argv, true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
