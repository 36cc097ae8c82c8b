// The Table Editor as a dialog: its panel, Apply, and how it opens and closes.
// The grid's layout and row and column commands are in frmTableGrid.cpp, the
// mouse, dragging and scrolling in frmTableMouse.cpp.

#include "objects/table/frmTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include "app/defs/CaptionFit.h"
#include "app/defs/Converters.h"
#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "objects/table/frmTableControls.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

using namespace tableeditor;

namespace {

// The name a refused cell text is reported under.
const QString kCellTextTitle = QStringLiteral("CellText");

// The panel's captions stand at 120 twips, left of their controls. Each run
// of captions whose controls line up (the row and column boxes at 1560, the
// cell's words, value and text at 960) is a column of one size.
QWidget* Caption(const QString& text, QWidget* parent, int top, int controlsLeft) {
    return AddFittedLabel(parent, text, 120, top, RoomBefore(120, controlsLeft));
}

QLineEdit* TextBox(const QString& name, const QString& text, QWidget* parent, int left, int top) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(TwipRect(left, top, 1095, 285));
    return box;
}

QComboBox* ChoiceBox(const QString& name, QStringList words, QWidget* parent, int left, int top) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    // The lists show their words sorted.
    std::sort(words.begin(), words.end());
    combo->addItems(words);
    combo->setCurrentIndex(-1);
    combo->setGeometry(TwipRect(left, top, 1695, 315));
    FitChoices(combo);
    return combo;
}

frmTable::ObjectEditorOpener& ObjectOpener() {
    static frmTable::ObjectEditorOpener opener;
    return opener;
}

QPointer<frmTable>& OpenInstance() {
    static QPointer<frmTable> editor;
    return editor;
}

}  // namespace

// --- Load ----------------------------------------------------------------------------------

