// The form as a container: its embedded objects, its menus, and the
// relations it keeps among its lists and among its checkboxes.
#include "objects/common/ctlKiroForm.h"

#include "app/defs/ObjectTypes.h"
#include "platform/Ui.h"

namespace {

// The resource word of an object embedded with an editor type code.
QString EmbeddedWord(int objType) {
    switch (objType) {
        case ObjType::Button:
        case ObjType::Checkbox:
        case ObjType::PopupTrigger:
        case ObjType::PushButton:
        case ObjType::RepeatButton: return QStringLiteral("CONTROL");
        case ObjType::String: return QStringLiteral("STRING");
        case ObjType::Textbox: return QStringLiteral("TEXTBOX");
        case ObjType::Field: return QStringLiteral("FIELD");
        case ObjType::Table: return QStringLiteral("TABLE");
        case ObjType::Bitmap: return QStringLiteral("BITMAP");
        case ObjType::Line: return QStringLiteral("LINE");
        case ObjType::List: return QStringLiteral("LIST");
        case ObjType::SchedulerLine: return QStringLiteral("SCHLINE");
        case ObjType::Scrollbar: return QStringLiteral("SCROLLBAR");
        default: return QString();
    }
}

// The resource word of an object by its device type code; a form has none.
QString WordOfDeviceType(int kiroType) { return kiroType == KiroType::FORM ? QString() : KiroType::Word(kiroType); }

// --- relation tables (rows 1..n, flags 1..n, element 0 unused) ---------------

int RowCount(const RelatedListTable& table) { return static_cast<int>(table.size()) - 1; }

// Searches rows 1 to the smaller of lastRow and the table's row count, and returns the first row
// with that name. It returns 0 when no row matches, since row 0 is the unused element. A caller
// can pass a smaller lastRow to narrow the search.
int FindRow(const RelatedListTable& table, const QString& name, int lastRow) {
    for (int r = 1; r <= std::min(lastRow, RowCount(table)); ++r)
        if (table[r].name == name) return r;
    return 0;
}

// Grows flags with false until index upperBound is valid; a longer vector is left as it is, never
// shortened.
void PadFlags(QVector<bool>& flags, int upperBound) {
    if (flags.size() < upperBound + 1) flags.resize(upperBound + 1, false);
}

// A new member: one more false flag in every row, and its own row of false flags.
void AddRelationRow(RelatedListTable& table, const QString& name) {
    // n is the member count before the new one arrives. Example: with 2 members, rows 1 and 2 get
    // exactly 4 flags (0..3), flag 3 false, and row 3 is appended with 4 false flags.
    const int n = RowCount(table);
    for (int r = 1; r <= n; ++r) {
        PadFlags(table[r].flags, n);
        table[r].flags.resize(n + 2, false);
        table[r].flags[n + 1] = false;
    }
    table.append(RelatedListRow{name, QVector<bool>(n + 2, false)});
}

// A member leaves: the last row fills its row, and in every row the last
// flag fills its column.
void RemoveRelationRow(RelatedListTable& table, const QString& name) {
    // Example with A, B, C (n = 3), removing A (j = 1): C's row moves into row 1 and row 3 is
    // dropped. Then in rows 1 and 2, flag 1 takes flag 3's value and the flags shrink to 0..2. C's
    // own flag ends up at its new index, so it stays false. When j equals n, the copies are onto
    // themselves and only the removal acts. An absent name leaves the table unchanged.
    const int n = RowCount(table);
    const int j = FindRow(table, name, n);
    if (j == 0) return;
    // The last row is copied before removeLast, so the order of these two steps matters.
    table[j] = table[n];
    table.removeLast();
    // The loop stops before n because the table now holds only n - 1 rows.
    for (int r = 1; r < n; ++r) {
        QVector<bool>& flags = table[r].flags;
        PadFlags(flags, n);
        flags[j] = flags[n];
        flags.resize(n);
    }
}

// Turns each QVariantList of flags into bools, skipping the variant list's element 0 and putting a
// fresh false in its place. A row whose value is not a list keeps only that element 0.
RelatedListTable FromCheckboxTable(const RelatedCheckboxTable& table) {
    RelatedListTable rows{RelatedListRow()};
    for (qsizetype r = 1; r < table.size(); ++r) {
        RelatedListRow row{table[r].first, {false}};
        const QVariantList flags = table[r].second.toList();
        for (qsizetype k = 1; k < flags.size(); ++k) row.flags.append(flags[k].toBool());
        rows.append(row);
    }
    return rows;
}

// The inverse of FromCheckboxTable. A round trip keeps each row's name and flag count.
RelatedCheckboxTable ToCheckboxTable(const RelatedListTable& rows) {
    RelatedCheckboxTable table{RelatedCheckboxRow()};
    for (qsizetype r = 1; r < rows.size(); ++r) {
        QVariantList flags{false};
        for (qsizetype k = 1; k < rows[r].flags.size(); ++k) flags.append(rows[r].flags[k]);
        table.append({rows[r].name, flags});
    }
    return table;
}

// A function-local static, so every form shares one opener; it starts empty until
// SetCheckboxEditorOpener installs one.
ctlKiroForm::CheckboxEditorOpener& EditorOpener() {
    static ctlKiroForm::CheckboxEditorOpener opener;
    return opener;
}

}  // namespace

