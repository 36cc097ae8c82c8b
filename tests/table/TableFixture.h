#pragma once
// What the table suites share: the platform doubles and the start-up tables,
// a folder in 8.3 form that pictures are taken from, tables and cell objects
// made as the surface makes them, and a design surface with Open and Save as
// the main window runs them.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroString.h"
#include "objects/table/ctlKiroTable.h"
#include "platform/Paths.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "support/PlatformRecorder.h"
#include "support/RecordingHolder.h"
#include "surface/ctlOrvelScreen.h"

namespace tabletest {

// The main window's surface: 6255 twips, so 36.59375 twips a device pixel.
constexpr double kScale = 36.59375;

class TableTest : public test::PlatformTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(LoadFontWidths(QStringLiteral(ORVEL_SOURCE_DATA_DIR)));
        InitColorList();
        RegisterBuiltKinds();
        RunChoiceListBuilders();
        LoadPropertyCaptions();
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(folder.path());
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    // A new instance of a kind, as the surface's template makes it, held by holder.
    template <typename Kind> std::unique_ptr<Kind> Make(int objType) {
        std::unique_ptr<Kind> object(static_cast<Kind*>(CreateKindInstance(objType)));
        holder.Adopt(*object, kScale);
        return object;
    }
    std::unique_ptr<ctlKiroTable> NewTable(const QString& name = QStringLiteral("TABLE_1")) {
        auto table = Make<ctlKiroTable>(ObjType::Table);
        table->SetKiroName(name);
        return table;
    }
    // A string with its own text and a place and size of its own.
    std::unique_ptr<ctlKiroString> NewString(const QString& text, int x = 10, int y = 20, int width = 50,
                                             int height = 12) {
        auto string = Make<ctlKiroString>(ObjType::String);
        string->SetKiroText(text);
        string->SetKiroBoundsX(x);
        string->SetKiroBoundsY(y);
        string->SetPCSize(kScale * width, kScale * height);
        return string;
    }

    // A grid of rows x columns, every row 10 high, every column 20 wide, and
    // cell k's text "C" + k.
    static TableGrid Grid(int rows, int columns) {
        TableGrid grid;
        grid.rows = rows;
        grid.columns = columns;
        grid.Normalise();
        for (int r = 1; r <= rows; ++r) grid.rowHeights[r] = 10;
        for (int c = 1; c <= columns; ++c) grid.columnWidths[c] = 20;
        for (int k = 1; k <= grid.Cells(); ++k) grid.text[k] = QStringLiteral("C%1").arg(k);
        return grid;
    }

    // The text of the string in a cell, "" for an empty cell or another kind.
    static QString CellText(const ctlKiroTable& table, int row, int column) {
        ctlKiroObject* object = nullptr;
        table.GetObject(row, column, object);
        const auto* string = qobject_cast<ctlKiroString*>(object);
        return string ? string->KiroText() : QString();
    }

    // A BMP picture of the given size in the folder.
    QString Picture(const QString& fileName, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = folder.filePath(fileName);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    QStringList Messages() const { return platform.ui.MessageTexts(); }
    // The messages shown so far as "[title] text"; the record starts afresh.
    QStringList TakeShown() {
        QStringList shown;
        for (const plat::MessageRequest& m : platform.ui.messages) shown << QLatin1Char('[') + m.title + "] " + m.text;
        platform.ui.messages.clear();
        return shown;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/otXXXXXX")};
    QString savedFolder;
    RecordingHolder holder;
};

// A design surface of the main window's size.
class SurfaceTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        screen.SetSizeTwips(6255);
    }

    bool Open(const QByteArray& contents) {
        const QString path = folder.filePath(QStringLiteral("design.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        screen.ClearScreen();
        screen.SelectObject(ObjType::None, QString());
        screen.StartLoading();
        const bool loaded = LoadResourceFile(screen, path);
        screen.StopLoading();
        return loaded;
    }

    // Saves the design (resource file and header) and returns the bytes.
    QByteArray Save(QByteArray* header = nullptr) {
        const QString res = folder.filePath(QStringLiteral("saved.txt"));
        const QString h = folder.filePath(QStringLiteral("saved.h"));
        EXPECT_TRUE(SaveResourceFile(screen, res).ok);
        EXPECT_TRUE(SaveHeaderFile(screen, h).ok);
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        if (header) *header = read(h);
        return read(res);
    }

    ctlKiroTable* TableAt(int index) const {
        return qobject_cast<ctlKiroTable*>(screen.ObjectAt(ObjType::Table, index));
    }

    ctlOrvelScreen screen;
};

// Compares written bytes with a file under tests/data/table/, listing both when they differ.
inline void ExpectMatchesFile(const QByteArray& actual, const QString& fileName) {
    QFile file(QStringLiteral(ORVEL_TEST_DATA_DIR "/table/") + fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QByteArray expected = file.readAll();
    EXPECT_EQ(actual, expected) << "written:\n" << actual.toStdString() << "\nexpected:\n" << expected.toStdString();
}

}  // namespace tabletest
