// Round trips of repeat buttons and checkboxes. A block written by an object,
// read back by the block readers, handed over as the loader's values and
// applied to a fresh object, is written again to the same lines; and whole
// designs kept in tests/data/controls/ open and save to the same bytes.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "../surface/SurfaceFixture.h"
#include "PictureControlsFixture.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "resfile/LoadRes.h"
#include "resfile/ResValues.h"
#include "resfile/SaveRes.h"
#include "resfile/readers/BlockReaders.h"

using namespace picture_controls_test;

namespace {

const QString kDataDir = QStringLiteral(ORVEL_TEST_DATA_DIR "/controls");

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BlockRoundTrip : public PictureControlsTest {
protected:
    // Writes the object's block, reads it back into a fresh object of its
    // kind as the loader does, and compares both blocks.
    void ExpectRoundTrip(ctlKiroObject& original) {
        QStringList first;
        ASSERT_TRUE(original.ReturnResourceFileText(first));
        res::LineReader reader(res::EncodeLines(first));
        ASSERT_EQ(reader.ReadResLine(), "#CONTROL");
        ControlResRecord head;
        ASSERT_TRUE(ReadControlResText(reader, head));
        QVariantList values;
        if (head.CONTROL_STYLE == "REPEAT_BUTTON") {
            RepeatButtonResRecord record;
            ASSERT_TRUE(ReadRepeatButtonResText(reader, head, record));
            values = res::RepeatButtonValues(record);
        } else {
            ASSERT_EQ(head.CONTROL_STYLE, "CHECKBOX");
            CheckboxResRecord record;
            ASSERT_TRUE(ReadCheckboxResText(reader, head, record));
            values = res::CheckboxValues(record);
        }
        EXPECT_TRUE(reader.AtEnd());
        std::unique_ptr<ctlKiroObject> copy(CreateKindInstance(original.ObjectTypeCode()));
        copy->SetHolder(&holder);
        ASSERT_TRUE(copy->SetFromResText(values));
        copy->SetKiroObjectID(head.ID);  // the renumbering after a load
        QStringList second;
        ASSERT_TRUE(copy->ReturnResourceFileText(second));
        EXPECT_EQ(second, first);
    }

    // A picture in a folder of its own, named by its full path as the file dialog gives it.
    QString PictureElsewhere(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString path = QDir(other.path()).filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    QTemporaryDir other;
};

TEST_F(BlockRoundTrip, RepeatButtonsComeBackWithTheirPictureAndDepth) {
    const std::function<void(ctlKiroRepeatButton&)> edits[] = {
        [](ctlKiroRepeatButton&) {},
        [](ctlKiroRepeatButton& b) { b.SetKiroBitmapDepth(2); },
        [this](ctlKiroRepeatButton& b) {
            b.SetKiroBoundsX(100);
            b.SetKiroBoundsY(120);
            b.SetKiroBitmapFile(Bmp(20, 16));
            b.SetKiroObjectID(12);
        },
        [this](ctlKiroRepeatButton& b) {
            b.SetKiroBitmapFile(Bmp(7, 9));
            b.SetKiroBitmapDepth(2);
            b.SetKiroControlText(QStringLiteral("  Caf\u00e9 = 5"));
            b.SetKiroTextAlignment(2);
            b.SetKiroEnable(false);
            b.SetKiroActive(false);
            b.SetKiroVisible(false);
        },
        [this](ctlKiroRepeatButton& b) {
            // Chosen with its folder; the block names it alone, found beside the design.
            b.SetKiroBitmapFile(PictureElsewhere(QStringLiteral("far.bmp"), 30, 12));
            QFile::copy(QDir(other.path()).filePath("far.bmp"), dir.filePath("far.bmp"));
        },
        [this](ctlKiroRepeatButton& b) {
            b.SetKiroBitmapFile(Bmp(11, 11));
            QFile::remove(dir.filePath("pic11x11.bmp"));  // gone before the save
            b.SetKiroBitmapDepth(2);
        },
    };
    for (const auto& edit : edits) {
        auto button = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, QStringLiteral("REPEATBUTTON_4"));
        edit(*button);
        ExpectRoundTrip(*button);
    }
    // Opening looks for the placeholder of the two without a picture, and for
    // the picture that went missing.
    EXPECT_EQ(Shown(), QStringList(3, "[] Bitmap not found"));
}

TEST_F(BlockRoundTrip, CheckboxesComeBackWithTheirValueAndBothPictures) {
    const std::function<void(ctlKiroCheckbox&)> edits[] = {
        [](ctlKiroCheckbox&) {},
        [](ctlKiroCheckbox& c) {
            c.SetKiroBitmap1Depth(2);
            c.SetKiroControlValue(true);
            c.SetKiroGroupID(32767);
        },
        [this](ctlKiroCheckbox& c) {
            c.SetKiroBoundsX(50);
            c.SetKiroBoundsY(60);
            c.SetKiroBitmap1File(Bmp(18, 10, "on"));
            c.SetKiroBitmap2File(Bmp(18, 10, "off"));
            c.SetKiroBitmap2Depth(2);
            c.SetKiroBitmap1Width(20);  // design values, whatever the pictures' size
            c.SetKiroBitmap2Height(0);
            c.SetKiroControlText(QStringLiteral("I agree"));
            c.SetKiroTextAlignment(1);
            c.SetKiroActive(false);
        },
        [this](ctlKiroCheckbox& c) {
            c.SetKiroBitmap2File(PictureElsewhere(QStringLiteral("offpic.bmp"), 9, 9));
            QFile::copy(QDir(other.path()).filePath("offpic.bmp"), dir.filePath("offpic.bmp"));
            c.SetKiroControlValue(true);
        },
        [this](ctlKiroCheckbox& c) {
            c.SetKiroBitmap1File(Bmp(12, 12, "gone"));
            c.SetKiroBitmap2File(Bmp(12, 12, "stays"));
            QFile::remove(dir.filePath("gone12x12.bmp"));
        },
    };
    for (const auto& edit : edits) {
        auto checkbox = Make<ctlKiroCheckbox>(ObjType::Checkbox, QStringLiteral("CHECKBOX_2"));
        edit(*checkbox);
        ExpectRoundTrip(*checkbox);
    }
    // Two placeholders each in the first two, one in the fourth, and the picture that went missing.
    EXPECT_EQ(Shown(), QStringList(6, "[CHECKBOX_2] Bitmap not found"));
}

// Whole designs: a file the editor wrote opens and saves to the same bytes.
class DesignRoundTrip : public surface_test::SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        savedFolder = plat::WorkingFolder();
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    // Copies a design and the pictures beside it, except those named.
    QString CopyDesign(const QString& name, const QStringList& leaveOut = {}) {
        const QDir data(kDataDir);
        for (const QString& file : data.entryList({"*.bmp"}, QDir::Files)) {
            if (leaveOut.contains(file)) continue;
            EXPECT_TRUE(QFile::copy(data.filePath(file), folder.filePath(file)));
        }
        EXPECT_TRUE(QFile::copy(data.filePath(name), folder.filePath(name)));
        return folder.filePath(name);
    }
    bool Open(const QString& path) {
        screen.ClearScreen();
        screen.StartLoading();
        const bool loaded = LoadResourceFile(screen, path);
        screen.StopLoading();
        return loaded;
    }
    QByteArray Save(const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(SaveResourceFile(screen, path).ok);
        return Read(path);
    }

