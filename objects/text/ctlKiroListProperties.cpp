// The list's property rows, its "#LIST" block, its values from a file and
// its property copy routine.
#include <algorithm>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/text/ctlKiroList.h"
#include "resfile/ResFormat.h"

namespace {

// The title on the error message that SetFromResText shows.
const QString kErrorTitle = QStringLiteral("List - SetFromResText");
// Fifteen property rows; the Edit List button is the last one.
constexpr int kRows = 15;
constexpr int kEditListRow = 15;

// The ids of the lists this list is related to, in the order of the form's
// embedded objects. That is the order the form's related-list table has once
// the design is opened again, so a saved file reads back and saves again
// line for line even after deletions have reordered the table.
QVector<int32_t> RelatedListIds(const ctlKiroForm& form, const QString& name) {
    // The ids are 1-based, with element 0 unused, so sorting starts at begin() + 1.
    QVector<int32_t> ids;
    form.GetRelatedListIDs(name, ids);
    QVector<ctlKiroObject*> refs;
    form.GetEmbeddedObjectReferenceList(refs);
    // The first position from 1 of a list object with that id. An id not found gives refs.size(),
    // which sorts after every known one.
    const auto position = [&refs](int32_t id) {
        for (qsizetype i = 1; i < refs.size(); ++i) {
            if (refs[i] && refs[i]->KiroObjectType() == KiroType::LIST && refs[i]->KiroObjectID() == id) return i;
        }
        return refs.size();
    };
    // A stable sort keeps ids with equal positions, such as unknown ones, in their table order.
    std::stable_sort(ids.begin() + 1, ids.end(), [&](int32_t a, int32_t b) { return position(a) < position(b); });
    return ids;
}

}  // namespace

// --- property list ------------------------------------------------------------

