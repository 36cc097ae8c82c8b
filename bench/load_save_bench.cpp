// Loading, saving and closing a generated design through the real loader,
// writers and surface: N copies of one form that holds an object of every
// kind (strings, bitmaps, lines, the five controls, a text box, a field, two
// related lists, a menu, a scrollbar, a scheduler line and a table with
// objects in its cells). The complexity fits show how each grows with the
// number of objects.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>

#include "app/Main.h"
#include "objects/KindRegistry.h"
#include "platform/Ui.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

namespace {

class SilentUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest&) override { return plat::Answer::OK; }
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return QDialog::Rejected; }
};

// --- the generated design -----------------------------------------------------

// The folder of this source file.
QDir SourceFolder() { return QFileInfo(QStringLiteral(__FILE__)).absoluteDir(); }

// The one form of every kind, as the writer writes it; its ids run from 0.
const QStringList& SeedLines() {
    static const QStringList lines = [] {
        QFile file(SourceFolder().filePath(QStringLiteral("data/every_kind_form.txt")));
        if (!file.open(QIODevice::ReadOnly)) return QStringList();
        QStringList l = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }();
    return lines;
}

// The ids the seed takes: one more than its largest.
int SeedIds() {
    int largest = -1;
    for (const QString& line : SeedLines())
        if (line.startsWith(QLatin1String("ID="))) largest = std::max(largest, line.mid(3).toInt());
    return largest + 1;
}

// The objects of one copy, cell objects and the menu included: one id each.
int ObjectsPerForm() {
    static const int ids = SeedIds();
    return ids;
}

// A line of the seed for its copy number copy: names take the copy's number,
// and every id and every key that refers to one moves by the copy's offset.
QString CopiedLine(const QString& line, int copy, int offset) {
    static const QStringList idKeys = {QStringLiteral("ID="), QStringLiteral("(U)OBJECT_ID="),
                                       QStringLiteral("(U)RELATED_TABLE_ID="), QStringLiteral("(U)TABLE_UI_OBJECT_ID="),
                                       QStringLiteral("(U)FOCUSED_OBJECT=")};
    if (line.startsWith(QLatin1String("NAME="))) return line + QStringLiteral("_%1").arg(copy);
    QString key;
    for (const QString& k : idKeys)
        if (line.startsWith(k)) key = k;
    if (key.isEmpty() && line.startsWith(QLatin1String("(U)LIST_RELATED_OBJECT_")))
        key = line.left(line.indexOf(QLatin1Char('=')) + 1);
    if (key.isEmpty()) return line;
    bool number = false;
    const int id = line.mid(key.size()).toInt(&number);
    // 65535 is "in no table", and a focused object of 0 is none.
    if (!number || id == 65535 || (id == 0 && key.startsWith(QLatin1String("(U)FOCUSED")))) return line;
    return key + QString::number(id + offset);
}

