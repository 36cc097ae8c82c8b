// Creating a drawn object, and the two ways the surface gives an object a
// place: a rectangle in twips (ResizeObject) and a top-left corner (MoveObject).
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "surface/RubberBand.h"
#include "surface/KindAccess.h"
#include "surface/ctlOrvelScreen.h"

namespace {
constexpr int kMargin = 200;
constexpr int kMessageNoForm = 5003;
constexpr int kTitleNoForm = 5004;

int ClampInt(long long value, int low, int high) { return static_cast<int>(std::clamp<long long>(value, low, high)); }
}  // namespace

// Every id a design gives must fit the file's "ID=" lines, or the saved file
// would not open again: creation stops at the last id.
bool ctlOrvelScreen::HasRoomForIds(int count) {
    if (count <= 0 || m_idsInUse <= kIdCapacity - count) return true;
    const bool loading = m_editState == 5;
    // Cell objects the Table Editor removed give their ids back only when
    // the ids are next counted: count afresh before refusing. A load keeps
    // its own count, since its objects are numbered when it ends.
    if (!loading) {
        DistributeObjectIds();
        if (m_idsInUse <= kIdCapacity - count) return true;
    }
    if (loading && m_idLimitTold) return false;
    m_idLimitTold = loading;
    plat::MsgBox(QStringLiteral("The design holds %1 objects and menus, as many as a resource file can number "
                                "(ids 0 to %2).  No more can be added.")
                     .arg(kIdCapacity)
                     .arg(kIdCapacity - 1),
                 loading ? QStringLiteral("Load Error") : plat::LoadResString(kTitleNoForm));
    return false;
}

bool ctlOrvelScreen::CreateObject(int curObject) {
    if (m_currentDesignForm.isEmpty() && curObject != ObjType::Form) {
        plat::MsgBox(plat::LoadResString(kMessageNoForm), plat::LoadResString(kTitleNoForm));
        return false;
    }
    if (curObject == ObjType::Menu) {
        plat::MsgBox(QStringLiteral("Menu object created - shouldn't have happened"), QStringLiteral("CreateObject"));
        return false;
    }
    if (!HasRoomForIds(1)) return false;
    ctlKiroObject* object = LoadElement(curObject);
    if (object == nullptr) return false;  // not a kind, or one this build does not have

    if (curObject != ObjType::Form) object->ParentForm = m_currentFormObject;
    object->SetPCTwipsToOrvelPixels(double(m_pixelScale));
    // A new element starts with its template's window: its size at this scale.
    if (object->PCWidth() == 0 && object->PCHeight() == 0 && (object->KiroWidth() > 0 || object->KiroHeight() > 0))
        object->SetPCSize(m_pixelScale * object->KiroWidth(), m_pixelScale * object->KiroHeight());

    if (m_menuNamesDirty) RebuildMenuNames();
    const QString name = m_names.NextFreeName(FindKind(curObject)->prefix);
    object->SetKiroName(name);
    m_names.Sync(object);

    if (object->ResizeOK())
        ResizeObject(curObject, name, m_bandX1, m_bandY1, m_bandX2, m_bandY2);
    else
        PlaceFixedSize(object);

    // A new form or table moves every id after it; any other kind only the
    // ids from its own on.
    DistributeObjectIdsFrom(curObject == ObjType::Form || curObject == ObjType::Table ? ObjType::None : curObject);
    if (curObject == ObjType::Form) {
        m_currentDesignForm = name;
        m_currentFormObject = static_cast<ctlKiroForm*>(object);
        m_lastHiddenForm.clear();
    } else if (m_currentFormObject != nullptr) {
        m_currentFormObject->EmbedObject(curObject, name, object);
    }
    // On top of its siblings: the newest item of the objects' layer.
    object->setVisible(true);
    if (m_editState != 5) {
        QPointer<ctlKiroObject> created(object);
        emit CreatedObject(curObject, name);
        if (created) created->setFocus();
    }
    AddLogLine(QStringLiteral("Object created: ") + name);
    return true;
}

