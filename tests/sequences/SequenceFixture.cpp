/*
 * Drives the designer's main window through random editing steps, then checks that a saved design
 * reopens and saves again to the same bytes. Pick chooses a step from what the window shows now,
 * or PickInTable while the Table Editor is open. Run performs it through Take or TakeInTable, then
 * Watch checks the messages and the forms list and keeps the first fault in m_fault. Generate
 * builds a kept sequence from a seed. Replay plays a sequence on a fresh window and ends with
 * RoundTrip, and Shrink drops steps while the same kind of failure remains. The platform.ui fields
 * are set just before each action and cleared after it.
 */
#include "SequenceFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QScrollBar>
#include <QCoreApplication>
#include <QFile>
#include <fstream>
#include <sstream>

#include "app/defs/TwipGeometry.h"
#include "app/frmTableObjects.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroObject.h"
#include "objects/table/frmTable.h"
#include "surface/SelectionHandles.h"

namespace seq {
namespace {

// The kinds of the toolbar that draw, the form's among them.
const int kDrawingTools[] = {Tool::ToolForm,        Tool::ToolButtonKind, Tool::ToolRepeatButton, Tool::ToolPushButton,
                             Tool::ToolTextbox,     Tool::ToolField,      Tool::ToolCheckbox,     Tool::ToolPopupTrigger,
                             Tool::ToolList,        Tool::ToolScrollbar,  Tool::ToolString,       Tool::ToolBitmap,
                             Tool::ToolLine,        Tool::ToolSchedulerLine, Tool::ToolTable};

// The kinds a drag from an object's middle picks from.
const int kObjectKinds[] = {ObjType::Form,    ObjType::Button,    ObjType::RepeatButton, ObjType::PushButton,
                            ObjType::Textbox, ObjType::Field,     ObjType::Checkbox,     ObjType::PopupTrigger,
                            ObjType::List,    ObjType::Scrollbar, ObjType::String,       ObjType::Bitmap,
                            ObjType::Line,    ObjType::SchedulerLine, ObjType::Table};

// What a user may type into a row: the screen's numbers and their edges,
// numbers past every integer width, negative ones, fractions, blanks, names,
// Latin-1 and other text.
const char* const kTyped[] = {
    "0", "1", "2", "4", "12", "20", "40", "79", "80", "100", "150", "158", "159", "160", "161", "164", "165",
    "200", "255", "256", "1000", "32767", "32768", "65535", "65536", "99999", "2147483647", "2147483648",
    "4294967296", "99999999999999999999", "-1", "-2", "-159", "-160", "-32768", "-32769", "-2147483648",
    "-2147483649", "0.5", "12.5", "79.5", "-0.5", "1e3", "1E9", "&H10", " ", "   ", "", " 7", "7 ", "Hello",
    "Two words", "NAME_2", "FORM_1", "LIST_1", "BUTTON_1", "TRUE", "FALSE", "x", "\xc3\xa9t\xc3\xa9",
    "\xc3\x9c" "ber", "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1", "\xe5\x90\x8d\xe5\x89\x8d", "tab\there",
    "semi;colon", "quote\"d", "comma,d", "back\\slash", "a=b"};

// pick draws 0..9, so eight draws in ten stay within 0..160 and two go to -40..220; a separate
// draw adds half a pixel one time in ten, turning for example 79 into 79.5.
double Coordinate(std::mt19937& rng) {
    // Mostly on the screen, sometimes past it, now and then between pixels.
    std::uniform_int_distribution<int> pick(0, 9);
    double v = pick(rng) < 8 ? std::uniform_int_distribution<int>(0, 160)(rng)
                             : std::uniform_int_distribution<int>(-40, 220)(rng);
    if (pick(rng) == 0) v += 0.5;
    return v;
}

// A plain integer in -20..180 one time in five. Otherwise a run of 70 to 300 'W's one time in 31,
// and otherwise a random entry of kTyped. The second draw is made only when the first fails.
QString Typed(std::mt19937& rng) {
    const int n = static_cast<int>(std::size(kTyped));
    if (std::uniform_int_distribution<int>(0, 4)(rng) == 0)
        return QString::number(std::uniform_int_distribution<int>(-20, 180)(rng));
    if (std::uniform_int_distribution<int>(0, 30)(rng) == 0) return QString(std::uniform_int_distribution<int>(70, 300)(rng), QLatin1Char('W'));
    return QString::fromUtf8(kTyped[std::uniform_int_distribution<int>(0, n - 1)(rng)]);
}

// Wraps text in double quotes for the trace and for fault messages. A quote or backslash gets a
// backslash before it, and a tab becomes the two characters backslash and t, so a"b prints as
// "a\"b". Each QChar is converted to UTF-8 on its own.
std::string Quoted(const QString& text) {
    std::string out = "\"";
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += '\\';
        if (c == QLatin1Char('\t')) {
            out += "\\t";
            continue;
        }
        out += QString(c).toStdString();
    }
    return out + "\"";
}

// Gives the tool's name for Step::Text; a value outside the listed tools prints as "Tool?".
const char* ToolName(int tool) {
    switch (tool) {
        case Tool::ToolForm: return "ToolForm";
        case Tool::ToolButtonKind: return "ToolButtonKind";
        case Tool::ToolRepeatButton: return "ToolRepeatButton";
        case Tool::ToolPushButton: return "ToolPushButton";
        case Tool::ToolTextbox: return "ToolTextbox";
        case Tool::ToolField: return "ToolField";
        case Tool::ToolCheckbox: return "ToolCheckbox";
        case Tool::ToolPopupTrigger: return "ToolPopupTrigger";
        case Tool::ToolList: return "ToolList";
        case Tool::ToolScrollbar: return "ToolScrollbar";
        case Tool::ToolString: return "ToolString";
        case Tool::ToolBitmap: return "ToolBitmap";
        case Tool::ToolLine: return "ToolLine";
        case Tool::ToolSchedulerLine: return "ToolSchedulerLine";
        case Tool::ToolTable: return "ToolTable";
        default: return "Tool?";
    }
}

// A dialog filled as a user might: some of its text boxes retyped, some of
// its check boxes and buttons clicked, then OK (or Cancel, when OK leaves it
// open). The Table Editors open without waiting and take steps of their
// own; a dialog opened from within one being filled is cancelled.
int FillDialog(QDialog& dialog, unsigned seed) {
    // Counts the FillDialog calls under way, so that a dialog opened while another is being filled
    // is turned away.
    static int depth = 0;
    const QString kind = QString::fromLatin1(dialog.metaObject()->className());
    // A nested dialog, or any class whose name starts with frmTable, returns Rejected at once
    // without being touched.
    if (depth > 0 || kind.startsWith(QLatin1String("frmTable"))) return QDialog::Rejected;
    ++depth;
    std::mt19937 rng(seed);
    // below(n) draws uniformly from 0..n-1, so n must be at least 1.
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    QPushButton* ok = nullptr;
    std::vector<QPushButton*> others;
    // OK is found by its exact text. Buttons whose text contains "Cancel" are left out of others,
    // so a random click never dismisses the dialog early.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("OK")) ok = button;
        else if (!button->text().contains(QLatin1String("Cancel"))) others.push_back(button);
    }
    // In each of three rounds, each enabled text box is retyped with odds of one in two and each
    // enabled check box is clicked with odds of one in three. With odds of one in two, one other
    // button is drawn and clicked if it is enabled.
    for (int round = 0; round < 3; ++round) {
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            if (edit->isEnabled() && below(2) == 0) input::Retype(edit, Typed(rng));
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->isEnabled() && below(3) == 0) box->click();
        if (!others.empty() && below(2) == 0) {
            QPushButton* button = others[below(static_cast<int>(others.size()))];
            if (button->isEnabled()) button->click();
        }
    }
    // The result is set to Rejected first. If OK is missing or disabled, or its click leaves the
    // result unchanged, the caller sees a cancel; an accepting OK overwrites the result.
    dialog.setResult(QDialog::Rejected);
    if (ok != nullptr && ok->isEnabled()) ok->click();
    --depth;
    return dialog.result();
}

