/*
 * Translates between table cell objects and the object-kind codes, and from those codes to the
 * words a table writes for its cells. GetTableCellObjectType takes an object to its code,
 * IsTableCellKind tests a code, and TableCellNamePrefix and TableCellTypeWord turn a code into a
 * name prefix or a type word. The three code-based functions each keep their own list of codes.
 */
#include "objects/table/TableCellKinds.h"

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"

// A null object and any kind not listed come out as ObjType::None, so callers can test for None
// alone rather than for a missing object.
int GetTableCellObjectType(const ctlKiroObject* object) {
    if (object == nullptr) return ObjType::None;
    switch (object->KiroObjectType()) {
        case KiroType::STRING: return ObjType::String;
        case KiroType::BITMAP: return ObjType::Bitmap;
        case KiroType::TEXTBOX: return ObjType::Textbox;
        case KiroType::FIELD: return ObjType::Field;
        case KiroType::LIST: return ObjType::List;
        case KiroType::SCROLLBAR: return ObjType::Scrollbar;
        case KiroType::SCHLINE: return ObjType::SchedulerLine;
        // For a control, the object's own code is passed through unchanged only when it is one of
        // these five, so an unrecognised control still gives None.
        case KiroType::CONTROL: {
            // Each control class is one control style, so its own kind code
            // tells the five apart.
            const int code = object->ObjectTypeCode();
            switch (code) {
                case ObjType::Button:
                case ObjType::RepeatButton:
                case ObjType::Checkbox:
                case ObjType::PushButton:
                case ObjType::PopupTrigger: return code;
                default: return ObjType::None;
            }
        }
        default: return ObjType::None;
    }
}

// Accepts eleven codes; SchedulerLine, which GetTableCellObjectType can return, gives false here.
bool IsTableCellKind(int objType) {
    switch (objType) {
        case ObjType::Button:
        case ObjType::String:
        case ObjType::Textbox:
        case ObjType::Field:
        case ObjType::Checkbox:
        case ObjType::Bitmap:
        case ObjType::List:
        case ObjType::PopupTrigger:
        case ObjType::PushButton:
        case ObjType::RepeatButton:
        case ObjType::Scrollbar: return true;
        default: return false;
    }
}

// Any code not listed, RepeatButton and SchedulerLine among them, gets the "TABLEOBJECT_" prefix.
QString TableCellNamePrefix(int objType) {
    switch (objType) {
        case ObjType::Button: return QStringLiteral("BUTTON_");
        case ObjType::String: return QStringLiteral("STRING_");
        case ObjType::Textbox: return QStringLiteral("TEXTBOX_");
        case ObjType::Field: return QStringLiteral("FIELD_");
        case ObjType::Checkbox: return QStringLiteral("CHECKBOX_");
        case ObjType::Bitmap: return QStringLiteral("BITMAP_");
        case ObjType::List: return QStringLiteral("LIST_");
        case ObjType::PopupTrigger: return QStringLiteral("POPUPTRIGGER_");
        case ObjType::PushButton: return QStringLiteral("PUSHBUTTON_");
        case ObjType::Scrollbar: return QStringLiteral("SCROLLBAR_");
        default: return QStringLiteral("TABLEOBJECT_");
    }
}

// All five control codes share the word "CONTROL", so the word alone does not tell them apart; an
// unlisted code gives an empty string.
QString TableCellTypeWord(int objType) {
    switch (objType) {
        case ObjType::Button:
        case ObjType::Checkbox:
        case ObjType::PopupTrigger:
        case ObjType::PushButton:
        case ObjType::RepeatButton: return QStringLiteral("CONTROL");
        case ObjType::String: return QStringLiteral("STRING");
        case ObjType::Textbox: return QStringLiteral("TEXTBOX");
        case ObjType::Field: return QStringLiteral("FIELD");
        case ObjType::Bitmap: return QStringLiteral("BITMAP");
        case ObjType::List: return QStringLiteral("LIST");
        case ObjType::Scrollbar: return QStringLiteral("SCROLLBAR");
        case ObjType::SchedulerLine: return QStringLiteral("SCHLINE");
        default: return QString();
    }
}