// --- embedded objects ---------------------------------------------------------

int ctlKiroForm::KiroNumEmbeddedObjects() const { return static_cast<int>(m_embedded.size()); }

// The entry is appended before the relation row is added. Lists and checkboxes each get a row of
// false flags, and a new false column in every existing row. A null object still gets an entry,
// with no destroyed connection.
bool ctlKiroForm::EmbedObject(int objType, const QString& name, ctlKiroObject* object) {
    if (objType == ObjType::Form) {
        plat::MsgBox(QStringLiteral("Tried to embed form in form"), QStringLiteral("EmbedObject"));
        return false;
    }
    EmbeddedEntry entry{name, EmbeddedWord(objType), nullptr, nullptr};
    Watch(entry, object);
    m_embedded.append(entry);
    if (objType == ObjType::List) AddRelatedListRow(name);
    if (objType == ObjType::Checkbox) AddRelatedCheckboxRow(name);
    return true;
}

// ref turns null once the object is gone, while key keeps the address for matching in
// OnEmbeddedObjectDestroyed. UniqueConnection keeps a second Watch of the same object from adding
// a second connection. Re-pointing an entry to a new object does not disconnect the old one, but
// the old key no longer matches.
void ctlKiroForm::Watch(EmbeddedEntry& entry, ctlKiroObject* object) {
    entry.ref = object;
    entry.key = object;
    if (object)
        connect(object, &QObject::destroyed, this, &ctlKiroForm::OnEmbeddedObjectDestroyed, Qt::UniqueConnection);
}

// An embedded object destroyed without the holder telling the form leaves
// as a deleted one does, so no entry outlives its object.
void ctlKiroForm::OnEmbeddedObjectDestroyed(QObject* object) {
    // Runs backwards because RemoveEntry moves the last entry into slot i; that entry has already
    // been checked, so each entry is examined once. Every entry carrying this key is removed.
    for (int i = KiroNumEmbeddedObjects() - 1; i >= 0; --i)
        if (m_embedded[i].key == object) RemoveEntry(i);
}

// Swap-with-last removal, so the order of the remaining entries changes: with A, B, C, removing A
// leaves C, B. A focus on the name is cleared. The name's row goes from both relation tables, and
// each removal does nothing when the name has no row there.
void ctlKiroForm::RemoveEntry(int index) {
    const QString name = m_embedded[index].name;
    m_embedded[index] = m_embedded.last();
    m_embedded.removeLast();
    if (m_focusedObject == name) m_focusedObject.clear();
    RemoveRelatedListRow(name);
    RemoveRelatedCheckboxRow(name);
}