// The Table Editor's cell menu, by the commands' names.
const char* const kCellCommands[] = {"InsertRowBefore", "InsertRowAfter", "InsertColBefore", "InsertColAfter",
                                     "DeleteRow",       "DeleteColumn",   "InsertObject",    "RemoveObject"};

// The Table Editor's panel: its boxes and lists by their names.
struct PanelControl {
    // The caption that TableSet steps carry and that Text prints.
    const char* name;
    // Reads the control from the editor each time it is needed, so the table never holds a widget
    // pointer.
    QWidget* (*control)(const frmTable&);
};
const PanelControl kPanel[] = {
    {"txtNumRows", [](const frmTable& e) -> QWidget* { return e.txtNumRows(); }},
    {"txtNumCols", [](const frmTable& e) -> QWidget* { return e.txtNumCols(); }},
    {"txtRowHeight", [](const frmTable& e) -> QWidget* { return e.txtRowHeight(); }},
    {"txtColumnWidth", [](const frmTable& e) -> QWidget* { return e.txtColumnWidth(); }},
    {"cmbDataType", [](const frmTable& e) -> QWidget* { return e.cmbDataType(); }},
    {"cmbFont", [](const frmTable& e) -> QWidget* { return e.cmbFont(); }},
    {"txtValue", [](const frmTable& e) -> QWidget* { return e.txtValue(); }},
    {"cmbAlignment", [](const frmTable& e) -> QWidget* { return e.cmbAlignment(); }},
    {"cmbFontColor", [](const frmTable& e) -> QWidget* { return e.cmbFontColor(); }},
    {"cmbBackColor", [](const frmTable& e) -> QWidget* { return e.cmbBackColor(); }},
    {"cmbHighlight", [](const frmTable& e) -> QWidget* { return e.cmbHighlight(); }},
    {"cmbHasBitmap", [](const frmTable& e) -> QWidget* { return e.cmbHasBitmap(); }},
    {"txtText", [](const frmTable& e) -> QWidget* { return e.txtText(); }},
};

// Linear lookup in kPanel; an unknown name gives nullptr, and TakeInTable then reports the step as
// not taken.
QWidget* Panel(const frmTable& editor, const QString& name) {
    for (const PanelControl& control : kPanel)
        if (name == QLatin1String(control.name)) return control.control(editor);
    return nullptr;
}

// The middle of a cell on show, in the frame's pixels; none for a cell
// scrolled out of the frame.
std::optional<QPointF> CellPoint(const frmTable& editor, int row, int column) {
    // A row or column before the first one shown, at or past the first one beyond the shown range,
    // or beyond the grid's count gives no point.
    const int fvr = editor.FirstVisibleRow(), fvc = editor.FirstVisibleColumn();
    if (row < fvr || row >= fvr + editor.VisibleRows() || row > editor.GridNumRows()) return std::nullopt;
    if (column < fvc || column >= fvc + editor.VisibleColumns() || column > editor.GridNumCols()) return std::nullopt;
    // The line before the first cell on show is the grid's top or left edge.
    const QRectF top = frmTable::TwipGeometry(editor.picHoriz(row - 1 < fvr ? 0 : row - 1));
    const QRectF bottom = frmTable::TwipGeometry(editor.picHoriz(row));
    const QRectF left = frmTable::TwipGeometry(editor.picVert(column - 1 < fvc ? 0 : column - 1));
    const QRectF right = frmTable::TwipGeometry(editor.picVert(column));
    // The midpoints are taken in twips and then divided by kTwipsPerPixel. For example, a left
    // line at 300 twips and a right line at 600 give 450 twips before the division.
    return QPointF((left.left() + right.left()) / 2 / kTwipsPerPixel, (top.top() + bottom.top()) / 2 / kTwipsPerPixel);
}

