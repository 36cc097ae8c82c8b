// Textboxes and fields on the design surface: drawn with the mouse, edited
// through the grid's lists and the Field Editor, saved and opened again.

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "../surface/SurfaceFixture.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/text/FieldText.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/ctlKiroTextbox.h"
#include "objects/text/frmField.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "app/defs/Utils.h"

using namespace surface_test;

namespace {

// Each test starts with a form already drawn; SetUp takes the events so that a test's first
// TakeEvents sees only its own.
class TextOnTheSurface : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        DrawForm();
        TakeEvents();
    }

    // Objects are looked up by kind and a count starting at 1; the casts assume the kind matches.
    ctlKiroTextbox* Textbox(int index) const { return static_cast<ctlKiroTextbox*>(Object(ObjType::Textbox, index)); }
    ctlKiroField* Field(int index) const { return static_cast<ctlKiroField*>(Object(ObjType::Field, index)); }
    ctlKiroTable* TableAt1() const { return static_cast<ctlKiroTable*>(Object(ObjType::Table, 1)); }

    // Rows are numbered from 1, as in the grid. Returns false when no object of that kind and name
    // gives a list; otherwise it returns what the surface reports on applying the list.
    bool Edit(int kind, const QString& name, const QVector<QPair<int, QVariant>>& rows) {
        PropertyList list;
        if (!screen.GetObjectPropertiesList(list, kind, name)) return false;
        for (const auto& [row, value] : rows) list.Value(row) = value;
        return screen.NotifyObjectOfPropertyChange(kind, name, list);
    }

    // Saves to design.txt in the temporary folder and returns the file's bytes, or none when the
    // file cannot be read back.
    QByteArray Save() {
        const QString path = dir.filePath(QStringLiteral("design.txt"));
        EXPECT_TRUE(SaveResourceFile(screen, path).ok);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Empties the surface and clears the selection, then loads the same design.txt that Save
    // writes, between StartLoading and StopLoading.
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
    // Each drawing gives one mouse down, one creation and one mouse up, in that order.
    EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "CreatedObject(3,TEXTBOX_1)", "MouseUp(1)", "MouseDown(1)",
                                         "CreatedObject(4,FIELD_1)", "MouseUp(1)"}));
    ctlKiroTextbox* textbox = Textbox(1);
    ctlKiroField* field = Field(1);
    ASSERT_NE(textbox, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(textbox->pos(), QPointF(G(8), G(8)));
    // The drag from column 8 to column 22 covers 14 grid steps, each 106 PC units wide.
    EXPECT_EQ(textbox->PCWidth(), 14 * 106);
    EXPECT_EQ(Bounds(textbox), (QVector<int>{23, 23, 41, 12}));
    EXPECT_EQ(field->pos(), QPointF(G(8), G(20)));
    EXPECT_EQ(field->PCHeight(), 14 * 106);
    EXPECT_EQ(Bounds(field).mid(2), (QVector<int>{35, 41}));
    EXPECT_EQ(textbox->ParentForm, Form(1));
    EXPECT_EQ(field->ParentForm, Form(1));
    QStringList embedded;
    ASSERT_TRUE(screen.GetEmbeddedObjectNamesFromForm("FORM_1", embedded));
    // The list starts with an empty entry, followed by the names in drawing order.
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

    // The script runs when the Field Editor opens: it types three lines separated by '\n' and
    // presses OK, so it has to be queued before the click.
    platform.ui.dialogScripts.push_back([](QDialog& dialog) {
        auto& editor = static_cast<frmField&>(dialog);
        editor.txtText()->setPlainText(QStringLiteral("one\ntwo\nthree"));
        editor.cmdOK()->click();
        return editor.result();
    });
    // In this test the first entry of the popup is the one that opens the editor.
    platform.ui.popupChoices.push_back(0);
    const QPointF line1 = field->mapToScene(QPointF(4 * field->Scale(), 4 * field->Scale()));
    // The press and the release land on a point inside the field, rounded to the nearest multiple
    // of 15 in scene coordinates.
    Press(QPoint(15 * qRound(line1.x() / 15), 15 * qRound(line1.y() / 15)), Qt::RightButton);
    Release(QPoint(15 * qRound(line1.x() / 15), 15 * qRound(line1.y() / 15)), Qt::RightButton);
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    // The editor's '\n' breaks are stored as CRLF pairs.
    EXPECT_EQ(field->KiroText(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(field->Preview().lines, (QStringList{"one", "two", "three"}));
    // Nothing tells the grid: it reads the new text when it next asks.
    PropertyList list;
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::Field, "FIELD_1"));
    EXPECT_EQ(list.Value(7).toString(), "one\r\ntwo\r\nthree");
    // With the top line at 2 the preview starts at the third line, so only "three" is left.
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_1", {{14, 2}}));
    EXPECT_EQ(field->Preview().lines, QStringList{"three"});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextOnTheSurface, ADesignWithBothKindsSavesOpensAndSavesTheSameBytes) {
    ASSERT_TRUE(dir.isValid());
    Draw(ObjType::Textbox, Near(8, 8), Near(22, 12));
    Draw(ObjType::Field, Near(8, 20), Near(30, 40));
    Draw(ObjType::Field, Near(30, 8), Near(40, 14));
    // For the textbox, row 6 is the text, 7 the style, 9 the font, 12 the character limit, 14 the
    // right character position and 22 Show Insert Point.
    ASSERT_TRUE(Edit(ObjType::Textbox, "TEXTBOX_1",
                     {{6, "  Name = ?"}, {7, "TEXTBOX_STYLE_2"}, {9, "MEDIUM_FONT"}, {12, 20}, {14, 5}, {22, "TRUE"}}));
    // The text is set directly on the field rather than through the grid, with an empty line
    // between its first and last lines.
    Field(1)->SetKiroText(QStringLiteral("Dear user,\r\n\r\nthe text wraps at the field's edge as the device wraps it."));
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_1", {{8, "GREY_LINE"}, {12, "CENTRE"}, {14, 2}, {23, "TRUE"}}));
    // Renames the second field and empties its text through the grid.
    ASSERT_TRUE(Edit(ObjType::Field, "FIELD_2", {{1, "FIELD_NOTE"}, {7, ""}, {11, "MEDIUM_FONT"}, {25, "FALSE"}}));
    ASSERT_EQ(Field(1)->KiroTopLineNum(), 2);

    const QByteArray saved = Save();
    // Each CRLF in a field's text is saved as "/r".
    EXPECT_TRUE(saved.contains("(S)FIELD_TEXT=Dear user,/r/rthe text wraps"));
    ASSERT_TRUE(Open());
    // Opening the file and saving again gives the same bytes, so the round trip neither loses nor
    // reorders anything.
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
    // The renamed field keeps its place after the textbox and the first field.
    EXPECT_EQ(embedded, QStringList({"", "TEXTBOX_1", "FIELD_1", "FIELD_NOTE"}));
}

