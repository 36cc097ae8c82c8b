// Fuzz target: any bytes as a resource file, opened on a design surface as
// the main window's Open does. The load may refuse the bytes but must never
// crash, hang or leak. A file the editor wrote for a design that loaded must
// load again, and, when the design is one the editor can make, open back to
// as many objects of every kind and give the same resource file and header
// on a second save.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

namespace {

constexpr int kMessageBitmapNotFound = 5008;

// Answers every box with its first button and shows nothing; notes whether
// a box other than "Bitmap not found" was shown.
class SilentUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest& request) override {
        if (request.text != plat::LoadResString(kMessageBitmapNotFound)) otherMessage = true;
        return request.buttons == plat::Buttons::YesNo || request.buttons == plat::Buttons::YesNoCancel
                   ? plat::Answer::Yes
                   : plat::Answer::OK;
    }
    bool otherMessage = false;
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return QDialog::Rejected; }
};

struct Harness {
    QTemporaryDir folder;  // empty: no picture a fuzzed name points at exists
    ctlOrvelScreen screen;
};
Harness* harness = nullptr;
SilentUi* ui = nullptr;

bool Load(const QByteArray& contents) {
    ctlOrvelScreen& screen = harness->screen;
    screen.ClearScreen();
    screen.SelectObject(16, QString());
    screen.StartLoading();
    const bool loaded = LoadResourceText(screen, contents);
    screen.StopLoading();
    return loaded;
}

QByteArray ReadBack(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

// The resource file and the header of the design, one after the other.
struct Saved {
    QByteArray resource;
    QByteArray header;
    bool operator==(const Saved&) const = default;
};

Saved Save() {
    const QString resource = harness->folder.filePath(QStringLiteral("design.txt"));
    const QString header = harness->folder.filePath(QStringLiteral("design.h"));
    if (!SaveResourceFile(harness->screen, resource)) std::abort();
    if (!SaveHeaderFile(harness->screen, header)) std::abort();
    return {ReadBack(resource), ReadBack(header)};
}

// How many objects of each kind the design holds (a table's cell objects
// are counted with their table, as the file carries them).
QVector<int> KindCounts() {
    QVector<int> counts;
    for (int kind = ObjType::Button; kind < ObjType::None; ++kind) counts << harness->screen.Count(kind);
    return counts;
}

// Clears the design and handles what the event loop would have handled
// meanwhile, so that nothing piles up from one input to the next.
void Clear() {
    harness->screen.ClearScreen();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static SilentUi silentUi;
    ui = &silentUi;
    plat::SetUiBackend(ui);
    if (!Main([] {
            RegisterBuiltKinds();
            RunChoiceListBuilders();
        },
              QStringLiteral(ORVEL_FONT_DIR)))
        std::abort();
    harness = new Harness;
    harness->screen.SetSizeTwips(6255);
    plat::SetWorkingFolder(harness->folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (Load(contents)) {
        const Saved first = Save();
        const QVector<int> counts = KindCounts();
        ui->otherMessage = false;
        if (!Load(first.resource)) {
            std::fprintf(stderr, "a file the editor wrote did not load again\n");
            std::abort();
        }
        // A design the editor can make is saved as a file that opens again
        // without a word, but for "Bitmap not found" (no picture exists
        // here, and a missing picture keeps its name). Any other message on
        // opening the editor's own file (a name given twice, which the open
        // renames; a value out of range) shows that the fuzzed input built a
        // design the editor cannot make, whose file need not come back the
        // same: such a design is only required to load.
        if (!ui->otherMessage) {
            if (KindCounts() != counts) {
                std::fprintf(stderr, "the file the editor wrote opened to other objects\n");
                std::abort();
            }
            const Saved second = Save();
            if (second.resource != first.resource) {
                std::fprintf(stderr, "save, open, save changed the resource file\n");
                std::abort();
            }
            if (second.header != first.header) {
                std::fprintf(stderr, "save, open, save changed the header\n");
                std::abort();
            }
        }
    }
    Clear();
    return 0;
}
