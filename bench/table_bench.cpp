// A table of N x N cells with a string in every cell: building it through
// the table's own interface, saving the design (resource file and header)
// and opening the saved file again. The complexity fit over 25 x 25, 50 x 50
// and 100 x 100 shows how each grows with the number of cells.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/Main.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroString.h"
#include "objects/table/ctlKiroTable.h"
#include "platform/Ui.h"
#include "resfile/LoadRes.h"
#include "resfile/ResValues.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

namespace {

// Answers every prompt at once without showing anything: messages get OK, file dialogs an empty
// path, popups -1 and dialogs Rejected. Installed in main, it keeps a save or load that asks
// something from blocking a timed run.
class SilentUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest&) override { return plat::Answer::OK; }
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return QDialog::Rejected; }
};

// One temporary folder and one surface shared by every benchmark. The global pointer is set in
// main before the benchmarks run and reset after them; the helpers below dereference it, so they
// may only run in between.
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
    // The second call runs the deferred deletions, so objects scheduled for deletion by the clear
    // are destroyed here, while timing is paused, and not inside the next timed step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A form holding one table of n x n cells, each cell holding a string.
bool BuildTable(int n) {
    ctlOrvelScreen& screen = bench->screen;
    // Form and table are created between StartLoading and StopLoading, as the loader does.
    screen.StartLoading();
    const bool made =
        screen.CreateObjectFromText(ObjType::Form, {QVariantList{QStringLiteral("FORM_1"), 0}, QVariantList{0, 0, 160, 160},
                                                    0, QStringLiteral("NORMAL"), QStringLiteral("Table"),
                                                    QVariantList{3, 3, 10, 12, QString()}, 0, 4});
    // The table starts as 1 x 1. The width and height lists carry an entry at index 0, so column
    // and row 1 sit at index 1, matching the 1-based loops over the grid below.
    TableResRecord r;
    r.NAME = QStringLiteral("TABLE_1");
    r.NUM_COLUMNS = r.NUM_ROWS = 1;
    r.COLUMN_WIDTHS = {0, 48};
    r.ROW_HEIGHTS = {0, 34};
    r.TABLE_STYLE = QStringLiteral("TABLE_STYLE_0");
    r.BACKGROUND_COLOR = QStringLiteral("COLOR_WHITE");
    r.ENABLE = r.SCROLLBAR = r.ACTIVE = r.HIGHLIGHT_ENABLE = r.VISIBLE = QStringLiteral("TRUE");
    r.CELL_DATA_TYPES.append(QStringLiteral("TABLE_TEXT"));
    r.CELL_OBJECT_IDS.append(-1);
    r.CELL_FONTS.append(QStringLiteral("SMALL_FONT"));
    r.CELL_VALUES.append(0);
    r.CELL_ALIGNMENTS.append(QStringLiteral("LEFT"));
    r.CELL_FONT_COLORS.append(QStringLiteral("COLOR_BLACK"));
    r.CELL_BACK_COLORS.append(QStringLiteral("COLOR_WHITE"));
    r.CELL_HIGHLIGHTS.append(QStringLiteral("FALSE"));
    r.CELL_HAS_BITMAPS.append(QStringLiteral("FALSE"));
    r.CELL_TEXTS.append(QStringLiteral("Text"));
    // The record is turned into the value list that CreateObjectFromText takes for a table.
    const QVariantList values = res::TableValues(r);
    if (!made || !screen.CreateObjectFromText(ObjType::Table, values) ||
        !screen.EmbedObjectInForm(QStringLiteral("FORM_1"), ObjType::Table, QStringLiteral("TABLE_1")))
        return false;
    screen.StopLoading();

    // Index 1 is the first table, the one just embedded.
    auto* table = qobject_cast<ctlKiroTable*>(screen.ObjectAt(ObjType::Table, 1));
    TableGrid grid;
    grid.rows = grid.columns = n;
    // Normalise comes after rows and columns are set, before the loops write indices 1 to n and 1
    // to Cells(). With n = 100, 100 widths, 100 heights and every cell's type are written.
    grid.Normalise();
    for (int c = 1; c <= n; ++c) grid.columnWidths[c] = 16;
    for (int r = 1; r <= n; ++r) grid.rowHeights[r] = 10;
    for (int k = 1; k <= grid.Cells(); ++k) grid.dataType[k] = QStringLiteral("TABLE_UI_OBJECT");
    table->SetTableProperties(grid);
    // One string instance serves every cell, its text set to "Cell r,c" before each SetObject. The
    // unique_ptr keeps it and deletes it when BuildTable returns, also on an early false.
    std::unique_ptr<ctlKiroObject> string(CreateKindInstance(ObjType::String));
    auto* cell = static_cast<ctlKiroString*>(string.get());
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            cell->SetKiroText(QStringLiteral("Cell %1,%2").arg(r).arg(c));
            if (!table->SetObject(r, c, cell)) return false;
        }
    }
    // Renumbering runs once, after all n x n cells are set, not per cell.
    screen.DistributeObjectIds();
    return true;
}

QString ResPath() { return bench->folder.filePath(QStringLiteral("table.txt")); }

// The header is written only if the resource file was; both land in the same temporary folder on
// every call.
bool Save() {
    return SaveResourceFile(bench->screen, ResPath()).ok &&
           SaveHeaderFile(bench->screen, bench->folder.filePath(QStringLiteral("table.h"))).ok;
}

bool Open(const QByteArray& contents) {
    bench->screen.SelectObject(16, QString());
    bench->screen.StartLoading();
    const bool loaded = LoadResourceText(bench->screen, contents);
    bench->screen.StopLoading();
    return loaded;
}

// The complexity N is the cell count, multiplied in 64 bits: n = 100 gives 10,000.
void Counters(benchmark::State& state, int n) {
    state.SetComplexityN(static_cast<int64_t>(n) * n);
    state.counters["cells"] = static_cast<double>(n) * n;
}

// Only the build is timed; clearing the surface before it is paused.
void BM_BuildTable(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
        if (!BuildTable(n)) return state.SkipWithError("the table could not be built");
    }
    Counters(state, n);
}
BENCHMARK(BM_BuildTable)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// The table is built once; each iteration overwrites the same two files.
void BM_SaveTable(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Clear();
    if (!BuildTable(n)) return state.SkipWithError("the table could not be built");
    for (auto _ : state) {
        if (!Save()) return state.SkipWithError("save failed");
    }
    Counters(state, n);
}
BENCHMARK(BM_SaveTable)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// The saved file is read once, so each timed step parses bytes already in memory. After the loop
// the last open must have brought back n x n strings in the cells, 2,500 for n = 50.
void BM_OpenTable(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Clear();
    if (!BuildTable(n) || !Save()) return state.SkipWithError("the table could not be built and saved");
    QFile file(ResPath());
    if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("the saved file cannot be read");
    const QByteArray contents = file.readAll();
    for (auto _ : state) {
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
        if (!Open(contents)) return state.SkipWithError("open failed");
    }
    auto* table = qobject_cast<ctlKiroTable*>(bench->screen.ObjectAt(ObjType::Table, 1));
    if (table == nullptr || table->CellObjectCount(ObjType::String) != n * n)
        return state.SkipWithError("the cells did not come back");
    Counters(state, n);
}
BENCHMARK(BM_OpenTable)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// The font width files of the source tree, beside this folder.
QString FontFolder() { return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data")); }

}  // namespace

// The offscreen platform is used unless one is named. If Main fails nothing runs and the exit code
// is 1; bench is reset before the shared state is destroyed on return.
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench = nullptr;
    return 0;
}