// Acts on the first entry with the name and removes it in every case. The result is true only when
// the guarded object still exists and still carries that name; otherwise it shows a message and
// answers false. A name with no entry answers false without a message.
bool ctlKiroForm::NotifyObjectDeleted(const QString& name) {
    for (int i = 0; i < KiroNumEmbeddedObjects(); ++i) {
        if (m_embedded[i].name != name) continue;
        const ctlKiroObject* ref = m_embedded[i].ref;
        const bool referenced = ref && ref->KiroName() == name;
        RemoveEntry(i);
        if (!referenced) {
            plat::MsgBox(QStringLiteral("couldn't find reference"), QStringLiteral("NotifyObjectDeleted"));
            return false;
        }
        return true;
    }
    return false;
}

// Matches by the live object's current name, not by the entry's stored name. It re-points only the
// first match; the entry's name and word stay as they were.
void ctlKiroForm::UpdateReferenceList(const QString& name, ctlKiroObject* newRef) {
    for (EmbeddedEntry& entry : m_embedded) {
        if (entry.ref && entry.ref->KiroName() == name) {
            Watch(entry, newRef);
            return;
        }
    }
    plat::MsgBox(QStringLiteral("didn't updat ref list"), QStringLiteral("UpdateReferenceList"));
}

// Only the first entry with oldName is renamed. Its list relation row, its checkbox row and the
// focus follow, while the flags stay because they are positional.
void ctlKiroForm::NotifyEmbeddedObjectNameChanged(const QString& oldName, const QString& newName) {
    for (EmbeddedEntry& entry : m_embedded) {
        if (entry.name != oldName) continue;
        entry.name = newName;
        if (const int r = FindRow(m_relatedLists, oldName, RowCount(m_relatedLists))) m_relatedLists[r].name = newName;
        CheckboxRenamed(oldName, newName);
        if (m_focusedObject == oldName) m_focusedObject = newName;
        return;
    }
}

// Both lists start with an empty element 0, so entry i of the form appears at i + 1.
void ctlKiroForm::GetEmbeddedObjectList(QStringList& names, QStringList& words) const {
    names = QStringList{QString()};
    words = QStringList{QString()};
    for (const EmbeddedEntry& entry : m_embedded) {
        names.append(entry.name);
        words.append(entry.word);
    }
}

// Entries whose object is gone or was never given are skipped.
void ctlKiroForm::HideEmbeddedObjects() {
    for (const EmbeddedEntry& entry : m_embedded)
        if (entry.ref) entry.ref->setVisible(false);
}

void ctlKiroForm::ShowEmbeddedObjects() {
    for (const EmbeddedEntry& entry : m_embedded)
        if (entry.ref) entry.ref->setVisible(true);
}

// An entry embedded with a null object gives a null element here.
void ctlKiroForm::GetEmbeddedObjectReferenceList(QVector<ctlKiroObject*>& refs) const {
    refs = QVector<ctlKiroObject*>{nullptr};
    for (const EmbeddedEntry& entry : m_embedded) refs.append(entry.ref.data());
}

ctlKiroObject* ctlKiroForm::GetFirstEmbeddedObjectReference() const {
    return m_embedded.isEmpty() ? nullptr : m_embedded.first().ref.data();
}

// Rebuilds the table from the objects themselves; the focused object and
// the relation tables stay as they are.
void ctlKiroForm::SetEmbeddedObjectReferenceList(const QVector<ctlKiroObject*>& refs) {
    // Element 0 and null elements are skipped. Names come from each object's current name and
    // words from its device type, so a form gives the empty word. Connections from earlier watches
    // are not removed.
    m_embedded.clear();
    for (qsizetype i = 1; i < refs.size(); ++i) {
        ctlKiroObject* object = refs[i];
        if (!object) continue;
        EmbeddedEntry entry{object->KiroName(), WordOfDeviceType(object->KiroObjectType()), nullptr, nullptr};
        Watch(entry, object);
        m_embedded.append(entry);
    }
}

