// Loading and saving a generated design through the real loader and
// writers: N forms of 20 objects each (strings, bitmaps and lines). The
// complexity fit shows how loading grows with the number of objects.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "app/Main.h"
#include "objects/KindRegistry.h"
#include "platform/Ui.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

namespace {

constexpr int kObjectsPerForm = 20;

class SilentUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest&) override { return plat::Answer::OK; }
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return QDialog::Rejected; }
};

// --- the generated design, in the blocks' own lines -------------------------

void Frame(QStringList& l, const QString& keyword, const QString& name, int id) {
    const QString rule = QStringLiteral("//") + QString(65, QLatin1Char('-'));
    l << rule << QStringLiteral("//----------- ") + name + QLatin1Char(' ') + QString(42, QLatin1Char('-')) << rule
      << QLatin1Char('#') + keyword << QStringLiteral("NAME=") + name << QStringLiteral("ID=%1").arg(id)
      << QStringLiteral("~F0") << QStringLiteral("(B)OBJECT.TYPE=") + keyword;
}

void HeadB(QStringList& l, int x, int y, int width, int height) {
    l << QStringLiteral("~F1") << QStringLiteral("(U)RELATED_TABLE_ID=65535") << QStringLiteral("~F2")
      << QStringLiteral("(SH)BOUNDS.X=%1").arg(x) << QStringLiteral("(SH)BOUNDS.Y=%1").arg(y)
      << QStringLiteral("(SH)BOUNDS.WIDTH=%1").arg(width) << QStringLiteral("(SH)BOUNDS.HEIGHT=%1").arg(height);
}

void Form(QStringList& l, int f, int id, const QList<QPair<int, QString>>& objects) {
    Frame(l, QStringLiteral("FORM"), QStringLiteral("FORM_%1").arg(f), id);
    l << QStringLiteral("~F1") << QStringLiteral("(SH)BOUNDS.X=0") << QStringLiteral("(SH)BOUNDS.Y=0")
      << QStringLiteral("(SH)BOUNDS.WIDTH=160") << QStringLiteral("(SH)BOUNDS.HEIGHT=160") << QStringLiteral("~F2")
      << QStringLiteral("(U)FOCUSED_OBJECT=0") << QStringLiteral("~F3") << QStringLiteral("(B)FORM_STYLE=NORMAL")
      << QStringLiteral("~F4") << QStringLiteral("(S)FORM_TITLE=Form %1").arg(f) << QStringLiteral("~F5")
      << QStringLiteral("~F6") << QStringLiteral("(U)NO_OF_OBJECTS=%1").arg(objects.size()) << QStringLiteral("~F7");
    for (const auto& [objectId, word] : objects)
        l << QStringLiteral("(U)OBJECT_ID=%1").arg(objectId) << QStringLiteral("(B)OBJECT_TYPE=") + word;
    l << QStringLiteral("#END_FORM");
}

void String(QStringList& l, int n, int id, int y) {
    Frame(l, QStringLiteral("STRING"), QStringLiteral("STRING_%1").arg(n), id);
    HeadB(l, 5, y, 60, 11);
    l << QStringLiteral("~F3") << QStringLiteral("(B)STRING_STYLE=STRING_STYLE_0") << QStringLiteral("~F4")
      << QStringLiteral("(S)STRING_TEXT=Label %1").arg(n) << QStringLiteral("~F5")
      << QStringLiteral("(B)STRING_FONT_COLOR=COLOR_BLACK") << QStringLiteral("~F6")
      << QStringLiteral("(B)STRING_BACKGROUND_COLOR=COLOR_WHITE") << QStringLiteral("~F7")
      << QStringLiteral("(B)STRING_FONT=SMALL_FONT") << QStringLiteral("~F8") << QStringLiteral("(B)STRING_TEXTMENT=LEFT")
      << QStringLiteral("~F9") << QStringLiteral("(BO)STRING_ATTR.STRING_VISIBLE=TRUE") << QStringLiteral("#END_STRING");
}

void Bitmap(QStringList& l, int n, int id, int y) {
    Frame(l, QStringLiteral("BITMAP"), QStringLiteral("BITMAP_%1").arg(n), id);
    HeadB(l, 80, y, 10, 10);
    l << QStringLiteral("~F3") << QStringLiteral("(B)BITMAP_STYLE=BITMAP_STYLE_0") << QStringLiteral("~F4")
      << QStringLiteral("~F5") << QStringLiteral("~F6") << QStringLiteral("(BO)BITMAP_ATTR.BITMAP_ENABLE=TRUE")
      << QStringLiteral("(BO)BITMAP_ATTR.BITMAP_ACTIVE=TRUE") << QStringLiteral("(BO)BITMAP_ATTR.BITMAP_VISIBLE=TRUE")
      << QStringLiteral("#END_BITMAP");
}

void Line(QStringList& l, int n, int id, int y) {
    Frame(l, QStringLiteral("LINE"), QStringLiteral("LINE_%1").arg(n), id);
    HeadB(l, 100, y, 40, 0);
    l << QStringLiteral("~F3") << QStringLiteral("(B)LINE_COLOR=COLOR_BLACK") << QStringLiteral("~F4")
      << QStringLiteral("(B)LINE_STYLE=LINE_STYLE_0") << QStringLiteral("~F5") << QStringLiteral("(U)LINE_THICK=1")
      << QStringLiteral("~F6") << QStringLiteral("(SH)LINE_ENDPT_X=140") << QStringLiteral("~F7")
      << QStringLiteral("(SH)LINE_ENDPT_Y=%1").arg(y) << QStringLiteral("~F8")
      << QStringLiteral("(BO)LINE_ATTR.LINE_VISIBLE=TRUE") << QStringLiteral("#END_LINE");
}

QByteArray GeneratedDesign(int forms) {
    QStringList l = {QString(91, QLatin1Char('/')), QStringLiteral("// generated"), QStringLiteral("// bench")};
    QStringList objects;
    int id = forms;  // the forms take ids 0 to forms - 1
    for (int f = 0; f < forms; ++f) {
        QList<QPair<int, QString>> listed;
        for (int k = 0; k < kObjectsPerForm; ++k, ++id) {
            const int n = f * kObjectsPerForm + k + 1;
            const int y = 5 + 7 * k;
            switch (k % 3) {
            case 0: String(objects, n, id, y), listed.append({id, QStringLiteral("STRING")}); break;
            case 1: Bitmap(objects, n, id, y), listed.append({id, QStringLiteral("BITMAP")}); break;
            default: Line(objects, n, id, y), listed.append({id, QStringLiteral("LINE")}); break;
            }
        }
        Form(l, f + 1, f, listed);
    }
    l += objects;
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
    state.SetComplexityN(forms * (kObjectsPerForm + 1));
    state.counters["objects"] = forms * (kObjectsPerForm + 1);
}
BENCHMARK(BM_LoadDesign)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveDesign(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    if (SavedDesign(forms).isEmpty()) return state.SkipWithError("the generated design did not load");
    const QString res = bench->folder.filePath(QStringLiteral("out.txt"));
    const QString header = bench->folder.filePath(QStringLiteral("out.h"));
    for (auto _ : state) {
        if (!SaveResourceFile(bench->screen, res) || !SaveHeaderFile(bench->screen, header))
            return state.SkipWithError("save failed");
    }
    state.SetComplexityN(forms * (kObjectsPerForm + 1));
}
BENCHMARK(BM_SaveDesign)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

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
QString FontFolder() { return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data")); }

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