// A text read from a file comes back as written, wherever its breaks stand:
// in a field on the form, in a field in a table's cell, and in a textbox,
// whose text holds "/r" as two plain characters.
TEST_F(TextOnTheSurface, FileTextsWithBreaksAtTheirEdgesOpenAndSaveAsWritten) {
    ASSERT_TRUE(dir.isValid());
    Draw(ObjType::Textbox, Near(8, 8), Near(22, 12));
    Draw(ObjType::Field, Near(2, 14), Near(54, 30));
    Draw(ObjType::Table, Near(8, 40), Near(22, 44));
    auto* table = qobject_cast<ctlKiroTable*>(Object(ObjType::Table, 1));
    ASSERT_NE(table, nullptr);
    TableGrid grid;
    table->GetTableProperties(grid);
    grid.rows = 1;
    grid.columns = 2;
    // Normalise runs after the new row and column counts are set and before the sizes, whose lists
    // hold an unused entry at index 0.
    grid.Normalise();
    grid.columnWidths = {0, 60, 40};
    grid.rowHeights = {0, 40};
    table->SetTableProperties(grid);
    // The field goes into cell (1,1) and the textbox into cell (1,2).
    ASSERT_TRUE(table->SetObject(1, 1, Field(1)));
    ASSERT_TRUE(table->SetObject(1, 2, Textbox(1)));
    screen.DistributeObjectIds();
    const QByteArray drawn = Save();
    // Lines in the saved file end in CRLF, and each default text is found in two blocks.
    ASSERT_EQ(drawn.count("(S)FIELD_TEXT=Field Text\r\n"), 2);
    ASSERT_EQ(drawn.count("(S)TEXTBOX_TEXT=Textbox Text\r\n"), 2);

    // written is the text as it stands in the file, held is what the fields keep after loading,
    // and preview is the field's lines.
    struct Case {
        const char* written;
        const char* held;  // by the fields
        QStringList preview;
    };
    const Case cases[] = {
        {"/rAfter a break", "\r\nAfter a break", {"", "After a break"}},
        {"Regards, the team/r", "Regards, the team\r\n", {"Regards, the team"}},
        {"/r/rTwo lines/r", "\r\n\r\nTwo lines\r\n", {"", "", "Two lines"}},
        {"One/r/rTwo", "One\r\n\r\nTwo", {"One", "", "Two"}},
        {"/r", "\r\n", {""}},
        {"/r/r", "\r\n\r\n", {"", ""}},
    };
    // QByteArray::replace changes every occurrence, so both blocks of each kind get the case's
    // text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        QByteArray file = drawn;
        file.replace("(S)FIELD_TEXT=Field Text", QByteArray("(S)FIELD_TEXT=") + c.written);
        file.replace("(S)TEXTBOX_TEXT=Textbox Text", QByteArray("(S)TEXTBOX_TEXT=") + c.written);
        QFile out(dir.filePath(QStringLiteral("design.txt")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();

        ASSERT_TRUE(Open());
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
        ASSERT_EQ(screen.NumFields(), 1);
        // In a field "/r" becomes a CRLF pair: "/rAfter a break" is held as "\r\nAfter a break".
        EXPECT_EQ(Field(1)->KiroText(), c.held);
        // A final break adds no preview line: "Regards, the team\r\n" shows one line, and "\r\n"
        // alone shows one empty line.
        EXPECT_EQ(Field(1)->Preview().lines, c.preview);
        // What the field holds, its editor and the grid take back unchanged.
        EXPECT_EQ(FieldTextProblem(Field(1)->KiroText()), QString());
        ctlKiroObject* cellField = nullptr;
        ctlKiroObject* cellTextbox = nullptr;
        TableAt1()->GetObject(1, 1, cellField);
        TableAt1()->GetObject(1, 2, cellTextbox);
        ASSERT_NE(qobject_cast<ctlKiroField*>(cellField), nullptr);
        EXPECT_EQ(static_cast<ctlKiroField*>(cellField)->KiroText(), c.held);
        ASSERT_NE(qobject_cast<ctlKiroTextbox*>(cellTextbox), nullptr);
        // The textbox keeps "/r" as the two characters it was written as.
        EXPECT_EQ(static_cast<ctlKiroTextbox*>(cellTextbox)->KiroText(), c.written);
        EXPECT_EQ(Textbox(1)->KiroText(), c.written);
        // Saving turns the held breaks back into "/r" and gives back the patched file byte for
        // byte.
        EXPECT_EQ(Save(), file);
        // The messages are cleared so that the next case's check sees only its own load.
        platform.ui.messages.clear();
    }
}

// Blocks written by hand: a limit beyond 16 bits, or a text longer than the
// limit can count, cannot be applied, and the field is not made.
TEST_F(TextOnTheSurface, FieldsFromAFileThatCannotBeAppliedAreNotMade) {
    ASSERT_TRUE(dir.isValid());
    // field.txt is the block the block tests compare against, with the name FIELD_NAME and ID=5.
    QFile golden(QStringLiteral(ORVEL_TEST_DATA_DIR "/text/field.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray block = golden.readAll();
    const QByteArray original = "(S)FIELD_TEXT=First line/r/r  third, after an empty one / done";
    QByteArray trailing = block;
    // Each copy gets its own name and id so that the blocks can stand together in one file.
    trailing.replace("FIELD_NAME", "FIELD_B").replace("ID=5", "ID=6");
    trailing.replace(original, "(S)FIELD_TEXT=ends/r");
    QByteArray wide = block;
    // 70000 is beyond what 16 bits can count.
    wide.replace("FIELD_NAME", "FIELD_C").replace("ID=5", "ID=7").replace("MAX_NUM_CHARS=300", "MAX_NUM_CHARS=70000");
    QByteArray longest = block;
    longest.replace("FIELD_NAME", "FIELD_D").replace("ID=5", "ID=8");
    // The text is one character longer than kFieldTextMaxLength.
    longest.replace(original, "(S)FIELD_TEXT=" + QByteArray(kFieldTextMaxLength + 1, 'a'));
    QFile file(dir.filePath(QStringLiteral("design.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(block + trailing + wide + longest);
    file.close();

    ASSERT_TRUE(Open());
    QStringList shown;
    for (const plat::MessageRequest& m : platform.ui.messages) shown << QLatin1Char('[') + m.title + "] " + m.text;
    // Each refused block gives two messages: the error from SetFromResText, then a message titled
    // with the field's name.
    EXPECT_EQ(shown, QStringList({"[Field - SetFromResText] Error", "[FIELD_C] Could not create field",
                                  "[Field - SetFromResText] Error", "[FIELD_D] Could not create field"}));
    // Only the unchanged block and the block with the trailing break become fields.
    ASSERT_EQ(screen.NumFields(), 2);
    EXPECT_EQ(Field(1)->KiroText(), "First line\r\n\r\n  third, after an empty one / done");
    EXPECT_EQ(Field(1)->KiroTopLineNum(), 2);
    EXPECT_EQ(Field(2)->KiroName(), "FIELD_B");
    // The trailing "/r" is read as a CRLF pair at the end of the text.
    EXPECT_EQ(Field(2)->KiroText(), "ends\r\n");
}

}  // namespace
