/*
 * Implements the loader tests' fixture. SetUp prepares the tables the loader and saver read, and
 * gives the screen a fixed size. Open writes bytes into the temporary folder and loads them
 * through OpenFile; Save writes the screen back out and returns the bytes. TakeShown drains the
 * message boxes the recorder UI kept, and the list helpers drop the first entry of each list
 * handed back. SameLines compares two files and reports the first line that differs.
 */
#include "LoadFixture.h"

#include <QFile>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "objects/KindRegistry.h"
#include "platform/Paths.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"

namespace loadtest {

// Font widths, colours, registered kinds, choice lists and captions are all set up before any file
// is loaded; a failure to read the font widths stops the test.
void LoadTest::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(LoadFontWidths(QStringLiteral(ORVEL_SOURCE_DATA_DIR)));
    InitColorList();
    RegisterBuiltKinds();
    RunChoiceListBuilders();
    LoadPropertyCaptions();
    screen.SetSizeTwips(6255);
    // Pictures are chosen from the design's folder, as a file dialog leaves it.
    plat::SetWorkingFolder(m_folder.path());
}

::testing::AssertionResult SameLines(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Splitting at '\n' leaves each '\r' on its line, so line-end differences count as differing
    // lines; trimmed keeps them out of the printed text.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        // QList::value gives an empty array past the end, so a file with extra lines shows its
        // first extra line against an empty one.
        const QByteArray al = a.value(i), el = e.value(i);
        if (al != el)
            return ::testing::AssertionFailure() << "first difference at line " << i + 1 << ":\n  expected: "
                                                 << el.trimmed().toStdString() << "\n  actual:   "
                                                 << al.trimmed().toStdString();
    }
    return ::testing::AssertionFailure() << "the files differ in their line ends";
}

bool LoadTest::Open(const QByteArray& contents, const QString& name) {
    QFile file(Path(name));
    // A write failure is recorded but does not stop the test; loading runs on whatever was
    // written.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    return OpenFile(Path(name));
}

bool LoadTest::OpenFile(const QString& path) {
    // Clearing and deselecting first makes each load start from an empty design; StartLoading and
    // StopLoading bracket the load even when it fails.
    screen.ClearScreen();
    screen.SelectObject(ObjType::None, QString());
    screen.StartLoading();
    const bool loaded = LoadResourceFile(screen, path);
    screen.StopLoading();
    return loaded;
}

// Writes the resource and header files under fixed names, overwriting the last save, and reads
// both back; a file that cannot be read gives an empty array.
QByteArray LoadTest::Save(QByteArray* header) {
    const QString res = Path(QStringLiteral("saved.txt"));
    const QString h = Path(QStringLiteral("saved.h"));
    EXPECT_TRUE(SaveResourceFile(screen, res).ok);
    EXPECT_TRUE(SaveHeaderFile(screen, h).ok);
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    if (header) *header = read(h);
    return read(res);
}

QStringList LoadTest::TakeShown() {
    QStringList shown;
    // Each message becomes "[title] text", the form the tests' expected lists use; clearing
    // afterwards means each call returns only messages shown since the last one.
    for (const plat::MessageRequest& m : platform.ui.messages) shown << QLatin1Char('[') + m.title + "] " + m.text;
    platform.ui.messages.clear();
    return shown;
}

QString LoadTest::Picture(const QString& fileName, int width, int height) {
    // A white BMP of the given size is written into the test folder, and its full path returned
    // for blocks that name a picture.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_TRUE(image.save(Path(fileName), "BMP"));
    return Path(fileName);
}

QStringList LoadTest::Names(int kind) const {
    QStringList names;
    screen.GetNameList(kind, names);
    // mid(1) drops the first entry the screen puts in the list; Embedded and Menus do the same
    // with their lists.
    return names.mid(1);
}

QStringList LoadTest::Embedded(int formIndex) const {
    QStringList names, words;
    Form(formIndex)->GetEmbeddedObjectList(names, words);
    return names.mid(1);
}

QStringList LoadTest::Menus(int formIndex) const {
    MenuItemLists items;
    QStringList names;
    Form(formIndex)->GetMenus(items, names);
    return names.mid(1);
}

}  // namespace loadtest
