#include "resfile/LoadPhase1.h"

#include "app/defs/Utils.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/readers/BlockReaders.h"

namespace res {
namespace {

const QString kLoadError = QStringLiteral("Load Error");
constexpr int kMsgDuplicateId = 5017;
constexpr int kMsgDuplicateName = 5019;

enum class Step { Next, Fail };

// A name for a block whose name an earlier block holds: the first holder's
// index, made unique should that name itself be taken already.
QString ReplacementName(ResIdTable& ids, int index) {
    return ids.FreeVariantOf(QStringLiteral("OBJECTSAMENAME_") + QString::number(index));
}

// A refused name as a message can show it: characters that print as
// nothing or break the line written as \xNN, and a long name cut short.
QString ShownName(const QString& name) {
    constexpr qsizetype kShownLength = 40;
    QString shown;
    for (QChar c : QStringView(name).first(qMin(name.size(), kShownLength))) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            shown += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            shown += c;
    }
    if (name.size() > kShownLength) shown += QStringLiteral("...");
    return shown;
}

// A name the header cannot carry (the grid's name rule) is replaced, as a
// repeated one is, so that every name written again makes a valid #define.
// An empty name is left to the repeated-name rule, which always renames it.
void ReplaceInvalidName(const LineReader& reader, ResIdTable& ids, int id, QString& name) {
    const QString refused = name;
    name = ReplacementName(ids, id);
    plat::MsgBox(QStringLiteral("Line ") + QString::number(reader.MarkedLine()) +
                 QStringLiteral(" of the resource file names an object \"") + ShownName(refused) +
                 QStringLiteral("\", which is not a valid object name.  The object's name has been changed to ") +
                 name);
}

// Appends a record read whole to its list and enters it in the id table.
template <typename Record>
Step Register(LineReader& reader, LoadedBlocks& blocks, QVector<Record>& list, Record record) {
    ResIdTable& ids = blocks.ids;
    const int id = IdOf(record);
    ids.GrowTo(id);
    if (ids.IsTaken(id)) {
        ShowLoadError(reader, plat::LoadResString(kMsgDuplicateId));
        return Step::Fail;
    }
    QString& name = NameOf(record);
    if (!name.isEmpty() && !IsValidObjectName(name)) {
        ReplaceInvalidName(reader, ids, id, name);
    } else if (const int holder = ids.FirstIndexNamed(name); holder >= 0) {
        name = ReplacementName(ids, holder);
        plat::MsgBox(plat::LoadResString(kMsgDuplicateName) + name);
    }
    ids.Store(id, name, TypeWordOf(record));
    list.append(std::move(record));
    return Step::Next;
}

// One block of a kind with a keyword of its own.
template <typename Record>
Step ReadBlock(LineReader& reader, LoadedBlocks& blocks, bool (*read)(LineReader&, Record&),
               QVector<Record>& list, const char* failure) {
    Record record;
    reader.MarkNextLine();  // the block's "NAME=" line
    if (!read(reader, record)) {
        plat::MsgBox(QString::fromLatin1(failure), kLoadError);
        return Step::Next;
    }
    return Register(reader, blocks, list, std::move(record));
}

// The tail of one "#CONTROL" kind, after its head.
template <typename Record>
Step ReadControlTail(LineReader& reader, LoadedBlocks& blocks, const ControlResRecord& head,
                     bool (*read)(LineReader&, const ControlResRecord&, Record&), QVector<Record>& list,
                     const char* failure) {
    Record record;
    if (!read(reader, head, record)) {
        plat::MsgBox(QString::fromLatin1(failure), kLoadError);
        return Step::Next;
    }
    return Register(reader, blocks, list, std::move(record));
}

Step ReadControlBlock(LineReader& reader, LoadedBlocks& blocks) {
    ResRecordLists& l = blocks.lists;
    ControlResRecord head;
    reader.MarkNextLine();  // the block's "NAME=" line
    if (!ReadControlResText(reader, head)) {
        plat::MsgBox(QStringLiteral("Could not load control object"), kLoadError);
        return Step::Next;
    }
    const QString& style = head.CONTROL_STYLE;
    if (style == QLatin1String("BUTTON"))
        return ReadControlTail(reader, blocks, head, ReadButtonResText, l.buttons, "Could not load button object");
    if (style == QLatin1String("POPUP_TRIGGER"))
        return ReadControlTail(reader, blocks, head, ReadPopupTriggerResText, l.popupTriggers,
                               "Could not load popuptrigger object");
    if (style == QLatin1String("PUSH_BUTTON"))
        return ReadControlTail(reader, blocks, head, ReadPushButtonResText, l.pushButtons,
                               "Could not load pushbutton object");
    if (style == QLatin1String("REPEAT_BUTTON"))
        return ReadControlTail(reader, blocks, head, ReadRepeatButtonResText, l.repeatButtons,
                               "Could not load repeatbutton object");
    if (style == QLatin1String("CHECKBOX"))
        return ReadControlTail(reader, blocks, head, ReadCheckboxResText, l.checkboxes,
                               "Could not load checkbox object");
    if (style == QLatin1String("0")) {
        plat::MsgBox(QStringLiteral("Invalid control format.  Could not load resource file"), kLoadError);
        return Step::Fail;
    }
    // Any other style reads no tail: its lines come to the top level next.
    return Step::Next;
}

// One keyword line at the top level.
Step ReadKeywordBlock(LineReader& reader, LoadedBlocks& blocks, QLatin1StringView keyword) {
    ResRecordLists& l = blocks.lists;
    if (keyword == QLatin1String("#FORM"))
        return ReadBlock(reader, blocks, ReadFormResText, l.forms, "Could not load form object");
    if (keyword == QLatin1String("#BITMAP"))
        return ReadBlock(reader, blocks, ReadBitmapResText, l.bitmaps, "Could not load bitmap object");
    if (keyword == QLatin1String("#CONTROL")) return ReadControlBlock(reader, blocks);
    if (keyword == QLatin1String("#FIELD"))
        return ReadBlock(reader, blocks, ReadFieldResText, l.fields, "Could not load field object");
    if (keyword == QLatin1String("#LINE"))
        return ReadBlock(reader, blocks, ReadLineResText, l.lines, "Could not load line object");
    if (keyword == QLatin1String("#LIST"))
        return ReadBlock(reader, blocks, ReadListResText, l.lists, "Could not load list object");
    if (keyword == QLatin1String("#MENU"))
        return ReadBlock(reader, blocks, ReadMenuResText, l.menus, "Could not load menu object");
    if (keyword == QLatin1String("#SCHLINE"))
        return ReadBlock(reader, blocks, ReadSchedulerLineResText, l.schedulerLines,
                         "Could not load SchedulerLine object");
    if (keyword == QLatin1String("#SCROLLBAR"))
        return ReadBlock(reader, blocks, ReadScrollbarResText, l.scrollbars, "Could not load scrollbar object");
    if (keyword == QLatin1String("#STRING"))
        return ReadBlock(reader, blocks, ReadStringResText, l.strings, "Could not load string object");
    if (keyword == QLatin1String("#TABLE"))
        return ReadBlock(reader, blocks, ReadTableResText, l.tables, "Could not load table object");
    if (keyword == QLatin1String("#TEXTBOX"))
        return ReadBlock(reader, blocks, ReadTextboxResText, l.textboxes, "Could not load textbox object");
    plat::MsgBox(QStringLiteral("Invalid/unsupported resource object"), kLoadError);
    return Step::Fail;
}

}  // namespace

bool ReadResourceBlocks(LineReader& reader, LoadedBlocks& blocks) {
    while (!reader.AtEnd()) {
        QLatin1StringView keyword;
        try {
            keyword = reader.ReadResLineView();
        } catch (const EndOfFile&) {
            break;  // only comment lines were left after the last block
        }
        if (ReadKeywordBlock(reader, blocks, keyword) == Step::Fail) return false;
    }
    return true;
}

}  // namespace res
