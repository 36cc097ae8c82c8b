#include "SequenceFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <fstream>
#include <sstream>

#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroObject.h"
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

double Coordinate(std::mt19937& rng) {
    // Mostly on the screen, sometimes past it, now and then between pixels.
    std::uniform_int_distribution<int> pick(0, 9);
    double v = pick(rng) < 8 ? std::uniform_int_distribution<int>(0, 160)(rng)
                             : std::uniform_int_distribution<int>(-40, 220)(rng);
    if (pick(rng) == 0) v += 0.5;
    return v;
}

QString Typed(std::mt19937& rng) {
    const int n = static_cast<int>(std::size(kTyped));
    if (std::uniform_int_distribution<int>(0, 4)(rng) == 0)
        return QString::number(std::uniform_int_distribution<int>(-20, 180)(rng));
    if (std::uniform_int_distribution<int>(0, 30)(rng) == 0) return QString(std::uniform_int_distribution<int>(70, 300)(rng), QLatin1Char('W'));
    return QString::fromUtf8(kTyped[std::uniform_int_distribution<int>(0, n - 1)(rng)]);
}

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
// open). The Table Editors are others' to fill and are cancelled; a dialog
// opened from within one is cancelled.
int FillDialog(QDialog& dialog, unsigned seed) {
    static int depth = 0;
    const QString kind = QString::fromLatin1(dialog.metaObject()->className());
    if (depth > 0 || kind.startsWith(QLatin1String("frmTable"))) return QDialog::Rejected;
    ++depth;
    std::mt19937 rng(seed);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    QPushButton* ok = nullptr;
    std::vector<QPushButton*> others;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("OK")) ok = button;
        else if (!button->text().contains(QLatin1String("Cancel"))) others.push_back(button);
    }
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
    dialog.setResult(QDialog::Rejected);
    if (ok != nullptr && ok->isEnabled()) ok->click();
    --depth;
    return dialog.result();
}

}  // namespace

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
            out << "Press " << Quoted(caption) << " (" << (value.isEmpty() ? "cancelled" : value.toStdString()) << ')';
            break;
        case PickForm: out << "PickForm " << Quoted(value); break;
        case PickObject: out << "PickObject " << Quoted(value); break;
        case Delete: out << (tool == 0 ? "Delete (button)" : "Delete (Edit menu)"); break;
        case New: out << "New"; break;
        case Reopen: out << "Reopen"; break;
    }
    return out.str();
}

std::string Describe(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& step : steps) out += "  " + step.Text() + "\n";
    return out;
}

void DesignSequence::SetUp() {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    plat::SetWorkingFolder(folder.path());
}

void DesignSequence::TearDown() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesignSequence::DrawDevice(int tool, double x1, double y1, double x2, double y2) {
    Draw(tool, {T(x1), T(y1)}, {T(x2), T(y2)});
}

void DesignSequence::SaveAs(const QString& resource, const QString& header) {
    platform.ui.filePaths = {In(resource), In(header)};
    Menu("Save As...");
    platform.ui.filePaths.clear();
}

void DesignSequence::Open(const QString& resource) {
    platform.ui.filePaths = {In(resource)};
    Menu("Open...");
    platform.ui.filePaths.clear();
}

QStringList DesignSequence::Shown() {
    const QStringList texts = platform.ui.MessageTexts();
    platform.ui.messages.clear();
    return texts;
}

std::vector<int> DesignSequence::Counts() const {
    std::vector<int> counts;
    counts.push_back(Screen().NumForms());
    for (int kind = 0; kind <= ObjType::Table; ++kind)
        if (kind != ObjType::Form && FindKind(kind) != nullptr) counts.push_back(Screen().Count(kind));
    return counts;
}

bool DesignSequence::Run(const Step& step) {
    const bool taken = Take(step);
    if (taken) Watch(step);
    return taken;
}

// Messages no editing may give, whatever was typed: they tell of a design
// the editor broke itself.
void DesignSequence::Watch(const Step& step) {
    for (const plat::MessageRequest& message : platform.ui.messages) {
        const QString& text = message.text;
        if (m_fault) break;
        if (text == QLatin1String("Error") || text.startsWith(QLatin1String("Could not")) ||
            text.startsWith(QLatin1String("Error on line")) || text == QLatin1String("No active form") ||
            text.contains(QLatin1String("shouldn't have happened")))
            m_fault = "message: " + step.Text() + " said \"" + text.toStdString() + "\" titled \"" +
                      message.title.toStdString() + "\"";
    }
    platform.ui.messages.clear();
    const QString listed = window->cmbForms()->currentText();
    // The Form tool, while it is still picked, hides the current form.
    const bool formTool = window->ToolAction(Tool::ToolForm)->isChecked();
    if (!m_fault && !formTool && !listed.isEmpty() && listed != Screen().CurrentDesignForm())
        m_fault = "lists: after " + step.Text() + " the forms list shows " + listed.toStdString() +
                  " and the surface's current form is \"" + Screen().CurrentDesignForm().toStdString() + "\"";
}

// A press whose dialog is cancelled untouched, closed with OK untouched, or
// filled (value "fill N").
void DesignSequence::PressWithDialog(const Step& step, const std::function<void()>& press) {
    if (step.value == QLatin1String("OK"))
        platform.ui.onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    if (step.value.startsWith(QLatin1String("fill "))) {
        const unsigned seed = step.value.mid(5).toUInt();
        platform.ui.onDialog = [seed](QDialog& dialog) { return FillDialog(dialog, seed); };
    }
    press();
    platform.ui.onDialog = nullptr;
}

