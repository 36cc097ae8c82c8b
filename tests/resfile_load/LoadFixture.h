#pragma once
// A design surface of the main window's size with the start-up tables, and
// Open and Save as the main window runs them, on files in a folder whose
// path is in the 8.3 form (so pictures beside the design resolve).

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroForm.h"
#include "support/PlatformRecorder.h"
#include "surface/ctlOrvelScreen.h"

namespace loadtest {

// Success when the files are equal; else the first line that differs.
::testing::AssertionResult SameLines(const QByteArray& actual, const QByteArray& expected);

class LoadTest : public test::PlatformTest {
protected:
    void SetUp() override;

public:

    // Writes contents as name in the folder and opens it: ClearScreen,
    // SelectObject(16, ""), StartLoading, LoadResourceFile, StopLoading.
    bool Open(const QByteArray& contents, const QString& name = QStringLiteral("design.txt"));
    bool OpenFile(const QString& path);
    // Saves the design (resource file and header) and returns the bytes.
    QByteArray Save(QByteArray* header = nullptr);
    // The message boxes shown so far as "[title] text"; the record starts afresh.
    QStringList TakeShown();

    // A BMP picture of the given size in the folder.
    QString Picture(const QString& fileName, int width, int height);
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    ctlKiroForm* Form(int index) const { return static_cast<ctlKiroForm*>(screen.ObjectAt(ObjType::Form, index)); }
    QStringList Names(int kind) const;
    // A form's embedded objects (names) and menus (names), from 1.
    QStringList Embedded(int formIndex) const;
    QStringList Menus(int formIndex) const;

    QTemporaryDir m_folder{QStringLiteral("/tmp/olXXXXXX")};
    ctlOrvelScreen screen;
};

}  // namespace loadtest
