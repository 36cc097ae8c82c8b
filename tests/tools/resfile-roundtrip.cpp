// resfile-roundtrip INPUT OUTPUT_RES OUTPUT_H
//
// Opens the resource file INPUT on a design surface of the main window's
// size, through the same steps as the main window's Open, then saves the
// design as OUTPUT_RES and OUTPUT_H through the writers. Every message box
// shown on the way is printed on standard output as one line,
// "[" + its own title + "] " + its text (a line break written as \n), and
// answered with its first button.
//
// Exit status: 0 after a load and a save, 1 when the load (or a save)
// failed, 2 on bad arguments.

#include <QApplication>
#include <QDialog>
#include <cstdio>

#include "app/Main.h"
#include "objects/KindRegistry.h"
#include "platform/Ui.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

namespace {

constexpr int kSurfaceTwips = 6255;  // the main window's surface
constexpr int kNoObject = 16;

class PrintingUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest& request) override {
        QString text = request.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
        const QByteArray line = (QLatin1Char('[') + request.title + QLatin1String("] ") + text).toUtf8();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        switch (request.buttons) {
        case plat::Buttons::YesNo:
        case plat::Buttons::YesNoCancel: return plat::Answer::Yes;
        default: return plat::Answer::OK;
        }
    }
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return QDialog::Rejected; }
};

int Fail(const QString& why) {
    std::fprintf(stderr, "resfile-roundtrip: %s\n", why.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: resfile-roundtrip INPUT OUTPUT_RES OUTPUT_H\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();

    PrintingUi ui;
    plat::SetUiBackend(&ui);
    const auto buildChoiceLists = [] {
        RegisterBuiltKinds();
        RunChoiceListBuilders();
    };
    if (!Main(buildChoiceLists, QStringLiteral(ORVEL_FONT_DIR))) return Fail(QStringLiteral("font width files missing"));

    ctlOrvelScreen screen;
    screen.SetSizeTwips(kSurfaceTwips);
    screen.ClearScreen();
    screen.SelectObject(kNoObject, QString());
    screen.StartLoading();
    const bool loaded = LoadResourceFile(screen, args.at(1));
    screen.StopLoading();
    if (!loaded) return 1;

    if (const SaveResult saved = SaveResourceFile(screen, args.at(2)); !saved)
        return Fail(saved.path + QStringLiteral(": ") + saved.reason);
    if (const SaveResult saved = SaveHeaderFile(screen, args.at(3)); !saved)
        return Fail(saved.path + QStringLiteral(": ") + saved.reason);
    plat::SetUiBackend(nullptr);
    return 0;
}
