#pragma once
// The orders in which the surface walks its kinds. Each is observable: ids,
// header lines and look-ups by name depend on them.

#include <array>

#include "app/defs/ObjectTypes.h"

namespace kind_order {
using namespace ObjType;

// GetObjectType's search.
inline constexpr std::array<int, 15> kTypeLookup = {Form,     Button,       String,    Bitmap, Checkbox,
                                                    PushButton, RepeatButton, Textbox,   Field,  List,
                                                    PopupTrigger, Scrollbar,  Line,      SchedulerLine, Table};
// GetObjectID's search.
inline constexpr std::array<int, 15> kIdLookup = {Form,      Button, String,       Bitmap,     Checkbox,
                                                  PushButton, Field,  Textbox,      Line,       List,
                                                  Scrollbar, RepeatButton, PopupTrigger, SchedulerLine, Table};
// Pushing a new scale to the objects.
inline constexpr std::array<int, 15> kScaling = {Form,     Button,       RepeatButton, String, Bitmap,
                                                 Checkbox, PushButton,   Textbox,      Field,  List,
                                                 PopupTrigger, Scrollbar, Line,        SchedulerLine, Table};
// Numbering, after the forms, the tables and the menus.
inline constexpr std::array<int, 13> kIdsAfterMenus = {Button,  String, Bitmap, Checkbox,     PushButton,
                                                       RepeatButton, Textbox, List, Field, PopupTrigger,
                                                       Scrollbar, Line, SchedulerLine};
// Header lines, after the forms and the tables.
inline constexpr std::array<int, 13> kHeaderAfterTables = {Button,  String, Bitmap, Checkbox,   Textbox,
                                                           PushButton, RepeatButton, Field, List, PopupTrigger,
                                                           Scrollbar, Line, SchedulerLine};
// Unloading every object.
inline constexpr std::array<int, 15> kUnload = {Form,     Button,     RepeatButton, String, Bitmap,
                                                Checkbox, PushButton, Textbox,      Line,   List,
                                                Field,    PopupTrigger, Scrollbar,  SchedulerLine, Table};

}  // namespace kind_order
