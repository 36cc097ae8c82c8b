// The editor's entry point.

#include <QApplication>

#include "app/Main.h"
#include "app/frmMain.h"
#include "objects/KindRegistry.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvel-editor"));

    // Every device object kind registers itself and builds its choice lists,
    // in the fixed start-up order the registry keeps.
    const auto buildChoiceLists = [] {
        RegisterBuiltKinds();
        RunChoiceListBuilders();
    };
    if (!Main(buildChoiceLists))
        return 1;
    if (QApplication::arguments().contains(QStringLiteral("--check")))
        return 0;

    // The main window reads the settings, sets the grid, loads the log window
    // and shows itself.
    frmMain window;
    window.LoadWindow();
    return app.exec();
}
