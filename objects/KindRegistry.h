#pragma once
// The device object kinds this build has, in one place: for each kind its
// naming prefix, how a new instance is made with the kind's first values
// (the values a freshly drawn object starts from), and its choice-list
// builder. The surface creates objects through it, and start-up runs the
// builders in their fixed order.

#include <QString>
#include <functional>

class ctlKiroObject;

struct KindInfo {
    int objType = 16;                              // ObjType code of the kind
    QString prefix;                                // "FORM_", "STRING_" ...
    std::function<ctlKiroObject*()> create;        // a new instance with the kind's first values
    std::function<void()> initChoiceLists;         // fills the kind's choice-list table
    // Carries every design property of source into target, both of this kind
    // (the kind's Copy...Properties routine); null for a kind without one yet.
    std::function<bool(const ctlKiroObject& source, ctlKiroObject& target)> copyProperties;
};

// Registers every kind this build has; safe to call more than once.
void RegisterBuiltKinds();
// The kind of an ObjType code, or null when this build has no such kind.
const KindInfo* FindKind(int objType);
// Runs every registered kind's choice-list builder, in start-up order:
// form, button, string, repeat button, bitmap, checkbox, push button,
// textbox, field, line, list, menu, popup trigger, scrollbar, scheduler line, table.
void RunChoiceListBuilders();
// A new instance of the kind with its first values, or null for a kind this
// build does not have. The caller owns it.
ctlKiroObject* CreateKindInstance(int objType);
