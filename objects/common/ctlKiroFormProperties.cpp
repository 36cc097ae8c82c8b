// The form's ten property rows, its choice lists and its style words.
#include "objects/common/ctlKiroForm.h"

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "platform/Ui.h"

namespace {
// The choice table holds kRows + 1 entries, element 0 unused, which is what GetPropertyList checks
// before using it.
constexpr int kRows = 10;
constexpr int kFocusRow = 6;
// Stands for "no focused object", both in row 6 and as the first choice offered for it.
const QString kNoFocus = QStringLiteral("(None)");

const QStringList& StyleWords() {
    static const QStringList words{QStringLiteral("NORMAL"), QStringLiteral("BACKGROUND"),
                                   QStringLiteral("BITMAP_DIALOG"), QStringLiteral("NON_BITMAP_DIALOG")};
    return words;
}

// Any depth other than 2 is shown as "4 Bit".
QString DepthText(int depth) { return depth == 2 ? QStringLiteral("2 Bit") : QStringLiteral("4 Bit"); }
}  // namespace

// A word's position in StyleWords is its FormStyle code, and the match ignores case. Example:
// "bitmap_dialog" gives 2, and "FANCY" gives NORMAL.
int FormStyleFromText(const QString& word) {
    const int code = static_cast<int>(StyleWords().indexOf(word.toUpper()));
    return code < 0 ? FormStyle::NORMAL : code;
}

QString FormStyleToText(int style) {
    return style >= 0 && style < StyleWords().size() ? StyleWords()[style] : QString();
}

// Only rows 7 and 9 are filled here; row 6 is filled per form by GetPropertyList.
void InitFormChoiceLists() {
    PossiblePropertyList table = NewChoiceTable(kRows);
    table[7] = StyleWords();
    table[9] = DepthWords();
    ChoiceListTable(ObjType::Form) = table;
}

void ctlKiroForm::GetPropertyList(PropertyList& list) {
    list.Redim(3, kRows);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(1004), EditChoice, m_focusedObject.isEmpty() ? kNoFocus : m_focusedObject);
    list.SetRow(7, PropertyCaption(1002), EditChoice, m_styleWord);
    list.SetRow(8, PropertyCaption(1003), EditText, m_title);
    list.SetRow(9, PropertyCaption(123), EditChoice, DepthText(m_bitmap.depth));
    list.SetRow(10, PropertyCaption(1001), EditButton, false);

    // The grid fetches the choices right after the rows: offer this form's objects.
    PossiblePropertyList& choices = ChoiceListTable(ObjType::Form);
    // The shared table is rebuilt when missing or of the wrong size. Row 6 is then overwritten on
    // every call, so it always holds the embedded names of the form asked last.
    if (choices.size() != kRows + 1) InitFormChoiceLists();
    WordList focusChoices{kNoFocus};
    for (const EmbeddedEntry& entry : m_embedded) focusChoices.append(entry.name);
    ChoiceListTable(ObjType::Form)[kFocusRow] = focusChoices;
}

// When row 10's button was pressed, only the bitmap command runs and no other row is applied.
bool ctlKiroForm::SetPropertyList(PropertyList& list) {
    if (!HasShape(list, kRows)) return false;
    if (PressedButtonRow(list, {10})) {
        SetFormBitmapCommand();
        return true;
    }
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    // Height before width: the width's Resized then carries the new height.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);

    // A name is taken only when it is not numeric and names an embedded object. "(None)" or blank
    // text clears the focus. Anything else shows a message and leaves the focus as it was, while
    // the rows after it are still applied.
    const QVariant& focus = list.Value(kFocusRow);
    const QString focusName = ValueText(focus);
    QString trimmed = focusName;
    TrimSpaces(trimmed);
    if (!NumericValue(focus) && IsEmbeddedObjectName(focusName))
        SetKiroFocusedObject(focusName);
    else if (focusName == kNoFocus || trimmed.isEmpty())
        SetKiroFocusedObject(QString());
    else
        plat::MsgBox(QStringLiteral("Invalid focus object"), QStringLiteral("KiroFocusedObject"));

    // An unknown style word becomes NORMAL; any depth text other than "2 Bit" stores 4.
    SetKiroFormStyle(FormStyleFromText(ValueText(list.Value(7))));
    SetKiroFormTitle(ValueText(list.Value(8)));
    SetKiroBitmapDepth(ValueText(list.Value(9)) == QStringLiteral("2 Bit") ? 2 : 4);
    return true;
}
