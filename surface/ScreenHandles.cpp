// The selection, its ten handles, and resizing the selected object by
// dragging a handle.
#include <QPointer>
#include <algorithm>

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/Cursor.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "surface/KindAccess.h"
#include "surface/RubberBand.h"
#include "surface/ScreenBackground.h"
#include "surface/SelectionHandles.h"
#include "surface/ctlOrvelScreen.h"

namespace {
// Twips between the surface's edge and the device screen; every handle drag is kept inside that
// band.
constexpr int kMargin = 200;
// Resource string ids, read through LoadResString, for the message shown when an object refuses a
// resize.
constexpr int kMessageNoResize = 5011;
constexpr int kTitleNoResize = 5012;

// Chooses the resize pointer for a handle. Opposite corners share a diagonal pointer, and both
// line ends fall to the default one.
int HandlePointer(int handle) {
    using namespace NodeHandle;
    switch (handle) {
        case TopLeft: case BottomRight: return plat::PointerSizeNWSE;
        case TopCenter: case BottomCenter: return plat::PointerSizeNS;
        case CenterLeft: case CenterRight: return plat::PointerSizeWE;
        default: return plat::PointerSizeNESW;  // top right, bottom left, both line ends
    }
}

int Whole(double twips) { return static_cast<int>(RoundHalfEven(twips)); }
}  // namespace

// --- selection ---------------------------------------------------------------------------

bool ctlOrvelScreen::SelectObject(int curSelection, const QString& name, ctlKiroObject* selected) {
    // Deselecting when nothing is selected changes nothing.
    if (curSelection == ObjType::None && m_selectedObjectType == ObjType::None) return false;
    ShowNodes(false, false);
    if (curSelection == ObjType::None) {
        m_selectedObjectType = ObjType::None;
        m_selectedObjectName.clear();
        m_selectedObjectRef = nullptr;
        return false;
    }
    // A reference that is passed in must still be live at that kind; without one, the name is
    // looked up instead.
    if (selected == nullptr)
        selected = FindObject(curSelection, name);
    else if (!IsLiveAt(curSelection, selected))
        selected = nullptr;  // only a live object of that kind can be selected
    // On failure the handles are already hidden, but the previous type, name and reference fields
    // stay as they were.
    if (selected == nullptr) return false;

    // Selecting a form also makes it the current form and shows it with its objects.
    if (curSelection == ObjType::Form) ShowForm(name);
    const bool lineNodes = curSelection == ObjType::Line;
    PlaceNodes(selected, lineNodes);
    m_selectedObjectRef = selected;
    selected->setVisible(true);
    selected->setFocus();
    ShowNodes(true, lineNodes);
    m_selectedObjectType = curSelection;
    m_selectedObjectName = name;
    AddLogLine(QStringLiteral("Object selected: ") + name);
    return true;
}

// A line gets two end handles, placed on the corners its slope picks; every other kind gets the
// box of handles. A null object is ignored.
void ctlOrvelScreen::PlaceNodes(ctlKiroObject* selected, bool lineNodes) {
    if (selected == nullptr) return;
    const double left = selected->Left(), top = selected->Top();
    const double width = selected->PCWidth(), height = selected->PCHeight();
    if (lineNodes)
        m_handles->PlaceLine(left, top, width, height, kind_access::LinePositiveSlope(selected));
    else
        m_handles->PlaceBox(left, top, width, height);
}

void ctlOrvelScreen::ShowNodes(bool visible, bool lineNodes) {
    m_handles->Show(visible, lineNodes);
}

// --- resizing with a handle ---------------------------------------------------------------

void ctlOrvelScreen::OnHandleMouse(const HandleMouse& mouse) {
    switch (mouse.kind) {
        case HandleMouse::Down:
            HandleMouseDown(mouse.handle);
            if (m_editState == 3) {
                // The handle hides, and with it its hold on the mouse: the
                // background keeps the mouse until the release.
                m_nodeDragHandle = mouse.handle;
                m_background->grabMouse();
            }
            break;
        case HandleMouse::Move:
            // The move arrives relative to its handle; adding the handle's position gives a scene
            // point.
            HandleMouseMove(mouse.handle, m_handles->Position(mouse.handle) + QPointF(mouse.x, mouse.y));
            break;
        case HandleMouse::Up:
            // Only a drag that a press on a handle began ends here.
            m_nodeDragHandle = -1;
            if (m_editState == 3) EndNodeResize();
            break;
    }
}

