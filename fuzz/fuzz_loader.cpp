// Fuzz target: any bytes as a resource file, opened on a design surface as
// the main window's Open does. The load may refuse the bytes but must never
// crash, hang or leak. A file the editor wrote for a design that loaded must
// load again, and, when the design is one the editor can make, give the same
// bytes on a second save.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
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

QByteArray Save() {
    const QString path = harness->folder.filePath(QStringLiteral("design.txt"));
    if (!SaveResourceFile(harness->screen, path)) std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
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
        const QByteArray first = Save();
        ui->otherMessage = false;
        if (!Load(first)) {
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
        if (!ui->otherMessage && Save() != first) {
            std::fprintf(stderr, "save, open, save changed the file\n");
            std::abort();
        }
    }
    Clear();
    return 0;
}
