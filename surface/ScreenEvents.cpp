// The surface's answers to its objects' events: dragging, the Delete key,
// and the places and sizes that objects report.
#include <QPointer>

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "surface/RubberBand.h"
#include "surface/KindAccess.h"
#include "surface/ctlOrvelScreen.h"

namespace {
constexpr int kMargin = 200;
constexpr int kMessageConfirmFormDelete = 5001;
constexpr int kTitleConfirmFormDelete = 5002;
}  // namespace

void ctlOrvelScreen::ObjectMouseDown(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    if (code == ObjType::Form && m_allowDrawingOnObjects) {
        SurfaceMouseDown(button, shift, object.Left() + x, object.Top() + y);
        return;
    }
    m_dragOffsetX = static_cast<int>(RoundHalfEven(x));
    m_dragOffsetY = static_cast<int>(RoundHalfEven(y));
    ShowNodes(false, false);
    m_editState = 2;
}

void ctlOrvelScreen::ObjectMouseMove(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    if (code == ObjType::Form && m_allowDrawingOnObjects) {
        SurfaceMouseMove(button, shift, object.Left() + x, object.Top() + y);
        return;
    }
    if (m_editState == 2) DragStep(object, x, y);
}

void ctlOrvelScreen::DragStep(ctlKiroObject& object, double x, double y) {
    const int targetX = static_cast<int>(RoundHalfEven(object.Left() - (m_dragOffsetX - x)));
    const int targetY = static_cast<int>(RoundHalfEven(object.Top() - (m_dragOffsetY - y)));
    int nodeX = 0, nodeY = 0;
    GetClosestNode(targetX, targetY, nodeX, nodeY);
    // The left (top) limit first, so the right (bottom) one wins for an
    // object larger than the screen.
    if (nodeX < kMargin) nodeX = kMargin;
    if (object.PCWidth() + nodeX >= m_width - kMargin)
        nodeX = static_cast<int>(RoundHalfEven(m_width - kMargin - object.PCWidth()));
    if (nodeY < kMargin) nodeY = kMargin;
    if (object.PCHeight() + nodeY >= m_height - kMargin)
        nodeY = static_cast<int>(RoundHalfEven(m_height - kMargin - object.PCHeight()));
    MoveObject(KindOf(&object), object.KiroName(), nodeX, nodeY);
}

void ctlOrvelScreen::ObjectMouseUp(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    if (code == ObjType::Form && m_allowDrawingOnObjects) {
        SurfaceMouseUp(button, shift, object.Left() + x, object.Top() + y);
        return;
    }
    if (m_editState != 2) return;
    m_editState = 0;
    const QString name = object.KiroName();
    // Dragged away from the edge that narrowed it, an object sized by its
    // picture takes that size again, as it would when its file is opened.
    QPointer<ctlKiroObject> dragged(&object);
    object.FitToPicture();
    if (!dragged) return;
    SelectObject(code, name, &object);
    emit ChangedObject(code, name);
}

void ctlOrvelScreen::ObjectDeleted(ctlKiroObject& object) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    const QString name = object.KiroName();
    if (code == ObjType::Form) {
        plat::MessageRequest ask;
        ask.text = plat::LoadResString(kMessageConfirmFormDelete);
        ask.title = plat::LoadResString(kTitleConfirmFormDelete);
        ask.buttons = plat::Buttons::YesNo;
        ask.defaultAnswer = plat::Answer::Yes;
        if (plat::Ui().ShowMessage(ask) != plat::Answer::Yes) return;
    }
    DeleteObject(code, name, true);
}

void ctlOrvelScreen::ObjectMoved(ctlKiroObject& object, int16_t& newX, int16_t& newY) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    if (object.KiroWidth() + newX > 160) newX = static_cast<int16_t>(160 - object.KiroWidth());
    if (object.KiroHeight() + newY > 160) newY = static_cast<int16_t>(160 - object.KiroHeight());
    MoveObject(code, object.KiroName(), TwipsPosition(newX), TwipsPosition(newY));
    // A window drawn between device pixels is up to half a pixel larger than
    // the device size it stands for; set on whole pixels against the screen's
    // right or bottom edge it would run past it, and a handle pressed later
    // would take that edge for its anchor. It takes the size it stands for.
    // (A loaded object's window is already of its device size; a table's box
    // stands for no device size and keeps its own.)
    const bool trim = m_editState != 5 && object.WindowStandsForDeviceSize();
    if (trim && object.Left() + object.PCWidth() > m_width - kMargin)
        object.SetPCWidth(m_pixelScale * static_cast<float>(object.KiroWidth()));
    if (trim && object.Top() + object.PCHeight() > m_height - kMargin)
        object.SetPCHeight(m_pixelScale * static_cast<float>(object.KiroHeight()));
    PlaceNodes(&object, false);
}

void ctlOrvelScreen::ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    if (object.KiroBoundsX() + newWidth > 160) newWidth = static_cast<int16_t>(160 - object.KiroBoundsX());
    if (object.KiroBoundsY() + newHeight > 160) newHeight = static_cast<int16_t>(160 - object.KiroBoundsY());
    // Each change lays the object out once. A style-0 scrollbar's thumb
    // width depends on the width the previous layout left, so the scrollbar
    // takes its height first and its width second; every other kind the
    // other way round.
    const float width = m_pixelScale * static_cast<float>(newWidth);
    const float height = m_pixelScale * static_cast<float>(newHeight);
    if (code == ObjType::Scrollbar) {
        object.SetPCHeight(height);
        object.SetPCWidth(width);
    } else {
        object.SetPCWidth(width);
        object.SetPCHeight(height);
    }
    PlaceNodes(&object, false);
}

void ctlOrvelScreen::LineResized(ctlKiroObject& object, int16_t& startX, int16_t& startY, int16_t& endX,
                                 int16_t& endY) {
    const int code = KindOf(&object);
    if (code == ObjType::None) return;
    m_names.Sync(&object);
    if (startX > endX) {
        std::swap(startX, endX);
        std::swap(startY, endY);
    }
    // A vertical line keeps both flags as they were.
    if (const std::optional<bool> rising = ctlKiroLine::RisesBetween(startX, startY, endX, endY)) {
        kind_access::SetLinePositiveSlope(&object, *rising);
        m_bands->Line().SetPositiveSlope(*rising);
    }
    const bool slope = kind_access::LinePositiveSlope(&object);
    ResizeObject(code, object.KiroName(), TwipsPosition(startX), TwipsPosition(startY), TwipsPosition(endX),
                 TwipsPosition(endY));
    if (m_editState == 5) {
        // A line read from a file gets the box of its two points, and the
        // points themselves in order, the start being the left end. An
        // upright line keeps its ends in the order written (the slope that
        // the line band last showed plays no part), so that a file the
        // editor wrote reads back as written.
        kind_access::SetLinePositiveSlope(&object, slope);
        kind_access::SetLineEnds(&object, startX, startY, endX, endY);
    }
    PlaceNodes(&object, true);
}

void ctlOrvelScreen::ObjectEdited(ctlKiroObject& object) {
    if (KindOf(&object) != ObjType::None) emit DesignEdited();
}

void ctlOrvelScreen::ObjectPicChanged(ctlKiroObject& object) {
    const int code = KindOf(&object);
    if (code == ObjType::None || m_editState == 5) return;
    m_names.Sync(&object);
    emit ChangedObject(code, object.KiroName());
}
