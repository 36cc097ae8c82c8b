// The table's "#TABLE" block: writing it and applying the loader's values.
#include <QFileInfo>
#include <limits>

#include "app/defs/Converters.h"
#include "app/defs/Utils.h"
#include "objects/table/ctlKiroTable.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {

// The keyword both opens the block (named twice by AppendFrameStart) and closes it through
// EndLine, so each block starts and ends with the same word.
const QString kKeyword = QStringLiteral("TABLE");
const QString kErrorTitle = QStringLiteral("Table - SetFromResText");
// The upper bound handed to HasResFrame: SetFromResText reads elements 0 to 21, namely names,
// bounds, column and row counts, widths, heights, top row, left column, style, colour, the picture
// group, nine per-cell lists, the flags group and the bitmap depth.
constexpr int kUpperBound = 21;
// Bounds for number16 and for the cell count, so that 40000, for example, is refused rather than
// cut down to 16 bits.
constexpr int kLargest16 = std::numeric_limits<int16_t>::max();
constexpr int kSmallest16 = std::numeric_limits<int16_t>::min();

// A list element of the values: a list of texts or of numbers, element 0 unused.
QVariantList ListOf(const QVariant& value) {
    // A list of texts becomes a list of variants, so the per-cell words and numbers are read
    // through one type; any other value gives an empty list, whose upper bound of -1 fails every
    // count check below.
    if (value.typeId() == QMetaType::QStringList) {
        QVariantList list;
        for (const QString& text : value.toStringList()) list.append(text);
        return list;
    }
    if (value.typeId() == QMetaType::QVariantList) return value.toList();
    return {};
}

// One less than the size because element 0 is unused: a list of 5 elements for 4 columns gives 4,
// and an empty list gives -1.
int UpperBound(const QVariantList& list) { return static_cast<int>(list.size()) - 1; }

}  // namespace

// --- writing -------------------------------------------------------------------------

bool ctlKiroTable::AppendCells(QStringList& lines) const {
    const TableGrid& g = m_grid;
    const int cells = g.Cells();
    // The grid arrays must cover the counts (the Table Editor keeps them in
    // step after its row and column commands).
    if (g.rowHeights.size() <= g.rows || g.columnWidths.size() <= g.columns || g.dataType.size() <= cells ||
        g.font.size() <= cells || g.value.size() <= cells || g.alignment.size() <= cells ||
        g.fontColor.size() <= cells || g.backColor.size() <= cells || g.highlight.size() <= cells ||
        g.hasBitmap.size() <= cells || g.text.size() <= cells)
        return false;
    const auto append = [&lines](const QString& line) { AppendToStringArray(lines, line); };
    // Group 11 holds every cell and follows the bitmap group written under marker 10; group 12,
    // the flags, comes after it.
    append(res::GroupMarker(11));
    for (int r = 1; r <= g.rows; ++r) {
        // Rows and cells are separated by comment lines only; the values themselves are the
        // prefixed lines.
        append(QStringLiteral("//Row ") + QString::number(r) + QLatin1Char(' ') + QString(65, QLatin1Char('-')));
        for (int c = 1; c <= g.columns; ++c) {
            // Cells are flattened row by row from 1: with 3 columns, cell (2,1) has k = 3 + 1 = 4,
            // matching the index range the size check above demands.
            const int k = (r - 1) * g.columns + c;
            const ctlKiroObject* object = m_cells.At(r, c);
            append(QStringLiteral("//Cell (%1,%2) ").arg(r).arg(c) + QString(31, QLatin1Char('-')));
            append(QStringLiteral("//TABLE_TEXT,TABLE_VALUE,TABLE_UI_OBJECT"));
            append(QStringLiteral("(B)TABLE_DATA_TYPE=") + g.dataType[k]);
            // An empty cell writes the key with no id; a placed object writes its own id, as
            // DistributeEmbeddedObjectIDs numbers them.
            append(QStringLiteral("(U)TABLE_UI_OBJECT_ID=") +
                   (object ? QString::number(object->KiroObjectID()) : QString()));
            append(QStringLiteral("(B)TABLE_FONT=") + g.font[k]);
            append(QStringLiteral("(W)TABLE_VALUE=") + QString::number(g.value[k]));
            append(res::kHintAlignment);
            append(QStringLiteral("(B)TABLE_TEXTMENT=") + g.alignment[k]);
            append(res::kHintColors);
            append(QStringLiteral("(B)TABLE_FONT_COLOR=") + g.fontColor[k]);
            append(QStringLiteral("(B)TABLE_BACKGROUND_COLOR=") + g.backColor[k]);
            append(res::kHintFlags);
            append(QStringLiteral("(BO)TABLE_CELL_HIGHLIGHT=") + g.highlight[k]);
            append(QStringLiteral("(BO)TABLECELL_HAS_BITMAP=") + g.hasBitmap[k]);
            append(res::kHintAnyText);
            append(QStringLiteral("(S)TABLE_TEXT=") + g.text[k]);
        }
    }
    // Returns true only once every cell has been written; the size check is the only way to return
    // false.
    return true;
}

