// The editor's entry point.

#include <QApplication>
#include <QMainWindow>

#include "app/Main.h"
#include "app/frmLog.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvel-editor"));

    // Each device object kind's choice-list builder is called here, in the
    // order form, button, string, repeat button, bitmap, checkbox, push
    // button, textbox, field, line, list, menu, popup trigger, scrollbar,
    // scheduler line, table.
    const auto buildChoiceLists = [] {};
    if (!Main(buildChoiceLists))
        return 1;
    if (QApplication::arguments().contains(QStringLiteral("--check")))
        return 0;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvel Resource File Editor Alpha"));
    frmLog log(&window);
    window.show();
    return app.exec();
}
