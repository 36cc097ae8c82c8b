#include "objects/table/frmTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>

#include "app/defs/Converters.h"
#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "platform/Cursor.h"
#include "platform/Ui.h"

namespace {

// Places inside the grid frame, in twips.
constexpr double kFrameWidth = 8500;
constexpr double kFrameHeight = 8500;
constexpr double kGridLeft = 320;
constexpr double kGridTop = 440;
constexpr double kLineThickness = 30;
constexpr double kColumnNumberTop = 200;
constexpr double kRowNumberLeft = 120;
constexpr double kNodeSize = 135;
// Room the pointer keeps from the frame's far edges while it drags a size.
constexpr double kDragMargin = 320;

constexpr int32_t kNewRowHeight = 34;
constexpr int32_t kNewColumnWidth = 48;
constexpr int kSmallestSize = 2;
constexpr int kLargestSize = 210;

const QString kTextType = QStringLiteral("TABLE_TEXT");
const QString kObjectType = QStringLiteral("TABLE_UI_OBJECT");

// The words and value of a new cell.
const QString kNewFont = QStringLiteral("SMALL_FONT");
const QString kNewAlignment = QStringLiteral("LEFT");
const QString kNewFontColor = QStringLiteral("COLOR_BLACK");
const QString kNewBackColor = QStringLiteral("COLOR_WHITE");
const QString kNewFlag = QStringLiteral("FALSE");
const QString kNewText = QStringLiteral("Text");

const char* const kTwipRect = "orvelTwipRect";

// A run-time failure of an editor action, reported as "Error " + number +
// ": " + description.
struct EditorError {
    int number;
    QString description;
};
const EditorError kOverflow{6, QStringLiteral("Overflow")};
const EditorError kTypeMismatch{13, QStringLiteral("Type mismatch")};

void ShowError(const EditorError& error, const QString& title = QString()) {
    plat::MsgBox(QStringLiteral("Error ") + QString::number(error.number) + QStringLiteral(": ") + error.description,
                 plat::Buttons::OK, title);
}

int Pixels(double twips) { return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)); }

// Puts a control at a place given in twips, remembering the exact twips.
void Place(QWidget* control, double left, double top, double width, double height) {
    control->setProperty(kTwipRect, QRectF(left, top, width, height));
    control->setGeometry(Pixels(left), Pixels(top), std::max(1, Pixels(width)), std::max(1, Pixels(height)));
}
void Move(QWidget* control, double left, double top) {
    const QRectF old = frmTable::TwipGeometry(control);
    control->setProperty(kTwipRect, QRectF(left, top, old.width(), old.height()));
    control->move(Pixels(left), Pixels(top));
}

// The panel's captions stand left of their controls (at 960 twips, or 1560 for
// the row and column boxes). The desktop's font is wider than the one the
// layout was made for, so a caption that would run under its control is set a
// little smaller until it fits in the room before it.
constexpr int kCaptionRoom = 960 - 120 - 30;
constexpr int kWideCaptionRoom = 1560 - 120 - 30;

