// Creating and deleting many objects on one design surface. Creating the
// 2,000th object should cost about what the 20th does: naming, uniqueness
// and renumbering must not walk all names for every candidate.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "surface/ctlOrvelScreen.h"

namespace {

void SendMouse(QWidget* viewport, QEvent::Type type, QPoint pixel, Qt::MouseButtons buttons) {
    const QPointF at(pixel);
    QMouseEvent event(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Draws one object with the mouse from one pixel to another.
void DrawOne(ctlOrvelScreen& screen, int kind, QPoint from, QPoint to) {
    screen.SetCreateObjectType(kind);
    screen.SetAllowDrawing(true);
    screen.SetAllowDrawingOnObjects(kind != ObjType::Form);
    QWidget* viewport = screen.viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
    screen.SetAllowDrawing(false);
    screen.SetAllowDrawingOnObjects(false);
    // Back in the event loop, as after any user action: the scene indexes
    // its new items there.
    QCoreApplication::processEvents();
}

// The k-th string of a design fills one cell of the default grid (spacing
// 106 twips), row by row: pressed just inside the cell, on the form.
void DrawString(ctlOrvelScreen& screen, int k) {
    const int i = k % 55, j = k / 55;
    const auto pixel = [](int line, int offset) { return (200 + 106 * line + offset) / 15; };
    DrawOne(screen, ObjType::String, {pixel(i, 30), pixel(j, 30)}, {pixel(i + 1, 0), pixel(j + 1, 0)});
}

void FlushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A surface with one form and count strings.
std::unique_ptr<ctlOrvelScreen> Design(int count) {
    auto screen = std::make_unique<ctlOrvelScreen>();
    screen->SetGrid(55, true);
    DrawOne(*screen, ObjType::Form, {5, 5}, {412, 412});
    for (int k = 0; k < count; ++k) DrawString(*screen, k);
    return screen;
}

// The cost of the n-th string, with n - 1 already on the surface.
void BM_CreateNthObject(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto screen = Design(n - 1);
    for (auto _ : state) {
        DrawString(*screen, n - 1);
        state.PauseTiming();
        screen->DeleteObject(ObjType::String, screen->ObjectAt(ObjType::String, n)->KiroName());
        FlushDeletions();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateNthObject)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Drawing 2,000 strings on one form.
void BM_Create2000Objects(benchmark::State& state) {
    for (auto _ : state) {
        auto screen = Design(0);
        for (int k = 0; k < 2000; ++k) DrawString(*screen, k);
        state.PauseTiming();
        screen.reset();
        FlushDeletions();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Create2000Objects)->Unit(benchmark::kMillisecond);

// Deleting 2,000 strings one at a time, always the first (the last moves in).
void BM_Delete2000Objects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = Design(2000);
        state.ResumeTiming();
        while (screen->NumStrings() > 0)
            screen->DeleteObject(ObjType::String, screen->ObjectAt(ObjType::String, 1)->KiroName());
        state.PauseTiming();
        screen.reset();
        FlushDeletions();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Delete2000Objects)->Unit(benchmark::kMillisecond);

// Deleting a form that embeds 2,000 strings.
void BM_DeleteFormWith2000Objects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = Design(2000);
        state.ResumeTiming();
        screen->DeleteObject(ObjType::Form, screen->ObjectAt(ObjType::Form, 1)->KiroName());
        state.PauseTiming();
        screen.reset();
        FlushDeletions();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFormWith2000Objects)->Unit(benchmark::kMillisecond);

// Renumbering 2,000 objects, as after every creation and deletion.
void BM_DistributeIds2000(benchmark::State& state) {
    auto screen = Design(2000);
    for (auto _ : state) screen->DistributeObjectIds();
}
BENCHMARK(BM_DistributeIds2000)->Unit(benchmark::kMicrosecond);

// Renumbering and the header text of 2,000 objects.
void BM_IdsAndHeader2000(benchmark::State& state) {
    auto screen = Design(2000);
    for (auto _ : state) {
        screen->DistributeObjectIds();
        QStringList header;
        screen->GetHeaderFileText(header);
        benchmark::DoNotOptimize(header);
    }
}
BENCHMARK(BM_IdsAndHeader2000)->Unit(benchmark::kMicrosecond);

// Adding n menus read from a file to one form, as the loader's last phase
// does: each costs the same whatever the form holds already, so the whole
// grows with n alone.
void BM_AddMenusToOneForm(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QVariantList menu = {QStringLiteral("MENU_1"), QStringList{QString(), QStringLiteral("Open")}};
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = Design(0);
        const QString form = screen->ObjectAt(ObjType::Form, 1)->KiroName();
        state.ResumeTiming();
        for (int k = 0; k < n; ++k) screen->CreateNewMenuInForm(menu, form);
        state.PauseTiming();
        screen.reset();
        FlushDeletions();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_AddMenusToOneForm)->Arg(1024)->Arg(8192)->Arg(32766)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The font width files sit beside the editor, one folder up from here.
    LoadFontWidths(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
    InitColorList();
    RegisterBuiltKinds();
    RunChoiceListBuilders();
    LoadPropertyCaptions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
