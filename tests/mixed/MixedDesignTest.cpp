// Designs that mix every kind: two forms holding every kind between them,
// menus on both, a table with an object of every cell kind, related lists,
// grouped checkboxes and pictures of both device depths, drawn in the main
// window, saved, opened through File > Open and through the resfile-roundtrip
// tool, and saved again byte for byte.

#include <QDir>
#include <QImage>
#include <QProcess>

#include "app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "objects/table/TableCellKinds.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/ctlKiroList.h"
#include "platform/Paths.h"

namespace {

using Tool = frmMain::ToolButton;

// The main window's surface: the device screen's 160 pixels span 5855
// twips from a margin of 200.
double T(double device) { return 200 + device * 5855.0 / 160.0; }
QPointF At(double x, double y) { return {T(x), T(y)}; }

// Every kind a form holds.
const int kEveryKind[] = {ObjType::Button,   ObjType::RepeatButton,  ObjType::PushButton, ObjType::Textbox,
                          ObjType::Field,    ObjType::Checkbox,      ObjType::PopupTrigger, ObjType::List,
                          ObjType::Scrollbar, ObjType::String,       ObjType::Bitmap,     ObjType::Line,
                          ObjType::SchedulerLine, ObjType::Table};

class MixedDesign : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        plat::SetWorkingFolder(folder.path());
    }

    QString In(const QString& name) const { return folder.filePath(name); }
    void Menu(const char* entry) { window->MenuAction("File", entry)->trigger(); }

    // A picture file of its own depth in the design's folder.
    QString Picture(const QString& name, int width, int height, QImage::Format format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = 0; x < width; ++x) image.setPixel(x, x % height, qRgb(0, 0, 0));
        EXPECT_TRUE(image.convertToFormat(format).save(In(name), "BMP")) << name.toStdString();
        return In(name);
    }

    template <typename Kind> Kind* Last(int kind) const
    {
        return qobject_cast<Kind*>(Screen().ObjectAt(kind, Screen().Count(kind)));
    }

    // Draws a kind over the device box (x, y, width, height) of the form shown.
    void DrawBox(int tool, double x, double y, double w, double h) { Draw(tool, At(x, y), At(x + w, y + h)); }

    // Form 1: controls of every kind, grouped checkboxes, related lists, a
    // popup trigger with its list, text objects, a string, a line and a
    // bitmap of both depths, and a menu. Form 2: a table whose cells hold
    // an object of every cell kind, a scrollbar with its arrows, a scheduler
    // line, a list, a string, a line, and two menus.
    void DrawDesign()
    {
        const QString p1 = Picture("mono.bmp", 12, 10, QImage::Format_Mono);
        const QString p8 = Picture("grey.bmp", 10, 8, QImage::Format_Indexed8);
        const QString p24 = Picture("rgb.bmp", 10, 8, QImage::Format_RGB888);  // the same size: a pair
        const QString form2 = Picture("form2.bmp", 20, 12, QImage::Format_Indexed8);

        Draw(Tool::ToolForm, At(0, 0), At(160, 160));
        ctlKiroForm* first = Last<ctlKiroForm>(ObjType::Form);
        ASSERT_NE(first, nullptr);
        first->SetKiroBitmapFile(p1);
        first->SetKiroBitmapDepth(4);
        DrawBox(Tool::ToolButtonKind, 4, 18, 35, 12);
        DrawBox(Tool::ToolPushButton, 44, 18, 35, 12);
        DrawBox(Tool::ToolRepeatButton, 84, 18, 35, 12);
        DrawBox(Tool::ToolCheckbox, 4, 34, 30, 10);
        DrawBox(Tool::ToolCheckbox, 44, 34, 30, 10);
        DrawBox(Tool::ToolPopupTrigger, 4, 50, 50, 12);
        DrawBox(Tool::ToolList, 4, 66, 44, 24);
        DrawBox(Tool::ToolList, 56, 66, 44, 24);
        DrawBox(Tool::ToolList, 108, 66, 44, 24);
        DrawBox(Tool::ToolTextbox, 4, 94, 60, 12);
        DrawBox(Tool::ToolField, 72, 94, 80, 24);
        DrawBox(Tool::ToolString, 4, 110, 60, 10);
        DrawBox(Tool::ToolLine, 4, 124, 60, 4);
        DrawBox(Tool::ToolBitmap, 72, 130, 20, 20);
        for (const int kind : {ObjType::Button, ObjType::PushButton, ObjType::RepeatButton, ObjType::PopupTrigger,
                               ObjType::Textbox, ObjType::Field, ObjType::String, ObjType::Line, ObjType::Bitmap})
            ASSERT_EQ(Screen().Count(kind), 1) << kind;
        ASSERT_EQ(Screen().Count(ObjType::Checkbox), 2);
        ASSERT_EQ(Screen().Count(ObjType::List), 3);

        for (int i = 1; i <= 2; ++i) {
            auto* box = qobject_cast<ctlKiroCheckbox*>(Screen().ObjectAt(ObjType::Checkbox, i));
            ASSERT_NE(box, nullptr);
            box->SetKiroGroupID(3);
            box->SetKiroBitmap1File(p8);
            box->SetKiroBitmap2File(p24);
            box->SetKiroBitmap1Depth(i == 1 ? 2 : 4);
            box->SetKiroBitmap2Depth(i == 1 ? 4 : 2);
        }
        qobject_cast<ctlKiroCheckbox*>(Screen().ObjectAt(ObjType::Checkbox, 2))->SetKiroControlValue(true);
        auto* bitmap = Last<ctlKiroBitmap>(ObjType::Bitmap);
        ASSERT_NE(bitmap, nullptr);
        bitmap->SetKiroBitmap1File(p8);
        bitmap->SetKiroBitmap1Depth(2);
        bitmap->SetKiroBitmap2File(p24);
        bitmap->SetKiroBitmap2Depth(4);
        auto* popup = Last<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->SetList({QString(), "Low", "Middle", "High"}, 2, 0));
        for (int i = 1; i <= 3; ++i) {
            auto* list = qobject_cast<ctlKiroList*>(Screen().ObjectAt(ObjType::List, i));
            ASSERT_NE(list, nullptr);
            list->SetList({QString(), QStringLiteral("One %1").arg(i), "Two", "Three"}, i - 1, 3, 0);
        }
        Relate(first, "LIST_1", {"LIST_2", "LIST_3"});
        Relate(first, "LIST_3", {"LIST_1"});
        Last<ctlKiroField>(ObjType::Field)->SetKiroText("A field's text that wraps over several lines of the field");
        ASSERT_TRUE(Screen().CreateNewMenuInForm({QStringLiteral("MENU_FILE"), QStringList{QString(), "Open", "Quit"}},
                                                 first->KiroName()));

        Draw(Tool::ToolForm, At(0, 0), At(160, 160));
        ctlKiroForm* second = Last<ctlKiroForm>(ObjType::Form);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second, first);
        second->SetKiroBitmapFile(form2);
        second->SetKiroBitmapDepth(2);
        DrawBox(Tool::ToolTable, 4, 20, 60, 40);
        DrawBox(Tool::ToolScrollbar, 80, 20, 70, 12);
        DrawBox(Tool::ToolSchedulerLine, 4, 100, 150, 30);
        DrawBox(Tool::ToolList, 80, 40, 60, 30);
        DrawBox(Tool::ToolString, 80, 80, 60, 10);
        DrawBox(Tool::ToolLine, 4, 140, 150, 0);
        auto* scrollbar = Last<ctlKiroScrollbar>(ObjType::Scrollbar);
        ASSERT_NE(scrollbar, nullptr);
        scrollbar->SetKiroBitmap1File(p1);
        scrollbar->SetKiroBitmap2File(p8);
        ASSERT_TRUE(Screen().CreateNewMenuInForm({QStringLiteral("MENU_EDIT"), QStringList{QString(), "Copy"}},
                                                 second->KiroName()));
        ASSERT_TRUE(Screen().CreateNewMenuInForm({QStringLiteral("MENU_EMPTY"), QStringList{QString()}},
                                                 second->KiroName()));
        // The cell picture is named as found in the design's folder: the
        // table writes the name it was given, whole.
        FillTable(*Last<ctlKiroTable>(ObjType::Table), QStringLiteral("mono.bmp"));
        Screen().DistributeObjectIds();
    }

    // Two rows of seven cells: row 1 a text cell, a value cell, a cell
    // picture and four objects; row 2 the other seven cell kinds.
    void FillTable(ctlKiroTable& table, const QString& picture)
    {
        TableGrid grid;
        grid.rows = 2;
        grid.columns = 7;
        grid.Normalise();
        for (int r = 1; r <= 2; ++r) grid.rowHeights[r] = 12;
        for (int c = 1; c <= 7; ++c) grid.columnWidths[c] = 20;
        for (int k = 1; k <= grid.Cells(); ++k) {
            grid.dataType[k] = "TABLE_UI_OBJECT";
            grid.text[k] = QStringLiteral("C%1").arg(k);
        }
        grid.dataType[1] = "TABLE_TEXT";
        grid.dataType[2] = "TABLE_VALUE";
        grid.value[2] = 321;
        grid.hasBitmap[3] = "TRUE";
        grid.highlight[1] = "TRUE";
        table.SetTableProperties(grid);
        table.SetKiroBitmapFile(picture);
        const int kinds[] = {ObjType::Button,       ObjType::String,   ObjType::Textbox, ObjType::Field,
                             ObjType::Checkbox,     ObjType::Bitmap,   ObjType::List,    ObjType::PopupTrigger,
                             ObjType::PushButton,   ObjType::RepeatButton, ObjType::Scrollbar};
        int cell = 4;
        for (const int kind : kinds) {
            ASSERT_NE(FindKind(kind), nullptr) << kind;
            std::unique_ptr<ctlKiroObject> object(CreateKindInstance(kind));
            object->SetPCTwipsToOrvelPixels(5855.0 / 160.0);
            ASSERT_TRUE(table.SetObject((cell - 1) / 7 + 1, (cell - 1) % 7 + 1, object.get())) << kind;
            ++cell;
        }
    }

    void Relate(ctlKiroForm* form, const QString& name, const QStringList& related)
    {
        QStringList others;
        QVector<bool> flags;
        ASSERT_TRUE(form->GetRelatedListData(name, others, flags));
        for (qsizetype k = 1; k < others.size(); ++k) flags[k] = related.contains(others[k]);
        for (int i = 1; i <= Screen().Count(ObjType::List); ++i) {
            auto* list = qobject_cast<ctlKiroList*>(Screen().ObjectAt(ObjType::List, i));
            if (list->KiroName() == name) list->SetRelatedLists(others, flags);
        }
    }

    void SaveAs(const QString& resource, const QString& header)
    {
        platform.ui.filePaths = {In(resource), In(header)};
        Menu("Save As...");
    }
    void Open(const QString& resource)
    {
        platform.ui.filePaths = {In(resource)};
        Menu("Open...");
    }
    // Texts of the boxes shown since the last call.
    QStringList Shown()
    {
        const QStringList texts = platform.ui.MessageTexts();
        platform.ui.messages.clear();
        return texts;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/mxXXXXXX")};  // 8.3 names resolve beside the design
};

