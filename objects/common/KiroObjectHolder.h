#pragma once
// What a device object asks of whatever holds it: the design surface, a
// table, or the table object editor. Events are delivered synchronously; the
// holder clamps Moved and Resized values and writes them back through the
// references. A holder may remove the raising object from its scene inside a
// handler, but must not destroy it there (use deleteLater()).

#include <QString>
#include <cstdint>

class ctlKiroObject;

class KiroObjectHolder {
public:
    virtual ~KiroObjectHolder() = default;

    // Name uniqueness across every live object and every menu of the holder.
    virtual bool IsNewNameUnique(const QString& oldName, const QString& newName) = 0;
    // The id of the live object bearing name; false when there is none.
    virtual bool GetObjectID(const QString& name, int32_t& id) = 0;

    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt.
    // X and Y are twips from the object's top-left corner.
    virtual void ObjectMouseDown(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) = 0;
    virtual void ObjectMouseMove(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) = 0;
    virtual void ObjectMouseUp(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) = 0;
    virtual void ObjectDeleted(ctlKiroObject& object) = 0;
    virtual void ObjectMoved(ctlKiroObject& object, int16_t& newX, int16_t& newY) = 0;
    virtual void ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) = 0;
    // The line reports its two end points instead of a size.
    virtual void LineResized(ctlKiroObject& object, int16_t& startX, int16_t& startY, int16_t& endX,
                             int16_t& endY) = 0;
    virtual void ObjectPicChanged(ctlKiroObject& object) = 0;
    // A design value changed through one of the object's editor dialogs
    // (items, text, related checkboxes, a table's grid or cells), so the
    // design has something to save. Holders that keep no design ignore it.
    virtual void ObjectEdited(ctlKiroObject& /*object*/) {}
};
