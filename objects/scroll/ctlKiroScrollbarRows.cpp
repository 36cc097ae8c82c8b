// The scrollbar's property list, its "#SCROLLBAR" block, its values from a
// resource file, its copy routine and its choice lists.
#include <algorithm>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "objects/scroll/ScrollSteps.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

using scroll_steps::GroupShape;

namespace {

constexpr int kRows = 18;
const QString kErrorTitle = QStringLiteral("Scrollbar - SetFromResText");
const QString kDepthTwo = QStringLiteral("2 Bit");
const QString kDepthFour = QStringLiteral("4 Bit");
// The file names written for an arrow without a picture.
const QString kNoPictureNames[2] = {QStringLiteral("ScrollUp.bmp"), QStringLiteral("ScrollDn.bmp")};

QString DepthWord(int depth) { return depth == 2 ? kDepthTwo : kDepthFour; }

}  // namespace

// --- property list ----------------------------------------------------------------------

void ctlKiroScrollbar::GetPropertyList(PropertyList& list) {
    const QString depthCaption = PropertyCaption(123);
    list.Redim(3, kRows);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(2003), EditText, m_max);
    list.SetRow(7, PropertyCaption(2005), EditText, m_current);
    list.SetRow(8, PropertyCaption(2006), EditText, m_pageSize);
    list.SetRow(9, PropertyCaption(2002), EditChoice, m_orientationWord);
    list.SetRow(10, PropertyCaption(2001), EditChoice, m_styleWord);
    list.SetRow(11, PropertyCaption(109), EditText, m_text);
    list.SetRow(12, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(13, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(14, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(15, PropertyCaption(2007), EditButton, false);
    list.SetRow(16, PropertyCaption(2008), EditButton, false);
    list.SetRow(17, depthCaption + QStringLiteral(" 1"), EditChoice, DepthWord(m_arrow[0].depth));
    list.SetRow(18, depthCaption + QStringLiteral(" 2"), EditChoice, DepthWord(m_arrow[1].depth));
}

bool ctlKiroScrollbar::SetPropertyList(PropertyList& list) {
    if (!HasShape(list, kRows)) return false;
    switch (PressedButtonRow(list, {15, 16})) {
        case 15: SetBitmapCommand(1); return true;
        case 16: SetBitmapCommand(2); return true;
        default: break;
    }
    ApplyNameRow(list, 1);
    ApplyEnteredPositionRow(list, 2, true);
    ApplyEnteredPositionRow(list, 3, false);
    ApplyHeightRow(list, 5);
    ApplyArrowWidthRow(list, 4, ScrollbarStyleFromText(ValueText(list.Value(10))));
    // The style before the orientation: the style's redraw may already have
    // switched the orientation the row asks for.
    SetKiroScrollbarStyle(ScrollbarStyleFromText(ValueText(list.Value(10))));
    const int orientation = ScrollbarTypeFromText(ValueText(list.Value(9)));
    if (orientation != KiroScrollbarType()) SetKiroScrollbarType(orientation);
    // After the last redraw: a new text shows at the next one.
    SetKiroText(ValueText(list.Value(11)));
    SetKiroActive(StringToBoolean(ValueText(list.Value(12))));
    SetKiroEnable(StringToBoolean(ValueText(list.Value(13))));
    SetKiroVisible(StringToBoolean(ValueText(list.Value(14))));
    // The maximum before the current value, so a value raised with it fits.
    // A number beyond 16 bits counts as no number.
    if (const auto max = RowInt16(list, 6); max && *max != m_max) SetKiroScrollbarMax(*max);
    if (const auto current = RowInt16(list, 7); current && *current != m_current) SetKiroCurrentValue(*current);
    if (const auto page = RowInt16(list, 8); page && *page != m_pageSize) SetKiroPageSize(*page);
    SetArrowDepth(0, ValueText(list.Value(17)) == kDepthTwo ? 2 : 4);
    SetArrowDepth(1, ValueText(list.Value(18)) == kDepthTwo ? 2 : 4);
    // A new style or place may leave a style 0 bar narrower than its arrows.
    FitToPicture();
    return true;
}

int ctlKiroScrollbar::WidestShownArrow() const {
    int widest = 0;
    for (const Arrow& arrow : m_arrow) {
        if (!arrow.image.isNull()) widest = std::max(widest, arrow.width);
    }
    return widest;
}

void ctlKiroScrollbar::ApplyArrowWidthRow(const PropertyList& list, int row, int style) {
    const auto width = RowNumber(list, row);
    if (style == 0 && width && *width != KiroWidth() && *width >= 0 && *width < WidestShownArrow()) {
        plat::MsgBox(QStringLiteral("Invalid width value"), QStringLiteral("KiroWidth"));
        return;
    }
    ApplyWidthRow(list, row);
}

void ctlKiroScrollbar::FitToPicture() {
    const int widest = WidestShownArrow();
    if (KiroScrollbarStyle() == 0 && widest > KiroWidth() && KiroBoundsX() + KiroWidth() < 160)
        RaiseResized(widest, KiroHeight());
}

QSize ctlKiroScrollbar::SizeOnOpening(QSize saved) const {
    if (ScrollbarStyleFromText(m_styleWord) == 0) saved.setWidth(std::max(saved.width(), WidestShownArrow()));
    return saved;
}

// --- resource block -----------------------------------------------------------------------

void ctlKiroScrollbar::AppendArrowLines(QStringList& lines, int index) {
    Arrow& arrow = m_arrow[index];
    TrimSpaces(arrow.file);
    const QString group = QStringLiteral("SCROLLBAR_ARROW%1_BITMAP").arg(index + 1);
    if (arrow.file.isEmpty()) {
        res::AppendPicture(lines, group, arrow.x, arrow.y, arrow.width, arrow.height, arrow.depth,
                           kNoPictureNames[index], true);
        // The comment stands before the picture line.
        lines.insert(lines.size() - 1, res::kCommentNoBitmap);
        return;
    }
    res::AppendPicture(lines, group, arrow.x, arrow.y, arrow.width, arrow.height, arrow.depth,
                       GetPathPart(arrow.file, 4), pictures::PictureFileExists(arrow.file));
}

bool ctlKiroScrollbar::ReturnResourceFileText(QStringList& sResText) {
    sResText = NewStringArray();
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    const auto number = [&append](int group, const QString& key, int value) {
        append(res::GroupMarker(group));
        append(key + QString::number(value));
    };
    res::AppendFrameStart(sResText, QStringLiteral("SCROLLBAR"), KiroName(), KiroObjectID(),
                          QStringLiteral("SCROLLBAR"));
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    number(3, QStringLiteral("(W)SCROLLBAR_MAX="), m_max);
    number(4, QStringLiteral("(W)SCROLLBAR_MIN="), m_min);
    number(5, QStringLiteral("(W)SCROLLBAR_CURRENT_VALUE="), m_current);
    number(6, QStringLiteral("(W)SCROLLBAR_PAGESIZE="), m_pageSize);
    number(7, QStringLiteral("(W)SCROLLBAR_TOTAL_NUM_LINES="), m_numLines);
    // The orientation stands under the key "STYLE", the style under "TYPE".
    append(res::GroupMarker(8));
    append(QStringLiteral("//HORIZONTAL,VERTICAL"));
    append(QStringLiteral("(B)SCROLLBAR_STYLE=") + m_orientationWord);
    append(res::GroupMarker(9));
    append(QStringLiteral("//SCROLLBAR_STYLE_0,SCROLLBAR_STYLE_1,.."));
    append(QStringLiteral("(B)SCROLLBAR_TYPE=") + m_styleWord);
    append(res::GroupMarker(10));
    AppendArrowLines(sResText, 0);
    append(res::GroupMarker(11));
    AppendArrowLines(sResText, 1);
    append(res::GroupMarker(12));
    append(res::kHintAnyText);
    append(QStringLiteral("(S)SCROLLBAR_TEXT=") + m_text);
    append(res::GroupMarker(13));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)SCROLLBAR_ATTR.SCROLLBAR_ACTIVE=") + m_activeWord);
    append(QStringLiteral("(BO)SCROLLBAR_ATTR.SCROLLBAR_ENABLE=") + m_enableWord);
    append(QStringLiteral("(BO)SCROLLBAR_ATTR.SCROLLBAR_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(QStringLiteral("SCROLLBAR")));
    return true;
}

void ctlKiroScrollbar::ApplyArrowFileFromFile(int index, const QString& file) {
    SetArrowFile(index, file);
    if (file.isEmpty() || m_arrow[index].file == file) return;
    // A picture missing on opening keeps its name (after "Bitmap not found"),
    // so that saving again names it instead of losing it. The name written
    // for an arrow without a picture means none, as does a path without a
    // file name, which would be written as nothing. A picture refused for
    // any other reason leaves the arrow as it was.
    const QString written = GetPathPart(file, 4);
    if (written.isEmpty() || written == kNoPictureNames[index] || pictures::PictureFileExists(file) ||
        !pictures::IsWritablePictureName(file))
        return;
    m_arrow[index].file = file;
    m_arrow[index].image = QImage();
    update();
}

bool ctlKiroScrollbar::SetFromResText(const QVariantList& vResText) {
    // The shape, in this order; an element that is no group at all is a
    // failure, a group of another length a quiet refusal.
    if (vResText.size() != 15) return false;
    for (const auto& [element, upperBound] : {std::pair{0, 1}, {1, 3}, {9, 4}, {10, 4}, {12, 2}}) {
        const GroupShape shape = scroll_steps::ShapeOf(vResText.at(element), upperBound);
        if (shape == GroupShape::NotAGroup) {
            ShowResError(kErrorTitle);
            return false;
        }
        if (shape == GroupShape::OtherLength) return false;
    }
    // Every number must fit its 16-bit field; one that does not fails the
    // whole block before anything is applied.
    const QVariantList bounds = vResText.at(1).toList();
    const QVariantList arrows[2] = {vResText.at(9).toList(), vResText.at(10).toList()};
    QVector<QVariant> numbers = {bounds.at(0), bounds.at(1), bounds.at(2), bounds.at(3), vResText.at(2),
                                 vResText.at(3), vResText.at(4), vResText.at(5), vResText.at(6), vResText.at(13),
                                 vResText.at(14)};
    for (const QVariantList& arrow : arrows) numbers << arrow.at(0) << arrow.at(1) << arrow.at(2) << arrow.at(3);
    QVector<int> n;
    for (const QVariant& value : numbers) {
        const std::optional<int16_t> number = ResInt16(value);
        if (!number) {
            ShowResError(kErrorTitle);
            return false;
        }
        n << *number;
    }
    // A window cannot take a negative size.
    if (n[2] < 0 || n[3] < 0) {
        ShowResError(kErrorTitle);
        return false;
    }

    SetKiroName(vResText.at(0).toList().at(0).toString());
    SetKiroBoundsX(n[0]);
    SetKiroBoundsY(n[1]);
    SetPCWidth(Scale() * n[2]);
    SetPCHeight(Scale() * n[3]);
    // Stored as written, without the setters' checks and coupling.
    m_max = n[4];
    m_min = n[5];
    m_current = n[6];
    m_numLines = n[8];
    m_pageSize = n[7];
    SetKiroScrollbarStyle(ScrollbarStyleFromText(vResText.at(7).toString()));
    SetKiroScrollbarType(ScrollbarTypeFromText(vResText.at(8).toString()));
    for (int index = 0; index < 2; ++index) {
        const int first = 11 + 4 * index;
        SetArrowX(index, n[first]);
        SetArrowY(index, n[first + 1]);
        SetArrowWidth(index, n[first + 2]);
        SetArrowHeight(index, n[first + 3]);
        ApplyArrowFileFromFile(index, arrows[index].at(4).toString());
    }
    SetKiroText(vResText.at(11).toString());
    const QVariantList flags = vResText.at(12).toList();
    SetKiroEnable(StringToBoolean(flags.at(0).toString()));
    SetKiroVisible(StringToBoolean(flags.at(1).toString()));
    SetKiroActive(StringToBoolean(flags.at(2).toString()));
    SetArrowDepth(0, n[9]);
    SetArrowDepth(1, n[10]);
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    Redraw();
    return true;
}

// --- copy routine ---------------------------------------------------------------------------

bool CopyScrollbarProperties(const ctlKiroScrollbar& source, ctlKiroScrollbar& target) {
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    // The source's pair of words already satisfies the style's rule; taken
    // as they stand, the target repairs nothing on the way.
    target.m_orientationWord = source.m_orientationWord;
    target.m_styleWord = source.m_styleWord;
    // The window takes the copied size, so that later redraws keep it.
    target.SetPCSize(target.Scale() * source.KiroWidth(), target.Scale() * source.KiroHeight());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroText(source.m_text);
    // The range as it stands, even where values from a file break the
    // coupling, and without the setters' refusals of an order in between.
    target.m_max = source.m_max;
    target.m_min = source.m_min;
    target.m_current = source.m_current;
    target.m_pageSize = source.m_pageSize;
    target.m_numLines = source.m_numLines;
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.CarryPictureGroups(source);
    target.Redraw();
    target.ParentForm = source.ParentForm;
    return true;
}

// --- choice lists ---------------------------------------------------------------------------

void InitScrollbarChoiceLists() {
    PossiblePropertyList table = NewChoiceTable(kRows);
    table[10] = WordList{QStringLiteral("SCROLLBAR_STYLE_0"), QStringLiteral("SCROLLBAR_STYLE_1"),
                         QStringLiteral("SCROLLBAR_STYLE_2"), QStringLiteral("SCROLLBAR_STYLE_3")};
    table[9] = WordList{QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAL")};
    table[12] = FlagWords();
    table[13] = FlagWords();
    table[14] = FlagWords();
    table[17] = DepthWords();
    table[18] = DepthWords();
    ChoiceListTable(ObjType::Scrollbar) = table;
}