    QStringList Shown() const {
        QStringList shown;
        for (const plat::MessageRequest& m : platform.ui.messages) shown << QLatin1Char('[') + m.title + "] " + m.text;
        return shown;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/ocXXXXXX")};
    QString savedFolder;
};

TEST_F(DesignRoundTrip, RepeatButtonsAndCheckboxesOpenAndSaveToTheSameBytes) {
    const QString path = CopyDesign(QStringLiteral("picture_controls.txt"));
    ASSERT_TRUE(Open(path));
    // Only the placeholders of the objects without pictures are looked for.
    EXPECT_EQ(Shown(), QStringList({"[CHECKBOX_NONE] Bitmap not found", "[CHECKBOX_NONE] Bitmap not found",
                                    "[] Bitmap not found"}));
    const QByteArray saved = Save(QStringLiteral("saved.txt"));
    EXPECT_EQ(saved, Read(path));
    ASSERT_TRUE(Open(folder.filePath("saved.txt")));
    EXPECT_EQ(Save(QStringLiteral("again.txt")), saved);

    auto* button = static_cast<ctlKiroRepeatButton*>(Object(ObjType::RepeatButton, 1));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->HasPicture());
    EXPECT_EQ(button->KiroBitmapDepth(), 2);
    EXPECT_EQ(button->ParentForm, Form(1));
    auto* checkbox = static_cast<ctlKiroCheckbox*>(Object(ObjType::Checkbox, 1));
    ASSERT_NE(checkbox, nullptr);
    EXPECT_TRUE(checkbox->KiroControlValue());
    EXPECT_TRUE(checkbox->HasPicture(1) && checkbox->HasPicture(2));
    EXPECT_EQ(Form(1)->RelatedCheckboxes().size(), 3);
}

TEST_F(DesignRoundTrip, PicturesMissingWhenOpenedAreWrittenAgainByName) {
    const QString path = CopyDesign(QStringLiteral("picture_controls_missing.txt"), {"rb16.bmp", "on12x10.bmp"});
    ASSERT_TRUE(Open(path));
    EXPECT_EQ(Shown(), QStringList({"[CHECKBOX_ON] Bitmap not found", "[CHECKBOX_NONE] Bitmap not found",
                                    "[CHECKBOX_NONE] Bitmap not found", "[] Bitmap not found",
                                    "[] Bitmap not found"}));
    auto* button = static_cast<ctlKiroRepeatButton*>(Object(ObjType::RepeatButton, 1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->KiroBitmapFile(), "rb16.bmp");
    EXPECT_FALSE(button->HasPicture());
    EXPECT_EQ(Save(QStringLiteral("saved.txt")), Read(path));
}

}  // namespace
