/*
 * Second load phase: turns the first phase's record lists into objects on the screen, one kind at
 * a time in a fixed order, with tables first and forms second. CellDirectory indexes the cell ids
 * of each table. A record whose id lies in any cell is therefore created inside its related table,
 * at a row and column worked out from the cell's position, instead of at top level. A refused kind
 * found in a cell stops the whole load with a message. A failed creation only shows a message and
 * moves on.
 */
#include "resfile/LoadPhase2.h"

#include <limits>

#include "app/defs/ObjectTypes.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"
#include "resfile/ResValues.h"
#include "surface/ctlOrvelScreen.h"

namespace res {

// Index 0 of both the table list and each cell list is skipped, so slot 0 of m_firstCellOf stays
// empty. When tables share an id, or one id fills several cells of a table, only the first is
// kept.
CellDirectory::CellDirectory(const QVector<TableResRecord>& tables) : m_tables(tables) {
    m_firstCellOf.resize(tables.size());
    for (int t = 1; t < tables.size(); ++t) {
        const TableResRecord& table = tables.at(t);
        if (!m_firstTableWithId.contains(table.ID)) m_firstTableWithId.insert(table.ID, t);
        for (int k = 1; k <= table.CellCount(); ++k) {
            const int id = table.CELL_OBJECT_IDS.at(k);
            m_allIds.insert(id);
            if (!m_firstCellOf[t].contains(id)) m_firstCellOf[t].insert(id, k);
        }
    }
}

// Example: with NUM_COLUMNS 3 and the id in cell k = 5, row is (5-1)/3+1 = 2 and column is
// (5-1)%3+1 = 2. An unknown table id, or an id in no cell of it, leaves row and column at 0.
void CellDirectory::Place(int tableId, int id, int& row, int& column) const {
    row = 0;
    column = 0;
    const int t = m_firstTableWithId.value(tableId, 0);
    if (t == 0) return;
    const int k = m_firstCellOf.at(t).value(id, 0);
    if (k == 0) return;
    // Worked in long long, then checked against the 16-bit range; a larger row or column throws
    // LoadFault instead of being narrowed.
    const long long columns = m_tables.at(t).NUM_COLUMNS;
    const long long r = (k - 1) / columns + 1;
    const long long c = (k - 1) % columns + 1;
    if (r > std::numeric_limits<int16_t>::max() || c > std::numeric_limits<int16_t>::max()) throw LoadFault();
    row = static_cast<int>(r);
    column = static_cast<int>(c);
}

namespace {

struct Phase2 {
    ctlOrvelScreen& screen;
    const LoadedBlocks& blocks;
    CellDirectory cells;

    // One kind. refusal is the text for a kind that may not lie in a cell
    // (null for the kinds that may).
    template <typename Record>
    bool CreateKind(const QVector<Record>& list, int code, QVariantList (*values)(const Record&),
                    const char* failure, const char* refusal = nullptr) {
        for (int i = 1; i < list.size(); ++i) {
            const Record& record = list.at(i);
            const bool inCell = cells.InAnyCell(IdOf(record));
            // Returning false here ends the && chain in CreateLoadedObjects, so no later kind is
            // created.
            if (inCell && refusal) {
                plat::MsgBox(QString::fromLatin1(refusal));
                return false;
            }
            const QVariantList v = values(record);
            if (!inCell) {
                // The failure is titled with the record's name, and the loop goes on with the next
                // record.
                if (!screen.CreateObjectFromText(code, v)) plat::MsgBox(QString::fromLatin1(failure), NameOf(record));
                continue;
            }
            // PlaceInCell is compiled only for the record types that MayLieInCell accepts.
            if constexpr (MayLieInCell<Record>) PlaceInCell(record, code, v);
        }
        return true;
    }

    template <typename Record> void PlaceInCell(const Record& record, int code, const QVariantList& v) {
        // The related table id is range-checked before narrowing; its name for CreateObjectInTable
        // comes from the id table of the first phase.
        const long long related = RelatedTableIdOf(record);
        if (related < std::numeric_limits<int16_t>::min() || related > std::numeric_limits<int16_t>::max())
            throw LoadFault();
        int row = 0, column = 0;
        cells.Place(static_cast<int>(related), IdOf(record), row, column);
        screen.CreateObjectInTable(row, column, blocks.ids.Name(related), code, v);
    }
};

}  // namespace

bool CreateLoadedObjects(ctlOrvelScreen& screen, const LoadedBlocks& blocks) {
    const ResRecordLists& l = blocks.lists;
    // Each CreateKind runs only if every earlier one returned true.
    Phase2 p{screen, blocks, CellDirectory(l.tables)};
    return p.CreateKind(l.tables, ObjType::Table, TableValues, "Could not create table",
                        "Table embedded in table.  This is not allowed") &&
           p.CreateKind(l.forms, ObjType::Form, FormValues, "Could not create form",
                        "Form embedded in table.  This is not allowed") &&
           p.CreateKind(l.strings, ObjType::String, StringValues, "Could not create string") &&
           p.CreateKind(l.bitmaps, ObjType::Bitmap, BitmapValues, "Could not create bitmap") &&
           p.CreateKind(l.buttons, ObjType::Button, ButtonValues, "Could not create button") &&
           p.CreateKind(l.lists, ObjType::List, ListValues, "Could not create list") &&
           p.CreateKind(l.textboxes, ObjType::Textbox, TextboxValues, "Could not create textbox") &&
           p.CreateKind(l.checkboxes, ObjType::Checkbox, CheckboxValues, "Could not create checkbox") &&
           p.CreateKind(l.fields, ObjType::Field, FieldValues, "Could not create field") &&
           p.CreateKind(l.repeatButtons, ObjType::RepeatButton, RepeatButtonValues, "Could not create repeatbutton") &&
           p.CreateKind(l.pushButtons, ObjType::PushButton, PushButtonValues, "Could not create pushbutton") &&
           p.CreateKind(l.popupTriggers, ObjType::PopupTrigger, PopupTriggerValues, "Could not create popuptrigger") &&
           p.CreateKind(l.scrollbars, ObjType::Scrollbar, ScrollbarValues, "Could not create scrollbar") &&
           p.CreateKind(l.lines, ObjType::Line, LineValues, "Could not create line",
                        "Line embedded in table.  This is not currently supported") &&
           p.CreateKind(l.schedulerLines, ObjType::SchedulerLine, SchedulerLineValues,
                        "Could not create scheduler line",
                        "SchedulerLine embedded in table.  This is not currently supported");
}

}  // namespace res