void ctlOrvelScreen::PlaceFixedSize(ctlKiroObject* object) {
    object->setPos(std::min(m_bandX1, m_bandX2), std::min(m_bandY1, m_bandY2));
    object->SetKiroBoundsX(DevicePosition(object->Left(), m_width));
    object->SetKiroBoundsY(DevicePosition(object->Top(), m_height));
    object->SetKiroWidth(RoundHalfEven(static_cast<float>(object->PCWidth()) / m_pixelScale));
    object->SetKiroHeight(RoundHalfEven(static_cast<float>(object->PCHeight()) / m_pixelScale));
    // An object that would leave the screen ends at its right or bottom edge.
    if (object->KiroBoundsX() + object->KiroWidth() > 160) {
        object->SetKiroBoundsX(160 - object->KiroWidth());
        object->SetLeft((m_width - kMargin) - m_pixelScale * static_cast<float>(object->KiroWidth()));
    }
    if (object->KiroBoundsY() + object->KiroHeight() > 160) {
        object->SetKiroBoundsY(160 - object->KiroHeight());
        object->SetTop((m_height - kMargin) - m_pixelScale * static_cast<float>(object->KiroHeight()));
    }
}

bool ctlOrvelScreen::ResizeObject(int objType, const QString& name, int x1, int y1, int x2, int y2) {
    ctlKiroObject* object = FindObject(objType, name);
    if (object == nullptr) return false;

    int minimum = 1;
    const bool lineSteps = objType == ObjType::Line && kind_access::IsLine(object) &&
                           (m_selectedObjectType == ObjType::Line || m_createObjectType == ObjType::Line);
    if (lineSteps) {
        kind_access::SetLinePositiveSlope(object, m_bands->Line().PositiveSlope());
        minimum = 0;
    }
    const long long spanX = std::llabs(static_cast<long long>(x2) - x1);
    const long long spanY = std::llabs(static_cast<long long>(y2) - y1);
    if (object->VertResizeOK()) object->SetPCHeight(spanY);
    if (object->HorizResizeOK()) object->SetPCWidth(spanX);

    if (object->ResizeOK()) {
        object->setPos(std::min(x1, x2), std::min(y1, y2));
        auto deviceSize = [&](long long span, int extent) {
            return ClampInt(RoundHalfEven(span / static_cast<double>(static_cast<float>(extent - 2 * kMargin)) * 160),
                            minimum, 160);
        };
        if (object->VertResizeOK()) object->SetKiroHeight(deviceSize(spanY, m_height));
        if (object->HorizResizeOK()) object->SetKiroWidth(deviceSize(spanX, m_width));
        object->SetKiroBoundsX(DevicePosition(object->Left(), m_width));
        object->SetKiroBoundsY(DevicePosition(object->Top(), m_height));
        if (lineSteps) kind_access::SetLineEndsFromBox(object);
    }
    AddLogLine(QStringLiteral("Resized: ") + name);
    return true;
}

bool ctlOrvelScreen::MoveObject(int objType, const QString& name, int x, int y) {
    ctlKiroObject* object = FindObject(objType, name);
    if (object == nullptr) return false;
    object->setPos(x, y);
    // Qt brings an item's scene transform up to date lazily; the next mouse
    // event of a drag is mapped with it, so bring it up to date now.
    object->sceneTransform();
    auto device = [&](double edge, int extent) {
        const float v = 160.0f * (static_cast<float>(edge) - kMargin) / static_cast<float>(extent - 2 * kMargin);
        return ClampInt(RoundHalfEven(v), 0, 159);
    };
    object->SetKiroBoundsX(device(object->Left(), m_width));
    object->SetKiroBoundsY(device(object->Top(), m_height));
    if (objType == ObjType::Line) kind_access::SetLineEndsFromBox(object);
    AddLogLine(QStringLiteral("Object moved: ") + name);
    return true;
}
