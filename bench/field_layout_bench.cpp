// The field's layout runs on every step of a resize drag: its cost must
// grow linearly with the length of the text.
#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "objects/KindRegistry.h"
#include "objects/text/FieldText.h"
#include "objects/text/ctlKiroField.h"

namespace {

// A text of the given length: words of 1 to 12 letters, now and then a
// word longer than the field, and a line break every few hundred characters.
QString SampleText(int length) {
    QString text;
    text.reserve(length);
    quint32 seed = 12345;
    const auto next = [&seed](quint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    while (text.size() < length) {
        const quint32 roll = next(100);
        if (roll < 3 && text.size() + 2 < length) {
            text += QStringLiteral("\r\n");
            continue;
        }
        const int wordLength = roll < 6 ? 20 : 1 + static_cast<int>(next(12));
        for (int i = 0; i < wordLength && text.size() < length; ++i)
            text += QChar(u'a' + static_cast<char16_t>(next(26)));
        if (text.size() < length) text += QLatin1Char(' ');
    }
    // No blank or break at the end: the field refuses those.
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text[text.size() - 1] = QLatin1Char('z');
    return text;
}

// One resize step of a 50-pixel field, 46 high, alternating a pixel wider
// and narrower as a drag does.
void BM_LayoutFieldText(benchmark::State& state) {
    ctlKiroField field;
    field.SetKiroText(SampleText(static_cast<int>(state.range(0))));
    const double tpp = field.Scale();
    int step = 0;
    for (auto _ : state) {
        field.SetPCSize((50 + (step++ & 1)) * tpp, 46 * tpp);
        benchmark::DoNotOptimize(field.Preview().lines.size());
    }
    state.SetComplexityN(state.range(0));
    state.counters["lines"] = static_cast<double>(field.Preview().lines.size());
}
BENCHMARK(BM_LayoutFieldText)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// The word wrap alone.
void BM_WrapFieldText(benchmark::State& state) {
    const QString text = SampleText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(WrapFieldText(text, 47, 0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapFieldText)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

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