QLabel* Caption(const QString& text, QWidget* parent, int left, int top, bool enabled = true,
                int room = kCaptionRoom) {
    auto* label = new QLabel(text, parent);
    label->move(TwipsToPx(left), TwipsToPx(top));
    label->adjustSize();
    QFont font = label->font();
    while (label->width() > TwipsToPx(room) && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
        label->adjustSize();
    }
    label->setEnabled(enabled);
    return label;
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

// The table's flat grid, changed as the editor's copy is: a row or column of
// new cells put in, or one taken out.
void InsertFlatRow(TableGrid& grid, int position) {
    const int at = (position - 1) * grid.columns + 1;
    grid.rowHeights.insert(position, kNewRowHeight);
    for (int i = 0; i < grid.columns; ++i) {
        grid.dataType.insert(at, kTextType);
        grid.font.insert(at, kNewFont);
        grid.value.insert(at, 0);
        grid.alignment.insert(at, kNewAlignment);
        grid.fontColor.insert(at, kNewFontColor);
        grid.backColor.insert(at, kNewBackColor);
        grid.highlight.insert(at, kNewFlag);
        grid.hasBitmap.insert(at, kNewFlag);
        grid.text.insert(at, kNewText);
    }
    ++grid.rows;
}
void InsertFlatColumn(TableGrid& grid, int position) {
    grid.columnWidths.insert(position, kNewColumnWidth);
    for (int r = grid.rows; r >= 1; --r) {
        const int at = (r - 1) * grid.columns + position;
        grid.dataType.insert(at, kTextType);
        grid.font.insert(at, kNewFont);
        grid.value.insert(at, 0);
        grid.alignment.insert(at, kNewAlignment);
        grid.fontColor.insert(at, kNewFontColor);
        grid.backColor.insert(at, kNewBackColor);
        grid.highlight.insert(at, kNewFlag);
        grid.hasBitmap.insert(at, kNewFlag);
        grid.text.insert(at, kNewText);
    }
    ++grid.columns;
}
void DeleteFlatRow(TableGrid& grid, int row) {
    const int at = (row - 1) * grid.columns + 1;
    const int n = grid.columns;
    grid.rowHeights.remove(row);
    grid.dataType.remove(at, n);
    grid.font.remove(at, n);
    grid.value.remove(at, n);
    grid.alignment.remove(at, n);
    grid.fontColor.remove(at, n);
    grid.backColor.remove(at, n);
    grid.highlight.remove(at, n);
    grid.hasBitmap.remove(at, n);
    grid.text.remove(at, n);
    --grid.rows;
}
void DeleteFlatColumn(TableGrid& grid, int column) {
    grid.columnWidths.remove(column);
    for (int r = grid.rows; r >= 1; --r) {
        const int at = (r - 1) * grid.columns + column;
        grid.dataType.remove(at);
        grid.font.remove(at);
        grid.value.remove(at);
        grid.alignment.remove(at);
        grid.fontColor.remove(at);
        grid.backColor.remove(at);
        grid.highlight.remove(at);
        grid.hasBitmap.remove(at);
        grid.text.remove(at);
    }
    --grid.columns;
}

}  // namespace

// --- the grid's controls -------------------------------------------------------------------

namespace tableeditor {

// The frame of the grid: a press selects the cell under it, a move puts the
// default pointer back.
class GridFrame final : public QGroupBox {
public:
    GridFrame(frmTable& editor, QWidget* parent) : QGroupBox(QStringLiteral("Table"), parent), m_editor(editor) {
        setObjectName(QStringLiteral("Frame2"));
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        m_editor.FrameMouseDown(event->button(), event->position() * kTwipsPerPixel,
                                event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        m_editor.FrameMouseMove();
    }

private:
    frmTable& m_editor;
};

// A line, selection bar or the node: a coloured box that reports the mouse
// in twips relative to itself.
class GridHandle final : public QWidget {
public:
    GridHandle(const QString& name, const QColor& color, QWidget* parent) : QWidget(parent) {
        setObjectName(name);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, color);
        setPalette(palette);
        setMouseTracking(true);
    }
    std::function<void(QPointF)> down, move;
    std::function<void()> up;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && down) down(event->position() * kTwipsPerPixel);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (move) move(event->position() * kTwipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && up) up();
    }
};

