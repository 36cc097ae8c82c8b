// The surface's set-up, state, scale, unit conversions and grid.
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroObject.h"
#include "surface/KindOrders.h"
#include "surface/RubberBand.h"
#include "surface/ScreenBackground.h"
#include "surface/SelectionHandles.h"
#include "surface/ctlOrvelScreen.h"

namespace {
constexpr int kMargin = 200;          // twips between the surface's edge and the device screen
constexpr double kTwipsPerPixel = 15;  // one screen pixel
constexpr int kDefaultWidth = 6255;
const QColor kSurfaceColor(0xC0, 0xC0, 0xC0);
const QColor kScreenColor(0xE0, 0xE0, 0xE0);
}  // namespace

ctlOrvelScreen::ctlOrvelScreen(QWidget* parent) : QGraphicsView(parent) {
    m_scene = NewScene();
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setTransform(QTransform::fromScale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel));
    // Moves without a button reach the background and the objects too.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    RegisterBuiltKinds();
    for (auto& kind : m_store) kind = {nullptr};
    m_background = new ScreenBackground([this](const SurfaceMouse& m) { OnBackgroundMouse(m); });
    m_scene->addItem(m_background);
    m_grid = new ScreenGrid;
    m_scene->addItem(m_grid);
    m_bands = std::make_unique<RubberBand>(m_scene);
    m_handles = std::make_unique<SelectionHandles>(m_scene, [this](const HandleMouse& m) { OnHandleMouse(m); });
    SetSizeTwips(kDefaultWidth);
}

// The scene's index splits the surface into cells, by default more of them
// the more items it holds. But every form covers the whole screen, and each
// form lies in every cell: with thousands of cells, the index of a large
// design would grow with the square of its objects. A fixed number of cells
// keeps it in proportion, and a cell still holds few of one form's objects.
QGraphicsScene* ctlOrvelScreen::NewScene() {
    auto* scene = new QGraphicsScene(this);
    scene->setBspTreeDepth(kIndexDepth);
    return scene;
}

ctlOrvelScreen::~ctlOrvelScreen() {
    for (const QPointer<ctlKiroObject>& retired : m_retired) delete retired.data();
    // The live objects go with the scene, which takes all its items at once
    // (one at a time, each would search the scene's lists and index).
    for (auto& kind : m_store) {
        for (ctlKiroObject* object : kind) {
            if (object != nullptr && object->scene() != m_scene) delete object;
        }
    }
    setScene(nullptr);
    delete m_scene;
}

// --- size and scale ------------------------------------------------------------

void ctlOrvelScreen::SetSizeTwips(int widthTwips) {
    // The surface stays square: its height follows its width.
    m_width = widthTwips;
    m_height = widthTwips;
    m_scene->setSceneRect(0, 0, m_width, m_height);
    m_background->SetExtent(m_width, m_height);
    m_grid->SetExtent(m_width, m_height);
    const int pixels = static_cast<int>(RoundHalfEven(m_width / kTwipsPerPixel));
    setFixedSize(pixels, pixels);
    m_pixelScale = static_cast<float>(m_width - 2 * kMargin) / 160.0f;
    UpdatePixelScaling();
}

int ctlOrvelScreen::WidthTwips() const { return m_width; }
int ctlOrvelScreen::HeightTwips() const { return m_height; }
double ctlOrvelScreen::PixelScale() const { return m_pixelScale; }

void ctlOrvelScreen::UpdatePixelScaling() {
    for (int kind : kind_order::kScaling) {
        for (int i = 1; i <= Count(kind); ++i) Store(kind)[i]->SetPCTwipsToOrvelPixels(double(m_pixelScale));
    }
    AddLogLine(QStringLiteral("Pixel scaling changed"));
}

int ctlOrvelScreen::DevicePosition(double twips, int extent) const {
    const float ratio = (static_cast<float>(twips) - kMargin) / static_cast<float>(extent - 2 * kMargin);
    return static_cast<int>(std::clamp<long long>(RoundHalfEven(160.0f * ratio), 0, 159));
}

int ctlOrvelScreen::TwipsPosition(int pixels) const {
    return static_cast<int>(RoundHalfEven(kMargin + m_pixelScale * static_cast<float>(pixels)));
}

void ctlOrvelScreen::AddLogLine(const QString&) {
    // The log window records nothing; the surface's lines end here.
}

// --- state -----------------------------------------------------------------------

