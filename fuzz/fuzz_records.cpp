// Fuzz target: any bytes as a resource file, read into records alone (the
// loader's reading phase: every block parsed by the reader of its kind, the
// id table built, repeated ids refused and names replaced). No object is
// made, so it runs far faster than the whole load and reaches deep into the
// block readers. The reading must never crash, hang or leak; and what it
// keeps must hang together: every record kept has its id in the table,
// under its own name and type word.

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/Ui.h"
#include "resfile/LoadPhase1.h"
#include "resfile/LoadRecords.h"
#include "resfile/ResFormat.h"

namespace {

// Answers every box with its first button and shows nothing.
class SilentUi final : public plat::UiBackend {
public:
    plat::Answer ShowMessage(const plat::MessageRequest& request) override {
        return request.buttons == plat::Buttons::YesNo || request.buttons == plat::Buttons::YesNoCancel
                   ? plat::Answer::Yes
                   : plat::Answer::OK;
    }
    QString ShowFileDialog(const plat::FileDialogRequest&) override { return {}; }
    int ChoosePopupItem(const QStringList&, const QPoint&) override { return -1; }
    int ExecDialog(QDialog&) override { return 0; }
};

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Every record of a list (index 0 is the empty one) stands in the id table
// under its id, its name and its type word, and no two share an id.
template <typename Record> void CheckList(const res::ResIdTable& ids, const QVector<Record>& list) {
    for (qsizetype i = 1; i < list.size(); ++i) {
        const Record& record = list.at(i);
        const int id = res::IdOf(record);
        if (!ids.Contains(id)) Finding("a record kept has an id outside the table");
        if (ids.Name(id) != res::NameOf(record)) Finding("a record kept is not in the table under its name");
        if (ids.TypeWord(id) != res::TypeWordOf(record))
            Finding("a record kept is not in the table under its type word");
    }
}

void CheckRecords(const res::LoadedBlocks& blocks) {
    const res::ResRecordLists& l = blocks.lists;
    const res::ResIdTable& ids = blocks.ids;
    CheckList(ids, l.forms);
    CheckList(ids, l.bitmaps);
    CheckList(ids, l.buttons);
    CheckList(ids, l.popupTriggers);
    CheckList(ids, l.pushButtons);
    CheckList(ids, l.repeatButtons);
    CheckList(ids, l.checkboxes);
    CheckList(ids, l.fields);
    CheckList(ids, l.lines);
    CheckList(ids, l.lists);
    CheckList(ids, l.menus);
    CheckList(ids, l.schedulerLines);
    CheckList(ids, l.scrollbars);
    CheckList(ids, l.strings);
    CheckList(ids, l.tables);
    CheckList(ids, l.textboxes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static SilentUi silentUi;
    plat::SetUiBackend(&silentUi);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    res::LoadedBlocks blocks;
    res::LineReader reader(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        if (res::ReadResourceBlocks(reader, blocks)) CheckRecords(blocks);
    } catch (const std::exception&) {
        // A value that does not convert, an id below 0, a block cut off:
        // the load fails, as LoadResourceText makes it.
    }
    return 0;
}