// The lines, bars and node a drag may take, by name ("picHoriz 2").
QWidget* Handle(const frmTable& editor, const QString& name) {
    // split always returns at least one part, so parts[0] exists. A non-numeric index such as
    // "picHoriz x" converts to 0.
    const QStringList parts = name.split(QLatin1Char(' '));
    QWidget* handle = nullptr;
    if (parts[0] == QLatin1String("picHoriz") && parts.size() == 2) handle = editor.picHoriz(parts[1].toInt());
    if (parts[0] == QLatin1String("picVert") && parts.size() == 2) handle = editor.picVert(parts[1].toInt());
    if (name == QLatin1String("picSelTop")) handle = editor.picSelTop();
    if (name == QLatin1String("picSelBottom")) handle = editor.picSelBottom();
    if (name == QLatin1String("picSelLeft")) handle = editor.picSelLeft();
    if (name == QLatin1String("picSelRight")) handle = editor.picSelRight();
    if (name == QLatin1String("picNode")) handle = editor.picNode();
    // A hidden handle is treated like an unknown one, so the drag is not taken.
    return handle != nullptr && handle->isVisible() ? handle : nullptr;
}

// Rows count from 1 to UBoundRows. The first row whose caption matches wins, and 0 means no row
// matches.
int PropertyRow(const ctlPropertyView& view, const QString& caption) {
    const PropertyList& list = view.GridPropertyList();
    for (int r = 1; r <= list.UBoundRows(); ++r)
        if (list.Caption(r) == caption) return r;
    return 0;
}

}  // namespace

// The fields take a different meaning for each kind. tool is the Enter or focus-out choice for
// Type, the button or menu for Delete, the cell command index for TableClick, and OK, Cancel or
// left open for TableObject. x1 and y1 are a row and column for TableClick.
std::string Step::Text() const {
    std::ostringstream out;
    switch (kind) {
        case Draw:
        case PointerDrag:
            out << (kind == Draw ? "Draw " : "PointerDrag ");
            if (kind == Draw) out << ToolName(tool) << ' ';
            out << '(' << x1 << ',' << y1 << ")-(" << x2 << ',' << y2 << ')';
            break;
        case Type:
            out << "Type " << Quoted(caption) << " = " << Quoted(value) << (tool == 0 ? " Enter" : " (focus out)");
            break;
        case Choose: out << "Choose " << Quoted(caption) << " = " << Quoted(value); break;
        case Press:
            // An empty value is a press whose dialog gets no handler; Text calls this "cancelled".
            out << "Press " << Quoted(caption) << " (" << (value.isEmpty() ? "cancelled" : value.toStdString()) << ')';
            break;
        case PickForm: out << "PickForm " << Quoted(value); break;
        case PickObject: out << "PickObject " << Quoted(value); break;
        case Delete: out << (tool == 0 ? "Delete (button)" : "Delete (Edit menu)"); break;
        case New: out << "New"; break;
        case Reopen: out << "Reopen"; break;
        case TableClick:
            out << "TableClick (" << x1 << ',' << y1 << ')';
            // A negative tool is a plain left click and prints no command.
            if (tool >= 0 && tool < static_cast<int>(std::size(kCellCommands))) out << ' ' << kCellCommands[tool];
            break;
        case TableSet: out << "TableSet " << caption.toStdString() << " = " << Quoted(value); break;
        case TablePress: out << "TablePress " << caption.toStdString(); break;
        case TableDrag: out << "TableDrag " << Quoted(caption) << " by (" << x2 << ',' << y2 << ')'; break;
        case TableObject:
            out << "TableObject " << Quoted(value);
            if (!caption.isEmpty()) out << ' ' << Quoted(caption) << " = " << Quoted(typed);
            // Any tool other than 0 or 1 leaves the Table Object Editor open, and nothing is
            // printed for it.
            out << (tool == 0 ? " OK" : tool == 1 ? " Cancel" : "");
            break;
    }
    return out.str();
}

// One indented line per step, for listing a sequence in a test's failure output.
std::string Describe(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& step : steps) out += "  " + step.Text() + "\n";
    return out;
}

void DesignSequence::SetUp() {
    MainWindowTest::SetUp();
    // The designs written by SaveAs and the pictures of TakeInTable go under folder, so it must
    // exist before the working folder is set.
    ASSERT_TRUE(folder.isValid());
    plat::SetWorkingFolder(folder.path());
}