void ctlKiroList::GetPropertyList(PropertyList& list) {
    // Three columns by 15 rows.
    list.Redim(3, kRows);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    // Row 4 holds the width and row 5 the height; SetPropertyList reads them in the opposite
    // order.
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(110), EditChoice, m_alignmentWord);
    list.SetRow(7, PropertyCaption(1601), EditChoice, m_styleWord);
    list.SetRow(8, PropertyCaption(112), EditChoice, m_fontColorWord);
    list.SetRow(9, PropertyCaption(113), EditChoice, m_backColorWord);
    list.SetRow(10, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(11, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(12, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(13, PropertyCaption(1602), EditChoice, m_setScrollWord);
    list.SetRow(14, PropertyCaption(1603), EditChoice, m_syncWord);
    // The button row carries false.
    list.SetRow(kEditListRow, PropertyCaption(1604), EditButton, false);
}

bool ctlKiroList::SetPropertyList(PropertyList& list) {
    // A list of the wrong shape is refused before anything is applied.
    if (!HasShape(list, kRows)) return false;
    // The "Edit List..." button: the editor opens and no row is applied.
    if (PressedButtonRow(list, {kEditListRow}) != 0) {
        ShowListEditor();
        return true;
    }
    // Reads a row's value as text.
    const auto word = [&list](int row) { return ValueText(list.Value(row)); };
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    const QString style = word(7).toUpper();
    // The style is applied only when the word matches a generated word, ignoring case. An unknown
    // word leaves the style as it was, where ListStyleFromText would give 0.
    for (int code = 0; code <= 7; ++code) {
        if (style == ListStyleToText(code)) SetKiroListStyle(code);
    }
    // Names go through StringToColor, then the grey-level filter in the setter.
    SetKiroFontColor(StringToColor(word(8)));
    SetKiroBackColor(StringToColor(word(9)));
    SetKiroTextAlignment(StringToAlignment(word(6)));
    // The visible row, 11, is applied before the enable row, 10.
    SetKiroVisible(StringToBoolean(word(11)));
    SetKiroEnable(StringToBoolean(word(10)));
    SetKiroActive(StringToBoolean(word(12)));
    SetKiroSetScroll(StringToBoolean(word(13)));
    SetKiroSync(StringToBoolean(word(14)));
    return true;
}

// --- resource block -------------------------------------------------------------

bool ctlKiroList::ReturnResourceFileText(QStringList& sResText) {
    // Starts from a new array, so any earlier text in sResText is replaced.
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("LIST"), KiroName(), KiroObjectID(), KiroType::Word(KiroType::LIST));
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    const auto number = [](long long n) { return QString::number(n); };

    // Without a parent form the default {0} is used, which writes a related count of 0.
    QVector<int32_t> related{0};
    if (ParentForm != nullptr) related = RelatedListIds(*ParentForm, KiroName());
    // Element 0 is not counted.
    const qsizetype relatedCount = related.size() - 1;
    append(res::GroupMarker(3));
    append(QStringLiteral("//ids of other lists that are linked to this one"));
    append(QStringLiteral("(U)LIST_NUM_RELATED_LIST_OBJECT=") + number(relatedCount));
    append(res::GroupMarker(4));
    // Numbered from 1. Related ids 7 and 9 give _1=7 and _2=9.
    for (qsizetype i = 1; i <= relatedCount; ++i)
        append(QStringLiteral("(U)LIST_RELATED_OBJECT_") + number(i) + QLatin1Char('=') + number(related[i]));
    append(res::GroupMarker(5));
    append(QStringLiteral("(U)LIST_TOTAL_NUM_ITEMS=") + number(m_totalNumItems));
    append(res::GroupMarker(6));
    append(QStringLiteral("(U)LIST_NUM_ITEMS_ON_DISPLAY=") + number(m_numItemsDisplayed));
    append(res::GroupMarker(7));
    append(QStringLiteral("(U)LIST_TOP_ITEM_NUM=") + number(m_topItemNum));
    append(res::GroupMarker(8));
    append(res::kHintAlignment);
    append(QStringLiteral("(B)LIST_TEXTMENT=") + m_alignmentWord);
    append(res::GroupMarker(9));
    append(QStringLiteral("//NO_SELECTION or 0 - ??"));
    append(QStringLiteral("(SH)LIST_SELECTED_ITEM=") + number(m_selectedItem));
    append(res::GroupMarker(10));
    append(QStringLiteral("//LIST_STYLE_0,LIST_STYLE_1,LIST_STYLE_2,LIST_STYLE_3"));
    append(QStringLiteral("(B)LIST_STYLE=") + m_styleWord);
    append(res::GroupMarker(11));
    append(res::kHintColors);
    append(QStringLiteral("(B)LIST_TEXT_COLOR=") + m_fontColorWord);
    append(res::GroupMarker(12));
    append(QStringLiteral("(B)LIST_BACKGROUND_COLOR=") + m_backColorWord);
    append(res::kHintAnyText);
    append(res::GroupMarker(13));
    // One line per item from 1 to the total. value(j) gives an empty string past the end of
    // m_items.
    for (int j = 1; j <= m_totalNumItems; ++j)
        append(QStringLiteral("(S)LIST_ITEMS") + number(j) + QLatin1Char('=') + m_items.value(j));
    append(res::GroupMarker(14));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)LIST_ATTR.LIST_ENABLE=") + m_enableWord);
    append(QStringLiteral("(BO)LIST_ATTR.LIST_VISIBLE=") + KiroVisibleWord());
    append(QStringLiteral("(BO)LIST_ATTR.LIST_ACTIVE=") + m_activeWord);
    append(QStringLiteral("(BO)LIST_ATTR.LIST_SET_SCROLL=") + m_setScrollWord);
    append(QStringLiteral("(BO)LIST_ATTR.LIST_SYNCHRONOUS=") + m_syncWord);
    append(res::EndLine(QStringLiteral("LIST")));
    return true;
}

bool ctlKiroList::SetFromResText(const QVariantList& vResText) {
    // A block of the wrong shape is refused without any message; only value errors go on to show
    // one.
    if (vResText.size() != 12 || !IsGroup(vResText.at(11), 4)) return false;
    if (!ApplyResValues(vResText)) {
        ShowResError(kErrorTitle);
        return false;
    }
    return true;
}

