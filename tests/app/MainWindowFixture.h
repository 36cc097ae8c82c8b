#pragma once
// The real main window, offscreen, with the platform recorder answering its
// dialogs and an in-memory settings store.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "WidgetInput.h"
#include "app/Main.h"
#include "app/ctlPropertyView.h"
#include "app/defs/AppState.h"
#include "app/frmMain.h"
#include "objects/KindRegistry.h"
#include "support/PlatformRecorder.h"
#include "surface/ctlOrvelScreen.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(", ").toStdString(); }

class MainWindowTest : public test::PlatformTest {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(Main([] {
            RegisterBuiltKinds();
            RunChoiceListBuilders();
        }, QStringLiteral(ORVEL_SOURCE_DATA_DIR)));
    }

    void SetUp() override
    {
        sResourceFile().clear();
        sHeaderFile().clear();
    }

    // Loads the window as start-up does, with the settings stored so far.
    frmMain& Load()
    {
        window = std::make_unique<frmMain>();
        window->LoadWindow();
        return *window;
    }

    ctlOrvelScreen& Screen() const { return *window->ctlScreen(); }
    ctlPropertyView& Grid() const { return *window->ctlPropView(); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QString Setting(const char* key) const
    {
        return platform.settings.values.value(test::MemorySettings::Key("OrvelTambletor", "Settings", key));
    }
    void StoreSetting(const char* key, const QString& value)
    {
        platform.settings.values.insert(test::MemorySettings::Key("OrvelTambletor", "Settings", key), value);
    }

    // A drag on the surface between two points in twips, as the mouse does it.
    void Drag(QPointF from, QPointF to)
    {
        QWidget* viewport = Screen().viewport();
        const QPointF a = Screen().mapFromScene(from);
        const QPointF b = Screen().mapFromScene(to);
        input::Mouse(viewport, QEvent::MouseButtonPress, a);
        input::Mouse(viewport, QEvent::MouseMove, (a + b) / 2, Qt::NoButton);
        input::Mouse(viewport, QEvent::MouseMove, b, Qt::NoButton);
        input::Mouse(viewport, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    }

    void Draw(int tool, QPointF from, QPointF to)
    {
        window->ToolAction(tool)->trigger();
        Drag(from, to);
    }

    // A form, and a string on it.
    void DrawFormAndString()
    {
        Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
        Draw(frmMain::ToolString, {2000, 2000}, {4000, 2600});
    }

    // The grid row whose caption is caption (0 when there is none).
    int GridRow(const QString& caption) const
    {
        for (int r = 1; r <= Grid().RowCount(); ++r)
            if (Grid().lblPropertyName(r)->text() == caption) return r;
        return 0;
    }

    // Types a value into a text row and presses Enter.
    void EditRow(const QString& caption, const QString& value)
    {
        const int r = GridRow(caption);
        ASSERT_GT(r, 0) << caption.toStdString();
        input::Retype(Grid().txtAnyValue(r), value);
        input::Key(Grid().txtAnyValue(r), Qt::Key_Return);
    }

    QStringList Items(QComboBox* combo) const
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::unique_ptr<frmMain> window;
};