void DesignSequence::TearDown() {
    window.reset();
    // Deleting the window can post deleteLater events. Flushing them here destroys those widgets
    // before the next test builds its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Steps keep the coordinates as picked, and T is applied only when the step is performed, so the
// trace shows the picked numbers.
void DesignSequence::DrawDevice(int tool, double x1, double y1, double x2, double y2) {
    Draw(tool, {T(x1), T(y1)}, {T(x2), T(y2)});
}

void DesignSequence::SaveAs(const QString& resource, const QString& header) {
    // The two save dialogs take these paths in order, resource first. They are cleared afterwards
    // so that no later dialog takes them.
    platform.ui.filePaths = {In(resource), In(header)};
    Menu("Save As...");
    platform.ui.filePaths.clear();
}

void DesignSequence::Open(const QString& resource) {
    platform.ui.filePaths = {In(resource)};
    Menu("Open...");
    platform.ui.filePaths.clear();
}

// Returns the messages since the last clear and clears them, so each call sees only new ones.
QStringList DesignSequence::Shown() {
    const QStringList texts = platform.ui.MessageTexts();
    platform.ui.messages.clear();
    return texts;
}

// The forms count comes first, then one count for each object kind below Table that FindKind
// knows, in kind order. Two designs therefore compare equal only if every count matches in the
// same place.
std::vector<int> DesignSequence::Counts() const {
    std::vector<int> counts;
    counts.push_back(Screen().NumForms());
    for (int kind = 0; kind <= ObjType::Table; ++kind)
        if (kind != ObjType::Form && FindKind(kind) != nullptr) counts.push_back(Screen().Count(kind));
    return counts;
}

// Watch runs only after a step that was taken. A step Take refuses adds nothing to the sequence
// and is not checked.
bool DesignSequence::Run(const Step& step) {
    const bool taken = Take(step);
    if (taken) Watch(step);
    return taken;
}

// Messages no editing may give, whatever was typed: they tell of a design
// the editor broke itself.
void DesignSequence::Watch(const Step& step) {
    // Once m_fault is set the loop stops, so the first fault of the run is the one kept and
    // reported.
    for (const plat::MessageRequest& message : platform.ui.messages) {
        const QString& text = message.text;
        if (m_fault) break;
        // The Table Editor's Apply refuses a value box that holds no whole
        // number of 32 bits, and a size past 16 bits, with these two; a
        // table step may run Apply.
        const bool tableStep = step.kind >= Step::TableClick;
        // These two messages, untitled, are expected whenever a table step typed a bad number and
        // Apply ran. Any other table message still goes through the checks below.
        if (tableStep && message.title.isEmpty() &&
            (text == QLatin1String("Error 13: Type mismatch") || text == QLatin1String("Error 6: Overflow")))
            continue;
        // "Error" alone, "Error on line", "Error - set object", and the
        // table dialogs' other "Error " + number + ": " + description.
        if (text.startsWith(QLatin1String("Error")) || text.startsWith(QLatin1String("Could not")) ||
            text == QLatin1String("No active form") ||
            text.contains(QLatin1String("shouldn't have happened")))
            m_fault = "message: " + step.Text() + " said \"" + text.toStdString() + "\" titled \"" +
                      message.title.toStdString() + "\"";
    }
    // Messages are cleared whether or not they faulted, so the next step's Watch sees only its
    // own.
    platform.ui.messages.clear();
    const QString listed = window->cmbForms()->currentText();
    // The Form tool, while it is still picked, hides the current form.
    const bool formTool = window->ToolAction(Tool::ToolForm)->isChecked();
    // With a form listed, the surface's current design form must match the forms list. An empty
    // list, or the Form tool still checked, skips the check.
    if (!m_fault && !formTool && !listed.isEmpty() && listed != Screen().CurrentDesignForm())
        m_fault = "lists: after " + step.Text() + " the forms list shows " + listed.toStdString() +
                  " and the surface's current form is \"" + Screen().CurrentDesignForm().toStdString() + "\"";
}

// A press whose dialog is cancelled untouched, closed with OK untouched, or
// filled (value "fill N").
void DesignSequence::PressWithDialog(const Step& step, const std::function<void()>& press) {
    // "OK" accepts any dialog untouched, and "fill N" fills it with seed N. Any other value sets
    // no handler.
    if (step.value == QLatin1String("OK"))
        platform.ui.onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    if (step.value.startsWith(QLatin1String("fill "))) {
        // mid(5) skips "fill ", so "fill 42" gives the seed 42; text that is not a number gives 0.
        const unsigned seed = step.value.mid(5).toUInt();
        platform.ui.onDialog = [seed](QDialog& dialog) { return FillDialog(dialog, seed); };
    }
    press();
    // The handler is dropped once the press returns, so a dialog opened by a later step is not
    // answered by it.
    platform.ui.onDialog = nullptr;
}

// Returns whether the step could be performed on the window as it stands. A false result means the
// step is dropped from the sequence.
bool DesignSequence::Take(const Step& step) {
    // No question is left waiting for a later box: New and Open keep no
    // design, a form's delete is confirmed.
    platform.ui.answers.clear();
    platform.ui.defaultAnswer = plat::Answer::No;
    platform.ui.filePaths.clear();
    platform.ui.popupChoices.clear();
    switch (step.kind) {
        case Step::Draw: DrawDevice(step.tool, step.x1, step.y1, step.x2, step.y2); return true;
        case Step::PointerDrag:
            window->ToolAction(Tool::ToolPointer)->trigger();
            Drag({T(step.x1), T(step.y1)}, {T(step.x2), T(step.y2)});
            return true;
        case Step::Type:
        case Step::Choose:
        case Step::Press: {
            // "Menu tool" is not a grid row; it triggers the Menu tool, which opens a dialog
            // handled like any press.
            if (step.kind == Step::Press && step.caption == QLatin1String("Menu tool")) {
                PressWithDialog(step, [&] { window->ToolAction(Tool::ToolMenu)->trigger(); });
                return true;
            }
            const int r = GridRow(step.caption);
            // The caption may have vanished since the step was picked, for example on replay after
            // steps were dropped; then the step is not taken.
            if (r == 0) return false;
            // The step's kind must match the row's edit kind at run time, otherwise the step is
            // not taken.
            const int kind = Grid().GridPropertyList().EffectiveEditKind(r);
            if (step.kind == Step::Type && kind == EditText) {
                // Ended with Enter, or by leaving the row (a tool drag,
                // rendered here as the box losing the focus).
                input::Retype(Grid().txtAnyValue(r), step.value);
                // tool 0 ends the edit with Return; any other value ends it by taking the focus
                // away.
                if (step.tool == 0)
                    input::Key(Grid().txtAnyValue(r), Qt::Key_Return);
                else
                    input::FocusOut(Grid().txtAnyValue(r));
            } else if (step.kind == Step::Choose && kind == EditChoice) {
                // A choice the list no longer offers makes the step not taken, rather than
                // choosing something else.
                if (Grid().cmbOnlyValue(r)->findText(step.value) < 0) return false;
                input::Choose(Grid().cmbOnlyValue(r), step.value);
            } else if (step.kind == Step::Press && kind == EditButton) {
                PressWithDialog(step, [&] { Grid().cmdButton(r)->click(); });
            } else {
                return false;
            }
            return true;
        }
        case Step::PickForm:
        case Step::PickObject: {
            QComboBox* combo = step.kind == Step::PickForm ? window->cmbForms() : window->cmbObjects();
            // Same rule for the forms and objects lists: a missing entry is not chosen.
            if (combo->findText(step.value) < 0) return false;
            input::Choose(combo, step.value);
            return true;
        }
        case Step::Delete:
            // Yes answers the confirmation that a form's delete asks for.
            platform.ui.defaultAnswer = plat::Answer::Yes;
            if (step.tool == 0)
                window->cmdDelete()->click();
            else
                window->MenuAction("Edit", "Delete")->trigger();
            return true;
        case Step::New: Menu("New"); return true;
        case Step::Reopen:
            // Saves to step.txt and step.h, clears the design, and opens it again. Each Reopen
            // overwrites the same two files.
            SaveAs("step.txt", "step.h");
            Menu("New");
            Open("step.txt");
            return true;
        case Step::TableClick:
        case Step::TableSet:
        case Step::TablePress:
        case Step::TableDrag:
        case Step::TableObject: return TakeInTable(step);
    }
    return false;
}

// Performs a table step on the open Table Editor. It returns false, without acting, when there is
// no editor or the step does not fit what is open.
bool DesignSequence::TakeInTable(const Step& step) {
    frmTable* editor = frmTable::OpenEditor();
    if (editor == nullptr) return false;
    QDialog* objectEditor = editor->ObjectEditor();
    // The Table Editor waits while the Table Object Editor is open.
    if ((objectEditor != nullptr) != (step.kind == Step::TableObject)) return false;
    switch (step.kind) {
        case Step::TableClick: {
            const std::optional<QPointF> at = CellPoint(*editor, static_cast<int>(step.x1), static_cast<int>(step.y1));
            if (!at) return false;
            // A negative tool is a left click. A command index queues that entry for the context
            // menu, which a right click opens.
            const Qt::MouseButton button = step.tool < 0 ? Qt::LeftButton : Qt::RightButton;
            if (step.tool >= 0) platform.ui.popupChoices.push_back(step.tool);
            input::Mouse(editor->Frame2(), QEvent::MouseButtonPress, *at, button, button);
            // A press may close the editor, for example through a menu command; the release is
            // sent only if the same editor is still open.
            if (frmTable::OpenEditor() == editor)
                input::Mouse(editor->Frame2(), QEvent::MouseButtonRelease, *at, button, Qt::NoButton);
            // A queued menu choice the press did not use is dropped, so a later popup does not
            // take it.
            platform.ui.popupChoices.clear();
            return true;
        }
        case Step::TableSet: {
            QWidget* control = Panel(*editor, step.caption);
            // A disabled control refuses typing, so the step is not taken.
            if (control == nullptr || !control->isEnabled()) return false;
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                if (combo->findText(step.value) < 0) return false;
                input::Choose(combo, step.value);
            } else {
                input::Retype(control, step.value);
            }
            return true;
        }
        case Step::TablePress:
            // Apply and Done are clicked 5 pixels inside the button. Any other caption, such as
            // "close", closes the window without saving.
            if (step.caption == QLatin1String("Apply"))
                input::Click(editor->cmdApply(), QPointF(5, 5));
            else if (step.caption == QLatin1String("Done"))
                input::Click(editor->cmdOK(), QPointF(5, 5));
            else
                editor->close();
            return true;
        case Step::TableDrag: {
            // A scroll bar's thumb taken to a value (x2).
            if (step.caption.startsWith(QLatin1String("scl"))) {
                QScrollBar* bar = step.caption == QLatin1String("sclRows") ? editor->sclRows() : editor->sclCols();
                if (!bar->isEnabled()) return false;
                // QScrollBar clamps the value to its range, so a value past the rows or columns
                // stops at the end.
                bar->setValue(static_cast<int>(step.x2));
                return true;
            }
            QWidget* handle = Handle(*editor, step.caption);
            if (handle == nullptr) return false;
            QWidget* frame = editor->Frame2();
            // The handle's geometry is in its parent's coordinates, and the drag is planned in the
            // frame's coordinates.
            const QPointF from = QPointF(handle->geometry().center());
            const QPointF to = from + QPointF(step.x2, step.y2);
            // Each point is mapped into the handle's own coordinates, because the handle receives
            // every event of the drag.
            const auto local = [&](QPointF at) { return QPointF(handle->mapFrom(frame, at.toPoint())); };
            // Press, a move halfway, a move to the end, then release. For example, centre (100,50)
            // and offset (40,-20) send moves at (120,40) and (140,30).
            input::Mouse(handle, QEvent::MouseButtonPress, local(from), Qt::LeftButton, Qt::LeftButton);
            input::Mouse(handle, QEvent::MouseMove, local((from + to) / 2), Qt::NoButton, Qt::LeftButton);
            input::Mouse(handle, QEvent::MouseMove, local(to), Qt::NoButton, Qt::LeftButton);
            input::Mouse(handle, QEvent::MouseButtonRelease, local(to), Qt::LeftButton, Qt::NoButton);
            return true;
        }
        case Step::TableObject: {
            auto* objects = qobject_cast<frmTableObjects*>(objectEditor);
            if (objects == nullptr) return false;
            // An empty value keeps the kind already chosen in the list.
            if (!step.value.isEmpty()) {
                if (objects->cmbObjects()->findText(step.value) < 0) return false;
                input::Choose(objects->cmbObjects(), step.value);
            }
            ctlPropertyView& view = *objects->ctlPropView();
            // Row 0, meaning no matching caption, skips the edit, but the closing choice below
            // still runs.
            if (const int r = PropertyRow(view, step.caption); r > 0) {
                const int kind = view.GridPropertyList().EffectiveEditKind(r);
                if (kind == EditText) {
                    input::Retype(view.txtAnyValue(r), step.typed);
                    input::Key(view.txtAnyValue(r), Qt::Key_Return);
                } else if (kind == EditChoice && view.cmbOnlyValue(r)->findText(step.typed) >= 0) {
                    input::Choose(view.cmbOnlyValue(r), step.typed);
                } else if (kind == EditButton) {
                    // A picture row: the file dialog gives a picture of the
                    // size typed ("WxH"), beside the design, or is cancelled.
                    if (const QStringList size = step.typed.split(QLatin1Char('x')); size.size() == 2) {
                        const QString path = In(QStringLiteral("pic%1.bmp").arg(step.typed));
                        // An existing picture of that size is reused, so each size always gives
                        // the same file.
                        if (!QFile::exists(path)) {
                            QImage picture(size.at(0).toInt(), size.at(1).toInt(), QImage::Format_RGB32);
                            picture.fill(Qt::black);
                            // A picture that cannot be written makes the step not taken.
                            if (!picture.save(path, "BMP")) return false;
                        }
                        platform.ui.filePaths = {path};
                    }
                    view.cmdButton(r)->click();
                    platform.ui.filePaths.clear();
                }
            }
            // tool 2 clicks neither button and leaves the dialog open for the next step.
            if (step.tool == 0) objects->cmdOK()->click();
            if (step.tool == 1) objects->cmdCancel()->click();
            return true;
        }
        default: return false;
    }
}