// False, before anything is applied, when a value cannot be used; the
// caller then shows "Error".
bool ctlKiroList::ApplyResValues(const QVariantList& vResText) {
    // Elements used below: 0 names, 1 bounds, 3 number on display, 4 top item, 5 alignment, 6
    // selected, 7 style, 8 and 9 colours, 10 items, 11 flags.
    const QVariant& names = vResText.at(0);
    const QVariant& bounds = vResText.at(1);
    if (names.typeId() != QMetaType::QVariantList || names.toList().isEmpty()) return false;
    if (bounds.typeId() != QMetaType::QVariantList || bounds.toList().size() < 4) return false;
    const QVariant& itemsValue = vResText.at(10);
    // A single QString can convert to a QStringList, so it is refused on its own.
    if (!itemsValue.canConvert<QStringList>() || itemsValue.typeId() == QMetaType::QString) return false;
    const QStringList items = itemsValue.toStringList();
    // A list numbers its items in 16 bits.
    if (items.size() - 1 > kMaxItems) return false;
    const auto selected = ResNumber(vResText.at(6));
    const auto maxNum = ResNumber(vResText.at(3));
    const auto topNum = ResNumber(vResText.at(4));
    // All three numbers must read, or nothing is applied.
    if (!selected || !maxNum || !topNum) return false;
    // The first four bound values must also be numbers.
    for (const QVariant& b : bounds.toList().mid(0, 4)) {
        if (!ResNumber(b)) return false;
    }

    // Checks are done; from here on every value is applied.
    ApplyResFrame(vResText, kErrorTitle);
    const auto word = [&vResText](int element) { return vResText.at(element).toString(); };
    // Applied before SetList; each one lays the list out.
    SetKiroListStyle(ListStyleFromText(word(7)));
    // An empty list becomes {""}, so SetList still finds element 0.
    SetList(items.isEmpty() ? QStringList{QString()} : items, *selected, *maxNum, *topNum);
    SetKiroFontColor(StringToColor(word(8)));
    SetKiroBackColor(StringToColor(word(9)));
    SetKiroTextAlignment(StringToAlignment(word(5)));
    const QVariantList flags = vResText.at(11).toList();
    SetKiroEnable(StringToBoolean(flags.at(0).toString()));
    SetKiroVisible(StringToBoolean(flags.at(1).toString()));
    SetKiroActive(StringToBoolean(flags.at(2).toString()));
    SetKiroSetScroll(StringToBoolean(flags.at(3).toString()));
    SetKiroSync(StringToBoolean(flags.at(4).toString()));
    // Moved and resized are raised with the final bounds, then the last layout runs.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- property copy routine ----------------------------------------------------------

bool CopyListProperties(const ctlKiroList& source, ctlKiroList& target) {
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    // The style is set before the width and height.
    target.SetKiroListStyle(source.KiroListStyle());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroFontColor(source.KiroFontColor());
    target.SetKiroBackColor(source.KiroBackColor());
    target.SetKiroSetScroll(source.KiroSetScroll());
    target.SetKiroSync(source.KiroSync());
    QStringList items;
    // Starting values only; GetList overwrites all three.
    int32_t selected = -1, maxNum = 0, topNum = 0;
    source.GetList(items, selected, maxNum, topNum);
    // SetList runs its setter checks on the target.
    target.SetList(items, selected, maxNum, topNum);
    // Both lists point at the same form, so the target's related lists are looked up through it.
    // The routine returns true in every case.
    target.ParentForm = source.ParentForm;
    return true;
}

// --- choice lists ---------------------------------------------------------------------

void InitListChoiceLists() {
    // Sized for the 15 rows; rows 1 to 5 and 15 get no choices here.
    PossiblePropertyList table = NewChoiceTable(kRows);
    table[6] = AlignmentWords();
    WordList styles;
    // The same words that ListStyleFromText accepts.
    for (int code = 0; code <= 7; ++code) styles << ListStyleToText(code);
    table[7] = styles;
    table[8] = ColorNames();
    table[9] = ColorNames();
    // Rows 10 to 14 are the five flag rows.
    for (int row = 10; row <= 14; ++row) table[row] = FlagWords();
    ChoiceListTable(ObjType::List) = table;
}
