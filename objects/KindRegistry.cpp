#include "objects/KindRegistry.h"

#include <array>

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroForm.h"

namespace {

std::array<KindInfo, ObjType::Count>& Kinds() {
    static std::array<KindInfo, ObjType::Count> kinds;
    return kinds;
}

void Register(KindInfo info) { Kinds().at(info.objType) = std::move(info); }

}  // namespace

void RegisterBuiltKinds() {
    Register({ObjType::Form, QStringLiteral("FORM_"), [] { return static_cast<ctlKiroObject*>(new ctlKiroForm); },
              InitFormChoiceLists});
}

const KindInfo* FindKind(int objType) {
    if (objType < 0 || objType >= ObjType::Count) return nullptr;
    const KindInfo& info = Kinds()[objType];
    return info.create ? &info : nullptr;
}

void RunChoiceListBuilders() {
    static constexpr int kOrder[] = {ObjType::Form,         ObjType::Button,   ObjType::String,
                                     ObjType::RepeatButton, ObjType::Bitmap,   ObjType::Checkbox,
                                     ObjType::PushButton,   ObjType::Textbox,  ObjType::Field,
                                     ObjType::Line,         ObjType::List,     ObjType::Menu,
                                     ObjType::PopupTrigger, ObjType::Scrollbar, ObjType::SchedulerLine,
                                     ObjType::Table};
    for (int objType : kOrder) {
        const KindInfo& info = Kinds()[objType];
        if (info.initChoiceLists) info.initChoiceLists();
    }
}

ctlKiroObject* CreateKindInstance(int objType) {
    const KindInfo* info = FindKind(objType);
    return info ? info->create() : nullptr;
}
