// Phase 1: every block read into its record, the id table, and the refusals.

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "LoadBlocks.h"
#include "support/PlatformRecorder.h"
#include "resfile/LoadPhase1.h"

using namespace loadtest;

namespace {

// The three ways a phase 1 read can end: Loaded when ReadResourceBlocks returns true, Refused when
// it returns false, and Abandoned when it throws a std::exception. The cases below rely on the
// read never returning after a throw.
enum class Outcome { Loaded, Refused, Abandoned };

// Everything one read yields. The messages are collected even when the read is abandoned, so a
// case can check what was shown before the throw.
struct Phase1Run {
    Outcome outcome = Outcome::Loaded;
    QStringList shown;  // "[title] text" per message box
    res::LoadedBlocks blocks;
};

// Reads contents with a fresh recording platform. Nothing is saved and no screen is involved, so
// only phase 1 runs. The message boxes are taken from the recorder after the try block, so those
// shown before an exception are kept too.
Phase1Run ReadAll(const QByteArray& contents) {
    test::ScopedPlatform platform;
    Phase1Run run;
    res::LineReader reader(contents);
    try {
        run.outcome = res::ReadResourceBlocks(reader, run.blocks) ? Outcome::Loaded : Outcome::Refused;
    } catch (const std::exception&) {
        run.outcome = Outcome::Abandoned;
    }
    // An empty title gives "[] text", the form most expected messages below take. The platform
    // stays in scope until the return, so its record is still there to read.
    for (const plat::MessageRequest& m : platform.ui.messages) run.shown << QLatin1Char('[') + m.title + "] " + m.text;
    return run;
}

// Message lists compared as readable text.
std::string Text(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Only the fixed prefix of the rename message. Each test appends the replacement name it expects.
const QString kDuplicateName =
    QStringLiteral("[] The resource file specifies more than one object having the same name.  The name of the "
                   "succeeding object has been changed to ");

// Each list holds two records because slot 0 is an empty record and slot 1 is the block's. The
// same 1-based rule shows in the item, id and cell lists below, which all start with an empty or
// zero slot.
TEST(ReadBlocks, ReadsEveryFieldOfTheControlTextScrollAndTableKinds) {
    const Phase1Run run = ReadAll(LoadData(QStringLiteral("other_kinds.txt")));
    ASSERT_EQ(run.outcome, Outcome::Loaded);
    EXPECT_TRUE(run.shown.isEmpty()) << run.shown.join('\n').toStdString();
    const res::ResRecordLists& l = run.blocks.lists;

    ASSERT_EQ(l.buttons.size(), 2);
    const ButtonResRecord& b = l.buttons[1];
    EXPECT_EQ(b.Head.NAME, "BUTTON_1");
    EXPECT_EQ(b.Head.ID, 3);
    EXPECT_EQ(b.Head.OBJECT_TYPE, "CONTROL");
    // The value read from the file is kept as it stands. The reader does no mapping here.
    EXPECT_EQ(b.Head.RELATED_TABLE_ID, 65535);
    EXPECT_EQ(QList<int>({b.Head.X, b.Head.Y, b.Head.WIDTH, b.Head.HEIGHT}), QList<int>({10, 20, 40, 12}));
    EXPECT_EQ(QStringList({b.Head.CONTROL_STYLE, b.Head.CONTROL_SUBTYPE, b.Head.CONTROL_TEXT, b.Head.TEXTMENT,
                           b.Head.ENABLE, b.Head.ACTIVE, b.Head.VISIBLE}),
              QStringList({"BUTTON", "BUTTON_STYLE_1", "OK", "CENTRE", "TRUE", "FALSE", "TRUE"}));
    EXPECT_EQ(b.RADIUS, 3);
    EXPECT_EQ(QStringList({b.COLOR_ON, b.COLOR_OFF}), QStringList({"COLOR_BLACK", "COLOR_WHITE"}));

    ASSERT_EQ(l.pushButtons.size(), 2);
    const PushButtonResRecord& p = l.pushButtons[1];
    EXPECT_EQ(p.Head.NAME, "PUSHBUTTON_1");
    EXPECT_EQ(QStringList({p.COLOR_ON, p.COLOR_OFF, p.CONTROL_VALUE}), QStringList({"COLOR_GREY1", "COLOR_GREY2", "TRUE"}));
    EXPECT_EQ(p.GROUP_ID, 7);
    EXPECT_EQ(p.RADIUS, 2);

    ASSERT_EQ(l.repeatButtons.size(), 2);
    const RepeatButtonResRecord& rb = l.repeatButtons[1];
    EXPECT_EQ(QList<int>({rb.BITMAP_X, rb.BITMAP_Y, rb.BITMAP_WIDTH, rb.BITMAP_HEIGHT, rb.BITMAP_DEPTH}),
              QList<int>({12, 22, 14, 15, 2}));
    EXPECT_EQ(rb.BITMAP_FILE, "arrow.bmp");

    ASSERT_EQ(l.checkboxes.size(), 2);
    const CheckboxResRecord& c = l.checkboxes[1];
    EXPECT_EQ(c.GROUP_ID, 2);
    EXPECT_EQ(c.CONTROL_VALUE, "FALSE");
    EXPECT_EQ(QList<int>({c.BITMAP1_X, c.BITMAP1_Y, c.BITMAP1_WIDTH, c.BITMAP1_HEIGHT, c.BITMAP1_DEPTH}),
              QList<int>({13, 23, 8, 9, 4}));
    EXPECT_EQ(QList<int>({c.BITMAP2_X, c.BITMAP2_Y, c.BITMAP2_WIDTH, c.BITMAP2_HEIGHT, c.BITMAP2_DEPTH}),
              QList<int>({14, 24, 6, 7, 2}));
    EXPECT_EQ(QStringList({c.BITMAP1_FILE, c.BITMAP2_FILE}), QStringList({"form.bmp", "on.bmp"}));

    ASSERT_EQ(l.popupTriggers.size(), 2);
    const PopupTriggerResRecord& pt = l.popupTriggers[1];
    EXPECT_EQ(QList<int>({pt.RADIUS, pt.NUM_ITEMS, pt.SELECTED_ITEM, pt.TOP_ITEM_NUM}), QList<int>({4, 3, 1, 0}));
    // NUM_ITEMS is 3, but ITEMS has four entries, because entry 0 is the empty slot.
    EXPECT_EQ(pt.ITEMS, QStringList({"", "Red", "Green", "Blue"}));

    ASSERT_EQ(l.textboxes.size(), 2);
    const TextboxResRecord& t = l.textboxes[1];
    // The text keeps everything after the key's "=", including the later " = ". So only the first
    // "=" separates the key from the value.
    EXPECT_EQ(QStringList({t.TEXT, t.STYLE, t.BACK_LINE, t.FONT, t.FONT_COLOR, t.BACKGROUND_COLOR}),
              QStringList({"Hello = world", "TEXTBOX_STYLE_1", "DOT_LINE", "MEDIUM_FONT", "COLOR_BLACK", "COLOR_WHITE"}));
    EXPECT_EQ(QList<int>({t.MAX_NUM_CHARS, t.LEFT_CHAR_POS, t.RIGHT_CHAR_POS, t.INSERT_PT_CHAR_POS,
                          t.HIGHLIGHT_START_CHAR_POS, t.HIGHLIGHT_END_CHAR_POS}),
              QList<int>({80, 1, 2, 3, 4, 5}));
    EXPECT_EQ(QStringList({t.ACTIVE, t.ENABLE, t.DIRTY, t.HIGHLIGHT, t.INSERT_PT_VISIBLE, t.VISIBLE}),
              QStringList({"TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE"}));

    ASSERT_EQ(l.fields.size(), 2);
    const FieldResRecord& f = l.fields[1];
    // The value is stored exactly as written, and no sequence in it is turned into another
    // character.
    EXPECT_EQ(QStringList({f.TEXT, f.STYLE, f.BACK_LINE, f.FONT, f.FONT_COLOR, f.BACKGROUND_COLOR, f.TEXTMENT}),
              QStringList({"one/rtwo", "FIELD_STYLE_1", "GREY_LINE", "SMALL_FONT", "COLOR_GREY2", "COLOR_GREY1", "RIGHT"}));
    EXPECT_EQ(QList<int>({f.MAX_NUM_CHARS, f.TOP_LINE_NUM, f.INSERT_PT_CHAR_POS, f.HIGHLIGHT_START, f.HIGHLIGHT_END}),
              QList<int>({200, 6, 7, 8, 9}));
    EXPECT_EQ(QStringList({f.ACTIVE, f.ENABLE, f.DIRTY, f.HIGHLIGHT, f.INSERT_PT_VISIBLE, f.SCROLLBAR, f.FULL_SIZE,
                           f.VISIBLE}),
              QStringList({"TRUE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE"}));

    ASSERT_EQ(l.lists.size(), 2);
    const ListResRecord& li = l.lists[1];
    EXPECT_EQ(li.NUM_RELATED_LISTS, 2);
    // NUM_RELATED_LISTS is 2, and the ids follow a leading 0 slot, giving three entries.
    EXPECT_EQ(li.RELATED_LIST_IDS, QVector<int32_t>({0, 11, 12}));
    EXPECT_EQ(QList<int>({li.TOTAL_NUM_ITEMS, li.NUM_ITEMS_ON_DISPLAY, li.TOP_ITEM_NUM, li.SELECTED_ITEM}),
              QList<int>({3, 4, 1, 2}));
    EXPECT_EQ(QStringList({li.TEXTMENT, li.LIST_STYLE, li.TEXT_COLOR, li.BACKGROUND_COLOR}),
              QStringList({"CENTRE", "LIST_STYLE_3", "COLOR_BLACK", "COLOR_GREY1"}));
    // An empty item inside the list ("" at position 2) is kept. It is not dropped, so the
    // positions of the items after it do not shift.
    EXPECT_EQ(li.ITEMS, QStringList({"", "Alpha", "", "Gamma"}));
    EXPECT_EQ(QStringList({li.ENABLE, li.VISIBLE, li.ACTIVE, li.SET_SCROLL, li.SYNCHRONOUS}),
              QStringList({"TRUE", "FALSE", "TRUE", "FALSE", "TRUE"}));

    ASSERT_EQ(l.menus.size(), 2);
    EXPECT_EQ(l.menus[1].NAME, "MENU_1");
    EXPECT_EQ(l.menus[1].NUM_ITEMS, 2);
    EXPECT_EQ(l.menus[1].SELECTED_ITEM, -1);
    EXPECT_EQ(l.menus[1].ITEMS, QStringList({"", "Open", "Close"}));

    ASSERT_EQ(l.scrollbars.size(), 2);
    const ScrollbarResRecord& s = l.scrollbars[1];
    // A negative MIN is read as written, so this field takes signed numbers.
    EXPECT_EQ(QList<int>({s.MAX, s.MIN, s.CURRENT_VALUE, s.PAGE_SIZE, s.TOTAL_NUM_LINES}), QList<int>({100, -5, 20, 10, 30}));
    EXPECT_EQ(s.ORIENTATION, "VERTICAL");
    EXPECT_EQ(s.STYLE, "SCROLLBAR_STYLE_2");
    EXPECT_EQ(QList<int>({s.ARROW1_X, s.ARROW1_Y, s.ARROW1_WIDTH, s.ARROW1_HEIGHT, s.ARROW1_DEPTH}),
              QList<int>({150, 10, 7, 6, 2}));
    EXPECT_EQ(QList<int>({s.ARROW2_X, s.ARROW2_Y, s.ARROW2_WIDTH, s.ARROW2_HEIGHT, s.ARROW2_DEPTH}),
              QList<int>({150, 104, 7, 5, 4}));
    EXPECT_EQ(QStringList({s.ARROW1_FILE, s.ARROW2_FILE, s.TEXT, s.ACTIVE, s.ENABLE, s.VISIBLE}),
              QStringList({"ScrollUp.bmp", "down.bmp", "bar", "TRUE", "FALSE", "TRUE"}));

    ASSERT_EQ(l.schedulerLines.size(), 2);
    const SchedulerLineResRecord& sl = l.schedulerLines[1];
    EXPECT_EQ(sl.ID, 14);
    EXPECT_EQ(QList<int>({sl.X, sl.Y, sl.WIDTH, sl.HEIGHT}), QList<int>({19, 29, 100, 20}));
    EXPECT_EQ(QStringList({sl.ENABLE, sl.ACTIVE, sl.VISIBLE}), QStringList({"TRUE", "FALSE", "TRUE"}));

    ASSERT_EQ(l.tables.size(), 2);
    const TableResRecord& tb = l.tables[1];
    EXPECT_EQ(QList<int>({tb.NUM_COLUMNS, tb.NUM_ROWS, tb.TOP_ROW_NUM, tb.LEFT_COL_NUM}), QList<int>({3, 2, 1, 1}));
    // Three columns give four widths and two rows give three heights, each list with its 0 slot
    // first.
    EXPECT_EQ(tb.COLUMN_WIDTHS, QVector<int32_t>({0, 20, 21, 22}));
    EXPECT_EQ(tb.ROW_HEIGHTS, QVector<int32_t>({0, 11, 12}));
    EXPECT_EQ(QStringList({tb.TABLE_STYLE, tb.BACKGROUND_COLOR, tb.CELL_BITMAP_FILE}),
              QStringList({"TABLE_STYLE_1", "COLOR_GREY1", "CELL.BMP"}));
    EXPECT_EQ(QList<int>({tb.CELL_BITMAP_X, tb.CELL_BITMAP_Y, tb.CELL_BITMAP_WIDTH, tb.CELL_BITMAP_HEIGHT,
                          tb.CELL_BITMAP_DEPTH}),
              QList<int>({0, 0, 8, 9, 2}));
    // CellCount is columns times rows, 3 × 2 = 6. Every per-cell list below therefore has 6 + 1 =
    // 7 entries.
    EXPECT_EQ(tb.CellCount(), 6);
    // Cell 4 is the only cell holding an object id, namely 3, which is the button's id. Its data
    // type (checked next) says it holds a UI object.
    EXPECT_EQ(tb.CELL_OBJECT_IDS, QVector<int32_t>({0, -1, -1, -1, 3, -1, -1}));
    EXPECT_EQ(tb.CELL_VALUES, QVector<int32_t>({0, 101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(tb.CELL_DATA_TYPES.at(4), "TABLE_UI_OBJECT");
    EXPECT_EQ(tb.CELL_TEXTS, QStringList({"", "cell1", "cell2", "cell3", "cell4", "cell5", "cell6"}));
    // The per-cell string lists are only checked for length here. Each must have one entry per
    // cell plus slot 0.
    for (const QStringList* cells : {&tb.CELL_FONTS, &tb.CELL_ALIGNMENTS, &tb.CELL_FONT_COLORS, &tb.CELL_BACK_COLORS,
                                     &tb.CELL_HIGHLIGHTS, &tb.CELL_HAS_BITMAPS})
        EXPECT_EQ(cells->size(), 7);
    EXPECT_EQ(QStringList({tb.ENABLE, tb.SCROLLBAR, tb.ACTIVE, tb.HIGHLIGHT_ENABLE, tb.VISIBLE}),
              QStringList({"TRUE", "FALSE", "TRUE", "FALSE", "TRUE"}));

    // The id table: a control's type word is its style.
    const res::ResIdTable& ids = run.blocks.ids;
    // 14 is the scheduler line's id, the largest in this file.
    EXPECT_EQ(ids.UpperBound(), 14);
    EXPECT_EQ(ids.Name(3), "BUTTON_1");
    // For id 3 the type word is "BUTTON", the control's style, not the "CONTROL" of its object
    // type line.
    EXPECT_EQ(ids.TypeWord(3), "BUTTON");
    EXPECT_EQ(ids.TypeWord(7), "POPUP_TRIGGER");
    EXPECT_EQ(ids.TypeWord(2), "MENU");
    EXPECT_EQ(ids.TypeWord(1), "TABLE");
    // Id 0 is held by no block in this file, so its name comes back empty.
    EXPECT_EQ(ids.Name(0), "");
}

// One whole file fed to ReadAll, with the outcome and the exact message sequence it must give.
struct Phase1Case {
    const char* name;
    QByteArray file;
    Outcome outcome;
    QStringList shown;
};

// The list of blocks is taken by value, so changing one line here leaves the caller's blocks
// intact for later cases. The line is indexed within its block, not within the file.
QByteArray WithLine(QList<QStringList> blocks, int block, int line, const QString& replacement) {
    blocks[block][line] = replacement;
    return DesignFile(blocks);
}

// The message that ends a refused load. It follows whichever kind's own failure message came
// first.
const QString kInvalid = QStringLiteral("[Load Error] Invalid/unsupported resource object");

std::vector<Phase1Case> Phase1Cases() {
    const QStringList menuA = MenuBlock("MENU_A", 0, {"One"});
    const QStringList menuB = MenuBlock("MENU_B", 1);
    const QStringList lines = SchedulerLineBlock("SCHLINE_1", 2);
    // In a file of the banner and menuA, line n of the file is menuA[n - 4].
    return {
        {"banner alone (an empty design)", FileOf(Banner()), Outcome::Loaded, {}},
        {"no lines at all", QByteArray(), Outcome::Loaded, {}},
        {"comments after the last block", FileOf(Banner() + menuA + QStringList{"// done"}), Outcome::Loaded, {}},
        {"last line without its line end", DesignFile({menuA}).chopped(2), Outcome::Loaded, {}},
        {"keyword with a trailing comment", WithLine({menuA}, 0, 3, "#MENU // the menu"), Outcome::Loaded, {}},
        {"blocks in any order of kinds", DesignFile({lines, menuB, menuA}), Outcome::Loaded, {}},
        {"two blocks with one id",
         DesignFile({menuA, MenuBlock("MENU_X", 0)}),
         Outcome::Refused,
         {QStringLiteral("[] Error on line %1:  The resource file being loaded contains multiple objects with the same "
                         "ID.")
              .arg(3 + menuA.size() + MenuBlock("MENU_X", 0).size())}},
        {"a misspelled end line: the block is left out, the load goes on",
         WithLine({menuB, menuA}, 0, menuB.size() - 1, "#END_MENUS"),
         Outcome::Loaded,
         {QStringLiteral("[] Error on line %1:  #END_MENUS").arg(3 + menuB.size()), "[Load Error] Could not load menu object"}},
        {"a block cut off by the next keyword line",
         DesignFile({menuA.mid(0, 10), menuB}),
         Outcome::Refused,
         {"[] Error on line 17:  #MENU", "[Load Error] Could not load menu object", kInvalid}},
        {"a keyword in lower case", WithLine({menuA}, 0, 3, "#menu"), Outcome::Refused, {kInvalid}},
        {"an empty line between blocks", DesignFile({menuA, {""}, menuB}), Outcome::Refused, {kInvalid}},
        // The rest of a refused block is then read as keyword lines.
        {"an indented comment line inside a block",
         WithLine({menuA}, 0, 6, "  // id"),
         Outcome::Refused,
         {"[] Error on line 10:  ", "[Load Error] Could not load menu object", kInvalid}},
        {"a menu item numbered out of turn",
         DesignFile({MenuBlock("MENU_A", 0, {"One", "Two"}).replaceInStrings("(S)MENU_ITEMS2=", "(S)MENU_ITEMS3=")}),
         Outcome::Refused,
         {"[] Error on line 23:  (S)MENU_ITEMS3=Two", "[Load Error] Could not load menu object", kInvalid}},
        {"a block cut off by the end of the file", DesignFile({menuA.mid(0, 12)}), Outcome::Abandoned, {}},
        {"an id that is no number", WithLine({menuA}, 0, 5, "ID=seven"), Outcome::Abandoned, {}},
        {"an id beyond 16 bits", WithLine({menuA}, 0, 5, "ID=32768"), Outcome::Abandoned, {}},
        {"an id below 0", WithLine({menuA}, 0, 5, "ID=-1"), Outcome::Abandoned, {}},
        {"a negative item count", WithLine({menuA}, 0, 14, "(U)MENU_NUM_ITEMS=-1"), Outcome::Abandoned, {}},
        {"an item count beyond 16 bits", WithLine({menuA}, 0, 14, "(U)MENU_NUM_ITEMS=40000"), Outcome::Abandoned, {}},
        // A count the lines do not bear out stops at the first line missing;
        // no list is ever sized by the count alone.
        {"an item count larger than the file",
         WithLine({menuA}, 0, 14, "(U)MENU_NUM_ITEMS=30000"),
         Outcome::Refused,
         {"[] Error on line 23:  ~F5", "[Load Error] Could not load menu object", kInvalid}},
        {"a table of negative rows and columns",
         DesignFile({TableBlock("TABLE_1", 0, 1, 1).replaceInStrings("TABLE_NUM_COLUMN=1", "TABLE_NUM_COLUMN=-2")
                         .replaceInStrings("TABLE_NUM_ROW=1", "TABLE_NUM_ROW=-3")}),
         Outcome::Abandoned,
         {}},
        {"a table of more cells than the file holds",
         DesignFile({TableBlock("TABLE_1", 0, 1, 1).replaceInStrings("TABLE_NUM_ROW=1", "TABLE_NUM_ROW=2000000000")
                         .replaceInStrings("TABLE_NUM_COLUMN=1", "TABLE_NUM_COLUMN=2000000000")}),
         Outcome::Refused,
         {QStringLiteral("[] Error on line %1:  ~F5").arg(3 + TableBlock("T", 0, 1, 1).indexOf("~F5") + 1),
          "[Load Error] Could not load table object", kInvalid}},
    };
}

// SCOPED_TRACE puts the case name on any failure. Messages are compared as one joined text, so a
// mismatch prints both whole sequences.
TEST(ReadBlocks, FileCases) {
    for (const Phase1Case& c : Phase1Cases()) {
        SCOPED_TRACE(c.name);
        const Phase1Run run = ReadAll(c.file);
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_EQ(Text(run.shown), Text(c.shown));
    }
}

// A bare control head plus a button-shaped tail, with the style line (index 13) varied. This shows
// the style alone choosing which tail reader runs.
TEST(ReadBlocks, ControlStyles) {
    const QStringList control = {"#CONTROL", "NAME=B", "ID=0", "~F0", "(B)OBJECT.TYPE=CONTROL", "~F1",
                           "(U)RELATED_TABLE_ID=65535", "~F2", "(SH)BOUNDS.X=0", "(SH)BOUNDS.Y=0",
                           "(SH)BOUNDS.WIDTH=10", "(SH)BOUNDS.HEIGHT=10", "~F3", "(B)CONTROL_STYLE=STYLE", "~F4",
                           "(B)CONTROL_SUBTYPE=", "~F5", "(S)CONTROL_TEXT=", "~F6", "(B)TEXTMENT=", "~F7",
                           "(BO)CONTROL_ATTR.ENABLE=TRUE", "(BO)CONTROL_ATTR.ACTIVE=TRUE",
                           "(BO)CONTROL_ATTR.VISIBLE=TRUE", "~F8", "(SH)CONTROL_ADD.RADIUS=0",
                           "(B)CONTROL_ADD.COLOR_ON=", "(B)CONTROL_ADD.COLOR_OFF=", "#END_CONTROL"};
    // Each style and what it leads to. A "0" style gets its own format message, distinct from an
    // unknown word such as lower-case "button".
    struct Case {
        const char* style;
        Outcome outcome;
        QStringList shown;
    } cases[] = {
        {"BUTTON", Outcome::Loaded, {}},
        // A style no kind has reads no tail: "~F8" is then no block.
        {"button", Outcome::Refused, {kInvalid}},
        {"0", Outcome::Refused, {"[Load Error] Invalid control format.  Could not load resource file"}},
        // The right style with the wrong tail: the tail reader's refusal.
        {"CHECKBOX", Outcome::Refused,
         {"[] Error on line 29:  (SH)CONTROL_ADD.RADIUS=0", "[Load Error] Could not load checkbox object", kInvalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        QStringList block = control;
        // Index 13 is "(B)CONTROL_STYLE=STYLE" in control above. Replacing that one line keeps
        // every other line number unchanged.
        block[13] = QStringLiteral("(B)CONTROL_STYLE=") + c.style;
        const Phase1Run run = ReadAll(DesignFile({block}));
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_EQ(Text(run.shown), Text(c.shown));
    }
}

// One block of other_kinds.txt, from its first banner line to its end line.
QStringList BlockOf(const QString& name) {
    // The data file ends its lines with "\r\n", so splitting on that leaves no stray '\r' at line
    // ends.
    const QStringList lines = QString::fromLatin1(LoadData(QStringLiteral("other_kinds.txt"))).split(QStringLiteral("\r\n"));
    // The banner line is the name between "//----------- " and a run of 42 dashes. It is the
    // middle line of the block's three comment lines.
    const qsizetype nameLine = lines.indexOf(QStringLiteral("//----------- ") + name + QLatin1Char(' ') + QString(42, '-'));
    // This covers both a name that is not found (-1) and a banner on the very first line, which
    // has no line before it to include.
    if (nameLine < 1) return {};
    qsizetype end = nameLine;
    while (end < lines.size() && !lines.at(end).startsWith(QLatin1String("#END_"))) ++end;
    return lines.mid(nameLine - 1, end - nameLine + 2);
}

// The textbox, field and popup trigger readers take their lines only as the
// writer puts them: each line that breaks the order is shown with its number,
// the kind's failure follows, and the rest of the block, read as keyword
// lines, ends the load. What the readers accept stands beside it.
TEST(ReadBlocks, TextboxFieldAndPopupTriggerLinesOutOfPlace) {
    // A Kind value indexes names below to pick the block taken from other_kinds.txt.
    enum Kind { Textbox, Field, Popup };
    struct Case {
        const char* what;
        Kind kind;
        // Joining the block with '\n' lets from span several lines, so a case can swap or remove a
        // group of lines.
        QString from;      // consecutive lines of the block, joined by '\n'
        QString to;        // "" removes them
        QString refusedAt; // the line shown; none when the block is read
        const char* failure = nullptr;  // the kind's message; the head's for a control head
        Outcome outcome = Outcome::Refused;
    };
    const char* textbox = "[Load Error] Could not load textbox object";
    const char* field = "[Load Error] Could not load field object";
    const char* popup = "[Load Error] Could not load popuptrigger object";
    // Refused cases show the broken line and the kind's failure. A misspelled end line or a short
    // item list stops at the end line, so the load goes on as Loaded. A null failure means nothing
    // is shown.
    const Case cases[] = {
        // Keys compare with case; markers must stand, in their place.
        {"textbox key in lower case", Textbox, "(S)TEXTBOX_TEXT=Hello = world", "(s)textbox_text=Hello = world",
         "(s)textbox_text=Hello = world", textbox},
        {"textbox marker missing", Textbox, "~F7\n", "", "(B)TEXTBOX_FONT_COLOR=COLOR_BLACK", textbox},
        {"textbox flags out of order", Textbox,
         "(BO)TEXTBOX_ATTR.TEXTBOX_ACTIVE=TRUE\n(BO)TEXTBOX_ATTR.TEXTBOX_ENABLE=FALSE",
         "(BO)TEXTBOX_ATTR.TEXTBOX_ENABLE=FALSE\n(BO)TEXTBOX_ATTR.TEXTBOX_ACTIVE=TRUE",
         "(BO)TEXTBOX_ATTR.TEXTBOX_ENABLE=FALSE", textbox},
        {"textbox blank line", Textbox, "~F9\n", "~F9\n\n", "", textbox},
        {"textbox end line misspelled: the load goes on without it", Textbox, "#END_TEXTBOX", "#END_TEXTBOXES",
         "#END_TEXTBOXES", textbox, Outcome::Loaded},
        {"field key in lower case", Field, "(B)FIELD_STYLE=FIELD_STYLE_1", "(B)Field_Style=FIELD_STYLE_1",
         "(B)Field_Style=FIELD_STYLE_1", field},
        {"field marker missing", Field, "~F11\n", "", "(W)FIELD_TOP_LINE_NUM=6", field},
        {"field numbers out of order", Field, "~F12\n(W)FIELD_INSERT_PT_CHAR_POS=7\n~F13\n(W)FIELD_HIGHLIGHT_START=8",
         "~F13\n(W)FIELD_HIGHLIGHT_START=8\n~F12\n(W)FIELD_INSERT_PT_CHAR_POS=7", "~F13", field},
        {"field blank line", Field, "(S)FIELD_TEXT=one/rtwo\n", "(S)FIELD_TEXT=one/rtwo\n\n", "", field},
        {"popup trigger key in lower case", Popup, "(U)CONTROL_ADD.RADIUS=4", "(u)control_add.radius=4",
         "(u)control_add.radius=4", popup},
        {"popup trigger head key in lower case", Popup, "NAME=POPUPTRIGGER_1", "name=POPUPTRIGGER_1",
         "name=POPUPTRIGGER_1", "[Load Error] Could not load control object"},
        {"popup trigger tail marker missing", Popup, "~F8\n", "", "(U)CONTROL_ADD.RADIUS=4", popup},
        {"popup trigger counts out of order", Popup,
         "(U)CONTROL_ADD.NUM_OF_OBJECTS=3\n(SH)CONTROL_ADD.SELECTED_ITEM=1",
         "(SH)CONTROL_ADD.SELECTED_ITEM=1\n(U)CONTROL_ADD.NUM_OF_OBJECTS=3", "(SH)CONTROL_ADD.SELECTED_ITEM=1", popup},
        {"popup trigger blank line", Popup, "(U)CONTROL_ADD.TOP_ITEM_NUM=0\n", "(U)CONTROL_ADD.TOP_ITEM_NUM=0\n\n", "",
         popup},
        {"popup trigger items out of order", Popup, "(S)CONTROL_ADD.ITEM0=Red\n(S)CONTROL_ADD.ITEM1=Green",
         "(S)CONTROL_ADD.ITEM1=Green\n(S)CONTROL_ADD.ITEM0=Red", "(S)CONTROL_ADD.ITEM1=Green", popup},
        {"popup trigger item 10 where item 1 stands", Popup, "(S)CONTROL_ADD.ITEM1=Green",
         "(S)CONTROL_ADD.ITEM10=Green", "(S)CONTROL_ADD.ITEM10=Green", popup},
        // Stopping at the end line, the load goes on without the object.
        {"popup trigger with fewer item lines than its count", Popup, "(S)CONTROL_ADD.ITEM2=Blue\n", "",
         "#END_CONTROL", popup, Outcome::Loaded},
        // A count below 0 gives no item list: the load is abandoned, as for a
        // number that does not convert.
        {"popup trigger with a negative count", Popup, "(U)CONTROL_ADD.NUM_OF_OBJECTS=3",
         "(U)CONTROL_ADD.NUM_OF_OBJECTS=-1", "", nullptr, Outcome::Abandoned},
        // Accepted as the readers' rules allow.
        {"textbox marker between blanks", Textbox, "~F7", "   ~F7  ", "", nullptr, Outcome::Loaded},
        {"textbox comment after a value and a comment line", Textbox, "(B)TEXTBOX_STYLE=TEXTBOX_STYLE_1",
         "(B)TEXTBOX_STYLE=TEXTBOX_STYLE_1 // framed\n// a note", "", nullptr, Outcome::Loaded},
        {"field word in lower case", Field, "(B)FIELD_STYLE=FIELD_STYLE_1", "(B)FIELD_STYLE=field_style_1", "",
         nullptr, Outcome::Loaded},
        {"popup trigger empty item and a top item past the last", Popup,
         "(U)CONTROL_ADD.TOP_ITEM_NUM=0\n//any text\n(S)CONTROL_ADD.ITEM0=Red",
         "(U)CONTROL_ADD.TOP_ITEM_NUM=7\n(S)CONTROL_ADD.ITEM0=", "", nullptr, Outcome::Loaded},
    };
    const QString names[] = {"TEXTBOX_1", "FIELD_1", "POPUPTRIGGER_1"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The block is rebuilt from the data file on each pass, so one case's edit never carries
        // into the next.
        const QString block = BlockOf(names[c.kind]).join(QLatin1Char('\n'));
        // Exactly one match is required, so replace changes the intended spot. It cannot also hit
        // a twin elsewhere in the block.
        ASSERT_EQ(block.count(c.from), 1);
        QString changed = block;
        changed.replace(c.from, c.to);
        const QStringList lines = changed.split(QLatin1Char('\n'));
        const Phase1Run run = ReadAll(DesignFile({lines}));
        EXPECT_EQ(run.outcome, c.outcome);

        QStringList shown;
        if (c.failure != nullptr) {
            // The refused line's number in the file, banner and comments counted.
            const qsizetype keyword = lines.indexOf(QRegularExpression(QStringLiteral("^#[A-Z]+$")));
            // The search starts after the keyword so that banner or head text cannot match. For a
            // blank-line case, refusedAt is "" and finds the first empty line past the keyword.
            const qsizetype at = lines.indexOf(c.refusedAt, keyword + 1);
            ASSERT_GT(at, keyword);
            shown << QStringLiteral("[] Error on line %1:  ").arg(3 + at + 1) + c.refusedAt << c.failure;
            // Only a refused load adds the closing invalid-object message. When the end line stops
            // the reader, the load carries on without it.
            if (c.outcome == Outcome::Refused) shown << kInvalid;
        }
        EXPECT_EQ(Text(run.shown), Text(shown));
        const res::ResRecordLists& l = run.blocks.lists;
        const qsizetype read = c.kind == Textbox ? l.textboxes.size() : c.kind == Field ? l.fields.size() : l.popupTriggers.size();
        // An accepted block adds its record after slot 0, giving 2. A refused or skipped block
        // leaves only the empty slot 0.
        EXPECT_EQ(read, c.failure == nullptr && c.outcome == Outcome::Loaded ? 2 : 1) << "the empty record and the block's";
    }
}

// Ids 0, 3, 4, 5 and 7 carry the names SAME three times, a name equal to a later replacement, and
// an empty name.
TEST(ReadBlocks, RepeatedNamesAreReplacedByUniqueNames) {
    const Phase1Run run = ReadAll(DesignFile({MenuBlock("SAME", 0), MenuBlock("SAME", 3), MenuBlock("SAME", 4),
                                              MenuBlock("OBJECTSAMENAME_0", 5), MenuBlock("", 7)}));
    ASSERT_EQ(run.outcome, Outcome::Loaded);
    const auto& menus = run.blocks.lists.menus;
    QStringList names;
    for (int i = 1; i < menus.size(); ++i) names << menus[i].NAME;
    // The second takes the first holder's index; the later ones that would
    // share a name are made unique; an empty name meets the first free id.
    EXPECT_EQ(names, QStringList({"SAME", "OBJECTSAMENAME_0", "OBJECTSAMENAME_0_2", "OBJECTSAMENAME_3", "OBJECTSAMENAME_1"}));
    // One message per renamed block, in file order. The first SAME keeps its name and shows
    // nothing.
    EXPECT_EQ(Text(run.shown), Text({kDuplicateName + "OBJECTSAMENAME_0", kDuplicateName + "OBJECTSAMENAME_0_2",
                                      kDuplicateName + "OBJECTSAMENAME_3", kDuplicateName + "OBJECTSAMENAME_1"}));
    // The id table carries the replaced names, not the names in the file.
    EXPECT_EQ(run.blocks.ids.Name(3), "OBJECTSAMENAME_0");
    EXPECT_EQ(run.blocks.ids.Name(7), "OBJECTSAMENAME_1");
}

// A name the header could not carry is replaced as a repeated one is, and
// the message shows it (unprintable characters as \xNN, a long one cut
// short) with the line of its "NAME=". Names the rule allows, and the empty
// name, are read as before.
TEST(ReadBlocks, NamesTheHeaderCannotCarryAreReplaced) {
    // The invalid-name message with the line of "NAME=" and the shown name filled in. Its line
    // number follows the same banner-plus-index rule as the other messages.
    const auto refused = [](int line, const QString& shown, const QString& newName) {
        return QStringLiteral("[] Line %1 of the resource file names an object \"%2\", which is not a valid object "
                              "name.  The object's name has been changed to %3")
            .arg(line)
            .arg(shown, newName);
    };
    // A 46-character name, shown cut to its first 40 characters plus "...".
    const QString longName = QString(45, QLatin1Char('A')) + QLatin1Char('-');
    struct Case {
        QString name;
        QString loadedAs;
        QStringList shown;
    } cases[] = {
        {"_Menu_2", "_Menu_2", {}},
        {QStringLiteral("A") + QChar(0) + "B", "OBJECTSAMENAME_4", {refused(8, "A\\x00B", "OBJECTSAMENAME_4")}},
        {"A\x01" "B\x7F", "OBJECTSAMENAME_4", {refused(8, "A\\x01B\\x7F", "OBJECTSAMENAME_4")}},
        {"A\tB", "OBJECTSAMENAME_4", {refused(8, "A\\x09B", "OBJECTSAMENAME_4")}},
        {"9LIVES", "OBJECTSAMENAME_4", {refused(8, "9LIVES", "OBJECTSAMENAME_4")}},
        {"TWO WORDS", "OBJECTSAMENAME_4", {refused(8, "TWO WORDS", "OBJECTSAMENAME_4")}},
        {QString::fromLatin1("CAF\xC9"), "OBJECTSAMENAME_4", {refused(8, QString::fromLatin1("CAF\xC9"), "OBJECTSAMENAME_4")}},
        {longName, "OBJECTSAMENAME_4", {refused(8, QString(40, QLatin1Char('A')) + "...", "OBJECTSAMENAME_4")}},
        {"", "OBJECTSAMENAME_0", {kDuplicateName + "OBJECTSAMENAME_0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadedAs.toStdString() + " for " + c.shown.value(0).toStdString());
        // A second valid block follows, so the replacement must not spill onto the next record or
        // id.
        const Phase1Run run = ReadAll(DesignFile({MenuBlock(c.name, 4), MenuBlock("NEXT", 5)}));
        ASSERT_EQ(run.outcome, Outcome::Loaded);
        EXPECT_EQ(run.blocks.lists.menus[1].NAME, c.loadedAs);
        EXPECT_EQ(run.blocks.ids.Name(4), c.loadedAs);
        EXPECT_EQ(Text(run.shown), Text(c.shown));
    }

    // The replacement is unique, and the line is that of the block's own
    // "NAME=", comment lines counted.
    const QStringList second = QStringList{"// a comment", "// and another"} + MenuBlock("BAD NAME", 2);
    // The first block already holds OBJECTSAMENAME_2, the replacement the bad name at id 2 would
    // get. So the suffix _2 is added.
    const Phase1Run run = ReadAll(DesignFile({MenuBlock("OBJECTSAMENAME_2", 0), second}));
    ASSERT_EQ(run.outcome, Outcome::Loaded);
    EXPECT_EQ(run.blocks.lists.menus[2].NAME, "OBJECTSAMENAME_2_2");
    // The menu's "NAME=" is its index 4, so the 5 is 4 + 1. The 2 counts the comment lines placed
    // before the second block.
    const int nameLine = 3 + MenuBlock("X", 0).size() + 2 + 5;
    EXPECT_EQ(Text(run.shown), Text({refused(nameLine, "BAD NAME", "OBJECTSAMENAME_2_2")}));
}

// Menus and scheduler lines are checked against one pool of names. A clash across kinds renames
// the later block after the first holder's id, 4.
TEST(ReadBlocks, MenusAndObjectsShareTheNames) {
    const Phase1Run run = ReadAll(DesignFile({MenuBlock("NAME_1", 4), SchedulerLineBlock("NAME_1", 2)}));
    ASSERT_EQ(run.outcome, Outcome::Loaded);
    EXPECT_EQ(run.blocks.lists.schedulerLines[1].NAME, "OBJECTSAMENAME_4");
    EXPECT_EQ(Text(run.shown), Text({kDuplicateName + "OBJECTSAMENAME_4"}));
}

}  // namespace
