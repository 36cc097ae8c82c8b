#pragma once
// The editor's object type codes, the device's object type codes and the
// control styles, with the conversion from resource words.

#include <QString>

// ObjectTypeCode: the editor's kind of an object, used between the main
// window, the surface, the property lists, the writer and the loader.
namespace ObjType {
enum : int {
    Button = 0, Form = 1, String = 2, Textbox = 3, Field = 4, Checkbox = 5, Table = 6, Bitmap = 7,
    Line = 8, List = 9, Menu = 10, PopupTrigger = 11, PushButton = 12, RepeatButton = 13,
    SchedulerLine = 14, Scrollbar = 15, None = 16
};
constexpr int Count = 16;  // codes 0 to 15 are kinds
}  // namespace ObjType

// KiroObjectTypeCode: the value of a device object's KiroObjectType, written
// as the word of "(B)OBJECT.TYPE=".
namespace KiroType {
enum : int {
    FORM = 0, CONTROL = 1, BITMAP = 2, FIELD = 3, LINE = 4, LIST = 5, MENU = 6, SCROLLBAR = 7,
    STRING = 8, TABLE = 9, TEXTBOX = 10, SCHLINE = 11
};
// The resource word of a device type code ("" for an unknown code).
QString Word(int kiroType);
}  // namespace KiroType

// KiroControlStyleCode: within CONTROL, the kind of control.
namespace ControlStyle {
enum : int { BUTTON = 0, REPEAT_BUTTON = 1, PUSH_BUTTON = 2, CHECKBOX = 3, POPUP_TRIGGER = 4 };
}

// The ObjectTypeCode of a resource word, compared exactly: "BUTTON" 0 ...
// "SCROLLBAR" 15, "0" gives 16, every other text 0.
int KeywordToObjectType(const QString& word);

// The resource word of an ObjectTypeCode ("BUTTON", "FORM" ... "SCROLLBAR");
// "" for 16 or an unknown code.
QString ObjectTypeKeyword(int objType);