bool ctlOrvelScreen::GridVisible() const { return m_gridVisible; }
int ctlOrvelScreen::GridInterval() const { return m_gridInterval; }
void ctlOrvelScreen::SetGridInterval(int interval) { SetGrid(interval, m_gridVisible); }
int ctlOrvelScreen::GridSpacing() const { return m_gridSpacing; }
bool ctlOrvelScreen::AllowDrawingOnObjects() const { return m_allowDrawingOnObjects; }
void ctlOrvelScreen::SetAllowDrawingOnObjects(bool allow) { m_allowDrawingOnObjects = allow; }
int ctlOrvelScreen::CreateObjectType() const { return m_createObjectType; }
// The Form tool hides the current form so that the new one is drawn on an
// empty surface. When it is left without a new form (a band too small for
// one, or another tool picked), that form is current and shown again, as
// the main window's lists still name it.
void ctlOrvelScreen::SetCreateObjectType(int objType) {
    const bool formToolLeft = m_createObjectType == ObjType::Form && objType != ObjType::Form;
    m_createObjectType = objType;
    if (!formToolLeft || !m_currentDesignForm.isEmpty() || m_lastHiddenForm == nullptr) return;
    const QString hidden = m_lastHiddenForm->KiroName();
    if (FindObject(ObjType::Form, hidden) == m_lastHiddenForm) ShowForm(hidden);
}
QString ctlOrvelScreen::CurrentDesignForm() const { return m_currentDesignForm; }
ctlKiroForm* ctlOrvelScreen::CurrentFormObject() const { return m_currentFormObject; }
int ctlOrvelScreen::SelectedObjectType() const { return m_selectedObjectType; }
QString ctlOrvelScreen::SelectedObjectName() const { return m_selectedObjectName; }
ctlKiroObject* ctlOrvelScreen::SelectedObjectRef() const { return m_selectedObjectRef; }
bool ctlOrvelScreen::AllowDrawing() const { return m_allowDrawing; }
void ctlOrvelScreen::SetAllowDrawing(bool allow) { m_allowDrawing = allow; }
int ctlOrvelScreen::EditState() const { return m_editState; }
ctlEditorLine& ctlOrvelScreen::EditorLine() { return m_bands->Line(); }

int ctlOrvelScreen::NumForms() const { return Count(ObjType::Form); }
int ctlOrvelScreen::NumButtons() const { return Count(ObjType::Button); }
int ctlOrvelScreen::NumRepeatButtons() const { return Count(ObjType::RepeatButton); }
int ctlOrvelScreen::NumStrings() const { return Count(ObjType::String); }
int ctlOrvelScreen::NumBitmaps() const { return Count(ObjType::Bitmap); }
int ctlOrvelScreen::NumCheckboxes() const { return Count(ObjType::Checkbox); }
int ctlOrvelScreen::NumPushButtons() const { return Count(ObjType::PushButton); }
int ctlOrvelScreen::NumTextboxes() const { return Count(ObjType::Textbox); }
int ctlOrvelScreen::NumFields() const { return Count(ObjType::Field); }
int ctlOrvelScreen::NumLines() const { return Count(ObjType::Line); }
int ctlOrvelScreen::NumLists() const { return Count(ObjType::List); }
int ctlOrvelScreen::NumMenus() const { return m_numMenus; }
int ctlOrvelScreen::NumPopupTriggers() const { return Count(ObjType::PopupTrigger); }
int ctlOrvelScreen::NumScrollbars() const { return Count(ObjType::Scrollbar); }
int ctlOrvelScreen::NumSchedulerLines() const { return Count(ObjType::SchedulerLine); }
int ctlOrvelScreen::NumTables() const { return Count(ObjType::Table); }

// --- grid ----------------------------------------------------------------------------

void ctlOrvelScreen::ShowGrid(bool show) {
    // Hiding always goes through SetGrid(..., false); ShowGrid only shows.
    if (show) SetGrid(m_gridInterval, true);
}

void ctlOrvelScreen::SetGrid(int interval, bool show) {
    m_gridVisible = show;
    m_gridInterval = std::clamp(interval, -32768, 32767);
    if (show) {
        // An interval below 1 divides nothing: the spacing of the last grid
        // stays, so snapping never divides by zero.
        if (m_gridInterval >= 1) {
            const float screen = static_cast<float>(m_width - 2 * kMargin);
            m_gridSpacing = std::max(1, static_cast<int>(RoundHalfEven(screen / static_cast<float>(m_gridInterval))));
        }
    }
    m_grid->SetGrid(kMargin, m_gridSpacing, m_gridInterval, m_gridVisible);
}

void ctlOrvelScreen::GetClosestNode(int actualX, int actualY, int& nodeX, int& nodeY) const {
    const int spacing = m_gridSpacing;
    const int half = static_cast<int>(RoundHalfEven(spacing / 2.0));
    auto snap = [&](int actual) {
        // The remainder takes the sign of the dividend, so points left of or
        // above the screen move toward it.
        const int d = (actual - kMargin) % spacing;
        return d < half ? actual - d : actual + (spacing - d);
    };
    nodeX = snap(actualX);
    nodeY = snap(actualY);
}

void ctlOrvelScreen::drawBackground(QPainter* painter, const QRectF& rect) {
    painter->fillRect(rect, kSurfaceColor);
    QPen border(Qt::black);
    border.setCosmetic(true);
    painter->setPen(border);
    const double half = kTwipsPerPixel / 2;
    painter->setBrush(kSurfaceColor);
    painter->drawRect(QRectF(0, 0, m_width, m_height).adjusted(half, half, -half, -half));
    painter->setBrush(kScreenColor);
    const double screen = m_width - 2 * kMargin;
    painter->drawRect(QRectF(kMargin, kMargin, screen, screen).adjusted(half, half, -half, -half));
    // The grid's dots are a layer of their own (ScreenGrid), above the forms.
}
