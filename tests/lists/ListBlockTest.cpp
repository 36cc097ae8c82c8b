// The "#LIST" block: written line for line, read back by the reader into the
// values the loader hands over, applied to a fresh list and written again;
// the values a list refuses; and the property copy routine.

#include <QFile>

#include "ListsFixture.h"
#include "objects/common/ctlKiroForm.h"
#include "resfile/ResValues.h"
#include "resfile/readers/BlockReaders.h"

using namespace lists_test;

namespace {

// Reads a file from the lists test data folder; a file that will not open fails the test and
// yields an empty array.
QByteArray DataFile(const QString& name) {
    QFile file(QStringLiteral(ORVEL_TEST_DATA_DIR "/lists/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Reads one block as the loader does, after its keyword line.
bool ReadList(const QByteArray& text, ListResRecord& record) {
    res::LineReader reader(text);
    // The first line must be the #LIST keyword; only then does ReadListResText read the rest of
    // the block into the record.
    EXPECT_EQ(reader.ReadResLine(), "#LIST");
    return ReadListResText(reader, record);
}

class ListBlockTest : public ListsTest {
protected:
    // LIST_COLORS between LIST_A and LIST_B on one form, related to both.
    void BuildFormWithThreeLists() {
        a = NewList(QStringLiteral("LIST_A"));
        colors = NewList(QStringLiteral("LIST_COLORS"));
        b = NewList(QStringLiteral("LIST_B"));
        // Distinct ids let the related-list ids written for LIST_COLORS be told apart.
        a->SetKiroObjectID(3);
        colors->SetKiroObjectID(5);
        b->SetKiroObjectID(9);
        // Each list is embedded under its own name and pointed at the form; without the form the
        // related count is written as zero, as a later test shows.
        for (ctlKiroList* list : {a.get(), colors.get(), b.get()}) {
            form.EmbedObject(ObjType::List, list->KiroName(), list);
            list->ParentForm = &form;
        }
        // The first slot is an empty name left unflagged and is written as id 0, which is why the
        // record reads back {0, 3, 9}.
        colors->SetRelatedLists(QStringList{"", "LIST_A", "LIST_B"}, QVector<bool>{false, true, true});
    }

    // Writes the list, reads the block back into a fresh list through the
    // loader's values, and writes that one: both blocks must be the same.
    void ExpectRoundTrip(ctlKiroList& original) {
        QStringList first;
        ASSERT_TRUE(original.ReturnResourceFileText(first));
        ListResRecord record;
        // The lines are encoded as the file would hold them and read with the loader's reader, so
        // the round trip covers the writer, the reader and SetFromResText together.
        ASSERT_TRUE(ReadList(res::EncodeLines(first), record));
        auto copy = NewList(QStringLiteral("LIST_X"));
        ASSERT_TRUE(copy->SetFromResText(res::ListValues(record)));
        // SetFromResText leaves the id at 0, so it is copied from the record before the second
        // write.
        copy->SetKiroObjectID(record.ID);
        QStringList second;
        ASSERT_TRUE(copy->ReturnResourceFileText(second));
        EXPECT_EQ(second, first);
    }

    ctlKiroForm form;
    std::unique_ptr<ctlKiroList> a, colors, b;
};

TEST_F(ListBlockTest, WritesItsBlockLineForLineWithTheIdsOfItsRelatedLists) {
    BuildFormWithThreeLists();
    colors->SetKiroBoundsX(10);
    colors->SetKiroBoundsY(20);
    colors->SetList(Items({"Red", "Green light", "Blue"}), 2, 12, 1);
    colors->SetKiroTextAlignment(2);
    colors->SetKiroListStyle(1);
    colors->SetKiroFontColor(11);
    colors->SetKiroVisible(false);
    colors->SetKiroSetScroll(true);
    QStringList lines;
    ASSERT_TRUE(colors->ReturnResourceFileText(lines));
    // The block opens with an empty line.
    EXPECT_TRUE(lines.at(0).isEmpty());
    EXPECT_EQ(res::EncodeLines(lines), DataFile(QStringLiteral("list_block.txt")));

    ListResRecord record;
    ASSERT_TRUE(ReadList(res::EncodeLines(lines), record));
    // Relations are written as ids: slot 0 as 0, LIST_A as 3 and LIST_B as 9, with LIST_COLORS'
    // own 5 absent.
    EXPECT_EQ(record.RELATED_LIST_IDS, (QVector<int32_t>{0, 3, 9}));
    EXPECT_EQ(record.ITEMS, Items({"Red", "Green light", "Blue"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListBlockTest, WithoutAFormOrItemsTheCountsAreZero) {
    auto list = NewList();
    QStringList lines;
    ASSERT_TRUE(list->ReturnResourceFileText(lines));
    // With no form the related count is 0, and ~F4 and ~F5 follow it directly with no id lines
    // between them.
    const int count = static_cast<int>(lines.indexOf("(U)LIST_NUM_RELATED_LIST_OBJECT=0"));
    ASSERT_GT(count, 0);
    EXPECT_EQ(lines.at(count + 1), "~F4");
    EXPECT_EQ(lines.at(count + 2), "~F5");
    const int items = static_cast<int>(lines.indexOf("(U)LIST_TOTAL_NUM_ITEMS=0"));
    ASSERT_GT(items, 0);
    // With no items, ~F13 and ~F14 stand next to each other, and the //any text line comes just
    // before ~F13.
    const int f13 = static_cast<int>(lines.indexOf("~F13"));
    EXPECT_EQ(lines.at(f13 + 1), "~F14");
    EXPECT_EQ(lines.at(f13 - 1), "//any text");
    // With no items the selection is written as -1.
    EXPECT_TRUE(lines.contains("(SH)LIST_SELECTED_ITEM=-1"));
}

TEST_F(ListBlockTest, EveryListComesBackWordForWord) {
    const std::function<void(ctlKiroList&)> edits[] = {
        [](ctlKiroList&) {},
        [](ctlKiroList& l) {
            // The items include an empty one, a Latin-1 letter and inner and edge blanks; they
            // must all come back, together with the limit of 40000 and the top item 2.
            l.SetList(Items({"One", "", "Caf\u00e9 au lait", "  inner  blanks"}), 3, 40000, 2);
            l.SetKiroListStyle(7);
            l.SetKiroTextAlignment(1);
            l.SetKiroBackColor(7);
            l.SetKiroFontColor(0);
            l.SetKiroEnable(false);
            l.SetKiroActive(false);
            l.SetKiroSync(true);
            l.SetKiroBoundsX(159);
            l.SetKiroBoundsY(100);
            // The width is one unit, given as Scale() in the control's own coordinates.
            l.SetPCSize(1 * l.Scale(), 60 * l.Scale());
            l.SetKiroRelatedTableID(65535);
            l.SetKiroObjectID(321);
        },
        [](ctlKiroList& l) { l.SetList(Items({"x"}), -1, 0, -4); },  // a top item before the items is kept
    };
    for (const auto& edit : edits) {
        auto list = NewList();
        edit(*list);
        ExpectRoundTrip(*list);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListBlockTest, TheReaderTakesTheAlternativesTheWriterNeverWrites) {
    const QByteArray block = DataFile(QStringLiteral("list_block.txt"));
    struct Case {
        const char* from;
        const char* to;
        int selected;
        QString alignment;
        QStringList items;
    };
    // These are variants the writer never produces: NO_SELECTION and -1 both mean no selection,
    // the full key LIST_TEXT_ALIGNMENT is taken for LIST_TEXTMENT, and an item is cut at // with
    // the blank before it dropped but its leading blanks kept.
    const Case cases[] = {
        {"(SH)LIST_SELECTED_ITEM=2", "(SH)LIST_SELECTED_ITEM=NO_SELECTION", -1, "RIGHT", {}},
        {"(SH)LIST_SELECTED_ITEM=2", "(SH)LIST_SELECTED_ITEM=-1", -1, "RIGHT", {}},
        {"(SH)LIST_SELECTED_ITEM=2", "(SH)LIST_SELECTED_ITEM=none", 0, "RIGHT", {}},  // as the empty record has it
        {"(B)LIST_TEXTMENT=RIGHT", "(B)LIST_TEXT_ALIGNMENT=CENTRE", 2, "CENTRE", {}},
        {"(S)LIST_ITEMS2=Green light", "(S)LIST_ITEMS2=  Green // light", 2, "RIGHT", {"", "Red", "  Green", "Blue"}},
    };
    for (const Case& c : cases) {
        ListResRecord record;
        // The block is copied before the replace, so each case starts from the unchanged file.
        ASSERT_TRUE(ReadList(QByteArray(block).replace(c.from, c.to), record)) << c.to;
        EXPECT_EQ(record.SELECTED_ITEM, c.selected) << c.to;
        EXPECT_EQ(record.TEXTMENT, c.alignment) << c.to;
        if (!c.items.isEmpty()) {
            // ITEMS holds an empty first entry, so the item numbered 2 sits at index 2.
            EXPECT_EQ(record.ITEMS, c.items);
        }
    }

    // Items numbered 1 and 3: the second item line fails, and is shown.
    ListResRecord record;
    // Items must be numbered in order; jumping from 1 to 3 fails the block and reports the line
    // with its text.
    EXPECT_FALSE(ReadList(QByteArray(block).replace("(S)LIST_ITEMS2=Green light", "(S)LIST_ITEMS3=Green light"), record));
    EXPECT_EQ(Messages(), QStringList{"Error on line 48:  (S)LIST_ITEMS3=Green light"});
}

TEST_F(ListBlockTest, ValuesOfAnotherShapeOrThatDoNotConvertAreRefused) {
    ListResRecord record;
    ASSERT_TRUE(ReadList(DataFile(QStringLiteral("list_block.txt")), record));
    const QVariantList good = res::ListValues(record);

    QVariantList threeFlags = good;
    // A three-flag entry at element 11 and a list cut to 11 elements are refused without a
    // message.
    threeFlags[11] = QVariantList{"TRUE", "TRUE", "TRUE"};
    QVariantList short11 = good.mid(0, 11);
    auto list = NewList();
    EXPECT_FALSE(list->SetFromResText(threeFlags));
    EXPECT_FALSE(list->SetFromResText(short11));
    EXPECT_TRUE(Messages().isEmpty());

    for (int element : {3, 4, 6, 10}) {
        QVariantList bad = good;
        // Elements 3, 4 and 6 get text that is not a number and element 10, the items, gets a
        // number; each case fails with one Error message and leaves the list untouched.
        bad[element] = element == 10 ? QVariant(42) : QVariant("many");
        platform.ui.messages.clear();
        EXPECT_FALSE(list->SetFromResText(bad)) << element;
        EXPECT_EQ(Messages(), QStringList{"Error"}) << element;
        EXPECT_EQ(Titles(), QStringList{"List - SetFromResText"}) << element;
    }
    EXPECT_EQ(list->KiroName(), "LIST_1") << "nothing applied";

    // More items than a list can number.
    QVariantList tooMany = good;
    QStringList items{QString()};
    // kMaxItems + 1 numbered items after the empty first entry are one more than a list can hold.
    for (int i = 0; i < ctlKiroList::kMaxItems + 1; ++i) items << QString::number(i);
    tooMany[10] = items;
    platform.ui.messages.clear();
    EXPECT_FALSE(list->SetFromResText(tooMany));
    EXPECT_EQ(Messages(), QStringList{"Error"});

    // The good values: the item count comes from the items, the id is left
    // to the renumbering, and Moved then Resized are raised.
    platform.ui.messages.clear();
    holder.events.clear();
    QVariantList wrongCount = good;
    // The stored count of 99 is ignored; the count is taken from the three items.
    wrongCount[2] = 99;
    ASSERT_TRUE(list->SetFromResText(wrongCount));
    EXPECT_EQ(list->KiroTotalNumItems(), 3);
    EXPECT_EQ(list->KiroObjectID(), 0);
    EXPECT_EQ(list->KiroName(), "LIST_COLORS");
    EXPECT_EQ(holder.Names(), (QStringList{"Moved", "Resized"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListBlockTest, TheCopyRoutineCarriesEveryDesignProperty) {
    BuildFormWithThreeLists();
    colors->SetKiroBoundsX(12);
    colors->SetKiroBoundsY(34);
    colors->SetPCSize(50 * colors->Scale(), 40 * colors->Scale());
    colors->SetList(Items({"Red", "Green", "Blue"}), 1, 7, 2);
    colors->SetKiroListStyle(2);
    colors->SetKiroTextAlignment(2);
    colors->SetKiroFontColor(7);
    colors->SetKiroBackColor(15);
    colors->SetKiroVisible(false);
    colors->SetKiroEnable(false);
    colors->SetKiroActive(false);
    colors->SetKiroSetScroll(true);
    colors->SetKiroSync(true);
    colors->SetKiroRelatedTableID(4);

    // The target is built directly rather than through NewList, so only the holder is set on it.
    auto target = std::make_unique<ctlKiroList>();
    target->SetHolder(&holder);
    // The caller gives the target its window; the routine copies the rest.
    target->SetPCSize(colors->PCWidth(), colors->PCHeight());
    const KindInfo* kind = FindKind(ObjType::List);
    ASSERT_TRUE(kind && kind->copyProperties);
    // The copy goes through the kind table's routine; name and id are then set here so that the
    // two written blocks can be compared line for line.
    ASSERT_TRUE(kind->copyProperties(*colors, *target));
    target->SetKiroName(colors->KiroName());
    target->SetKiroObjectID(colors->KiroObjectID());

    // The parent form is carried over as well, so the target resolves related-list names through
    // the same form.
    EXPECT_EQ(target->ParentForm, &form);
    QStringList expected, copied;
    ASSERT_TRUE(colors->ReturnResourceFileText(expected));
    ASSERT_TRUE(target->ReturnResourceFileText(copied));
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(target->Rows().size(), colors->Rows().size());
    // The drawing state follows too: the border shows and the highlight is narrow, as on the
    // source.
    EXPECT_TRUE(target->BorderVisible());
    EXPECT_TRUE(target->HighlightIsNarrow());

    // Later changes to one do not reach the other.
    colors->SetList(Items({"Only"}), 0, 3, 0);
    EXPECT_EQ(target->KiroTotalNumItems(), 3);
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