// Compares stored entry names, not the objects' current names.
bool ctlKiroForm::IsEmbeddedObjectName(const QString& name) const {
    return std::any_of(m_embedded.cbegin(), m_embedded.cend(),
                       [&name](const EmbeddedEntry& entry) { return entry.name == name; });
}

// Looks up by the live object's current name; id becomes -1 when no live object has it.
bool ctlKiroForm::GetEmbeddedObjectID(const QString& name, int32_t& id) const {
    for (const EmbeddedEntry& entry : m_embedded) {
        if (entry.ref && entry.ref->KiroName() == name) {
            id = entry.ref->KiroObjectID();
            return true;
        }
    }
    id = -1;
    return false;
}

// --- menus ----------------------------------------------------------------------

void ctlKiroForm::SetMenus(const MenuItemLists& itemLists, const QStringList& names) {
    // The number of menus follows names. A menu with no matching element in itemLists gets no
    // items. Element 0 of each item list is replaced by a fresh empty one, and every id is reset
    // to 0 until SetMenuIDs.
    m_menuNames = QStringList{QString()};
    m_menuItems = MenuItemLists{QStringList()};
    m_menuIds = QVector<int32_t>{0};
    for (qsizetype i = 1; i < names.size(); ++i) {
        QStringList items{QString()};
        if (i < itemLists.size()) items += itemLists[i].mid(1);
        m_menuNames.append(names[i]);
        m_menuItems.append(items);
        m_menuIds.append(0);
    }
}

// Hands out the lists with their unused element 0 included.
void ctlKiroForm::GetMenus(MenuItemLists& itemLists, QStringList& names, QVector<int32_t>* ids) const {
    itemLists = m_menuItems;
    names = m_menuNames;
    if (ids) *ids = m_menuIds;
}

// As in SetMenus, element 0 of items is dropped and replaced by an empty one.
void ctlKiroForm::AddMenu(const QString& name, const QStringList& items) {
    QStringList stored{QString()};
    stored += items.mid(1);
    m_menuNames.append(name);
    m_menuItems.append(stored);
    m_menuIds.append(0);
}

int ctlKiroForm::GetNumMenus() const { return static_cast<int>(m_menuNames.size()) - 1; }

// Numbers the menus consecutively: startId 100 with three menus gives 100, 101, 102.
void ctlKiroForm::SetMenuIDs(int32_t startId) {
    for (int i = 1; i <= GetNumMenus(); ++i) m_menuIds[i] = startId + i - 1;
}

// --- related lists ----------------------------------------------------------------

void ctlKiroForm::AddRelatedListRow(const QString& name) { AddRelationRow(m_relatedLists, name); }

void ctlKiroForm::RemoveRelatedListRow(const QString& name) { RemoveRelationRow(m_relatedLists, name); }

// An empty table is replaced by one holding just element 0, so RowCount never drops below 0.
void ctlKiroForm::SetRelatedListTable(const RelatedListTable& table) {
    m_relatedLists = table.isEmpty() ? RelatedListTable{RelatedListRow()} : table;
}

// Example: lists A, B, C, with B's flags false, true, false, false. The call for B gives lists "",
// A, C and related false, true, false, its own row being skipped. An unknown name answers false
// and leaves only element 0 in each.
bool ctlKiroForm::GetRelatedListData(const QString& name, QStringList& lists, QVector<bool>& related) const {
    lists = QStringList{QString()};
    related = QVector<bool>{false};
    const int n = RowCount(m_relatedLists);
    const int row = FindRow(m_relatedLists, name, n);
    if (row == 0) return false;
    const QVector<bool>& flags = m_relatedLists[row].flags;
    for (int j = 1; j < flags.size() && j <= n; ++j) {
        if (j == row) continue;
        lists.append(m_relatedLists[j].name);
        related.append(flags[j]);
    }
    return true;
}