QByteArray GeneratedDesign(int forms) {
    const QStringList& seed = SeedLines();
    const int ids = SeedIds();
    QStringList l;
    for (int f = 0; f < forms; ++f)
        for (const QString& line : seed) l << CopiedLine(line, f + 1, f * ids);
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// --- the benchmarks -----------------------------------------------------------

struct Bench {
    QTemporaryDir folder;
    ctlOrvelScreen screen;
};
Bench* bench = nullptr;

// The design before is cleared, and what the event loop would have handled
// meanwhile is handled, as in the running program.
void Clear() {
    bench->screen.ClearScreen();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Load(const QByteArray& contents) {
    bench->screen.SelectObject(16, QString());
    bench->screen.StartLoading();
    const bool loaded = LoadResourceText(bench->screen, contents);
    bench->screen.StopLoading();
    return loaded;
}

// The generated design as the writer writes it.
QByteArray SavedDesign(int forms) {
    Clear();
    if (!Load(GeneratedDesign(forms))) return {};
    const QString path = bench->folder.filePath(QStringLiteral("design.txt"));
    if (!SaveResourceFile(bench->screen, path)) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_LoadDesign(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    const QByteArray contents = SavedDesign(forms);
    if (contents.isEmpty()) return state.SkipWithError("the generated design did not load");
    for (auto _ : state) {
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
        if (!Load(contents)) return state.SkipWithError("load failed");
    }
    state.SetComplexityN(forms * ObjectsPerForm());
    state.counters["objects"] = forms * ObjectsPerForm();
}
BENCHMARK(BM_LoadDesign)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveDesign(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    if (SavedDesign(forms).isEmpty()) return state.SkipWithError("the generated design did not load");
    const QString res = bench->folder.filePath(QStringLiteral("out.txt"));
    const QString header = bench->folder.filePath(QStringLiteral("out.h"));
    for (auto _ : state) {
        if (!SaveResourceFile(bench->screen, res) || !SaveHeaderFile(bench->screen, header))
            return state.SkipWithError("save failed");
    }
    state.SetComplexityN(forms * ObjectsPerForm());
}
BENCHMARK(BM_SaveDesign)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

// Closing a design, as New, Open over a design and quitting do: the surface
// is cleared and, back in the event loop, the objects are destroyed.
void BM_CloseDesign(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    const QByteArray contents = SavedDesign(forms);
    if (contents.isEmpty()) return state.SkipWithError("the generated design did not load");
    for (auto _ : state) {
        state.PauseTiming();
        Clear();
        if (!Load(contents)) return state.SkipWithError("load failed");
        // The design as the user sees it: shown, and the scene's index of
        // its items built, as painting and the mouse build it.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(bench->screen.items(bench->screen.viewport()->rect()));
        state.ResumeTiming();
        Clear();
    }
    state.SetComplexityN(forms * ObjectsPerForm());
}
BENCHMARK(BM_CloseDesign)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

// A resident memory figure of this process from /proc/self/status ("VmRSS"
// now, "VmHWM" its peak), in bytes; 0 where the system does not say.
qint64 ResidentBytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Run as "--open-peak FILE": opens FILE on a fresh surface in this fresh
// process and prints how far the resident memory rose above what it was
// before, in bytes. A process of its own, since memory a load gives back
// stays with the process and would hide the peak of the next one.
int OpenPeakChild(const QString& path) {
    ctlOrvelScreen& screen = bench->screen;
    screen.SelectObject(16, QString());
    const qint64 before = ResidentBytes("VmRSS:");
    screen.StartLoading();
    const bool loaded = LoadResourceFile(screen, path);
    screen.StopLoading();
    std::printf("%lld\n", loaded ? static_cast<long long>(ResidentBytes("VmHWM:") - before) : -1LL);
    return 0;
}

// Opening a saved design from its file, as the main window does: the memory
// the load takes at its peak, over the file's size. The design's own objects
// are part of it; the file's bytes are let go once they are parsed.
void BM_OpenFilePeakMemory(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    const QByteArray contents = SavedDesign(forms);
    if (contents.isEmpty()) return state.SkipWithError("the generated design did not load");
    const QString path = bench->folder.filePath(QStringLiteral("open.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return state.SkipWithError("no file");
    file.close();
    qint64 rise = -1;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-peak"), path});
        if (!child.waitForFinished(-1)) return state.SkipWithError("the opening process did not end");
        rise = child.readAllStandardOutput().trimmed().toLongLong();
        if (rise < 0) return state.SkipWithError("load failed");
    }
    state.counters["file_MB"] = double(contents.size()) / (1024 * 1024);
    state.counters["peak_over_file"] = double(rise) / double(contents.size());
}
BENCHMARK(BM_OpenFilePeakMemory)->Arg(100)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(1);

// The font width files of the source tree, beside this folder.
QString FontFolder() { return SourceFolder().filePath(QStringLiteral("../data")); }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentUi ui;
    plat::SetUiBackend(&ui);
    if (!Main([] {
            RegisterBuiltKinds();
            RunChoiceListBuilders();
        },
              FontFolder()))
        return 1;
    Bench state;
    state.screen.SetSizeTwips(6255);
    bench = &state;
    if (argc == 3 && qstrcmp(argv[1], "--open-peak") == 0) {
        const int status = OpenPeakChild(QString::fromLocal8Bit(argv[2]));
        bench = nullptr;
        return status;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench = nullptr;
    return 0;
}
