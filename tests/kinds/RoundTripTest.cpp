// A block written by an object, read back by the block reader, applied to a
// fresh object of its kind and written again gives the same bytes.

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroString.h"
#include "platform/Paths.h"
#include "resfile/readers/BlockReaders.h"

using namespace kinds_test;

namespace {

// Builds the two leading groups every kind shares, (name, id) and (x, y, w, h), from any record
// that has these fields.
QVariantList Frame(const auto& r) {
    return {QVariant(QVariantList{r.NAME, r.ID}), QVariant(QVariantList{r.X, r.Y, r.WIDTH, r.HEIGHT})};
}

// The value arrays the loader hands to the objects, from the records.
QVariantList StringValues(const StringResRecord& r) {
    // The element order must match the order the kind's SetFromResText reads, since the arrays are
    // positional.
    return Frame(r) + QVariantList{r.STRING_STYLE, r.TEXT, r.FONT_COLOR, r.BACKGROUND_COLOR, r.FONT, r.TEXTMENT,
                                   r.VISIBLE};
}
QVariantList BitmapValues(const BitmapResRecord& r) {
    // Each picture is a nested group of position, size and file, followed by the three flags and
    // then the two depths.
    return Frame(r) + QVariantList{r.BITMAP_STYLE,
                                   QVariantList{r.BITMAP1_X, r.BITMAP1_Y, r.BITMAP1_WIDTH, r.BITMAP1_HEIGHT, r.BITMAP1_FILE},
                                   QVariantList{r.BITMAP2_X, r.BITMAP2_Y, r.BITMAP2_WIDTH, r.BITMAP2_HEIGHT, r.BITMAP2_FILE},
                                   QVariantList{r.ENABLE, r.ACTIVE, r.VISIBLE},
                                   r.BITMAP1_DEPTH,
                                   r.BITMAP2_DEPTH};
}
QVariantList LineValues(const LineResRecord& r) {
    // The same layout as the line tests' value arrays: colour, style, thickness, end point,
    // visible.
    return Frame(r) + QVariantList{r.COLOR, r.LINE_STYLE, r.THICK, r.ENDPT_X, r.ENDPT_Y, r.VISIBLE};
}

class RoundTripTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        // The copy's load reports LineResized. Answering it as the surface does places the copy's
        // box from its points, so that its block can match.
        holder.placeLinesOnResized = true;
        savedFolder = plat::WorkingFolder();
        // Picture names resolve against the working folder, so it points at the temporary folder
        // and is restored in TearDown.
        plat::SetWorkingFolder(dir.path());
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    std::unique_ptr<ctlKiroObject> Make(int objType) {
        std::unique_ptr<ctlKiroObject> object(CreateKindInstance(objType));
        object->SetHolder(&holder);
        // The original and the copy get the same conversion factor, so their sizes convert alike.
        object->SetPCTwipsToOrvelPixels(36.59375);
        return object;
    }

    // Writes the object's block, reads it back into a fresh object of its
    // kind through the reader and the value array, and compares both blocks.
    void ExpectRoundTrip(ctlKiroObject& original) {
        QStringList first;
        ASSERT_TRUE(original.ReturnResourceFileText(first));
        res::LineReader reader(res::EncodeLines(first));
        // The keyword comes first. Any keyword other than #STRING or #BITMAP is read as a line
        // block.
        const QString keyword = reader.ReadResLine();
        QVariantList values;
        int16_t id = 0;
        if (keyword == "#STRING") {
            StringResRecord record;
            ASSERT_TRUE(ReadStringResText(reader, record));
            values = StringValues(record);
            id = record.ID;
        } else if (keyword == "#BITMAP") {
            BitmapResRecord record;
            ASSERT_TRUE(ReadBitmapResText(reader, record));
            values = BitmapValues(record);
            id = record.ID;
        } else {
            LineResRecord record;
            ASSERT_TRUE(ReadLineResText(reader, record));
            values = LineValues(record);
            id = record.ID;
        }
        std::unique_ptr<ctlKiroObject> copy = Make(original.ObjectTypeCode());
        ASSERT_TRUE(copy->SetFromResText(values));
        copy->SetKiroObjectID(id);  // the renumbering after a load
        QStringList second;
        ASSERT_TRUE(copy->ReturnResourceFileText(second));
        // Whole blocks are compared, element 0 included.
        EXPECT_EQ(second, first);
    }

    QTemporaryDir dir;
    QString savedFolder;
};

TEST_F(RoundTripTest, StringsComeBackWordForWord) {
    const std::function<void(ctlKiroString&)> edits[] = {
        [](ctlKiroString&) {},
        [](ctlKiroString& s) {
            s.SetKiroStringStyle(3);
            s.SetKiroText(QStringLiteral("  Caf\u00e9 = 5"));
            s.SetKiroFontColor(7);
            s.SetKiroBackColor(15);
            s.SetKiroFont(1);
            s.SetKiroTextAlignment(2);
            s.SetKiroVisible(false);
            s.SetKiroBoundsX(100);
            s.SetKiroBoundsY(150);
            s.SetPCSize(60 * s.Scale(), 10 * s.Scale());
            s.SetKiroObjectID(12);
        },
    };
    for (const auto& edit : edits) {
        auto object = Make(ObjType::String);
        object->SetKiroName(QStringLiteral("STRING_4"));
        edit(static_cast<ctlKiroString&>(*object));
        ExpectRoundTrip(*object);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(RoundTripTest, BitmapsComeBackWithTheirPicturesByName) {
    QImage image(17, 23, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(dir.filePath("face.bmp"), "BMP"));
    auto object = Make(ObjType::Bitmap);
    auto& bitmap = static_cast<ctlKiroBitmap&>(*object);
    bitmap.SetKiroName(QStringLiteral("BITMAP_1"));
    ExpectRoundTrip(bitmap);

    // A block written from a full path must read back to the same bytes, alongside picture 2 given
    // by its bare name.
    bitmap.SetKiroBitmap1File(dir.filePath("face.bmp"));  // a full path, as chosen in the dialog
    bitmap.SetKiroBitmap2File(QStringLiteral("face.bmp"));
    bitmap.SetKiroBitmap2Depth(2);
    bitmap.SetKiroBitmapStyle(1);
    bitmap.SetKiroActive(false);
    ExpectRoundTrip(bitmap);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(RoundTripTest, LinesComeBackWithTheirDirection) {
    struct Case {
        bool rising;
        int x, y, width, height;
    };
    // A rising line, a falling one across the whole screen, an upright one 0 wide and a level one
    // 0 high.
    for (const Case& c : {Case{true, 10, 20, 30, 40}, Case{false, 0, 0, 159, 159}, Case{true, 50, 10, 0, 60},
                          Case{false, 5, 80, 70, 0}}) {
        auto object = Make(ObjType::Line);
        auto& line = static_cast<ctlKiroLine&>(*object);
        line.SetKiroName(QStringLiteral("LINE_2"));
        // The points come from the box by its slope. For example, the rising box (10, 20, 30, 40)
        // gives a start of (10, 60) and an end of (40, 20).
        int16_t sx = c.x, sy = c.rising ? c.y + c.height : c.y, ex = c.x + c.width, ey = c.rising ? c.y : c.y + c.height;
        EventHolder::PlaceLine(line, sx, sy, ex, ey);
        ExpectRoundTrip(line);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