bool DesignSequence::Take(const Step& step) {
    // No question is left waiting for a later box: New and Open keep no
    // design, a form's delete is confirmed.
    platform.ui.answers.clear();
    platform.ui.defaultAnswer = plat::Answer::No;
    platform.ui.filePaths.clear();
    switch (step.kind) {
        case Step::Draw: DrawDevice(step.tool, step.x1, step.y1, step.x2, step.y2); return true;
        case Step::PointerDrag:
            window->ToolAction(Tool::ToolPointer)->trigger();
            Drag({T(step.x1), T(step.y1)}, {T(step.x2), T(step.y2)});
            return true;
        case Step::Type:
        case Step::Choose:
        case Step::Press: {
            if (step.kind == Step::Press && step.caption == QLatin1String("Menu tool")) {
                PressWithDialog(step, [&] { window->ToolAction(Tool::ToolMenu)->trigger(); });
                return true;
            }
            const int r = GridRow(step.caption);
            if (r == 0) return false;
            const int kind = Grid().GridPropertyList().EffectiveEditKind(r);
            if (step.kind == Step::Type && kind == EditText) {
                // Ended with Enter, or by leaving the row (a tool drag,
                // rendered here as the box losing the focus).
                input::Retype(Grid().txtAnyValue(r), step.value);
                if (step.tool == 0)
                    input::Key(Grid().txtAnyValue(r), Qt::Key_Return);
                else
                    input::FocusOut(Grid().txtAnyValue(r));
            } else if (step.kind == Step::Choose && kind == EditChoice) {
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
            if (combo->findText(step.value) < 0) return false;
            input::Choose(combo, step.value);
            return true;
        }
        case Step::Delete:
            platform.ui.defaultAnswer = plat::Answer::Yes;
            if (step.tool == 0)
                window->cmdDelete()->click();
            else
                window->MenuAction("Edit", "Delete")->trigger();
            return true;
        case Step::New: Menu("New"); return true;
        case Step::Reopen:
            SaveAs("step.txt", "step.h");
            Menu("New");
            Open("step.txt");
            return true;
    }
    return false;
}

Step DesignSequence::Pick(std::mt19937& rng) {
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    Step step;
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
    for (int r = 1; r <= Grid().RowCount(); ++r) {
        const QString caption = list.Caption(r);
        switch (list.EffectiveEditKind(r)) {
            case EditText: texts << caption; break;
            case EditChoice: choices << caption; break;
            case EditButton: buttons << caption; break;
            default: break;
        }
    }
    const int roll = below(100);
    if (roll < 30) {
        step.kind = Step::Draw;
        step.tool = below(8) == 0 ? Tool::ToolForm : kDrawingTools[1 + below(std::size(kDrawingTools) - 1)];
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
        const auto device = [](double twips) { return (twips - 200) * 160.0 / 5855.0; };
        std::vector<QPointF> handles;
        for (int h = 0; h < NodeHandle::Count; ++h)
            if (Screen().Handles().IsVisible(h)) handles.push_back(Screen().Handles().Position(h) + QPointF(67.5, 67.5));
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
        const int how = below(3);
        if (how == 1) step.value = QStringLiteral("OK");
        if (how == 2) step.value = QStringLiteral("fill %1").arg(std::uniform_int_distribution<unsigned>()(rng));
    } else if (roll < 93) {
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

std::vector<Step> DesignSequence::Generate(unsigned seed, int count) {
    std::mt19937 rng(seed);
    m_fault.reset();
    Load();
    std::vector<Step> steps;
    std::ofstream trace;
    if (!tracePath.empty()) trace.open(tracePath);
    if (trace) trace << "seed " << seed << std::endl;
    for (int i = 0; i < count; ++i) {
        const Step step = Pick(rng);
        if (trace) trace << "  " << step.Text() << std::endl;
        if (Run(step)) steps.push_back(step);
    }
    return steps;
}

std::optional<std::string> DesignSequence::Replay(const std::vector<Step>& steps) {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sResourceFile().clear();
    sHeaderFile().clear();
    m_fault.reset();
    Load();
    for (const Step& step : steps) Run(step);
    return RoundTrip();
}

std::vector<Step> DesignSequence::Shrink(std::vector<Step> steps) {
    const std::optional<std::string> failure = Replay(steps);
    if (!failure) return steps;
    const std::string first = failure->substr(0, failure->find(':'));
    for (bool shorter = true; shorter;) {
        shorter = false;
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

std::optional<std::string> DesignSequence::RoundTrip() {
    if (m_fault) return m_fault;
    platform.ui.answers.clear();
    platform.ui.defaultAnswer = plat::Answer::No;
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
    for (const QString& text : Shown())
        if (text != QLatin1String("Bitmap not found")) return "open: said \"" + text.toStdString() + "\"";
    if (Counts() != before) return "objects: the opened design has other counts of kinds";
    SaveAs("second.txt", "second.h");
    const QByteArray again = Contents(In("second.txt"));
    if (again != resource) {
        const QList<QByteArray> a = resource.split('\n'), b = again.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QByteArray x = i < a.size() ? a[i] : QByteArray(), y = i < b.size() ? b[i] : QByteArray();
            if (x != y)
                return "bytes: resource line " + std::to_string(i + 1) + " \"" + x.trimmed().toStdString() +
                       "\" became \"" + y.trimmed().toStdString() + "\"";
        }
    }
    if (Contents(In("second.h")) != header) return "bytes: the header differs";
    Shown();
    return std::nullopt;
}

}  // namespace seq
