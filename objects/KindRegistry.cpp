/*
 * Keeps one table of device object kinds, indexed by ObjType code. RegisterBuiltKinds fills it,
 * and FindKind, CreateKindInstance and RunChoiceListBuilders read it. Each entry holds a naming
 * prefix, a factory that makes an instance with the kind's first values, a choice-list builder and
 * a type-checked property copier. An unregistered slot has no create function, so lookups treat it
 * as absent until registration has run. Registering again assigns each slot afresh and rewires the
 * editor openers, so a second call leaves the same table.
 */
#include "objects/KindRegistry.h"

#include <array>

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroString.h"
#include "objects/scroll/ctlKiroSchedulerLine.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/text/ctlKiroList.h"
#include "objects/text/ctlKiroMenu.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/ctlKiroTextbox.h"
#include "objects/controls/ctlKiroButton.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/controls/ctlKiroPushButton.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "objects/controls/frmCheckbox.h"
#include "objects/table/frmTable.h"

namespace {

// A function-local static is built on first use, so the table exists before any Register call
// whatever the order of static initialisation. Each slot starts default-constructed, with empty
// functions.
std::array<KindInfo, ObjType::Count>& Kinds() {
    static std::array<KindInfo, ObjType::Count> kinds;
    return kinds;
}

// at() throws std::out_of_range for a code outside 0 to Count-1 instead of writing past the array.
// A second registration of the same code replaces the first.
void Register(KindInfo info) { Kinds().at(info.objType) = std::move(info); }

// A new instance of Kind with the template's size in device pixels.
template <typename Kind> ctlKiroObject* Sized(int width, int height) {
    // The size is given in device pixels and multiplied by the new object's own Scale: the
    // button's 46 by 20 becomes 46*Scale by 20*Scale.
    auto* object = new Kind;
    object->SetPCSize(width * object->Scale(), height * object->Scale());
    return object;
}

// A kind's copy routine, for two objects that must both be of that kind.
template <typename Kind, bool (*copy)(const Kind&, Kind&)>
bool CopyAs(const ctlKiroObject& source, ctlKiroObject& target) {
    // qobject_cast yields null when an object is not of Kind, so a mismatched pair returns false
    // without calling the kind's copy routine.
    const auto* from = qobject_cast<const Kind*>(&source);
    auto* to = qobject_cast<Kind*>(&target);
    return from != nullptr && to != nullptr && copy(*from, *to);
}

}  // namespace

