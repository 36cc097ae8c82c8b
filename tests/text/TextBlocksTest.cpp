// The "#TEXTBOX" and "#FIELD" blocks word for word, their round trips
// through the block readers, and the two copy routines.

#include <QFile>
#include <functional>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/ctlKiroTextbox.h"
#include "resfile/ResValues.h"
#include "resfile/readers/BlockReaders.h"

using namespace kinds_test;

namespace {

// Reads the expected bytes from the text folder of the test data, encodes the written lines with
// res::EncodeLines and compares them byte for byte, printing both on a mismatch. An ASSERT_TRUE
// here ends only this helper, so the calling test carries on after a missing file.
void ExpectBlockMatchesTextFile(const QStringList& sResText, const QString& fileName) {
    QFile file(QStringLiteral(ORVEL_TEST_DATA_DIR "/text/") + fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QByteArray expected = file.readAll();
    const QByteArray actual = res::EncodeLines(sResText);
    EXPECT_EQ(actual, expected) << "written:\n" << actual.toStdString() << "\nexpected:\n" << expected.toStdString();
    // The written block opens with an empty entry; value(0) also gives an empty string for an
    // empty list.
    EXPECT_TRUE(sResText.value(0).isEmpty());
}

// Every member of a textbox away from its first value.
void SetEveryTextboxValue(ctlKiroTextbox& t) {
    t.SetKiroObjectID(4);
    t.SetKiroRelatedTableID(3);
    t.SetKiroBoundsX(12);
    t.SetKiroBoundsY(140);
    // The size is given in PC units, the pixel counts times Scale(), so 70 by 15 pixels.
    t.SetPCSize(70 * t.Scale(), 15 * t.Scale());
    // Leading spaces, an accented letter, '=', quotes and '/' must all pass through the block
    // unchanged.
    t.SetKiroText(QStringLiteral("  Name: Caf\u00e9 = \"x\"/y"));
    t.SetKiroTextboxStyle(2);
    t.SetKiroBackline(2);
    t.SetKiroFont(1);
    t.SetKiroFontColor(11);
    t.SetKiroBackColor(7);
    t.SetKiroMaxNumChars(40);
    t.SetKiroLeftCharPos(1);
    t.SetKiroRightCharPos(-2);
    t.SetKiroInsertPointCharPos(3);
    // Start and end sit at the limits of a signed 16-bit number, -32768 and 32767, so the block
    // carries both extremes.
    t.SetKiroHighlightStartCharPos(-32768);
    t.SetKiroHighlightEndCharPos(32767);
    t.SetKiroActive(false);
    t.SetKiroEnable(false);
    t.SetKiroDirty(true);
    t.SetKiroHighlight(true);
    t.SetKiroInsertPointVisible(true);
    t.SetKiroVisible(false);
}

// Every member of a field away from its first value; the text has line breaks.
void SetEveryFieldValue(ctlKiroField& f) {
    f.SetKiroObjectID(5);
    f.SetKiroRelatedTableID(0);
    f.SetKiroBoundsX(3);
    f.SetKiroBoundsY(150);
    f.SetPCSize(60 * f.Scale(), 10 * f.Scale());
    // Two CRLF pairs in a row make an empty second line; the " / " is a plain slash that has to
    // stay apart from an encoded break.
    f.SetKiroText(QStringLiteral("First line\r\n\r\n  third, after an empty one / done"));
    f.SetKiroFieldStyle(1);
    f.SetKiroBackline(0);
    f.SetKiroFont(1);
    f.SetKiroFontColor(7);
    f.SetKiroBackColor(15);
    f.SetKiroTextAlignment(2);
    f.SetKiroMaxNumChars(300);
    f.SetKiroTopLineNum(2);
    f.SetKiroInsertPointCharPos(-1);
    f.SetKiroHighlightStartCharPos(2);
    f.SetKiroHighlightEndCharPos(9);
    f.SetKiroActive(false);
    f.SetKiroEnable(false);
    f.SetKiroDirty(true);
    f.SetKiroHighlight(true);
    f.SetKiroInsertPointVisible(true);
    f.SetKiroScrollbar(true);
    f.SetKiroFullSize(true);
    f.SetKiroVisible(false);
}

class TextBlocks : public KindsTest {
protected:
    template <class Kind>
    std::unique_ptr<Kind> Make(int objType, const QString& name) {
        // The cast relies on the caller: objType must create a Kind. The holder is set first so
        // that anything the object reports during the later setters reaches the fixture.
        std::unique_ptr<Kind> object(static_cast<Kind*>(CreateKindInstance(objType)));
        object->SetHolder(&holder);
        // A fixed factor, so every object made here converts PC sizes to pixels alike and their
        // written blocks can be compared.
        object->SetPCTwipsToOrvelPixels(36.59375);
        object->SetKiroName(name);
        return object;
    }

    // Writes the block, reads it back through the block reader and the
    // loader's values into a fresh object, and writes that one.
    QStringList ReadBack(ctlKiroObject& original, ctlKiroObject& copy) {
        QStringList first;
        EXPECT_TRUE(original.ReturnResourceFileText(first));
        // The first line read is the block's keyword; anything other than "#TEXTBOX" goes to the
        // field reader.
        res::LineReader reader(res::EncodeLines(first));
        const QString keyword = reader.ReadResLine();
        QVariantList values;
        int16_t id = 0;
        if (keyword == "#TEXTBOX") {
            TextboxResRecord record;
            EXPECT_TRUE(ReadTextboxResText(reader, record));
            values = res::TextboxValues(record);
            // SetFromResText leaves the id alone (see the textbox tests), so the id is kept from
            // the record and set afterwards.
            id = record.ID;
        } else {
            FieldResRecord record;
            EXPECT_TRUE(ReadFieldResText(reader, record));
            values = res::FieldValues(record);
            id = record.ID;
        }
        EXPECT_TRUE(copy.SetFromResText(values));
        copy.SetKiroObjectID(id);  // the renumbering after a load
        copy.SetKiroRelatedTableID(original.KiroRelatedTableID());  // the loader places it in its table
        QStringList second;
        EXPECT_TRUE(copy.ReturnResourceFileText(second));
        // Equal lists show that the copy, built only from the values read back, writes the same
        // block as the original.
        EXPECT_EQ(second, first);
        return second;
    }
};

TEST_F(TextBlocks, TheTextboxBlockIsWrittenWordForWord) {
    auto textbox = Make<ctlKiroTextbox>(ObjType::Textbox, QStringLiteral("TEXTBOX_NAME"));
    SetEveryTextboxValue(*textbox);
    // The list starts with a stale entry; the first-entry and byte checks pass only if the writer
    // replaces the list rather than appending to it.
    QStringList lines{"stale"};
    ASSERT_TRUE(textbox->ReturnResourceFileText(lines));
    ExpectBlockMatchesTextFile(lines, QStringLiteral("textbox.txt"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextBlocks, TheFieldBlockWritesLineBreaksAsSlashR) {
    auto field = Make<ctlKiroField>(ObjType::Field, QStringLiteral("FIELD_NAME"));
    SetEveryFieldValue(*field);
    QStringList lines{"stale"};
    ASSERT_TRUE(field->ReturnResourceFileText(lines));
    ExpectBlockMatchesTextFile(lines, QStringLiteral("field.txt"));
    EXPECT_TRUE(Messages().isEmpty());

    field->SetKiroFieldStyle(2);  // a style without a word is written empty
    ASSERT_TRUE(field->ReturnResourceFileText(lines));
    // The line stays in the block with nothing after the '='.
    EXPECT_TRUE(lines.contains("(B)FIELD_STYLE="));
}

TEST_F(TextBlocks, TextboxesComeBackWordForWord) {
    // Three starting points: the defaults untouched, every member changed, and an empty text. Each
    // pass makes a fresh pair, and the copy's other name must give way to the name in the block.
    const std::function<void(ctlKiroTextbox&)> edits[] = {[](ctlKiroTextbox&) {}, SetEveryTextboxValue,
                                                         [](ctlKiroTextbox& t) { t.SetKiroText(QString()); }};
    for (const auto& edit : edits) {
        auto original = Make<ctlKiroTextbox>(ObjType::Textbox, QStringLiteral("TEXTBOX_4"));
        edit(*original);
        auto copy = Make<ctlKiroTextbox>(ObjType::Textbox, QStringLiteral("OTHER"));
        ReadBack(*original, *copy);
        EXPECT_EQ(copy->KiroText(), original->KiroText());
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextBlocks, FieldsComeBackWordForWordWithTheirLineBreaks) {
    // The same three starting points as for the textbox, plus a text that starts with a break,
    // with a top line of 1 so that the top line is not the first.
    const std::function<void(ctlKiroField&)> edits[] = {
        [](ctlKiroField&) {}, SetEveryFieldValue, [](ctlKiroField& f) { f.SetKiroText(QString()); },
        [](ctlKiroField& f) {
            f.SetKiroText(QStringLiteral("\r\nr/x\r\nb"));  // "/r" beside an 'r' and a '/'
            f.SetKiroTopLineNum(1);
        }};
    for (const auto& edit : edits) {
        auto original = Make<ctlKiroField>(ObjType::Field, QStringLiteral("FIELD_4"));
        edit(*original);
        auto copy = Make<ctlKiroField>(ObjType::Field, QStringLiteral("OTHER"));
        ReadBack(*original, *copy);
        EXPECT_EQ(copy->KiroText(), original->KiroText());
        // The preview splits the read text into lines, so equal lines show that the breaks came
        // back where they stood.
        EXPECT_EQ(copy->Preview().lines, original->Preview().lines);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// The copy routines carry every design property; the caller then gives the
// target the source's place and size, as the surface and the tables do.
TEST_F(TextBlocks, CopyRoutinesCarryEveryDesignProperty) {
    // The form exists only to be pointed at as ParentForm; it is never given the holder.
    std::unique_ptr<ctlKiroObject> formObject(CreateKindInstance(ObjType::Form));
    auto* form = static_cast<ctlKiroForm*>(formObject.get());
    {
        auto source = Make<ctlKiroTextbox>(ObjType::Textbox, QStringLiteral("TEXTBOX_A"));
        SetEveryTextboxValue(*source);
        source->ParentForm = form;
        // The target has the same name and id as the source, so any difference in the blocks comes
        // from what the copy carried.
        auto target = Make<ctlKiroTextbox>(ObjType::Textbox, QStringLiteral("TEXTBOX_A"));
        target->SetKiroObjectID(source->KiroObjectID());
        ASSERT_TRUE(FindKind(ObjType::Textbox)->copyProperties(*source, *target));
        // For the textbox the size is set after the copy; for the field below it is set before,
        // and both orders leave the blocks equal.
        target->SetPCSize(source->PCWidth(), source->PCHeight());
        QStringList a, b;
        source->ReturnResourceFileText(a);
        target->ReturnResourceFileText(b);
        EXPECT_EQ(b, a);
        // The copy carries the parent form as well.
        EXPECT_EQ(target->ParentForm, form);
        EXPECT_EQ(target->KiroName(), "TEXTBOX_A");
    }
    {
        auto source = Make<ctlKiroField>(ObjType::Field, QStringLiteral("FIELD_A"));
        SetEveryFieldValue(*source);
        source->ParentForm = form;
        auto target = Make<ctlKiroField>(ObjType::Field, QStringLiteral("FIELD_A"));
        target->SetKiroObjectID(source->KiroObjectID());
        target->SetPCSize(source->PCWidth(), source->PCHeight());
        ASSERT_TRUE(FindKind(ObjType::Field)->copyProperties(*source, *target));
        QStringList a, b;
        source->ReturnResourceFileText(a);
        target->ReturnResourceFileText(b);
        EXPECT_EQ(b, a);
        EXPECT_EQ(target->ParentForm, form);
        EXPECT_EQ(target->Preview().lines, source->Preview().lines);

        // The text goes before its limit: 80 characters with a limit of 100 stay so.
        source->SetKiroText(QString(80, QLatin1Char('w')));
        source->SetKiroMaxNumChars(100);
        auto fresh = Make<ctlKiroField>(ObjType::Field, QStringLiteral("FIELD_B"));
        // CopyFieldProperties is called directly here rather than through the field kind's
        // copyProperties.
        ASSERT_TRUE(CopyFieldProperties(*source, *fresh));
        EXPECT_EQ(fresh->KiroText(), source->KiroText());
        EXPECT_EQ(fresh->KiroMaxNumChars(), 100);
    }
    EXPECT_TRUE(Messages().isEmpty());

    // Objects of another kind are not copied.
    auto textbox = Make<ctlKiroTextbox>(ObjType::Textbox, QStringLiteral("T"));
    auto field = Make<ctlKiroField>(ObjType::Field, QStringLiteral("F"));
    // Both routines return false when source and target differ in kind, whichever kind's routine
    // is asked.
    EXPECT_FALSE(FindKind(ObjType::Field)->copyProperties(*textbox, *field));
    EXPECT_FALSE(FindKind(ObjType::Textbox)->copyProperties(*textbox, *field));
}

}  // namespace