const QString kSaveWarning = QStringLiteral(
    "Make sure you place ALL bitmaps specified in the resource file in the same directory as the resource file since "
    "the resource compiler can't currently resolve all paths.");

TEST_F(MixedDesign, EveryKindOnTwoFormsOpensAndSavesByteForByte)
{
    Load();
    DrawDesign();
    for (const int kind : kEveryKind) EXPECT_GT(Screen().Count(kind), 0) << kind;
    Shown();

    SaveAs("design.txt", "design.h");
    EXPECT_EQ(Shown(), QStringList{kSaveWarning});
    const QByteArray resource = Contents(In("design.txt"));
    const QByteArray header = Contents(In("design.h"));
    for (const char* word : {"#FORM", "#CONTROL", "#STRING", "#BITMAP", "#LINE", "#TEXTBOX", "#FIELD", "#LIST",
                             "#MENU", "#SCROLLBAR", "#SCHLINE", "#TABLE", "Q_TWO_BIT,", "Q_FOUR_BIT,",
                             "(U)LIST_RELATED_OBJECT_2=", "(U)CONTROL_ADD.GROUP_ID=3", "=BUTTON\r", "=PUSH_BUTTON\r",
                             "=REPEAT_BUTTON\r", "=CHECKBOX\r", "=POPUP_TRIGGER\r", "(U)TABLE_UI_OBJECT_ID="})
        EXPECT_TRUE(resource.contains(word)) << word;

    Menu("New");
    ASSERT_EQ(Screen().NumForms(), 0);
    Open("design.txt");
    // The pictures the kinds' templates name for "no picture" are not
    // beside the design; nothing else is said.
    const QStringList shown = Shown();
    for (const QString& text : shown) EXPECT_EQ(text, "Bitmap not found");
    EXPECT_EQ(Screen().NumForms(), 2);
    for (const int kind : kEveryKind) EXPECT_GT(Screen().Count(kind), 0) << kind;
    SaveAs("again.txt", "again.h");
    EXPECT_EQ(Contents(In("again.txt")), resource);
    EXPECT_EQ(Contents(In("again.h")), header);

    // The tool opens the file as a user's Open does and writes the same bytes.
    QProcess tool;
    tool.setWorkingDirectory(folder.path());
    tool.start(QStringLiteral(ORVEL_ROUNDTRIP_TOOL), {In("design.txt"), In("tool.txt"), In("tool.h")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.endsWith("] Bitmap not found")) << line.toStdString();
    EXPECT_EQ(Contents(In("tool.txt")), resource);
    EXPECT_EQ(Contents(In("tool.h")), header);
}

// A field drawn with the mouse is as wide as the band, which lies between two
// device pixels; opened from its file it is a whole number of pixels wide.
// Its text wraps alike either way, so the top line it keeps (lowered to its
// last line) is written again unchanged.
TEST_F(MixedDesign, AFieldDrawnBetweenDevicePixelsWrapsAsItWillWhenOpened)
{
    Load();
    struct Case {
        double bandTwips;  // 1272 twips: 34.76 device pixels, written as 35
        const char* text;  // eleven-letter words that wrap one a line only at 31 pixels
        bool resized;      // drawn wider, then given the band with a handle
    };
    const char* const is = "iiiiiiiiiii iiiiiiiiiii iiiiiiiiiii iiiiiiiiiii iiiiiiiiiii iiiiiiiiiii";
    const Case cases[] = {{1272, is, false},
                          {1272, "lllllllllll lllllllllll lllllllllll lllllllllll lllllllllll lllllllllll", false},
                          {1272, is, true},
                          {2014, "A field's text that wraps over several lines of the field", false}};
    for (const Case& c : cases) {
        Menu("New");
        Draw(Tool::ToolForm, At(0, 0), At(160, 160));
        const int right = qRound(T(4) + c.bandTwips);
        Draw(Tool::ToolField, At(4, 30), QPointF(c.resized ? T(120) : right, T(80)));
        auto* field = Last<ctlKiroField>(ObjType::Field);
        ASSERT_NE(field, nullptr);
        // What a handle's release does with the rectangle of its band.
        if (c.resized) {
            ASSERT_TRUE(Screen().ResizeObject(ObjType::Field, field->KiroName(), qRound(T(4)), qRound(T(30)), right,
                                              qRound(T(80))));
        }
        field->SetKiroText(QString::fromLatin1(c.text));
        field->SetKiroTopLineNum(40);  // lowered to the last line
        const int top = field->KiroTopLineNum();
        SaveAs("field.txt", "field.h");
        const QByteArray first = Contents(In("field.txt"));
        Menu("New");
        Open("field.txt");
        ASSERT_EQ(Screen().Count(ObjType::Field), 1);
        EXPECT_EQ(Last<ctlKiroField>(ObjType::Field)->KiroTopLineNum(), top) << c.text;
        SaveAs("again.txt", "again.h");
        EXPECT_EQ(Contents(In("again.txt")), first) << c.text;
        Shown();
    }
}

}  // namespace
