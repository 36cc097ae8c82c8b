// The surface's own mouse: presses, moves and releases on its background
// draw a new object with the rubber band. Actions on objects and handles
// go to those items, which report them back through their own handlers.

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/Cursor.h"
#include "surface/RubberBand.h"
#include "surface/ScreenBackground.h"
#include "surface/ctlOrvelScreen.h"

namespace {
constexpr int kMargin = 200;
}  // namespace

// --- the background's mouse ------------------------------------------------------------

void ctlOrvelScreen::OnBackgroundMouse(const SurfaceMouse& mouse) {
    const double x = mouse.at.x(), y = mouse.at.y();
    if (m_nodeDragHandle >= 0) {
        // A handle drag: the hidden handle's moves and release come here.
        if (mouse.kind == SurfaceMouse::Move) HandleMouseMove(m_nodeDragHandle, mouse.at);
        if (mouse.kind == SurfaceMouse::Up && !mouse.buttonsHeld) {
            m_nodeDragHandle = -1;
            m_background->ungrabMouse();
            if (m_editState == 3) EndNodeResize();
        }
        return;
    }
    switch (mouse.kind) {
        case SurfaceMouse::Down: SurfaceMouseDown(mouse.button, mouse.shift, x, y); break;
        case SurfaceMouse::Move: SurfaceMouseMove(mouse.button, mouse.shift, x, y); break;
        case SurfaceMouse::Up: SurfaceMouseUp(mouse.button, mouse.shift, x, y); break;
    }
}

// --- drawing a new object -------------------------------------------------------------

void ctlOrvelScreen::SurfaceMouseDown(int button, int shift, double x, double y) {
    if (m_createObjectType == ObjType::None) {
        SelectObject(ObjType::None, QString());
        emit SelectedObject(ObjType::None, QString());
    }
    if (m_allowDrawing) {
        int nodeX = 0, nodeY = 0;
        GetClosestNode(static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y)), nodeX, nodeY);
        m_editState = 1;
        m_bandX1 = m_bandX2 = nodeX;
        m_bandY1 = m_bandY2 = nodeY;
        // Only the anchor is held on the screen here.
        if (m_bandY1 < kMargin) m_bandY1 = kMargin;
        if (m_bandX1 < kMargin) m_bandX1 = kMargin;
        if (m_bandY1 > m_height - kMargin) m_bandY1 = m_height - kMargin;
        if (m_bandX1 > m_width - kMargin) m_bandX1 = m_width - kMargin;
        DrawRubberBand(true, nodeX, nodeY, nodeX, nodeY, m_createObjectType == ObjType::Line);
    }
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    emit MouseDown(button, shift, fx, fy);
}

void ctlOrvelScreen::SnapBandCorner(double x, double y) {
    GetClosestNode(static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y)), m_bandX2, m_bandY2);
    if (m_bandY2 < kMargin) m_bandY2 = kMargin;
    if (m_bandX2 < kMargin) m_bandX2 = kMargin;
    if (m_bandY2 > m_height - kMargin) m_bandY2 = m_height - kMargin;
    if (m_bandX2 > m_width - kMargin) m_bandX2 = m_width - kMargin;
}

void ctlOrvelScreen::SurfaceMouseMove(int button, int shift, double x, double y) {
    if (m_editState == 1) {
        SnapBandCorner(x, y);
        DrawRubberBand(true, m_bandX1, m_bandY1, m_bandX2, m_bandY2, m_createObjectType == ObjType::Line);
    }
    emit MouseMove(button, shift, static_cast<float>(x), static_cast<float>(y));
}

void ctlOrvelScreen::SurfaceMouseUp(int button, int shift, double x, double y) {
    if (m_editState == 1) {
        SnapBandCorner(x, y);
        plat::SetMousePointer(this, plat::PointerDefault);
        m_editState = 0;
        DrawRubberBand(false, 0, 0, 0, 0, false);
        // Nothing is selected after a drawing: type, name and instance go together.
        m_selectedObjectType = ObjType::None;
        m_selectedObjectName.clear();
        m_selectedObjectRef = nullptr;
        if (m_createObjectType == ObjType::Line || (m_bandX1 != m_bandX2 && m_bandY1 != m_bandY2))
            CreateObject(m_createObjectType);
        SetCreateObjectType(ObjType::None);
    }
    emit MouseUp(button, shift, static_cast<float>(x), static_cast<float>(y));
}

void ctlOrvelScreen::DrawRubberBand(bool show, int x1, int y1, int x2, int y2, bool line) {
    m_bands->Draw(show, x1, y1, x2, y2, line);
}