// Must only be called with a Table Editor open, since the result of OpenEditor is dereferenced
// unchecked.
Step DesignSequence::PickInTable(std::mt19937& rng) {
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    frmTable& editor = *frmTable::OpenEditor();
    Step step;
    if (auto* objects = qobject_cast<frmTableObjects*>(editor.ObjectEditor())) {
        step.kind = Step::TableObject;
        const QStringList kinds = frmTableObjects::KindWords();
        // Two times in three a kind word is picked; otherwise value stays empty and the current
        // kind is kept.
        if (below(3) != 0) step.value = kinds.at(below(kinds.size()));
        // A row of the template on show typed into or chosen from (a row
        // the picked kind lacks is passed over).
        ctlPropertyView& view = *objects->ctlPropView();
        const PropertyList& list = view.GridPropertyList();
        if (list.UBoundRows() > 0 && below(3) != 0) {
            // A row from 1 to UBoundRows. On replay the row's caption may be missing from another
            // kind, and TakeInTable then skips the edit.
            const int r = 1 + below(list.UBoundRows());
            step.caption = list.Caption(r);
            step.typed = Typed(rng);
            // For a list row, one of its current items replaces the typed text. For a picture row,
            // a size of 1..170 by 1..170 is used, or empty one time in six. For a row holding an
            // integer, a number 0..79 is used half the time.
            if (list.EffectiveEditKind(r) == EditChoice && view.cmbOnlyValue(r)->count() > 0)
                step.typed = view.cmbOnlyValue(r)->itemText(below(view.cmbOnlyValue(r)->count()));
            else if (list.EffectiveEditKind(r) == EditButton)
                // A picture of some size, now and then past the screen's; or the dialog cancelled.
                step.typed = below(6) == 0 ? QString() : QStringLiteral("%1x%2").arg(1 + below(170)).arg(1 + below(170));
            else if (list.Value(r).canConvert<int>() && below(2) == 0)
                step.typed = QString::number(below(80));
        }
        // OK, Cancel, or the dialog left open for more.
        const int close = below(20);
        // 0..8 gives OK (9 in 20), 9..11 gives Cancel (3 in 20), and 12..19 leaves the dialog open
        // (8 in 20).
        step.tool = close < 9 ? 0 : close < 12 ? 1 : 2;
        return step;
    }
    // A cell on show, now and then one past them.
    const auto cell = [&] {
        // One time in eight the range is widened by two, so the cell may lie past those shown.
        // CellPoint then gives no point and the click is not taken.
        step.x1 = editor.FirstVisibleRow() + below(editor.VisibleRows() + (below(8) == 0 ? 2 : 0));
        step.y1 = editor.FirstVisibleColumn() + below(editor.VisibleColumns() + (below(8) == 0 ? 2 : 0));
    };
    const int roll = below(100);
    // The roll splits as 15 in 100 left click, 12 cell command, 31 panel value, 17 Apply, 11 drag,
    // 10 Done or close, and 4 a click on any cell of the grid.
    if (roll < 15) {
        step.kind = Step::TableClick;
        step.tool = -1;
        cell();
    } else if (roll < 27) {
        step.kind = Step::TableClick;
        // The object commands as often as the six others together.
        step.tool = below(2) == 0 ? below(6) : frmTable::InsertObject + below(2);
        cell();
    } else if (roll < 58) {
        step.kind = Step::TableSet;
        std::vector<const PanelControl*> enabled;
        for (const PanelControl& control : kPanel)
            if (control.control(editor)->isEnabled()) enabled.push_back(&control);
        const PanelControl& control = *enabled[below(static_cast<int>(enabled.size()))];
        step.caption = QString::fromLatin1(control.name);
        if (auto* combo = qobject_cast<QComboBox*>(control.control(editor))) {
            // An empty list cannot be chosen from, so the pick starts over with fresh draws.
            if (combo->count() == 0) return PickInTable(rng);
            step.value = combo->itemText(below(combo->count()));
        } else if (step.caption.startsWith(QLatin1String("txtNum")) && below(3) != 0) {
            // Two times in three a row or column count of 0..5, keeping the grid small.
            step.value = QString::number(below(6));
        } else if (step.caption.startsWith(QLatin1String("txtRow")) || step.caption.startsWith(QLatin1String("txtCol"))) {
            // Row heights and column widths get 0..59 two times in three, and typed text
            // otherwise.
            step.value = below(3) != 0 ? QString::number(below(60)) : Typed(rng);
        } else {
            step.value = Typed(rng);
        }
    } else if (roll < 75) {
        step.kind = Step::TablePress;
        step.caption = QStringLiteral("Apply");
    } else if (roll < 86) {
        step.kind = Step::TableDrag;
        QStringList handles;
        // Every grid line from 0 to the count, both directions, then the selection bars, the node
        // and the two scroll bars.
        for (int i = 0; i <= editor.GridNumRows(); ++i) handles << QStringLiteral("picHoriz %1").arg(i);
        for (int i = 0; i <= editor.GridNumCols(); ++i) handles << QStringLiteral("picVert %1").arg(i);
        handles << QStringLiteral("picSelTop") << QStringLiteral("picSelBottom") << QStringLiteral("picSelLeft")
                << QStringLiteral("picSelRight") << QStringLiteral("picNode");
        handles << QStringLiteral("sclRows") << QStringLiteral("sclCols");
        step.caption = handles.at(below(handles.size()));
        // Mostly a little way, now and then to the frame's edges and past.
        const int reach = below(5) == 0 ? 600 : 40;
        step.x2 = below(2 * reach + 1) - reach;
        step.y2 = below(2 * reach + 1) - reach;
        // For a scroll bar, x2 is a value from 1 to one past the count of rows or columns.
        if (step.caption == QLatin1String("sclRows")) step.x2 = 1 + below(editor.GridNumRows() + 1);
        if (step.caption == QLatin1String("sclCols")) step.x2 = 1 + below(editor.GridNumCols() + 1);
    } else if (roll < 96) {
        step.kind = Step::TablePress;
        step.caption = below(4) == 0 ? QStringLiteral("close") : QStringLiteral("Done");
    } else {
        step.kind = Step::TableClick;
        step.tool = -1;
        // Any row 0..GridNumRows+1 and any column 0..GridNumCols+1, so edges and one past the end
        // are tried; CellPoint decides whether the cell is shown.
        step.x1 = below(editor.GridNumRows() + 2);
        step.y1 = below(editor.GridNumCols() + 2);
    }
    return step;
}

