// Textboxes and fields on the design surface: drawn with the mouse, edited
// through the grid's lists and the Field Editor, saved and opened again.

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "../surface/SurfaceFixture.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/ctlKiroTextbox.h"
#include "objects/text/frmField.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "app/defs/Utils.h"

using namespace surface_test;

namespace {

class TextOnTheSurface : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        DrawForm();
        TakeEvents();
    }

    ctlKiroTextbox* Textbox(int index) const { return static_cast<ctlKiroTextbox*>(Object(ObjType::Textbox, index)); }
    ctlKiroField* Field(int index) const { return static_cast<ctlKiroField*>(Object(ObjType::Field, index)); }

    bool Edit(int kind, const QString& name, const QVector<QPair<int, QVariant>>& rows) {
        PropertyList list;
        if (!screen.GetObjectPropertiesList(list, kind, name)) return false;
        for (const auto& [row, value] : rows) list.Value(row) = value;
        return screen.NotifyObjectOfPropertyChange(kind, name, list);
    }

    QByteArray Save() {
        const QString path = dir.filePath(QStringLiteral("design.txt"));
        EXPECT_TRUE(SaveResourceFile(screen, path).ok);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool Open() {
        screen.ClearScreen();
        screen.SelectObject(ObjType::None, QString());
        screen.StartLoading();
        const bool loaded = LoadResourceFile(screen, dir.filePath(QStringLiteral("design.txt")));
        screen.StopLoading();
        return loaded;
    }

    QTemporaryDir dir;
};

