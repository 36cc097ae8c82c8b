#pragma once
// What the loader's first phase leaves for the other two: one record list
// per kind, in file order, with the empty record at index 0 and the records
// read at 1 to n; and the id table, which names the block of every id and
// gives its type word.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <exception>

#include "resfile/ResRecords.h"

namespace res {

// A value read from the file that the loader cannot use (an id below 0, an
// id or index outside what the file declares): the load fails.
struct LoadFault : std::exception {
    const char* what() const noexcept override { return "resource value out of range"; }
};

struct ResRecordLists {
    QVector<FormResRecord> forms{1};
    QVector<BitmapResRecord> bitmaps{1};
    QVector<ButtonResRecord> buttons{1};
    QVector<PopupTriggerResRecord> popupTriggers{1};
    QVector<PushButtonResRecord> pushButtons{1};
    QVector<RepeatButtonResRecord> repeatButtons{1};
    QVector<CheckboxResRecord> checkboxes{1};
    QVector<FieldResRecord> fields{1};
    QVector<LineResRecord> lines{1};
    QVector<ListResRecord> lists{1};
    QVector<MenuResRecord> menus{1};
    QVector<SchedulerLineResRecord> schedulerLines{1};
    QVector<ScrollbarResRecord> scrollbars{1};
    QVector<StringResRecord> strings{1};
    QVector<TableResRecord> tables{1};
    QVector<TextboxResRecord> textboxes{1};
};

// Entry (1, id) is the name of the block with that id, entry (2, id) its type
// word; ids no block has taken stay empty. Indexes run from 0 to the highest
// id read so far.
class ResIdTable {
public:
    ResIdTable();

    int UpperBound() const { return static_cast<int>(m_names.size()) - 1; }
    bool Contains(long long id) const { return id >= 0 && id <= UpperBound(); }
    // The entries of an id the table contains; LoadFault for any other id.
    QString Name(long long id) const;
    QString TypeWord(long long id) const;

    // Makes room for id (LoadFault below 0).
    void GrowTo(int id);
    bool IsTaken(int id) const { return !m_names.at(id).isEmpty(); }
    // The first index, in ascending order, whose name equals name; an empty
    // name meets the first entry no block has taken. -1 when none does.
    int FirstIndexNamed(const QString& name) const;
    bool NameInUse(const QString& name) const { return m_firstIndexOfName.contains(name); }
    // base when no entry bears it, else base + "_" + k for the smallest k
    // from 2 that no entry bears. Names are only ever added, so each base's
    // search goes on where the last one ended: a file of thousands of blocks
    // renamed alike is read in time that grows with their number.
    QString FreeVariantOf(const QString& base);
    void Store(int id, const QString& name, const QString& typeWord);

private:
    QStringList m_names;
    QStringList m_types;
    QHash<QString, int> m_firstIndexOfName;
    QHash<QString, int> m_lastSuffixOf;  // base -> the k its last search ended at
    int m_firstFree = 0;  // the lowest index no block has taken
};

// NAME, ID, the type word and the related table id of a record: a
// "#CONTROL" kind keeps them in its head, and its type word is the control
// style.
template <typename Record> QString& NameOf(Record& r) {
    if constexpr (requires { r.Head; })
        return r.Head.NAME;
    else
        return r.NAME;
}
template <typename Record> const QString& NameOf(const Record& r) {
    if constexpr (requires { r.Head; })
        return r.Head.NAME;
    else
        return r.NAME;
}
template <typename Record> int IdOf(const Record& r) {
    if constexpr (requires { r.Head; })
        return r.Head.ID;
    else
        return r.ID;
}
template <typename Record> QString TypeWordOf(const Record& r) {
    if constexpr (requires { r.Head; })
        return r.Head.CONTROL_STYLE;
    else
        return r.OBJECT_TYPE;
}
template <typename Record>
concept MayLieInCell = requires(const Record& r) { r.RELATED_TABLE_ID; } || requires(const Record& r) { r.Head; };
template <typename Record> long long RelatedTableIdOf(const Record& r) {
    if constexpr (requires { r.Head; })
        return r.Head.RELATED_TABLE_ID;
    else
        return r.RELATED_TABLE_ID;
}

// The records and the id table of one load.
struct LoadedBlocks {
    ResRecordLists lists;
    ResIdTable ids;
};

}  // namespace res