// Closes any open table editors before the round trip. The object editor is cancelled first, then
// the Table Editor gets OK, and is closed if it stays open.
void DesignSequence::CloseTableEditors() {
    frmTable* editor = frmTable::OpenEditor();
    if (editor == nullptr) return;
    if (QDialog* objects = editor->ObjectEditor()) objects->reject();
    input::Click(editor->cmdOK(), QPointF(5, 5));
    if (frmTable::OpenEditor() == editor) editor->close();
    // Flushes deleteLater so a closed editor is gone and OpenEditor no longer returns it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Step done;
    done.kind = Step::TablePress;
    done.caption = QStringLiteral("Done (before the round trip)");
    // The pseudo step counts as a table step, so the bad-number errors of the final Apply are
    // tolerated while any other message still faults.
    Watch(done);
}

Step DesignSequence::Pick(std::mt19937& rng) {
    // While the Table Editor is open the main window waits for it.
    if (frmTable::OpenEditor() != nullptr) return PickInTable(rng);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    Step step;
    // With no form, three times in four a form is drawn, each corner keeping its default (0,0) or
    // (160,160) unless a one-in-three draw replaces it.
    if (Screen().NumForms() == 0 && below(4) != 0) {
        step.kind = Step::Draw;
        step.tool = Tool::ToolForm;
        step.x1 = below(3) == 0 ? Coordinate(rng) : 0;
        step.y1 = below(3) == 0 ? Coordinate(rng) : 0;
        step.x2 = below(3) == 0 ? Coordinate(rng) : 160;
        step.y2 = below(3) == 0 ? Coordinate(rng) : 160;
        return step;
    }
    // Grid rows by the way they are edited.
    QStringList texts, choices, buttons;
    const PropertyList& list = Grid().GridPropertyList();
    // Captions are sorted by how each row is edited; rows of other edit kinds are left out.
    for (int r = 1; r <= Grid().RowCount(); ++r) {
        const QString caption = list.Caption(r);
        switch (list.EffectiveEditKind(r)) {
            case EditText: texts << caption; break;
            case EditChoice: choices << caption; break;
            case EditButton: buttons << caption; break;
            default: break;
        }
    }
    // A table picked in the list, and its "Edit Table..." row pressed, more
    // often than other rows: the Table Editor takes steps of its own.
    bool tableShown = false;
    // Whether the object chosen in the objects list is one of the tables, matched by name.
    for (int i = 1; i <= Screen().Count(ObjType::Table); ++i)
        if (ctlKiroObject* table = Screen().ObjectAt(ObjType::Table, i);
            table != nullptr && table->KiroName() == window->cmbObjects()->currentText())
            tableShown = true;
    // With a table shown and a single button row, that row is pressed one time in four.
    if (tableShown && buttons.size() == 1 && below(4) == 0) {
        step.kind = Step::Press;
        step.caption = buttons.at(0);
        return step;
    }
    // With no table shown but tables present, one time in twelve a random table is picked in the
    // objects list.
    if (!tableShown && Screen().Count(ObjType::Table) > 0 && below(12) == 0) {
        ctlKiroObject* table = Screen().ObjectAt(ObjType::Table, 1 + below(Screen().Count(ObjType::Table)));
        if (table != nullptr && window->cmbObjects()->findText(table->KiroName()) >= 0) {
            step.kind = Step::PickObject;
            step.value = table->KiroName();
            return step;
        }
    }
    // The roll splits as 0..29 draw, 30..37 pointer drag, 38..65 type, 66..77 choose, 78..81
    // press, 82..92 pick in a list, 93..94 delete, 95..98 reopen, and 99 new. A branch with no
    // rows to use passes its roll to the next branch that accepts it.
    const int roll = below(100);
    if (roll < 30) {
        step.kind = Step::Draw;
        // Tables more often than their share, for the Table Editor's sake.
        step.tool = below(8) == 0   ? Tool::ToolForm
                    : below(6) == 0 ? Tool::ToolTable
                                    : kDrawingTools[1 + below(std::size(kDrawingTools) - 1)];
        step.x1 = Coordinate(rng);
        step.y1 = Coordinate(rng);
        step.x2 = Coordinate(rng);
        step.y2 = Coordinate(rng);
    } else if (roll < 38) {
        // From a handle of the selection, from the middle of an object, or
        // from anywhere.
        step.kind = Step::PointerDrag;
        step.x1 = Coordinate(rng);
        step.y1 = Coordinate(rng);
        // Converts twips back to screen numbers: 200 twips maps to 0 and 6055 to 160, so 3127.5
        // gives 80.
        const auto device = [](double twips) { return (twips - 200) * 160.0 / 5855.0; };
        std::vector<QPointF> handles;
        for (int h = 0; h < NodeHandle::Count; ++h)
            if (Screen().Handles().IsVisible(h)) handles.push_back(Screen().Handles().Position(h) + QPointF(67.5, 67.5));
        // 0 starts from a handle, 1 from the middle of a shown object, and 2, or a choice with
        // nothing to start from, keeps the random start.
        const int from = below(3);
        if (from == 0 && !handles.empty()) {
            const QPointF at = handles[below(static_cast<int>(handles.size()))];
            step.x1 = device(at.x());
            step.y1 = device(at.y());
        } else if (from == 1 && Screen().NumForms() > 0) {
            const int objType = kObjectKinds[below(std::size(kObjectKinds))];
            if (const int n = Screen().Count(objType); n > 0) {
                if (ctlKiroObject* object = Screen().ObjectAt(objType, 1 + below(n)); object && object->isVisible()) {
                    step.x1 = device(object->Left() + object->PCWidth() / 2);
                    step.y1 = device(object->Top() + object->PCHeight() / 2);
                }
            }
        }
        step.x2 = Coordinate(rng);
        step.y2 = Coordinate(rng);
    } else if (roll < 66 && !texts.isEmpty()) {
        step.kind = Step::Type;
        step.caption = texts.at(below(texts.size()));
        step.value = Typed(rng);
        // A number on the screen, for a row that holds one, most often.
        if (list.Value(GridRow(step.caption)).canConvert<int>() &&
            !list.Value(GridRow(step.caption)).toString().isEmpty() && below(2) == 0) {
            bool number = false;
            list.Value(GridRow(step.caption)).toString().toInt(&number);
            if (number) step.value = QString::number(below(161));
        }
        // One time in four the edit ends by losing the focus rather than Enter.
        step.tool = below(4) == 0 ? 1 : 0;
    } else if (roll < 78 && !choices.isEmpty()) {
        step.kind = Step::Choose;
        step.caption = choices.at(below(choices.size()));
        const int r = GridRow(step.caption);
        QComboBox* combo = Grid().cmbOnlyValue(r);
        if (combo->count() == 0) return Pick(rng);
        step.value = combo->itemText(below(combo->count()));
    } else if (roll < 82 && (!buttons.isEmpty() || roll >= 80)) {
        step.kind = Step::Press;
        step.caption = roll < 80 ? buttons.at(below(buttons.size())) : QStringLiteral("Menu tool");
        // 0 leaves the dialog unanswered, 1 accepts it untouched, and 2 fills it with a fresh
        // seed.
        const int how = below(3);
        if (how == 1) step.value = QStringLiteral("OK");
        if (how == 2) step.value = QStringLiteral("fill %1").arg(std::uniform_int_distribution<unsigned>()(rng));
    } else if (roll < 93) {
        // 82..85 picks from the forms list and 86..92 from the objects list; an empty list or an
        // empty entry starts the pick over.
        QComboBox* combo = roll < 86 ? window->cmbForms() : window->cmbObjects();
        if (combo->count() == 0) return Pick(rng);
        step.kind = roll < 86 ? Step::PickForm : Step::PickObject;
        step.value = combo->itemText(below(combo->count()));
        if (step.value.isEmpty()) return Pick(rng);
    } else if (roll < 95) {
        step.kind = Step::Delete;
        step.tool = below(2);
    } else if (roll < 99) {
        step.kind = Step::Reopen;
    } else {
        step.kind = Step::New;
    }
    return step;
}