frmTable::frmTable(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Table Editor"));
    setFont(WindowFont());
    setFixedSize(TwipsToPx(11895), TwipsToPx(9135));

    m_frame2 = new GridFrame(*this, this);
    m_frame2->setGeometry(TwipRect(120, 120, kFrameWidth, kFrameHeight));
    m_sclCols = new QScrollBar(Qt::Horizontal, this);
    m_sclCols->setObjectName(QStringLiteral("sclCols"));
    m_sclCols->setGeometry(TwipRect(120, 8640, 8535, 255));
    m_sclRows = new QScrollBar(Qt::Vertical, this);
    m_sclRows->setObjectName(QStringLiteral("sclRows"));
    m_sclRows->setGeometry(TwipRect(8640, 240, 255, 8415));
    for (QScrollBar* bar : {m_sclCols, m_sclRows}) {
        bar->setRange(1, 1);
        bar->setPageStep(1);
    }

    m_frame1 = new QGroupBox(QStringLiteral("Table Properties"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(TwipRect(9000, 240, 2775, 7215));
    FitCaptionColumn({Caption(QStringLiteral("Num Rows"), m_frame1, 480, 1560),
                      Caption(QStringLiteral("Num Cols"), m_frame1, 840, 1560),
                      Caption(QStringLiteral("Row Height"), m_frame1, 1440, 1560),
                      Caption(QStringLiteral("Column Width"), m_frame1, 1800, 1560)});
    m_txtNumRows = TextBox(QStringLiteral("txtNumRows"), QStringLiteral("1"), m_frame1, 1560, 480);
    m_txtNumCols = TextBox(QStringLiteral("txtNumCols"), QStringLiteral("1"), m_frame1, 1560, 840);
    m_txtRowHeight = TextBox(QStringLiteral("txtRowHeight"), QStringLiteral("34"), m_frame1, 1560, 1440);
    m_txtColumnWidth = TextBox(QStringLiteral("txtColumnWidth"), QStringLiteral("48"), m_frame1, 1560, 1800);

    QWidget* fontCaption = Caption(QStringLiteral("Font"), m_frame1, 2640, 960);
    fontCaption->setEnabled(false);
    FitCaptionColumn({Caption(QStringLiteral("Data Type"), m_frame1, 2280, 960), fontCaption,
                      Caption(QStringLiteral("Value"), m_frame1, 3000, 960),
                      Caption(QStringLiteral("Alignment"), m_frame1, 3360, 960),
                      Caption(QStringLiteral("Font Color"), m_frame1, 3720, 960),
                      Caption(QStringLiteral("Back Color"), m_frame1, 4080, 960),
                      Caption(QStringLiteral("Highlight"), m_frame1, 4440, 960),
                      Caption(QStringLiteral("Has Bitmap"), m_frame1, 4800, 960),
                      Caption(QStringLiteral("Text"), m_frame1, 5160, 960)});
    FillCellPropertyCombos();
    m_txtText = TextBox(QStringLiteral("txtText"), QStringLiteral("Text"), m_frame1, 960, 5160);
    m_txtText->setGeometry(TwipRect(960, 5160, 1695, 285));

    m_cmdApply = new QPushButton(QStringLiteral("Apply"), m_frame1);
    m_cmdApply->setObjectName(QStringLiteral("cmdApply"));
    m_cmdApply->setGeometry(TwipRect(1560, 6120, 1095, 375));
    m_cmdApply->setDefault(true);
    m_lblSelected = new QLabel(QStringLiteral("Selected: 0,0"), m_frame1);
    m_lblSelected->setObjectName(QStringLiteral("lblSelected"));
    m_lblSelected->move(TwipsToPx(120), TwipsToPx(6600));
    m_lblSelected->setFixedWidth(TwipsToPx(2535));
    m_lblTableSize = new QLabel(QStringLiteral("Table Size:"), m_frame1);
    m_lblTableSize->setObjectName(QStringLiteral("lblTableSize"));
    m_lblTableSize->move(TwipsToPx(120), TwipsToPx(6840));
    m_lblTableSize->adjustSize();

    m_cmdOK = new QPushButton(QStringLiteral("Done"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(TwipRect(10560, 8160, 1215, 375));
    m_cmdOK->setAutoDefault(false);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(TwipRect(10560, 8640, 1215, 375));
    m_cmdCancel->setAutoDefault(false);
    m_cmdCancel->hide();

    // The grid's first elements: the border lines, the templates of the
    // numbers and captions, the selection bars and the node.
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    m_picHoriz.append(new GridHandle(QStringLiteral("picHoriz"), red, m_frame2));
    m_picVert.append(new GridHandle(QStringLiteral("picVert"), red, m_frame2));
    m_lblRow.append(new GridLabel(QStringLiteral("lblRow"), false, m_frame2));
    m_lblCol.append(new GridLabel(QStringLiteral("lblCol"), false, m_frame2));
    m_lblCellText.append(new GridLabel(QStringLiteral("lblCellText"), true, m_frame2));
    for (GridLabel* label : {m_lblRow[0], m_lblCol[0], m_lblCellText[0]}) label->hide();
    m_picSelTop = new GridHandle(QStringLiteral("picSelTop"), blue, m_frame2);
    m_picSelBottom = new GridHandle(QStringLiteral("picSelBottom"), blue, m_frame2);
    m_picSelLeft = new GridHandle(QStringLiteral("picSelLeft"), blue, m_frame2);
    m_picSelRight = new GridHandle(QStringLiteral("picSelRight"), blue, m_frame2);
    m_picNode = new GridHandle(QStringLiteral("picNode"), red, m_frame2);
    Place(m_picNode, 0, 0, kNodeSize, kNodeSize);
    for (GridHandle* handle : {m_picHoriz[0], m_picVert[0], m_picSelTop, m_picSelBottom, m_picSelLeft,
                               m_picSelRight, m_picNode})
        ConnectHandle(handle);
    for (GridHandle* bar : {m_picSelTop, m_picSelBottom, m_picSelLeft, m_picSelRight}) bar->hide();

    connect(m_sclCols, &QScrollBar::valueChanged, this, &frmTable::ScrollColumns);
    connect(m_sclRows, &QScrollBar::valueChanged, this, &frmTable::ScrollRows);
    connect(m_cmdApply, &QPushButton::clicked, this, &frmTable::Apply);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmTable::Done);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmTable::~frmTable() {
    if (m_opener) m_opener->setEnabled(true);
}

void frmTable::FillCellPropertyCombos() {
    const QStringList colors{QStringLiteral("COLOR_BLACK"), QStringLiteral("COLOR_GREY2"),
                             QStringLiteral("COLOR_GREY1"), QStringLiteral("COLOR_WHITE")};
    const QStringList flags{QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    m_cmbDataType = ChoiceBox(QStringLiteral("cmbDataType"),
                             {kTextType, QStringLiteral("TABLE_VALUE"), kObjectType}, m_frame1, 960, 2280);
    m_cmbFont = ChoiceBox(QStringLiteral("cmbFont"), {QStringLiteral("MEDIUM_FONT"), kNewFont}, m_frame1, 960, 2640);
    m_cmbFont->setEnabled(false);
    m_txtValue = TextBox(QStringLiteral("txtValue"), QStringLiteral("0"), m_frame1, 960, 3000);
    m_cmbAlignment = ChoiceBox(QStringLiteral("cmbAlignment"),
                              {QStringLiteral("CENTRE"), kNewAlignment, QStringLiteral("RIGHT")}, m_frame1, 960, 3360);
    m_cmbFontColor = ChoiceBox(QStringLiteral("cmbFontColor"), colors, m_frame1, 960, 3720);
    m_cmbBackColor = ChoiceBox(QStringLiteral("cmbBackColor"), colors, m_frame1, 960, 4080);
    m_cmbHighlight = ChoiceBox(QStringLiteral("cmbHighlight"), flags, m_frame1, 960, 4440);
    m_cmbHasBitmap = ChoiceBox(QStringLiteral("cmbHasBitmap"), flags, m_frame1, 960, 4800);

    connect(m_cmbDataType, &QComboBox::currentIndexChanged, this, &frmTable::DataTypeChosen);
    const std::pair<QComboBox*, QVector<QStringList> Cells::*> words[] = {
        {m_cmbFont, &Cells::font},           {m_cmbAlignment, &Cells::alignment},
        {m_cmbFontColor, &Cells::fontColor}, {m_cmbBackColor, &Cells::backColor},
        {m_cmbHighlight, &Cells::highlight}, {m_cmbHasBitmap, &Cells::hasBitmap}};
    // Copied into the lambda by name: clang 14, which builds the fuzz
    // targets, cannot capture structured bindings.
    for (const auto& entry : words) {
        QComboBox* const combo = entry.first;
        const auto array = entry.second;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, array] { CellWordChosen(combo, array); });
    }
}

// --- opening and closing -----------------------------------------------------------------------

void frmTable::EditTable(ctlKiroTable& table) {
    // One editor at a time: an earlier one closes without handing anything back.
    if (frmTable* earlier = OpenEditor()) earlier->reject();
    QWidget* main = plat::DialogParent();
    auto* editor = new frmTable(main);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (main != nullptr) {
        main->setEnabled(false);
        editor->m_opener = main;
        // A window of its own: it takes input while the window it belongs to waits.
        editor->setEnabled(true);
    }
    OpenInstance() = editor;
    editor->show();
    editor->PCTwips_OrvelPixel = table.Scale();
    editor->ctlSourceObject = &table;
    TableGrid grid;
    table.GetTableProperties(grid);
    editor->SetTableProperties(grid);
}

frmTable* frmTable::OpenEditor() {
    frmTable* editor = OpenInstance();
    return editor != nullptr && editor->isVisible() ? editor : nullptr;
}

void frmTable::done(int result) {
    // An object editor still open closes first, as Cancel closes it.
    if (m_objectEditor) m_objectEditor->reject();
    // Closed other than by Done: the table keeps its own grid, with the rows
    // and columns that were inserted or deleted in it meanwhile.
    if (!m_handedBack && m_tableGridChanged && ctlSourceObject) ctlSourceObject->SetTableProperties(m_tableGrid);
    m_tableGridChanged = false;
    // Rows, columns and cell objects reach the table while the editor is
    // open, so however it closes the design may have changed.
    if (ctlSourceObject) ctlSourceObject->RaiseEdited();
    QDialog::done(result);
    // However the editor closes, the main window takes input again.
    if (m_opener) m_opener->setEnabled(true);
}

void frmTable::keyPressEvent(QKeyEvent* event) {
    // The editor has no way out but Done: Escape does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTable::Done() {
    if (m_filled && ctlSourceObject) {
        // A grid the file could not hold is never handed over; the editor
        // stays open on it.
        if (!FitsTheFile(SumOfSizes(m_rowHeights, m_numRows), SumOfSizes(m_columnWidths, m_numCols),
                         static_cast<long long>(m_numRows) * m_numCols))
            return;
        // The whole copy goes over in one call, so the table is never half-changed.
        ctlSourceObject->SetTableProperties(Grid());
        m_handedBack = true;
    }
    accept();
}

TableGrid frmTable::Grid() const {
    TableGrid grid;
    grid.rows = m_numRows;
    grid.columns = m_numCols;
    grid.rowHeights = m_rowHeights;
    grid.columnWidths = m_columnWidths;
    if (!m_filled) {
        grid.Normalise();
        return grid;
    }
    for (int r = 1; r <= m_numRows; ++r) {
        for (int c = 1; c <= m_numCols; ++c) {
            grid.dataType.append(m_cells.dataType[r][c]);
            grid.font.append(m_cells.font[r][c]);
            grid.value.append(m_cells.value[r][c]);
            grid.alignment.append(m_cells.alignment[r][c]);
            grid.fontColor.append(m_cells.fontColor[r][c]);
            grid.backColor.append(m_cells.backColor[r][c]);
            grid.highlight.append(m_cells.highlight[r][c]);
            grid.hasBitmap.append(m_cells.hasBitmap[r][c]);
            grid.text.append(m_cells.text[r][c]);
        }
    }
    return grid;
}

void frmTable::SetTableProperties(const TableGrid& source) {
    TableGrid grid = source;
    grid.Normalise();
    m_tableGrid = grid;
    m_tableGridChanged = false;
    const int rows = grid.rows;
    const int columns = grid.columns;
    m_totalHeight = 0;
    m_totalWidth = 0;
    for (int r = 1; r <= rows; ++r) m_totalHeight += grid.rowHeights[r];
    for (int c = 1; c <= columns; ++c) m_totalWidth += grid.columnWidths[c];
    m_rowHeights = grid.rowHeights;
    m_columnWidths = grid.columnWidths;

    const auto rowOf = [columns](const QStringList& flat, int r) {
        return QStringList{QString()} + flat.mid((r - 1) * columns + 1, columns);
    };
    m_cells = Cells();
    ForEachWordArray(m_cells, [rows](QVector<QStringList>& array) { array = QVector<QStringList>(rows + 1); });
    m_cells.value = QVector<QVector<int32_t>>(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        m_cells.dataType[r] = rowOf(grid.dataType, r);
        m_cells.text[r] = rowOf(grid.text, r);
        m_cells.font[r] = rowOf(grid.font, r);
        m_cells.fontColor[r] = rowOf(grid.fontColor, r);
        m_cells.backColor[r] = rowOf(grid.backColor, r);
        m_cells.alignment[r] = rowOf(grid.alignment, r);
        m_cells.value[r] = QVector<int32_t>{0} + grid.value.mid((r - 1) * columns + 1, columns);
        m_cells.highlight[r] = rowOf(grid.highlight, r);
        m_cells.hasBitmap[r] = rowOf(grid.hasBitmap, r);
    }
    m_numRows = rows;
    m_numCols = columns;
    m_filled = true;
    ShowTableSize();
    ClampFirstVisible();
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(1, 1);
}

void frmTable::ShowTableSize() {
    m_lblTableSize->setText(QStringLiteral("Table Size: ") + QString::number(m_totalHeight) + QStringLiteral(" x ") +
                            QString::number(m_totalWidth));
    m_lblTableSize->adjustSize();
}

void frmTable::DoneEditingObject() { Apply(); }

// --- controls by name --------------------------------------------------------------------------

QGroupBox* frmTable::Frame2() const { return m_frame2; }
QWidget* frmTable::picHoriz(int i) const { return m_picHoriz.value(i); }
QWidget* frmTable::picVert(int i) const { return m_picVert.value(i); }
QLabel* frmTable::lblRow(int i) const { return m_lblRow.value(i); }
QLabel* frmTable::lblCol(int i) const { return m_lblCol.value(i); }
QLabel* frmTable::lblCellText(int i) const { return m_lblCellText.value(i); }
QWidget* frmTable::picSelTop() const { return m_picSelTop; }
QWidget* frmTable::picSelBottom() const { return m_picSelBottom; }
QWidget* frmTable::picSelLeft() const { return m_picSelLeft; }
QWidget* frmTable::picSelRight() const { return m_picSelRight; }
QWidget* frmTable::picNode() const { return m_picNode; }

QRectF frmTable::TwipGeometry(const QWidget* control) {
    if (control == nullptr) return QRectF();
    const QVariant stored = control->property(kTwipRect);
    if (stored.isValid()) return stored.toRectF();
    const QRect g = control->geometry();
    return QRectF(g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
                  g.height() * kTwipsPerPixel);
}

void frmTable::SetObjectEditorOpener(ObjectEditorOpener opener) { ObjectOpener() = std::move(opener); }

void frmTable::EditObject() {
    if (!ctlSourceObject || !ObjectOpener()) return;
    const int row = m_selectedRow;
    const int column = m_selectedColumn;
    if (row < 1 || row > m_numRows || column < 1 || column > m_numCols) return;
    setEnabled(false);
    ctlKiroObject* object = nullptr;
    ctlSourceObject->GetObject(row, column, object);
    const auto int16 = [](int32_t size) {
        return static_cast<int>(std::clamp<int32_t>(size, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
    };
    QDialog* editor = ObjectOpener()(*this, *ctlSourceObject, row, column, int16(m_rowHeights[row]),
                                     int16(m_columnWidths[column]), object);
    if (editor == nullptr) {
        setEnabled(true);
        return;
    }
    // Its own window takes input while the Table Editor waits for it.
    editor->setEnabled(true);
    SetComboWord(m_cmbDataType, kObjectType);
    m_cells.dataType[row][column] = kObjectType;
    m_objectEditor = editor;
    editor->show();
}

void frmTable::RemoveObjectCommand() {
    const int row = m_selectedRow;
    const int column = m_selectedColumn;
    if (row < 1 || row > m_numRows || column < 1 || column > m_numCols) return;
    if (ctlSourceObject) ctlSourceObject->SetObject(row, column, nullptr);
    SetComboWord(m_cmbDataType, kTextType);
    m_cells.dataType[row][column] = kTextType;
}

// --- the panel's lists -------------------------------------------------------------------------------

void frmTable::SetComboWord(QComboBox* combo, const QString& word) {
    // A word outside the list (only a file can bring one) shows no choice and
    // changes nothing.
    combo->setCurrentIndex(combo->findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void frmTable::CellWordChosen(QComboBox* combo, QVector<QStringList> Cells::*array) {
    if (!m_filled || combo->currentIndex() < 0) return;
    if (m_selectedRow < 1 || m_selectedRow > m_numRows || m_selectedColumn < 1 || m_selectedColumn > m_numCols) return;
    (m_cells.*array)[m_selectedRow][m_selectedColumn] = combo->currentText();
}

void frmTable::DataTypeChosen() {
    if (!m_filled || m_cmbDataType->currentIndex() < 0) return;
    const int row = m_selectedRow;
    const int column = m_selectedColumn;
    if (row < 1 || row > m_numRows || column < 1 || column > m_numCols) return;
    const QString word = m_cmbDataType->currentText();
    if (word == m_cells.dataType[row][column]) return;
    try {
        // Any type but an object's empties the table's cell at once.
        if (word != kObjectType && ctlSourceObject) ctlSourceObject->SetObject(row, column, nullptr);
        m_cells.dataType[row][column] = word;
        Apply();
    } catch (const std::bad_alloc&) {
        ShowError({7, QStringLiteral("Out of memory")}, QStringLiteral("cmbDataType_Click"));
    } catch (const std::exception& failure) {
        ShowError({5, QString::fromLocal8Bit(failure.what())}, QStringLiteral("cmbDataType_Click"));
    }
}

// --- Apply -----------------------------------------------------------------------------------------------

void frmTable::Apply() {
    if (!m_filled) return;
    try {
        ApplyOrThrow();
    } catch (const EditorError& error) {
        ShowError(error);
    }
}

void frmTable::ApplyOrThrow() {
    const int row = m_selectedRow;
    const int column = m_selectedColumn;
    if (row < 1 || row > m_numRows || column < 1 || column > m_numCols) return;
    // A size box read as a 16-bit number, each time it is used.
    const auto sizeOf = [](const QLineEdit* box) {
        const double number = *NumericValue(box->text());
        if (std::fabs(number) > 40000) throw kOverflow;
        const long long whole = RoundHalfEven(number);
        if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
            throw kOverflow;
        return static_cast<int32_t>(whole);
    };
    // The size a box asks for, bounded to 2..210 (the box shows the bound);
    // the stored size, back in the box, when it holds no number.
    const auto boxSize = [&sizeOf](QLineEdit* box, int32_t size) {
        if (!NumericValue(box->text())) {
            box->setText(QString::number(size));
            return size;
        }
        if (sizeOf(box) < kSmallestSize) box->setText(QString::number(kSmallestSize));
        if (sizeOf(box) > kLargestSize) box->setText(QString::number(kLargestSize));
        return sizeOf(box);
    };
    const int32_t height = boxSize(m_txtRowHeight, m_rowHeights[row]);
    const int32_t width = boxSize(m_txtColumnWidth, m_columnWidths[column]);
    // A text the file cannot carry, or would not give back as typed, is
    // refused as every kind's text is, and so is a size that would take the
    // table past what the file holds. A refusal stores nothing, and every box
    // of the panel shows what the cell holds again, so that none shows a
    // value (a size already bounded, say) as if it were stored.
    if (!res::IsWritableValue(m_txtText->text())) {
        FillPanel(row, column);
        plat::MsgBox(QStringLiteral("Invalid value"), kCellTextTitle);
        return;
    }
    const long long tableHeight = SumOfSizes(m_rowHeights, m_numRows) + height - m_rowHeights[row];
    const long long tableWidth = SumOfSizes(m_columnWidths, m_numCols) + width - m_columnWidths[column];
    if (!FitsTheFile(tableHeight, tableWidth, static_cast<long long>(m_numRows) * m_numCols)) {
        FillPanel(row, column);
        return;
    }
    m_totalHeight += height - m_rowHeights[row];
    m_rowHeights[row] = height;
    m_totalWidth += width - m_columnWidths[column];
    m_columnWidths[column] = width;
    m_cells.text[row][column] = m_txtText->text();
    const std::optional<double> value = NumericValue(m_txtValue->text());
    if (!value) throw kTypeMismatch;
    if (std::fabs(*value) > 3.0e9) throw kOverflow;
    const long long whole = RoundHalfEven(*value);
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) throw kOverflow;
    m_cells.value[row][column] = static_cast<int32_t>(whole);

    GridLabel* caption = EnsureCaption((row - 1) * m_numCols + column);
    switch (CellDataTypeFromText(m_cells.dataType[row][column])) {
        case 0:
            caption->SetText(m_cells.text[row][column]);
            caption->setAutoFillBackground(false);
            break;
        case 1:
            caption->SetText(m_txtValue->text());
            caption->setAutoFillBackground(false);
            break;
        default:
            caption->SetText(QStringLiteral("Object"));
            caption->setAutoFillBackground(true);
            break;
    }
    Relayout();
}