void RegisterBuiltKinds() {
    Register({ObjType::Form, QStringLiteral("FORM_"), [] { return static_cast<ctlKiroObject*>(new ctlKiroForm); },
              InitFormChoiceLists, CopyAs<ctlKiroForm, CopyFormProperties>});
    // Sized by hand with the same Scale multiplication that Sized uses.
    Register({ObjType::String, QStringLiteral("STRING_"), [] {
                  auto* string = new ctlKiroString;
                  string->SetPCSize(53 * string->Scale(), 10 * string->Scale());
                  return static_cast<ctlKiroObject*>(string);
              },
              InitStringChoiceLists, CopyAs<ctlKiroString, CopyStringProperties>});
    Register({ObjType::Bitmap, QStringLiteral("BITMAP_"), [] {
                  auto* bitmap = new ctlKiroBitmap;
                  bitmap->SetPCSize(33 * bitmap->Scale(), 33 * bitmap->Scale());
                  return static_cast<ctlKiroObject*>(bitmap);
              },
              InitBitmapChoiceLists, CopyAs<ctlKiroBitmap, CopyBitmapProperties>});
    Register({ObjType::Line, QStringLiteral("LINE_"), [] {
                  // The template line is 1695 by 1095 twips (46 by 30), style 1, end x 24.
                  auto* line = new ctlKiroLine;
                  // Unlike Sized, these values are twips and are not multiplied by Scale.
                  line->SetPCSize(1695, 1095);
                  line->SetKiroLineStyle(1);
                  line->SetKiroEndX(24);
                  return static_cast<ctlKiroObject*>(line);
              },
              InitLineChoiceLists, CopyAs<ctlKiroLine, CopyLineProperties>});
    // Lists: the template is 40 by 27 with 10 items on display from item 0.
    Register({ObjType::List, QStringLiteral("LIST_"),
              [] {
                  auto* list = new ctlKiroList;
                  list->SetKiroNumItemsDisplayed(10);
                  list->SetKiroTopItemNum(0);
                  list->SetPCSize(40 * list->Scale(), 27 * list->Scale());
                  return static_cast<ctlKiroObject*>(list);
              },
              InitListChoiceLists,
              CopyAs<ctlKiroList, CopyListProperties>});
    // Menus live in their forms: the kind makes no object, only its choice lists.
    Register({ObjType::Menu, QStringLiteral("MENU_"), nullptr, InitMenuChoiceLists, nullptr});

    // The text kinds: a drawn textbox starts 43 by 36 pixels, a field 50 by 46.
    Register({ObjType::Textbox, QStringLiteral("TEXTBOX_"), [] { return Sized<ctlKiroTextbox>(43, 36); },
              InitTextboxChoiceLists, CopyAs<ctlKiroTextbox, CopyTextboxProperties>});
    Register({ObjType::Field, QStringLiteral("FIELD_"), [] { return Sized<ctlKiroField>(50, 46); },
              InitFieldChoiceLists, CopyAs<ctlKiroField, CopyFieldProperties>});
    // The "#CONTROL" kinds.
    Register({ObjType::Button, QStringLiteral("BUTTON_"), [] { return Sized<ctlKiroButton>(46, 20); },
              InitButtonChoiceLists, CopyAs<ctlKiroButton, CopyButtonProperties>});
    Register({ObjType::PushButton, QStringLiteral("PUSHBUTTON_"), [] { return Sized<ctlKiroPushButton>(40, 36); },
              InitPushButtonChoiceLists, CopyAs<ctlKiroPushButton, CopyPushButtonProperties>});
    Register({ObjType::PopupTrigger, QStringLiteral("POPUPTRIGGER_"),
              [] { return Sized<ctlKiroPopupTrigger>(53, 23); }, InitPopupTriggerChoiceLists,
              CopyAs<ctlKiroPopupTrigger, CopyPopupTriggerProperties>});
    Register({ObjType::RepeatButton, QStringLiteral("REPEATBUTTON_"), [] {
                  // The template is 1215 twips square, left-aligned, with a 10-pixel bitmap height.
                  auto* button = new ctlKiroRepeatButton;
                  // Twips again, not device pixels times Scale.
                  button->SetPCSize(1215, 1215);
                  button->SetKiroControlText(QStringLiteral("Button Text"));
                  button->SetKiroTextAlignment(0);
                  button->SetKiroBitmapHeight(10);
                  return static_cast<ctlKiroObject*>(button);
              },
              InitRepeatButtonChoiceLists, CopyAs<ctlKiroRepeatButton, CopyRepeatButtonProperties>});
    Register({ObjType::Checkbox, QStringLiteral("CHECKBOX_"), [] {
                  // The template is 495 twips square and left-aligned.
                  auto* checkbox = new ctlKiroCheckbox;
                  // Set in twips, with no Scale multiplication.
                  checkbox->SetPCSize(495, 495);
                  checkbox->SetKiroTextAlignment(0);
                  return static_cast<ctlKiroObject*>(checkbox);
              },
              InitCheckboxChoiceLists, CopyAs<ctlKiroCheckbox, CopyCheckboxProperties>});
    // The form's checkbox editor opener is wired only when registration runs, so a form can open
    // that editor only after RegisterBuiltKinds.
    ctlKiroForm::SetCheckboxEditorOpener(frmCheckbox::EditRelatedCheckboxes);
    // Scrollbar (the template: 375 by 1575 twips, 10 by 43, arrows 10 by 10)
    // and scheduler line.
    Register({ObjType::Scrollbar, QStringLiteral("SCROLLBAR_"), [] {
                  auto* scrollbar = new ctlKiroScrollbar;
                  // Set directly in twips.
                  scrollbar->SetPCSize(375, 1575);
                  return static_cast<ctlKiroObject*>(scrollbar);
              },
              InitScrollbarChoiceLists, CopyAs<ctlKiroScrollbar, CopyScrollbarProperties>});
    Register({ObjType::SchedulerLine, QStringLiteral("SCHEDULERLINE_"),
              [] { return Sized<ctlKiroSchedulerLine>(40, 40); }, InitSchedulerLineChoiceLists,
              CopyAs<ctlKiroSchedulerLine, CopySchedulerLineProperties>});
    // The table's window keeps the template's size, 1575 x 735 twips; its
    // device size comes from its place on the surface.
    Register({ObjType::Table, QStringLiteral("TABLE_"), [] {
                  auto* table = new ctlKiroTable;
                  // The kind's width and height start at 0, while the window size is set in twips
                  // on the next line.
                  table->SetKiroWidth(0);
                  table->SetKiroHeight(0);
                  table->SetPCSize(1575, 735);
                  return static_cast<ctlKiroObject*>(table);
              },
              InitTableChoiceLists, CopyAs<ctlKiroTable, CopyTableProperties>});
    // As with the checkbox opener, the table editor is reachable only after registration.
    ctlKiroTable::SetTableEditorOpener(frmTable::EditTable);
}

const KindInfo* FindKind(int objType) {
    // A negative code or one at Count or beyond gives null instead of indexing out of range.
    if (objType < 0 || objType >= ObjType::Count) return nullptr;
    const KindInfo& info = Kinds()[objType];
    // A slot without create counts as missing. This covers both unregistered codes and Menu, whose
    // create is null.
    return info.create ? &info : nullptr;
}

void RunChoiceListBuilders() {
    // The order is fixed here, independent of the order RegisterBuiltKinds uses.
    static constexpr int kOrder[] = {ObjType::Form,         ObjType::Button,   ObjType::String,
                                     ObjType::RepeatButton, ObjType::Bitmap,   ObjType::Checkbox,
                                     ObjType::PushButton,   ObjType::Textbox,  ObjType::Field,
                                     ObjType::Line,         ObjType::List,     ObjType::Menu,
                                     ObjType::PopupTrigger, ObjType::Scrollbar, ObjType::SchedulerLine,
                                     ObjType::Table};
    for (int objType : kOrder) {
        // This reads the table directly rather than through FindKind, so Menu's builder runs even
        // though Menu makes no object.
        const KindInfo& info = Kinds()[objType];
        // A slot with no builder, such as one never registered, is skipped.
        if (info.initChoiceLists) info.initChoiceLists();
    }
}

// Null for any code FindKind rejects, including Menu. Otherwise it is a new object that the caller
// must delete.
ctlKiroObject* CreateKindInstance(int objType) {
    const KindInfo* info = FindKind(objType);
    return info ? info->create() : nullptr;
}