// Each step is picked from the window's state, so the same seed on the same code gives the same
// steps. Only taken steps are returned, and Replay needs nothing else.
std::vector<Step> DesignSequence::Generate(unsigned seed, int count) {
    std::mt19937 rng(seed);
    m_fault.reset();
    Load();
    std::vector<Step> steps;
    std::ofstream trace;
    // With tracePath set, every picked step is logged before it runs, and refused ones are marked.
    if (!tracePath.empty()) trace.open(tracePath);
    if (trace) trace << "seed " << seed << std::endl;
    for (int i = 0; i < count; ++i) {
        const Step step = Pick(rng);
        if (trace) trace << "  " << step.Text() << std::endl;
        if (Run(step))
            steps.push_back(step);
        else if (trace)
            trace << "    (not taken)" << std::endl;
    }
    return steps;
}

std::optional<std::string> DesignSequence::Replay(const std::vector<Step>& steps) {
    // Each replay starts from a new window with the stored file names cleared. Run's result is
    // ignored, because Replay repeats steps that were all taken before.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sResourceFile().clear();
    sHeaderFile().clear();
    m_fault.reset();
    Load();
    for (const Step& step : steps) Run(step);
    return RoundTrip();
}

// The failure's kind is the text before the first colon, for example "bytes".
std::vector<Step> DesignSequence::Shrink(std::vector<Step> steps) {
    const std::optional<std::string> failure = Replay(steps);
    if (!failure) return steps;
    const std::string first = failure->substr(0, failure->find(':'));
    // Passes repeat until one removes nothing, so every remaining step is needed. Each pass costs
    // one replay per remaining step.
    for (bool shorter = true; shorter;) {
        shorter = false;
        // Tries removing each step, last to first; removing at i leaves the indices still to be
        // tried unchanged. A removal is kept when the replay still fails with the same kind.
        for (size_t i = steps.size(); i-- > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            const std::optional<std::string> again = Replay(fewer);
            if (again && again->substr(0, again->find(':')) == first) {
                steps = std::move(fewer);
                shorter = true;
            }
        }
    }
    return steps;
}