// Takes the flags in the order GetRelatedListData gave them; the list
// names are not consulted. Always answers false.
bool ctlKiroForm::SetRelatedListData(const QString& name, const QStringList&, const QVector<bool>& related) {
    // related holds element 0 plus one flag per other list, so its size equals the list count.
    // Example: 3 lists give size 3, and rows 1 to 3 are searched.
    const int lastRow = static_cast<int>(related.size());  // rows 1 .. upper bound + 1
    const int row = FindRow(m_relatedLists, name, lastRow);
    if (row == 0) return false;
    QVector<bool>& flags = m_relatedLists[row].flags;
    qsizetype next = 1;
    // The row's own flag is forced false. The other flags take related's values in order, and
    // flags beyond the end of related keep their old values.
    for (qsizetype k = 1; k < flags.size(); ++k) {
        if (k == row)
            flags[k] = false;
        else if (next < related.size())
            flags[k] = related[next++];
    }
    return false;
}

// Gives one id per related list, in row order, after an unused 0 at element 0. A related list with
// no live object with that name gives -1.
void ctlKiroForm::GetRelatedListIDs(const QString& name, QVector<int32_t>& ids) const {
    ids = QVector<int32_t>{0};
    const int n = RowCount(m_relatedLists);
    const int row = FindRow(m_relatedLists, name, n);
    if (row == 0) return;
    const QVector<bool>& flags = m_relatedLists[row].flags;
    for (int j = 1; j < flags.size() && j <= n; ++j) {
        if (j == row || !flags[j]) continue;
        int32_t id = -1;
        GetEmbeddedObjectID(m_relatedLists[j].name, id);
        ids.append(id);
    }
}

// --- related checkboxes ------------------------------------------------------------

void ctlKiroForm::AddRelatedCheckboxRow(const QString& name) {
    // Goes through the list-row form so that the same AddRelationRow does the growing.
    RelatedListTable rows = FromCheckboxTable(m_relatedCheckboxes);
    AddRelationRow(rows, name);
    m_relatedCheckboxes = ToCheckboxTable(rows);
}

void ctlKiroForm::RemoveRelatedCheckboxRow(const QString& name) {
    RelatedListTable rows = FromCheckboxTable(m_relatedCheckboxes);
    // With the name absent, the stored table is left as it is, without the round trip.
    if (FindRow(rows, name, RowCount(rows)) == 0) return;
    RemoveRelationRow(rows, name);
    m_relatedCheckboxes = ToCheckboxTable(rows);
}

// Only the first row with oldName is renamed; the flags need no change because they are
// positional.
void ctlKiroForm::CheckboxRenamed(const QString& oldName, const QString& newName) {
    for (qsizetype r = 1; r < m_relatedCheckboxes.size(); ++r) {
        if (m_relatedCheckboxes[r].first == oldName) {
            m_relatedCheckboxes[r].first = newName;
            return;
        }
    }
}

// The same normalising of an empty table as SetRelatedListTable.
void ctlKiroForm::SetRelatedCheckboxes(const RelatedCheckboxTable& table) {
    m_relatedCheckboxes = table.isEmpty() ? RelatedCheckboxTable{RelatedCheckboxRow()} : table;
}

RelatedCheckboxTable ctlKiroForm::RelatedCheckboxes() const { return m_relatedCheckboxes; }

void ctlKiroForm::SetCheckboxEditorOpener(CheckboxEditorOpener opener) { EditorOpener() = std::move(opener); }

// Without an installed opener the call does nothing.
void ctlKiroForm::EditRelatedCheckboxes() {
    if (EditorOpener()) EditorOpener()(*this);
}
