// The field's property rows, its "#FIELD" block, its choice lists and its
// copy routine.
#include <functional>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/text/FieldText.h"
#include "objects/text/ctlKiroField.h"
#include "resfile/ResFormat.h"

namespace {
// Title of the messages SetFromResText shows when the frame, the text or a number in the block
// cannot be taken.
const QString kErrorTitle = QStringLiteral("Field - SetFromResText");
}  // namespace

// Matches against FieldStyleToText(1), so the two stay in step; "FIELD_STYLE_2", which the block's
// hint line lists, reads as 0 like any other word.
int FieldStyleFromText(const QString& word) {
    const QString upper = word.toUpper();
    if (upper == FieldStyleToText(1)) return 1;
    return 0;
}

QString FieldStyleToText(int style) {
    if (style != 0 && style != 1) return QString();
    return QStringLiteral("FIELD_STYLE_") + QString::number(style);
}

// --- property list ------------------------------------------------------------

void ctlKiroField::GetPropertyList(PropertyList& list) {
    // SetPropertyList and InitFieldChoiceLists read and offer rows by these same indices, so
    // moving a row means changing all three.
    list.Redim(3, 25);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(1401), EditChoice, m_styleWord);
    list.SetRow(7, PropertyCaption(109), EditText, m_text);
    list.SetRow(8, PropertyCaption(114), EditChoice, m_backlineWord);
    list.SetRow(9, PropertyCaption(112), EditChoice, m_fontColorWord);
    list.SetRow(10, PropertyCaption(113), EditChoice, m_backColorWord);
    list.SetRow(11, PropertyCaption(115), EditChoice, m_fontWord);
    list.SetRow(12, PropertyCaption(110), EditChoice, m_alignmentWord);
    // The five number rows show the 32-bit members, but SetPropertyList reads each back only as a
    // 16-bit value.
    list.SetRow(13, PropertyCaption(116), EditText, m_maxNumChars);
    list.SetRow(14, PropertyCaption(121), EditText, m_topLineNum);
    list.SetRow(15, PropertyCaption(1402), EditText, m_insertPointCharPos);
    list.SetRow(16, PropertyCaption(117), EditText, m_highlightStartCharPos);
    list.SetRow(17, PropertyCaption(118), EditText, m_highlightEndCharPos);
    list.SetRow(18, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(19, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(20, PropertyCaption(1403), EditChoice, m_dirtyWord);
    list.SetRow(21, PropertyCaption(119), EditChoice, m_highlightWord);
    list.SetRow(22, PropertyCaption(120), EditChoice, m_insertPointVisibleWord);
    list.SetRow(23, PropertyCaption(2202), EditChoice, m_scrollbarWord);
    list.SetRow(24, PropertyCaption(1405), EditChoice, m_fullSizeWord);
    list.SetRow(25, PropertyCaption(108), EditChoice, KiroVisibleWord());
}

bool ctlKiroField::SetPropertyList(PropertyList& list) {
    // When HasShape refuses the list, false is returned before any member changes.
    if (!HasShape(list, 25)) return false;
    // Numbers beyond 16 bits are passed over like entries that are no number.
    PropertyList rows = list;
    // Only the position and size rows: "40000" is a number but not a 16-bit one, so its row
    // becomes empty, while "abc" stays as typed.
    for (int row : {2, 3, 4, 5}) {
        if (RowNumber(rows, row) && !RowInt16(rows, row)) rows.Value(row) = QString();
    }
    const auto word = [&rows](int row) { return ValueText(rows.Value(row)); };
    // A setter runs only for a 16-bit number that differs from the member; a row of "256" against
    // a limit of 256, or an unreadable row, calls nothing.
    const auto changed = [&rows](int row, int32_t current) {
        const std::optional<int16_t> value = RowInt16(rows, row);
        return value && *value != current ? value : std::nullopt;
    };
    ApplyNameRow(rows, 1);
    // Its layout runs at the field's size before the rows below change it; lowering to the last
    // line is never undone by a later layout.
    if (const auto v = changed(14, m_topLineNum)) SetKiroTopLineNum(*v);
    ApplyPositionRows(rows, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(rows, 5);
    ApplyWidthRow(rows, 4);
    // Always applied: any word but the style-1 word, empty included, sets style 0.
    SetKiroFieldStyle(FieldStyleFromText(word(6)));
    // Compared first, so an unchanged text is not checked or laid out again; a refused one keeps
    // the old text. A new text raises the limit to its length.
    if (word(7) != m_text) SetKiroText(word(7));
    SetKiroBackline(StringToBackline(word(8)));
    SetKiroFontColor(StringToColor(word(9)));
    SetKiroBackColor(StringToColor(word(10)));
    // Lays the field out, so a new font colour shows now.
    SetKiroFont(StringToFont(word(11)));
    SetKiroTextAlignment(StringToAlignment(word(12)));
    // After the text: with a 300-character text the limit is already 300, so a row of 256 differs,
    // and SetKiroMaxNumChars stores max(256, 300) = 300.
    if (const auto v = changed(13, m_maxNumChars)) SetKiroMaxNumChars(*v);
    if (const auto v = changed(15, m_insertPointCharPos)) SetKiroInsertPointCharPos(*v);
    if (const auto v = changed(16, m_highlightStartCharPos)) SetKiroHighlightStartCharPos(*v);
    if (const auto v = changed(17, m_highlightEndCharPos)) SetKiroHighlightEndCharPos(*v);
    SetKiroVisible(StringToBoolean(word(25)));
    SetKiroActive(StringToBoolean(word(18)));
    SetKiroEnable(StringToBoolean(word(19)));
    SetKiroDirty(StringToBoolean(word(20)));
    SetKiroHighlight(StringToBoolean(word(21)));
    SetKiroInsertPointVisible(StringToBoolean(word(22)));
    SetKiroScrollbar(StringToBoolean(word(23)));
    SetKiroFullSize(StringToBoolean(word(24)));
    return true;
}

// --- resource block -------------------------------------------------------------

bool ctlKiroField::ReturnResourceFileText(QStringList& sResText) {
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("FIELD"), KiroName(), KiroObjectID(), QStringLiteral("FIELD"));
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    const auto number = [&append](int group, const char* key, int32_t value) {
        append(res::GroupMarker(group));
        append(QLatin1String(key) + QString::number(value));
    };
    // SetFromResText reads group g back as element g minus 1: the text at 2, the words at 3 to 8,
    // the numbers at 9 to 13, the flags at 14.
    append(res::GroupMarker(3));
    append(res::kHintAnyText);
    // SetKiroText refuses a text this escaping would not give back, so the text it stored reads
    // back unchanged after UnescapeLineBreaks.
    append(QStringLiteral("(S)FIELD_TEXT=") + EscapeLineBreaks(m_text));
    append(res::GroupMarker(4));
    append(QStringLiteral("//FIELD_STYLE_0,FIELD_STYLE_1,FIELD_STYLE_2"));
    append(QStringLiteral("(B)FIELD_STYLE=") + m_styleWord);
    append(res::GroupMarker(5));
    append(res::kHintBacklines);
    append(QStringLiteral("(B)FIELD_BACK_LINE=") + m_backlineWord);
    append(res::GroupMarker(6));
    append(res::kHintFonts);
    append(QStringLiteral("(B)FIELD_FONT=") + m_fontWord);
    append(res::GroupMarker(7));
    append(res::kHintColors);
    append(QStringLiteral("(B)FIELD_FONT_COLOR=") + m_fontColorWord);
    append(res::GroupMarker(8));
    append(res::kHintColors);
    append(QStringLiteral("(B)FIELD_BACKGROUND_COLOR=") + m_backColorWord);
    append(res::GroupMarker(9));
    append(res::kHintAlignment);
    append(QStringLiteral("(B)FIELD_TEXTMENT=") + m_alignmentWord);
    number(10, "(W)FIELD_MAX_NUM_CHARS=", m_maxNumChars);
    number(11, "(W)FIELD_TOP_LINE_NUM=", m_topLineNum);
    number(12, "(W)FIELD_INSERT_PT_CHAR_POS=", m_insertPointCharPos);
    number(13, "(W)FIELD_HIGHLIGHT_START=", m_highlightStartCharPos);
    number(14, "(W)FIELD_HIGHLIGHT_END=", m_highlightEndCharPos);
    append(res::GroupMarker(15));
    append(res::kHintFlags);
    // The eight flag lines keep this order, as SetFromResText reads them by position, 0 for active
    // through 7 for visible.
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_ACTIVE=") + m_activeWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_ENABLE=") + m_enableWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_DIRTY=") + m_dirtyWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_HIGHLIGHT=") + m_highlightWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_INSERT_PT_VISIBLE=") + m_insertPointVisibleWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_SCROLLBAR=") + m_scrollbarWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_FULL_SIZE=") + m_fullSizeWord);
    append(QStringLiteral("(BO)FIELD_ATTR.FIELD_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(QStringLiteral("FIELD")));
    return true;
}

bool ctlKiroField::SetFromResText(const QVariantList& vResText) {
    // When HasResFrame or the group check on element 14 fails, false is returned before any member
    // changes.
    if (!HasResFrame(vResText, 14) || !IsGroup(vResText.at(14), 7)) return false;
    if (!ApplyResFrame(vResText, kErrorTitle)) return false;
    const auto word = [&vResText](int element) { return vResText.at(element).toString(); };
    // The block carries each line break as "/r": the field holds it as a break
    // again, wherever it stands, and writes it back as it came. Only a text
    // too long for the 16-bit limit cannot be held; the field is then not made.
    const QString text = UnescapeLineBreaks(word(2));
    // Checked here, not left to SetKiroText, which would keep the old text and report KiroText;
    // here the block error shows and loading stops.
    if (!FieldTextProblem(text).isEmpty()) {
        ShowResError(kErrorTitle);
        return false;
    }
    // Before the numbers, so a block limit below the text's length is raised: with a 12-character
    // text, a limit of 5 stores 12.
    SetKiroText(text);
    SetKiroFieldStyle(FieldStyleFromText(word(3)));
    SetKiroBackline(StringToBackline(word(4)));
    // Lays the field out with the old text colour; the final layout below shows the colour set
    // next.
    SetKiroFont(StringToFont(word(5)));
    SetKiroFontColor(StringToColor(word(6)));
    SetKiroBackColor(StringToColor(word(7)));
    SetKiroTextAlignment(StringToAlignment(word(8)));
    // Element 9 + i feeds setter i: limit, top line, insertion point, highlight start, highlight
    // end, as written in groups 10 to 14.
    const std::function<void(int16_t)> numbers[] = {
        [this](int16_t v) { SetKiroMaxNumChars(v); }, [this](int16_t v) { SetKiroTopLineNum(v); },
        [this](int16_t v) { SetKiroInsertPointCharPos(v); }, [this](int16_t v) { SetKiroHighlightStartCharPos(v); },
        [this](int16_t v) { SetKiroHighlightEndCharPos(v); }};
    // A value that is not a 16-bit number stops the load: the text and words set above stay on the
    // field and false is returned.
    for (int i = 0; i < 5; ++i) {
        const std::optional<int16_t> value = ResInt16(vResText.at(9 + i));
        if (!value) {
            ShowResError(kErrorTitle);
            return false;
        }
        numbers[i](*value);
    }
    const QVariantList flags = vResText.at(14).toList();
    const auto flag = [&flags](int i) { return StringToBoolean(flags.at(i).toString()); };
    SetKiroActive(flag(0));
    SetKiroEnable(flag(1));
    SetKiroDirty(flag(2));
    SetKiroHighlight(flag(3));
    SetKiroInsertPointVisible(flag(4));
    SetKiroScrollbar(flag(5));
    SetKiroFullSize(flag(6));
    SetKiroVisible(flag(7));
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    // Lays out once more after every member: the new text colour shows, and the top line is
    // lowered against the field's final size and text.
    LayoutFieldText();
    return true;
}

// --- choice lists and copying -------------------------------------------------------

void InitFieldChoiceLists() {
    // Indices are the property rows: 6 style, 8 to 12 words, 18 to 25 flags; only the two style
    // words FieldStyleFromText tells apart are offered.
    PossiblePropertyList table = NewChoiceTable(25);
    table[6] = WordList{FieldStyleToText(0), FieldStyleToText(1)};
    table[8] = BacklineWords();
    table[9] = ColorNames();
    table[10] = ColorNames();
    table[11] = FontWords();
    table[12] = AlignmentWords();
    for (int row = 18; row <= 25; ++row) table[row] = FlagWords();
    ChoiceListTable(ObjType::Field) = table;
}

bool CopyFieldProperties(const ctlKiroField& source, ctlKiroField& target) {
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroFieldStyle(source.KiroFieldStyle());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroText(source.KiroText());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroDirty(source.KiroDirty());
    target.SetKiroHighlight(source.KiroHighlight());
    target.SetKiroBackline(source.KiroBackline());
    target.SetKiroFont(source.KiroFont());
    target.SetKiroFontColor(source.KiroFontColor());
    target.SetKiroBackColor(source.KiroBackColor());
    // After the text: SetKiroText has raised the target's limit to its length, and the source's
    // limit, never below its own text's length, is stored as it is.
    target.SetKiroMaxNumChars(source.KiroMaxNumChars());
    target.SetKiroInsertPointCharPos(source.KiroInsertPointCharPos());
    target.SetKiroHighlightStartCharPos(source.KiroHighlightStartCharPos());
    target.SetKiroHighlightEndCharPos(source.KiroHighlightEndCharPos());
    target.SetKiroInsertPointVisible(source.KiroInsertPointVisible());
    // Last of the layout setters, so its clamp uses the target's final text, width and font; set
    // while the target held one line, a top line of 3 would drop to 0.
    target.SetKiroTopLineNum(source.KiroTopLineNum());
    target.SetKiroScrollbar(source.KiroScrollbar());
    target.SetKiroFullSize(source.KiroFullSize());
    target.ParentForm = source.ParentForm;
    return true;
}