// Returns the first fault, or nothing when the design survives save, New, Open and a second save
// unchanged.
std::optional<std::string> DesignSequence::RoundTrip() {
    CloseTableEditors();
    // A fault seen during the steps wins over anything the round trip might find.
    if (m_fault) return m_fault;
    platform.ui.answers.clear();
    platform.ui.defaultAnswer = plat::Answer::No;
    // Messages left from the steps are discarded, so the checks below see only those of the round
    // trip.
    Shown();
    const std::vector<int> before = Counts();
    SaveAs("first.txt", "first.h");
    if (!QFile::exists(In("first.txt"))) return "save: the first save wrote no file";
    const QByteArray resource = Contents(In("first.txt"));
    const QByteArray header = Contents(In("first.h"));
    Menu("New");
    if (Screen().NumForms() != 0) return "new: New left forms on the surface";
    Shown();
    Open("first.txt");
    // Any message while opening fails the run, except "Bitmap not found".
    for (const QString& text : Shown())
        if (text != QLatin1String("Bitmap not found")) return "open: said \"" + text.toStdString() + "\"";
    // The same counts of forms and of each kind must come back, in the same order.
    if (Counts() != before) return "objects: the opened design has other counts of kinds";
    SaveAs("second.txt", "second.h");
    const QByteArray again = Contents(In("second.txt"));
    // Reports the first differing line, counted from 1; a line past the end of one file counts as
    // empty.
    if (again != resource) {
        const QList<QByteArray> a = resource.split('\n'), b = again.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QByteArray x = i < a.size() ? a[i] : QByteArray(), y = i < b.size() ? b[i] : QByteArray();
            if (x != y)
                return "bytes: resource line " + std::to_string(i + 1) + " \"" + x.trimmed().toStdString() +
                       "\" became \"" + y.trimmed().toStdString() + "\"";
        }
    }
    // The header is compared whole, with no line reported.
    if (Contents(In("second.h")) != header) return "bytes: the header differs";
    Shown();
    return std::nullopt;
}

}  // namespace seq