TEST_F(TextOnTheSurface, BothKindsAreDrawnWithTheMouseAndLaidOutAtTheirBand) {
    Draw(ObjType::Textbox, Near(8, 8), Near(22, 12));
    Draw(ObjType::Field, Near(8, 20), Near(20, 34));
    EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "CreatedObject(3,TEXTBOX_1)", "MouseUp(1)", "MouseDown(1)",
                                         "CreatedObject(4,FIELD_1)", "MouseUp(1)"}));
    ctlKiroTextbox* textbox = Textbox(1);
    ctlKiroField* field = Field(1);
    ASSERT_NE(textbox, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(textbox->pos(), QPointF(G(8), G(8)));
    EXPECT_EQ(textbox->PCWidth(), 14 * 106);
    EXPECT_EQ(Bounds(textbox), (QVector<int>{23, 23, 41, 12}));
    EXPECT_EQ(field->pos(), QPointF(G(8), G(20)));
    EXPECT_EQ(field->PCHeight(), 14 * 106);
    EXPECT_EQ(Bounds(field).mid(2), (QVector<int>{35, 41}));
    EXPECT_EQ(textbox->ParentForm, Form(1));
    EXPECT_EQ(field->ParentForm, Form(1));
    QStringList embedded;
    ASSERT_TRUE(screen.GetEmbeddedObjectNamesFromForm("FORM_1", embedded));
    EXPECT_EQ(embedded, QStringList({"", "TEXTBOX_1", "FIELD_1"}));
    // Ids: forms, then textboxes before fields.
    EXPECT_EQ(textbox->KiroObjectID(), 1);
    EXPECT_EQ(field->KiroObjectID(), 2);
    // The field's preview took the drawn size: 1484 twips hold four back lines.
    EXPECT_EQ(field->Preview().backlines, RoundHalfEven((14 * 106 - 10) / (10 * field->Scale())));
    EXPECT_EQ(field->Preview().labelWidth, 12 * 106 - 40);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextOnTheSurface, GridEditsAndTheFieldEditorReachTheObjects) {
    Draw(ObjType::Field, Near(8, 8), Near(20, 20));
    ctlKiroField* field = Field(1);
    ASSERT_NE(field, nullptr);
    TakeEvents();
    // The surface keeps the field on the screen: 150 wide from x 23 ends at 160.
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_1", {{4, 150}, {6, "FIELD_STYLE_1"}, {14, 3}}));
    EXPECT_EQ(field->KiroWidth(), 160 - field->KiroBoundsX());
    EXPECT_TRUE(field->Preview().borderVisible);
    EXPECT_EQ(field->KiroTopLineNum(), 0);  // one line only
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(4,FIELD_1)"});

    platform.ui.dialogScripts.push_back([](QDialog& dialog) {
        auto& editor = static_cast<frmField&>(dialog);
        editor.txtText()->setPlainText(QStringLiteral("one\ntwo\nthree"));
        editor.cmdOK()->click();
        return editor.result();
    });
    platform.ui.popupChoices.push_back(0);
    const QPointF line1 = field->mapToScene(QPointF(4 * field->Scale(), 4 * field->Scale()));
    Press(QPoint(15 * qRound(line1.x() / 15), 15 * qRound(line1.y() / 15)), Qt::RightButton);
    Release(QPoint(15 * qRound(line1.x() / 15), 15 * qRound(line1.y() / 15)), Qt::RightButton);
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(field->KiroText(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(field->Preview().lines, (QStringList{"one", "two", "three"}));
    // Nothing tells the grid: it reads the new text when it next asks.
    PropertyList list;
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::Field, "FIELD_1"));
    EXPECT_EQ(list.Value(7).toString(), "one\r\ntwo\r\nthree");
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_1", {{14, 2}}));
    EXPECT_EQ(field->Preview().lines, QStringList{"three"});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextOnTheSurface, ADesignWithBothKindsSavesOpensAndSavesTheSameBytes) {
    ASSERT_TRUE(dir.isValid());
    Draw(ObjType::Textbox, Near(8, 8), Near(22, 12));
    Draw(ObjType::Field, Near(8, 20), Near(30, 40));
    Draw(ObjType::Field, Near(30, 8), Near(40, 14));
    ASSERT_TRUE(Edit(ObjType::Textbox, "TEXTBOX_1",
                     {{6, "  Name = ?"}, {7, "TEXTBOX_STYLE_2"}, {9, "MEDIUM_FONT"}, {12, 20}, {14, 5}, {22, "TRUE"}}));
    Field(1)->SetKiroText(QStringLiteral("Dear user,\r\n\r\nthe text wraps at the field's edge as the device wraps it."));
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_1", {{8, "GREY_LINE"}, {12, "CENTRE"}, {14, 2}, {23, "TRUE"}}));
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_2", {{1, "FIELD_NOTE"}, {7, ""}, {11, "MEDIUM_FONT"}, {25, "FALSE"}}));
    ASSERT_EQ(Field(1)->KiroTopLineNum(), 2);

    const QByteArray saved = Save();
    EXPECT_TRUE(saved.contains("(S)FIELD_TEXT=Dear user,/r/rthe text wraps"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Save(), saved);
    EXPECT_TRUE(Messages().isEmpty());

    // The design came back: the text with its breaks, the place in the form.
    ASSERT_EQ(screen.NumForms(), 1);
    EXPECT_EQ(Field(1)->KiroText(), "Dear user,\r\n\r\nthe text wraps at the field's edge as the device wraps it.");
    EXPECT_EQ(Field(1)->KiroTopLineNum(), 2);
    EXPECT_EQ(Field(2)->KiroName(), "FIELD_NOTE");
    EXPECT_EQ(Textbox(1)->KiroText(), "  Name = ?");
    QStringList embedded;
    ASSERT_TRUE(screen.GetEmbeddedObjectNamesFromForm(Form(1)->KiroName(), embedded));
    EXPECT_EQ(embedded, QStringList({"", "TEXTBOX_1", "FIELD_1", "FIELD_NOTE"}));
}

// Blocks written by hand: a "/r" at the very end is a break the field
// would not write back, and a limit beyond 16 bits cannot be applied.
TEST_F(TextOnTheSurface, FieldsFromAFileTakeTheirLineBreaksOrSayWhyNot) {
    ASSERT_TRUE(dir.isValid());
    QFile golden(QStringLiteral(ORVEL_TEST_DATA_DIR "/text/field.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray block = golden.readAll();
    QByteArray trailing = block;
    trailing.replace("FIELD_NAME", "FIELD_B").replace("ID=5", "ID=6");
    trailing.replace("(S)FIELD_TEXT=First line/r/r  third, after an empty one / done", "(S)FIELD_TEXT=ends/r");
    QByteArray wide = block;
    wide.replace("FIELD_NAME", "FIELD_C").replace("ID=5", "ID=7").replace("MAX_NUM_CHARS=300", "MAX_NUM_CHARS=70000");
    QFile file(dir.filePath(QStringLiteral("design.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(block + trailing + wide);
    file.close();

    ASSERT_TRUE(Open());
    QStringList shown;
    for (const plat::MessageRequest& m : platform.ui.messages) shown << QLatin1Char('[') + m.title + "] " + m.text;
    EXPECT_EQ(shown, QStringList({"[KiroText] Invalid value", "[Field - SetFromResText] Error",
                                  "[FIELD_C] Could not create field"}));
    ASSERT_EQ(screen.NumFields(), 2);
    EXPECT_EQ(Field(1)->KiroText(), "First line\r\n\r\n  third, after an empty one / done");
    EXPECT_EQ(Field(1)->KiroTopLineNum(), 2);
    EXPECT_EQ(Field(2)->KiroName(), "FIELD_B");
    EXPECT_EQ(Field(2)->KiroText(), "Field Text");
}

}  // namespace