// A label sized to its text. A cell caption passes the mouse on to the frame
// beneath, as a press on its cell; a number takes the mouse and does nothing.
class GridLabel final : public QLabel {
public:
    GridLabel(const QString& name, bool caption, QWidget* parent) : QLabel(parent) {
        setObjectName(name);
        if (caption) setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetText(const QString& text) {
        setText(text);
        adjustSize();
        const QRectF old = frmTable::TwipGeometry(this);
        setProperty(kTwipRect, QRectF(old.left(), old.top(), width() * kTwipsPerPixel, height() * kTwipsPerPixel));
    }
    double TwipWidth() const { return width() * kTwipsPerPixel; }
    double TwipHeight() const { return height() * kTwipsPerPixel; }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace tableeditor

using tableeditor::GridFrame;
using tableeditor::GridHandle;
using tableeditor::GridLabel;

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
    Caption(QStringLiteral("Num Rows"), m_frame1, 120, 480, true, kWideCaptionRoom);
    m_txtNumRows = TextBox(QStringLiteral("txtNumRows"), QStringLiteral("1"), m_frame1, 1560, 480);
    Caption(QStringLiteral("Num Cols"), m_frame1, 120, 840, true, kWideCaptionRoom);
    m_txtNumCols = TextBox(QStringLiteral("txtNumCols"), QStringLiteral("1"), m_frame1, 1560, 840);
    Caption(QStringLiteral("Row Height"), m_frame1, 120, 1440, true, kWideCaptionRoom);
    m_txtRowHeight = TextBox(QStringLiteral("txtRowHeight"), QStringLiteral("34"), m_frame1, 1560, 1440);
    Caption(QStringLiteral("Column Width"), m_frame1, 120, 1800, true, kWideCaptionRoom);
    m_txtColumnWidth = TextBox(QStringLiteral("txtColumnWidth"), QStringLiteral("48"), m_frame1, 1560, 1800);

    Caption(QStringLiteral("Data Type"), m_frame1, 120, 2280);
    Caption(QStringLiteral("Font"), m_frame1, 120, 2640, false);
    Caption(QStringLiteral("Value"), m_frame1, 120, 3000);
    Caption(QStringLiteral("Alignment"), m_frame1, 120, 3360);
    Caption(QStringLiteral("Font Color"), m_frame1, 120, 3720);
    Caption(QStringLiteral("Back Color"), m_frame1, 120, 4080);
    Caption(QStringLiteral("Highlight"), m_frame1, 120, 4440);
    Caption(QStringLiteral("Has Bitmap"), m_frame1, 120, 4800);
    Caption(QStringLiteral("Text"), m_frame1, 120, 5160);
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

template <typename Visit> void frmTable::ForEachWordArray(Cells& cells, Visit visit) {
    for (QVector<QStringList>* array : {&cells.dataType, &cells.font, &cells.alignment, &cells.fontColor,
                                        &cells.backColor, &cells.highlight, &cells.hasBitmap, &cells.text})
        visit(*array);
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

// --- layout ----------------------------------------------------------------------------------------

void frmTable::ComputeGridOffsets() {
    // Wider than the 16 bits the sizes fit in one by one, so that very long
    // tables read from a file still lay out.
    m_rowOffsets = QVector<long long>(std::max(m_numRows, 1) + 1, 0);
    for (int r = 2; r <= m_numRows; ++r) m_rowOffsets[r] = m_rowOffsets[r - 1] + m_rowHeights[r - 1];
    m_columnOffsets = QVector<long long>(std::max(m_numCols, 1) + 1, 0);
    for (int c = 2; c <= m_numCols; ++c) m_columnOffsets[c] = m_columnOffsets[c - 1] + m_columnWidths[c - 1];
}

void frmTable::ClampFirstVisible() {
    m_firstVisibleRow = std::clamp(m_firstVisibleRow, 1, std::max(m_numRows, 1));
    m_firstVisibleColumn = std::clamp(m_firstVisibleColumn, 1, std::max(m_numCols, 1));
}

void frmTable::EnsureGridLineControls(int rows, int columns) {
    const QColor red(255, 0, 0);
    const auto ensure = [this, &red](QVector<GridHandle*>& lines, QVector<GridLabel*>& numbers, int n,
                                     const QString& lineName, const QString& numberName) {
        for (int i = n + 1; i < lines.size(); ++i) lines[i]->hide();
        for (int i = n + 1; i < numbers.size(); ++i) numbers[i]->hide();
        while (lines.size() <= n) {
            auto* line = new GridHandle(lineName, red, m_frame2);
            line->hide();
            ConnectHandle(line);
            lines.append(line);
        }
        while (numbers.size() <= n) {
            auto* number = new GridLabel(numberName, false, m_frame2);
            number->hide();
            numbers.append(number);
        }
    };
    ensure(m_picHoriz, m_lblRow, rows, QStringLiteral("picHoriz"), QStringLiteral("lblRow"));
    ensure(m_picVert, m_lblCol, columns, QStringLiteral("picVert"), QStringLiteral("lblCol"));
}

void frmTable::LayoutGrid() {
    const double s = PCTwips_OrvelPixel;
    const int fvr = m_firstVisibleRow;
    const int fvc = m_firstVisibleColumn;
    const double w = s * static_cast<double>(m_totalWidth - m_columnOffsets.value(fvc));
    const double h = s * static_cast<double>(m_totalHeight - m_rowOffsets.value(fvr));

    m_visibleRows = 0;
    m_visibleColumns = 0;
    EnsureGridLineControls(m_numRows, m_numCols);

    Place(m_picHoriz[0], kGridLeft, kGridTop, w, kLineThickness);
    m_picHoriz[0]->show();
    for (int r = 1; r < fvr && r <= m_numRows; ++r) m_picHoriz[r]->hide();
    double y = kGridTop;
    for (int r = fvr; r <= m_numRows; ++r) {
        y = static_cast<double>(RoundHalfEven(y + s * m_rowHeights[r]));
        Place(m_picHoriz[r], kGridLeft, y, w, kLineThickness);
        m_picHoriz[r]->show();
        if (y < kFrameHeight) ++m_visibleRows;
    }

    Place(m_picVert[0], kGridLeft, kGridTop, kLineThickness, h);
    m_picVert[0]->show();
    for (int c = 1; c < fvc && c <= m_numCols; ++c) m_picVert[c]->hide();
    double x = kGridLeft;
    for (int c = fvc; c <= m_numCols; ++c) {
        x = static_cast<double>(RoundHalfEven(x + s * m_columnWidths[c]));
        Place(m_picVert[c], x, kGridTop, kLineThickness, h);
        m_picVert[c]->show();
        if (x < kFrameWidth) ++m_visibleColumns;
    }

    Move(m_picNode, kGridLeft + w, kGridTop + h);
    m_picNode->show();

    const bool columnsScroll = m_visibleColumns != m_numCols;
    const bool rowsScroll = m_visibleRows != m_numRows;
    m_sclCols->setEnabled(columnsScroll);
    m_sclRows->setEnabled(rowsScroll);
    m_visibleRows = std::max(m_visibleRows, 1);
    m_visibleColumns = std::max(m_visibleColumns, 1);

    for (int c = 0; c < fvc && c < m_lblCol.size(); ++c) m_lblCol[c]->hide();
    for (int c = fvc; c <= fvc + m_visibleColumns - 1 && c <= m_numCols; ++c) {
        GridLabel* number = m_lblCol[c];
        number->SetText(QString::number(c));
        const double left =
            kGridLeft + s * (m_columnWidths[c] / 2.0 + static_cast<double>(m_columnOffsets[c] - m_columnOffsets[fvc])) -
            number->TwipWidth() / 2;
        Move(number, left, kColumnNumberTop);
        number->show();
    }
    for (int c = fvc + m_visibleColumns; c <= m_numCols; ++c) m_lblCol[c]->hide();

    for (int r = 0; r < fvr && r < m_lblRow.size(); ++r) m_lblRow[r]->hide();
    for (int r = fvr; r <= fvr + m_visibleRows - 1 && r <= m_numRows; ++r) {
        GridLabel* number = m_lblRow[r];
        number->SetText(QString::number(r));
        const double top =
            kGridTop + s * (m_rowHeights[r] / 2.0 + static_cast<double>(m_rowOffsets[r] - m_rowOffsets[fvr])) -
            number->TwipHeight() / 2;
        Move(number, kRowNumberLeft, top);
        number->show();
    }
    for (int r = fvr + m_visibleRows; r <= m_numRows; ++r) m_lblRow[r]->hide();

    {
        // Setting the range and value runs no scrolling: they only show where
        // the grid already is.
        const QSignalBlocker columns(m_sclCols);
        const QSignalBlocker rows(m_sclRows);
        if (columnsScroll) {
            m_sclCols->setRange(1, m_numCols - m_visibleColumns + 1);
            m_sclCols->setValue(fvc);
        }
        if (rowsScroll) {
            m_sclRows->setRange(1, m_numRows - m_visibleRows + 1);
            m_sclRows->setValue(fvr);
        }
    }
    m_txtNumRows->setText(QString::number(m_numRows));
    m_txtNumCols->setText(QString::number(m_numCols));
    PlaceCellTextLabels();

    for (QWidget* top : {static_cast<QWidget*>(m_picSelTop), static_cast<QWidget*>(m_picSelBottom),
                         static_cast<QWidget*>(m_picSelLeft), static_cast<QWidget*>(m_picSelRight),
                         static_cast<QWidget*>(m_picNode)})
        top->raise();
}

GridLabel* frmTable::EnsureCaption(int i) {
    if (i >= m_lblCellText.size()) m_lblCellText.resize(i + 1, nullptr);
    if (m_lblCellText[i] == nullptr) {
        auto* caption = new GridLabel(QStringLiteral("lblCellText"), true, m_frame2);
        QFont font(QStringLiteral("OrvelSmall"));
        font.setPointSizeF(14.25);
        caption->setFont(font);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        caption->setPalette(palette);
        caption->hide();
        m_lblCellText[i] = caption;
    }
    return m_lblCellText[i];
}

void frmTable::FillCaption(GridLabel& caption, int row, int column) {
    switch (CellDataTypeFromText(m_cells.dataType[row][column])) {
        case 1:
            caption.SetText(QString::number(m_cells.value[row][column]));
            caption.setAutoFillBackground(false);
            break;
        case 2:
            caption.SetText(QStringLiteral("Object"));
            caption.setAutoFillBackground(true);
            break;
        default:
            caption.SetText(m_cells.text[row][column]);
            caption.setAutoFillBackground(false);
            break;
    }
}

void frmTable::PlaceCellTextLabels() {
    if (!m_filled) return;
    const double s = PCTwips_OrvelPixel;
    const int fvr = m_firstVisibleRow;
    const int fvc = m_firstVisibleColumn;
    // Every caption is hidden but those of the cells from the first visible
    // row and column on. Cells that start beyond the frame's edges would be
    // clipped away whole: their captions are left unmade.
    QVector<bool> shown(m_lblCellText.size(), false);
    for (int r = fvr; r <= m_numRows; ++r) {
        const double rowOffset = static_cast<double>(m_rowOffsets[r] - m_rowOffsets[fvr]);
        if (kGridTop + s * rowOffset >= kFrameHeight) break;
        for (int c = fvc; c <= m_numCols; ++c) {
            const double d = static_cast<double>(m_columnOffsets[c] - m_columnOffsets[fvc]);
            if (kGridLeft + s * d >= kFrameWidth) break;
            const int i = (r - 1) * m_numCols + c;
            GridLabel* caption = EnsureCaption(i);
            FillCaption(*caption, r, c);
            double left = 0;
            switch (StringToAlignment(m_cells.alignment[r][c])) {
                case 1:
                    left = kGridLeft + s * (d + RoundHalfEven(m_columnWidths[c] / 2.0)) + 15 -
                           RoundHalfEven(caption->TwipWidth() / 2);
                    break;
                case 2: left = kGridLeft + s * (d + m_columnWidths[c]) + 30 - caption->TwipWidth(); break;
                default: left = kGridLeft + s * d + 30; break;
            }
            const double top = kGridTop + s * (rowOffset + RoundHalfEven(m_rowHeights[r] / 2.0)) + 30 -
                               RoundHalfEven(caption->TwipHeight() / 2);
            Move(caption, left, top);
            caption->show();
            if (i >= shown.size()) shown.resize(i + 1, false);
            shown[i] = true;
        }
    }
    for (int i = 1; i < m_lblCellText.size(); ++i)
        if (m_lblCellText[i] != nullptr && !shown.value(i)) m_lblCellText[i]->hide();
}

void frmTable::SelectCell(int row, int column) {
    m_lblSelected->setText(QStringLiteral("Selected: ") + QString::number(row) + QStringLiteral(", ") +
                           QString::number(column));
    m_selectedRow = row;
    m_selectedColumn = column;
    if (!m_filled || row < 1 || row > m_numRows || column < 1 || column > m_numCols) return;
    const double s = PCTwips_OrvelPixel;
    double y = kGridTop;
    for (int i = m_firstVisibleRow; i <= m_numRows && i != row; ++i)
        y = static_cast<double>(RoundHalfEven(y + s * m_rowHeights[i]));
    double x = kGridLeft;
    for (int i = m_firstVisibleColumn; i <= m_numCols && i != column; ++i)
        x = static_cast<double>(RoundHalfEven(x + s * m_columnWidths[i]));
    const double h = s * m_rowHeights[row];
    const double w = s * m_columnWidths[column];
    Place(m_picSelTop, x, y, w, kLineThickness);
    Place(m_picSelBottom, x, y + h, w, kLineThickness);
    Place(m_picSelLeft, x, y, kLineThickness, h);
    Place(m_picSelRight, x + w, y, kLineThickness, h);
    for (GridHandle* bar : {m_picSelTop, m_picSelBottom, m_picSelLeft, m_picSelRight}) {
        bar->show();
        bar->raise();
    }

    m_txtRowHeight->setText(QString::number(m_rowHeights[row]));
    m_txtColumnWidth->setText(QString::number(m_columnWidths[column]));
    SetComboWord(m_cmbDataType, m_cells.dataType[row][column]);
    SetComboWord(m_cmbFont, m_cells.font[row][column]);
    m_txtValue->setText(QString::number(m_cells.value[row][column]));
    SetComboWord(m_cmbAlignment, m_cells.alignment[row][column]);
    SetComboWord(m_cmbFontColor, m_cells.fontColor[row][column]);
    SetComboWord(m_cmbBackColor, m_cells.backColor[row][column]);
    SetComboWord(m_cmbHighlight, m_cells.highlight[row][column]);
    SetComboWord(m_cmbHasBitmap, m_cells.hasBitmap[row][column]);
    m_txtText->setText(m_cells.text[row][column]);
}

void frmTable::Relayout() {
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(m_selectedRow, m_selectedColumn);
}

// --- rows and columns --------------------------------------------------------------------------

void frmTable::ReplayOnTableGrid(void (*change)(TableGrid&, int), int position) {
    change(m_tableGrid, position);
    m_tableGridChanged = true;
}

void frmTable::InsertGridRow(int p) {
    if (!m_filled || p < 1 || p > m_numRows + 1) return;
    m_rowHeights.insert(p, kNewRowHeight);
    m_totalHeight += kNewRowHeight;
    const auto newRow = [this](const QString& word) { return QStringList{QString()} + QStringList(m_numCols, word); };
    m_cells.dataType.insert(p, newRow(kTextType));
    m_cells.font.insert(p, newRow(kNewFont));
    m_cells.value.insert(p, QVector<int32_t>(m_numCols + 1, 0));
    m_cells.alignment.insert(p, newRow(kNewAlignment));
    m_cells.fontColor.insert(p, newRow(kNewFontColor));
    m_cells.backColor.insert(p, newRow(kNewBackColor));
    m_cells.highlight.insert(p, newRow(kNewFlag));
    m_cells.hasBitmap.insert(p, newRow(kNewFlag));
    m_cells.text.insert(p, newRow(kNewText));
    ++m_numRows;
    if (ctlSourceObject) {
        ctlSourceObject->InsertRow(p);
        ReplayOnTableGrid(InsertFlatRow, p);
    }
    ComputeGridOffsets();
}

void frmTable::InsertGridColumn(int p) {
    if (!m_filled || p < 1 || p > m_numCols + 1) return;
    m_columnWidths.insert(p, kNewColumnWidth);
    m_totalWidth += kNewColumnWidth;
    for (int r = 1; r <= m_numRows; ++r) {
        m_cells.dataType[r].insert(p, kTextType);
        m_cells.font[r].insert(p, kNewFont);
        m_cells.value[r].insert(p, 0);
        m_cells.alignment[r].insert(p, kNewAlignment);
        m_cells.fontColor[r].insert(p, kNewFontColor);
        m_cells.backColor[r].insert(p, kNewBackColor);
        m_cells.highlight[r].insert(p, kNewFlag);
        m_cells.hasBitmap[r].insert(p, kNewFlag);
        m_cells.text[r].insert(p, kNewText);
    }
    ++m_numCols;
    if (ctlSourceObject) {
        ctlSourceObject->InsertColumn(p);
        ReplayOnTableGrid(InsertFlatColumn, p);
    }
    ComputeGridOffsets();
}

void frmTable::DeleteGridRow(int row) {
    if (!m_filled || m_numRows <= 1 || row < 1 || row > m_numRows) return;
    m_totalHeight -= m_rowHeights[row];
    m_rowHeights.remove(row);
    ForEachWordArray(m_cells, [row](QVector<QStringList>& array) { array.remove(row); });
    m_cells.value.remove(row);
    for (int i = (m_numRows - 1) * m_numCols + 1; i <= m_numRows * m_numCols; ++i)
        if (GridLabel* caption = m_lblCellText.value(i)) caption->hide();
    --m_numRows;
    if (ctlSourceObject) {
        ctlSourceObject->DeleteRow(row);
        ReplayOnTableGrid(DeleteFlatRow, row);
    }
    ComputeGridOffsets();
}

void frmTable::DeleteGridColumn(int column) {
    if (!m_filled || m_numCols <= 1 || column < 1 || column > m_numCols) return;
    m_totalWidth -= m_columnWidths[column];
    m_columnWidths.remove(column);
    for (int r = 1; r <= m_numRows; ++r) {
        m_cells.dataType[r].remove(column);
        m_cells.font[r].remove(column);
        m_cells.value[r].remove(column);
        m_cells.alignment[r].remove(column);
        m_cells.fontColor[r].remove(column);
        m_cells.backColor[r].remove(column);
        m_cells.highlight[r].remove(column);
        m_cells.hasBitmap[r].remove(column);
        m_cells.text[r].remove(column);
    }
    for (int i = (m_numCols - 1) * m_numRows + 1; i <= m_numRows * m_numCols; ++i)
        if (GridLabel* caption = m_lblCellText.value(i)) caption->hide();
    --m_numCols;
    if (ctlSourceObject) {
        ctlSourceObject->DeleteColumn(column);
        ReplayOnTableGrid(DeleteFlatColumn, column);
    }
    ComputeGridOffsets();
}

// --- the cell menu ---------------------------------------------------------------------------------

QStringList frmTable::CellMenuItems() {
    return {QStringLiteral("Insert Row > Before"),    QStringLiteral("Insert Row > After"),
            QStringLiteral("Insert Column > Before"), QStringLiteral("Insert Column > After"),
            QStringLiteral("Delete Row"),             QStringLiteral("Delete Column"),
            QStringLiteral("Edit Kiro Object..."),    QStringLiteral("Remove Kiro Object")};
}

void frmTable::CellMenuChosen(int command) {
    if (!m_filled) return;
    switch (command) {
        case InsertRowBefore:
        case InsertRowAfter:
            InsertGridRow(command == InsertRowBefore ? m_selectedRow : m_selectedRow + 1);
            LayoutGrid();
            PlaceCellTextLabels();
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case InsertColBefore:
        case InsertColAfter:
            InsertGridColumn(command == InsertColBefore ? m_selectedColumn : m_selectedColumn + 1);
            LayoutGrid();
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case DeleteRow:
            if (m_numRows == 1) return;
            DeleteGridRow(m_selectedRow);
            // A grid scrolled to its far end starts again within its rows.
            ClampFirstVisible();
            LayoutGrid();
            if (m_numRows < m_selectedRow) m_selectedRow = m_numRows;
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case DeleteColumn:
            if (m_numCols == 1) return;
            DeleteGridColumn(m_selectedColumn);
            ClampFirstVisible();
            LayoutGrid();
            if (m_numCols < m_selectedColumn) m_selectedColumn = m_numCols;
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case InsertObject: EditObject(); break;
        case RemoveObject: RemoveObjectCommand(); break;
        default: break;
    }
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
    const auto applySize = [&sizeOf](QLineEdit* box, int32_t& size, long long& total) {
        if (!NumericValue(box->text())) {
            box->setText(QString::number(size));
            return;
        }
        if (sizeOf(box) < kSmallestSize) box->setText(QString::number(kSmallestSize));
        if (sizeOf(box) > kLargestSize) box->setText(QString::number(kLargestSize));
        total += sizeOf(box) - size;
        size = sizeOf(box);
    };
    applySize(m_txtRowHeight, m_rowHeights[row], m_totalHeight);
    applySize(m_txtColumnWidth, m_columnWidths[column], m_totalWidth);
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
            caption->SetText(m_txtText->text());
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

// --- the mouse ---------------------------------------------------------------------------------------------

bool frmTable::HitTestCell(long long x, long long y, int& row, int& column) const {
    row = 0;
    column = 0;
    const double s = PCTwips_OrvelPixel;
    double boundary = kGridTop;
    for (int r = m_firstVisibleRow; r <= m_numRows; ++r) {
        boundary = static_cast<double>(RoundHalfEven(boundary + s * m_rowHeights[r]));
        if (y < boundary) {
            row = r;
            break;
        }
    }
    if (row == 0) return false;
    boundary = kGridLeft;
    for (int c = m_firstVisibleColumn; c <= m_numCols; ++c) {
        boundary = static_cast<double>(RoundHalfEven(boundary + s * m_columnWidths[c]));
        if (x < boundary) {
            column = c;
            break;
        }
    }
    return column != 0;
}

void frmTable::FrameMouseDown(Qt::MouseButton button, QPointF twips, QPoint global) {
    if (!m_filled) return;
    int row = 0, column = 0;
    if (!HitTestCell(RoundHalfEven(twips.x()), RoundHalfEven(twips.y()), row, column)) return;
    SelectCell(row, column);
    if (button == Qt::RightButton) CellMenuChosen(plat::PopupChoice(CellMenuItems(), global));
}

void frmTable::FrameMouseMove() { plat::SetMousePointer(this, plat::PointerDefault); }

void frmTable::ConnectHandle(GridHandle* handle) {
    handle->down = [this, handle](QPointF twips) { HandleDown(handle, twips); };
    handle->move = [this, handle](QPointF twips) { HandleMove(handle, twips); };
    handle->up = [this, handle] { HandleUp(handle); };
}

// Which size a handle drags, and whether it takes the mouse at all: the
// border lines never do, nor the top bar in row 1 or the left bar in column 1.
bool frmTable::HandleActive(const GridHandle* handle, Sizes* sizes, int* index) const {
    Sizes what = Sizes::Node;
    int i = 0;
    if (handle == m_picNode) {
        what = Sizes::Node;
    } else if (handle == m_picSelBottom) {
        what = Sizes::Row;
        i = m_selectedRow;
    } else if (handle == m_picSelTop) {
        what = Sizes::Row;
        i = m_selectedRow - 1;
    } else if (handle == m_picSelRight) {
        what = Sizes::Column;
        i = m_selectedColumn;
    } else if (handle == m_picSelLeft) {
        what = Sizes::Column;
        i = m_selectedColumn - 1;
    } else if (const int r = static_cast<int>(m_picHoriz.indexOf(const_cast<GridHandle*>(handle))); r >= 0) {
        what = Sizes::Row;
        i = r;
    } else if (const int c = static_cast<int>(m_picVert.indexOf(const_cast<GridHandle*>(handle))); c >= 0) {
        what = Sizes::Column;
        i = c;
    } else {
        return false;
    }
    if (sizes) *sizes = what;
    if (index) *index = i;
    if (!m_filled) return false;
    if (what == Sizes::Row) return i >= 1 && i <= m_numRows;
    if (what == Sizes::Column) return i >= 1 && i <= m_numCols;
    return m_numRows >= 1 && m_numCols >= 1;
}

// The drag mode of what a handle sizes: 1 a row, 0 a column, 2 the node.
static int ModeOf(int sizes) { return sizes == 0 ? 1 : sizes == 1 ? 0 : 2; }

void frmTable::HandleDown(GridHandle* handle, QPointF twips) {
    Sizes sizes = Sizes::Node;
    if (!HandleActive(handle, &sizes)) return;
    const int pointer = sizes == Sizes::Row      ? plat::PointerSizeNS
                        : sizes == Sizes::Column ? plat::PointerSizeWE
                                                 : plat::PointerSizeNWSE;
    plat::SetMousePointer(this, pointer);
    m_dragMode = ModeOf(static_cast<int>(sizes));
    m_dragStartX = RoundHalfEven(twips.x());
    m_dragStartY = RoundHalfEven(twips.y());
    if (sizes == Sizes::Node) SelectCell(m_numRows, m_numCols);
}

void frmTable::HandleMove(GridHandle* handle, QPointF twips) {
    Sizes sizes = Sizes::Node;
    int index = 0;
    if (!HandleActive(handle, &sizes, &index)) return;
    const int pointer = sizes == Sizes::Row      ? plat::PointerSizeNS
                        : sizes == Sizes::Column ? plat::PointerSizeWE
                                                 : plat::PointerSizeNWSE;
    plat::SetMousePointer(this, pointer);
    if (m_dragMode != ModeOf(static_cast<int>(sizes))) return;
    const QRectF place = TwipGeometry(handle);
    if (sizes == Sizes::Node) {
        // Both axes in one move; a refused step on one leaves the other be.
        DragStep(false, m_numCols, place.left(), twips.x(), static_cast<double>(m_dragStartX), 1);
        DragStep(true, m_numRows, place.top(), twips.y(), static_cast<double>(m_dragStartY), 1);
    } else if (sizes == Sizes::Row) {
        if (!DragStep(true, index, place.top(), twips.y(), static_cast<double>(m_dragStartY), kSmallestSize)) return;
    } else {
        if (!DragStep(false, index, place.left(), twips.x(), static_cast<double>(m_dragStartX), kSmallestSize))
            return;
    }
    Relayout();
    ShowTableSize();
}

bool frmTable::DragStep(bool rows, int index, double handleStart, double position, double dragStart,
                        double minimum) {
    const double s = PCTwips_OrvelPixel;
    const double d = position - dragStart;
    int32_t& size = rows ? m_rowHeights[index] : m_columnWidths[index];
    long long& total = rows ? m_totalHeight : m_totalWidth;
    bool change = false;
    if (d > 0) {
        change = handleStart + position < (rows ? kFrameHeight : kFrameWidth) - kDragMargin;
    } else if (d < 0) {
        const double wanted = size + d / s;
        // The node may leave a size of more than 1 pixel; the others 2 or more.
        const bool allowed = minimum < kSmallestSize ? wanted > minimum : wanted >= minimum;
        if (!allowed) return false;
        change = true;
    }
    if (change) {
        size = static_cast<int32_t>(RoundHalfEven(size + d / s));
        total = RoundHalfEven(static_cast<double>(total) + d / s);
    }
    return true;
}

void frmTable::HandleUp(GridHandle* handle) {
    if (!HandleActive(handle)) return;
    plat::SetMousePointer(this, plat::PointerDefault);
    m_dragMode = 3;
    SelectCell(m_selectedRow, m_selectedColumn);
}

void frmTable::ScrollColumns(int value) {
    if (value == m_firstVisibleColumn || !m_filled) return;
    m_firstVisibleColumn = std::clamp(value, 1, std::max(m_numCols, 1));
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(m_firstVisibleRow, m_firstVisibleColumn);
}

void frmTable::ScrollRows(int value) {
    if (value == m_firstVisibleRow || !m_filled) return;
    m_firstVisibleRow = std::clamp(value, 1, std::max(m_numRows, 1));
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(m_firstVisibleRow, m_firstVisibleColumn);
}