// Rounds the selected object's box and passes the fixed point first and the dragged point second.
// For l=500, t=600, r=1500, b=1200, TopLeft anchors (1500,1200) and moves (500,600). The edge
// handles share their corner's anchor; HandleMouseMove then holds their unused coordinate.
void ctlOrvelScreen::HandleMouseDown(int handle) {
    ctlKiroObject* object = FindObject(m_selectedObjectType, m_selectedObjectName);
    if (object == nullptr) return;
    const int l = Whole(object->Left()), t = Whole(object->Top());
    const int r = Whole(object->Left() + object->PCWidth()), b = Whole(object->Top() + object->PCHeight());
    using namespace NodeHandle;
    switch (handle) {
        case TopLeft: case TopCenter: case CenterLeft: BeginNodeResize(r, b, l, t, object); break;
        case TopRight: BeginNodeResize(l, b, r, t, object); break;
        case CenterRight: case BottomCenter: case BottomRight: BeginNodeResize(l, t, r, b, object); break;
        case BottomLeft: BeginNodeResize(r, t, l, b, object); break;
        case Line1: case Line2: {
            // The ends are corners of the box; the left end is the lower one
            // when the line rises.
            const bool rising = kind_access::LinePositiveSlope(object);
            const QPoint leftEnd = rising ? QPoint(l, b) : QPoint(l, t);
            const QPoint rightEnd = rising ? QPoint(r, t) : QPoint(r, b);
            // Line1 drags the left end against the right one; Line2 does the reverse.
            const QPoint anchor = handle == Line1 ? rightEnd : leftEnd;
            const QPoint moving = handle == Line1 ? leftEnd : rightEnd;
            BeginNodeResize(anchor.x(), anchor.y(), moving.x(), moving.y(), object);
            break;
        }
        default: break;
    }
}

// State 3 marks a handle resize. The object and its handles are hidden while the rubber band
// stands in for them; it is drawn as a line when a line is selected.
void ctlOrvelScreen::BeginNodeResize(int x1, int y1, int x2, int y2, ctlKiroObject* object) {
    m_editState = 3;
    // The anchor is held on the screen, as a drawing's is.
    m_bandX1 = std::clamp(x1, kMargin, m_width - kMargin);
    m_bandY1 = std::clamp(y1, kMargin, m_height - kMargin);
    m_bandX2 = x2;
    m_bandY2 = y2;
    object->setVisible(false);
    ShowNodes(false, false);
    DrawRubberBand(true, m_bandX1, m_bandY1, m_bandX2, m_bandY2, m_selectedObjectType == ObjType::Line);
}

void ctlOrvelScreen::HandleMouseMove(int handle, QPointF scenePoint) {
    // The pointer is set on every move, even when no resize is under way.
    plat::SetMousePointer(nullptr, HandlePointer(handle));
    if (m_editState != 3) return;
    const int mouseX = Whole(scenePoint.x()), mouseY = Whole(scenePoint.y());
    using namespace NodeHandle;
    int snapX = mouseX, snapY = mouseY;
    // An edge handle keeps the band's other coordinate, so only one dimension changes: TopCenter
    // holds m_bandX2 and moves only Y.
    if (handle == TopCenter || handle == BottomCenter) snapX = m_bandX2;
    if (handle == CenterLeft || handle == CenterRight) snapY = m_bandY2;
    GetClosestNode(snapX, snapY, m_bandX2, m_bandY2);
    // After snapping, the moving point is clamped to the screen. For a 6255-twip surface this is
    // 200 to 6055 on both axes.
    if (m_bandX2 < kMargin) m_bandX2 = kMargin;
    if (m_bandY2 < kMargin) m_bandY2 = kMargin;
    if (m_bandY2 > m_height - kMargin) m_bandY2 = m_height - kMargin;
    if (m_bandX2 > m_width - kMargin) m_bandX2 = m_width - kMargin;
    DrawRubberBand(true, m_bandX1, m_bandY1, m_bandX2, m_bandY2, handle == Line1 || handle == Line2);
}

// The band goes first. The object is found again by type and name, and the QPointer turns null if
// ResizeObject or FitToPicture destroys it, so each later step checks it.
void ctlOrvelScreen::EndNodeResize() {
    DrawRubberBand(false, 0, 0, 0, 0, false);
    const int type = m_selectedObjectType;
    const QString name = m_selectedObjectName;
    QPointer<ctlKiroObject> object = FindObject(type, name);
    if (object == nullptr) {
        m_editState = 0;
        return;
    }
    // A refused resize leaves the bounds unchanged, but FitToPicture, the change signal and
    // reselection still run.
    if (!object->ResizeOK())
        plat::MsgBox(plat::LoadResString(kMessageNoResize), plat::LoadResString(kTitleNoResize));
    else
        ResizeObject(type, name, m_bandX1, m_bandY1, m_bandX2, m_bandY2);
    // A size its picture would undo on opening is undone now.
    if (object) object->FitToPicture();
    // Both signals are emitted even when the object is gone; the state returns to 0 last.
    emit ChangedObject(type, name);
    if (object) {
        object->setVisible(true);
        SelectObject(type, name, object);
    }
    emit SelectedObject(type, name);
    m_editState = 0;
}