bool ctlKiroTable::ReturnResourceFileText(QStringList& sResText) {
    sResText = NewStringArray();
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    // Lines are appended in group order 2 to 12, the order in which the loader's elements arrive
    // in SetFromResText.
    res::AppendFrameStart(sResText, kKeyword, KiroName(), KiroObjectID(), kKeyword);
    res::AppendHeadA(sResText, KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    append(res::GroupMarker(2));
    append(QStringLiteral("(U)TABLE_NUM_COLUMN=") + QString::number(m_grid.columns));
    append(res::GroupMarker(3));
    append(QStringLiteral("(U)TABLE_NUM_ROW=") + QString::number(m_grid.rows));
    append(res::GroupMarker(4));
    // The loop stops at both the count and the array's end, so a width array shorter than the
    // count writes only the widths it holds.
    for (int c = 1; c <= m_grid.columns && c < m_grid.columnWidths.size(); ++c)
        append(QStringLiteral("(SH)TABLE_COLUMN_WIDTH=") + QString::number(m_grid.columnWidths[c]));
    append(res::GroupMarker(5));
    for (int r = 1; r <= m_grid.rows && r < m_grid.rowHeights.size(); ++r)
        append(QStringLiteral("(SH)TABLE_ROW_HEIGHT=") + QString::number(m_grid.rowHeights[r]));
    append(res::GroupMarker(6));
    append(QStringLiteral("(U)TABLE_TOP_ROW_NUM=") + QString::number(m_topRow));
    append(res::GroupMarker(7));
    append(QStringLiteral("(U)TABLE_LEFT_COL_NUM=") + QString::number(m_leftColumn));
    append(res::GroupMarker(8));
    append(QStringLiteral("//TABLE_STYLE_0,TABLE_STYLE_1,TABLE_STYLE_2"));
    append(QStringLiteral("(B)TABLE_STYLE=") + m_styleWord);
    append(res::GroupMarker(9));
    append(res::kHintColors);
    append(QStringLiteral("(B)TABLE_BACKGROUND_COLOR=") + m_backColorWord);
    append(res::GroupMarker(10));
    // Trimmed before the empty test, so a name of spaces alone counts as no file and is stored
    // trimmed.
    TrimSpaces(m_bitmapFile);
    // Three cases: no file and no group read writes only the no-bitmap comment; a group read
    // without a file writes the picture line with an empty path; a file writes its line path.
    if (m_bitmapFile.isEmpty() && !m_bitmapGroupWithoutFile) {
        append(res::kCommentNoBitmap);
    } else {
        // The whole path is written, in its short form; a file that has gone
        // keeps the name it was given, under the "could not find" comment.
        // A path the file cannot carry (a folder named in another script) has
        // no short form here: the line ends at the comma, under the comment,
        // as for a picture the compiler will not find.
        const QString linePath = m_bitmapFile.isEmpty() ? QString() : CellBitmapLinePath();
        const bool found = !linePath.isEmpty() && QFileInfo(plat::ResolveInWorkingFolder(m_bitmapFile)).isFile();
        res::AppendPicture(sResText, QStringLiteral("TABLE_CELL_BITMAP"), m_bitmapX, m_bitmapY, m_bitmapWidth,
                           m_bitmapHeight, 4, linePath, found);
    }
    // On failure sResText already holds the lines before the cells; the caller gets false with a
    // message instead of a block.
    if (!AppendCells(sResText)) {
        plat::MsgBox(QStringLiteral("Error retrieving Table resource file text"));
        return false;
    }
    append(res::GroupMarker(12));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)TABLE_ATTR.TABLE_ENABLE=") + m_enableWord);
    append(QStringLiteral("(BO)TABLE_ATTR.TABLE_SCROLLBAR=") + m_scrollbarWord);
    append(QStringLiteral("(BO)TABLE_ATTR.TABLE_ACTIVE=") + m_activeWord);
    append(QStringLiteral("(BO)TABLE_ATTR.TABLE_HIGHLIGHT_ENABLE=") + m_highlightEnableWord);
    append(QStringLiteral("(BO)TABLE_ATTR.TABLE_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(kKeyword));
    return true;
}

// --- applying the loader's values -----------------------------------------------------------

bool ctlKiroTable::SetFromResText(const QVariantList& vResText) {
    // The shape is checked before anything is set, so a block of the wrong shape changes nothing
    // at all.
    if (!HasResFrame(vResText, kUpperBound) || !IsGroup(vResText.at(10), 4) || !IsGroup(vResText.at(20), 4))
        return false;
    // The depth of the cell bitmap follows the flags: 0 says the block had no
    // bitmap group.
    const std::optional<long long> bitmapDepth = ResNumber(vResText.at(21));
    // Number failures report through ShowResError; the list-size mismatches below return false
    // without a message.
    const auto fail = [] {
        ShowResError(kErrorTitle);
        return false;
    };
    // ResNumber gives a long long; any value outside int16 or not a number yields nullopt, and
    // callers turn that into fail().
    const auto number16 = [](const QVariant& value) -> std::optional<int> {
        const auto n = ResNumber(value);
        if (!n || *n < kSmallest16 || *n > kLargest16) return std::nullopt;
        return static_cast<int>(*n);
    };
    const auto number32 = [](const QVariant& value) -> std::optional<int32_t> {
        const auto n = ResNumber(value);
        if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(*n);
    };

    const QVariantList names = vResText.at(0).toList();
    const QVariantList bounds = vResText.at(1).toList();
    // The name is applied before any number is checked, so a block that fails later still renames
    // the table.
    SetKiroName(names.at(0).toString());
    const auto x = number16(bounds.at(0)), y = number16(bounds.at(1));
    const auto width = number16(bounds.at(2)), height = number16(bounds.at(3));
    if (!x || !y || !width || !height) return fail();
    SetKiroBoundsX(*x);
    SetKiroBoundsY(*y);
    // The size stays 0 from here until the end; a failure in between leaves it at 0.
    StoreWidth(0);
    StoreHeight(0);

    const auto columns = number16(vResText.at(2)), rows = number16(vResText.at(3));
    if (!columns || !rows) return fail();
    // The lists are then compared with m_grid's counts as they stand after these setters, not with
    // the raw numbers read.
    SetKiroNumColumns(*columns);
    SetKiroNumRows(*rows);
    const QVariantList widths = ListOf(vResText.at(4));
    const QVariantList heights = ListOf(vResText.at(5));
    if (UpperBound(widths) != m_grid.columns || UpperBound(heights) != m_grid.rows) return false;

    // The grid arrays are sized only from counts that the lists bear out.
    TableGrid grid;
    grid.rows = m_grid.rows;
    grid.columns = m_grid.columns;
    grid.columnWidths.resize(grid.columns + 1);
    grid.rowHeights.resize(grid.rows + 1);
    for (int c = 1; c <= grid.columns; ++c) {
        const auto w = number32(widths.at(c));
        if (!w) return fail();
        grid.columnWidths[c] = *w;
    }
    for (int r = 1; r <= grid.rows; ++r) {
        const auto h = number32(heights.at(r));
        if (!h) return fail();
        grid.rowHeights[r] = *h;
    }
    m_grid.columnWidths = grid.columnWidths;
    m_grid.rowHeights = grid.rowHeights;

    // Top row and left column are stored as read, with no check against the counts.
    const auto top = number16(vResText.at(6)), left = number16(vResText.at(7));
    if (!top || !left) return fail();
    m_topRow = *top;
    m_leftColumn = *left;
    SetKiroTableStyle(TableStyleFromText(vResText.at(8).toString()));
    SetKiroBackColor(StringToColor(vResText.at(9).toString()));

    const QVariantList picture = vResText.at(10).toList();
    const auto bx = ResNumber(picture.at(0)), by = ResNumber(picture.at(1));
    const auto bw = ResNumber(picture.at(2)), bh = ResNumber(picture.at(3));
    if (!bx || !by || !bw || !bh) return fail();
    SetKiroBitmapX(*bx);
    SetKiroBitmapY(*by);
    SetKiroBitmapWidth(*bw);
    SetKiroBitmapHeight(*bh);
    // A depth that is 0 or missing means no bitmap group was written, so an empty file name is
    // kept as no group rather than as an empty group.
    ApplyCellBitmapFromFile(picture.at(4).toString(), bitmapDepth.value_or(0) != 0);

    // The per-cell lists must hold exactly one entry per cell; the cells are
    // counted in 16 bits.
    if (static_cast<long long>(grid.rows) * grid.columns > kLargest16) return fail();
    const int cells = grid.Cells();
    QVector<QVariantList> perCell;
    // Elements 11 to 19 are the nine per-cell lists, held at perCell[element - 11]; each must have
    // exactly one entry per cell after the unused element 0.
    for (int element = 11; element <= 19; ++element) {
        perCell.append(ListOf(vResText.at(element)));
        if (UpperBound(perCell.last()) != cells) return false;
    }
    grid.Normalise();
    const auto word = [&perCell](int element, int k) { return perCell[element - 11].at(k).toString(); };
    // Every word goes through its parser and back through its formatter, so the grid holds the
    // converters' spelling of each word; the text alone is kept exactly as read.
    for (int k = 1; k <= cells; ++k) {
        // Element 13 is the value list, which must parse as int32 for each cell, or the load fails
        // with m_grid's words untouched.
        const auto value = number32(perCell[13 - 11].at(k));
        if (!value) return fail();
        grid.value[k] = *value;
        grid.alignment[k] = AlignmentToString(StringToAlignment(word(14, k)));
        grid.backColor[k] = ColorToString(StringToColor(word(16, k)));
        grid.dataType[k] = CellDataTypeToText(CellDataTypeFromText(word(11, k)));
        grid.font[k] = FontToString(StringToFont(word(12, k)));
        grid.fontColor[k] = ColorToString(StringToColor(word(15, k)));
        grid.hasBitmap[k] = BooleanToString(StringToBoolean(word(18, k)));
        grid.highlight[k] = BooleanToString(StringToBoolean(word(17, k)));
        grid.text[k] = word(19, k);
    }
    // The whole grid replaces m_grid only after every cell has parsed.
    m_grid = grid;

    const QVariantList flags = vResText.at(20).toList();
    SetKiroEnable(StringToBoolean(flags.at(0).toString()));
    SetKiroScrollbar(StringToBoolean(flags.at(1).toString()));
    SetKiroActive(StringToBoolean(flags.at(2).toString()));
    SetKiroHighlightEnable(StringToBoolean(flags.at(3).toString()));
    SetKiroVisible(StringToBoolean(flags.at(4).toString()));

    // The cells start empty; the loader places their objects one by one.
    m_cells.Reset(m_grid.rows, m_grid.columns);
    // Raised after the cells are reset, with the bounds already set above.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    // The size the block gives comes back once the table is placed (it was
    // 0 while the holder placed it, so nothing was pulled to fit it), so that
    // the table saves again with the size it was saved with.
    StoreWidth(*width);
    // Both sizes come from the bounds checked at the start, so they are always present here.
    StoreHeight(*height);
    return true;
}
