// The "#SCROLLBAR" and "#SCHLINE" blocks: written exactly, read back by the
// loader's readers into the loader's values, applied to a fresh object and
// written again to the same bytes.

#include <functional>

#include "ScrollFixture.h"
#include "resfile/ResValues.h"
#include "resfile/readers/BlockReaders.h"

using namespace scroll_test;

namespace {

class ScrollBlocks : public ScrollTest {
protected:
    // The values the loader builds from a block's lines (the keyword line first).
    QVariantList ReadBack(const QStringList& sResText) {
        res::LineReader reader(res::EncodeLines(sResText));
        const QString keyword = reader.ReadResLine();
        if (keyword == "#SCROLLBAR") {
            ScrollbarResRecord record;
            EXPECT_TRUE(ReadScrollbarResText(reader, record));
            return res::ScrollbarValues(record);
        }
        SchedulerLineResRecord record;
        EXPECT_TRUE(ReadSchedulerLineResText(reader, record));
        return res::SchedulerLineValues(record);
    }

    // Writes the object's block, applies what the loader makes of it to a
    // fresh object of its kind, and writes that one: the same lines.
    void ExpectRoundTrip(ctlKiroObject& original) {
        QStringList first;
        ASSERT_TRUE(original.ReturnResourceFileText(first));
        const QVariantList values = ReadBack(first);
        std::unique_ptr<ctlKiroObject> copy(CreateKindInstance(original.ObjectTypeCode()));
        copy->SetHolder(&holder);
        ASSERT_TRUE(copy->SetFromResText(values));
        // The renumbering after a load gives the id, a table its table's id.
        copy->SetKiroObjectID(original.KiroObjectID());
        copy->SetKiroRelatedTableID(original.KiroRelatedTableID());
        QStringList second;
        ASSERT_TRUE(copy->ReturnResourceFileText(second));
        EXPECT_EQ(second, first);
    }

    static QVariantList Values(const QString& style, const QString& orientation, const QVariantList& arrow1,
                               const QVariantList& arrow2) {
        return {QVariantList{"SCROLLBAR_VOLUME", 3}, QVariantList{20, 150, 120, 10}, -5, 8, 2, -1, 0,
                style, orientation, arrow1, arrow2, "Volume: 0 to 10", QVariantList{"FALSE", "TRUE", "false"},
                2, 4};
    }
};

TEST_F(ScrollBlocks, AScrollbarIsWrittenWithItsKeysCrossed) {
    auto bar = Scrollbar();
    bar->SetKiroName(QStringLiteral("SCROLLBAR_1"));
    QStringList lines;
    ASSERT_TRUE(bar->ReturnResourceFileText(lines));
    kinds_test::ExpectBlockMatchesFile(lines, "../scroll/scrollbar_default.txt");
    // The orientation under "STYLE", the style under "TYPE".
    EXPECT_TRUE(lines.contains("(B)SCROLLBAR_STYLE=VERTICAL"));
    EXPECT_TRUE(lines.contains("(B)SCROLLBAR_TYPE=SCROLLBAR_STYLE_0"));

    // Values from a file: the range as written, arrows found, kept by name
    // and given with a path, which is written as the file's name alone.
    Bmp(12, 9, QStringLiteral("UP.BMP"));
    auto loaded = Scrollbar();
    ASSERT_TRUE(loaded->SetFromResText(Values("scrollbar_style_2", "HORIZONTAL", {1, 2, 10, 10, "UP.BMP"},
                                              {3, 4, 7, 5, "gone.bmp"})));
    EXPECT_EQ(Messages(), QStringList{"Bitmap not found"});
    EXPECT_EQ(loaded->KiroBitmap2File(), "gone.bmp");
    loaded->SetKiroObjectID(12);
    ASSERT_TRUE(loaded->ReturnResourceFileText(lines));
    kinds_test::ExpectBlockMatchesFile(lines, "../scroll/scrollbar_arrows.txt");

    loaded->SetKiroBitmap1File(dir.filePath(QStringLiteral("UP.BMP")));
    ASSERT_TRUE(loaded->ReturnResourceFileText(lines));
    EXPECT_TRUE(lines.contains("(P)SCROLLBAR_ARROW1_BITMAP.FILE=Q_TWO_BIT,UP.BMP"));
}

TEST_F(ScrollBlocks, ASchedulerLineIsWrittenFlagsInTheReadersOrder) {
    auto line = SchedulerLine();
    line->SetKiroName(QStringLiteral("SCHEDULERLINE_1"));
    line->SetPCSize(120 * line->Scale(), 100 * line->Scale());
    line->SetKiroBoundsX(10);
    line->SetKiroBoundsY(20);
    line->SetKiroObjectID(7);
    line->SetKiroVisible(false);
    QStringList lines;
    ASSERT_TRUE(line->ReturnResourceFileText(lines));
    kinds_test::ExpectBlockMatchesFile(lines, "../scroll/schline.txt");
}

TEST_F(ScrollBlocks, EveryScrollbarComesBackByteForByte) {
    Bmp(12, 9, QStringLiteral("up.bmp"));
    Bmp(30, 12, QStringLiteral("dn.bmp"));
    const std::function<void(ctlKiroScrollbar&)> edits[] = {
        [](ctlKiroScrollbar&) {},
        [](ctlKiroScrollbar& b) { b.SetKiroScrollbarStyle(1); },
        [](ctlKiroScrollbar& b) {
            b.SetPCSize(1935, 375);
            b.SetKiroScrollbarStyle(2);
            b.SetKiroScrollbarMin(-20);
            b.SetKiroCurrentValue(-3);
            b.SetKiroPageSize(0);
        },
        [](ctlKiroScrollbar& b) {
            b.SetPCSize(120 * b.Scale(), 20 * b.Scale());
            b.SetKiroBoundsX(40);
            b.SetKiroBoundsY(140);
            b.SetKiroScrollbarStyle(3);
            b.SetKiroScrollbarMax(32766);
            b.SetKiroCurrentValue(30000);
            b.SetKiroText(QStringLiteral("Caf\u00e9 = 7 ; done"));
            b.SetKiroActive(false);
            b.SetKiroEnable(false);
            b.SetKiroVisible(false);
            b.SetKiroRelatedTableID(4);
        },
        [this](ctlKiroScrollbar& b) {
            b.SetKiroBitmap1File(dir.filePath("up.bmp"));  // a full path, as chosen in the dialog
            b.SetKiroBitmap2File(QStringLiteral("dn.bmp"));
            PropertyList list;
            b.GetPropertyList(list);
            list.Value(17) = QStringLiteral("2 Bit");
            b.SetPropertyList(list);
        },
    };
    for (const auto& edit : edits) {
        auto bar = Scrollbar();
        bar->SetKiroName(QStringLiteral("SCROLLBAR_4"));
        bar->SetKiroObjectID(9);
        edit(*bar);
        ExpectRoundTrip(*bar);
    }
    // Only the names written for "no picture" are reported, as missing files.
    EXPECT_EQ(Messages(), QStringList(8, "Bitmap not found"));

    // Values written straight from a file, arrows missing: kept by name,
    // reported once on each reading.
    auto loaded = Scrollbar();
    ASSERT_TRUE(loaded->SetFromResText(Values("SCROLLBAR_STYLE_0", "VERTICAL", {0, 0, 10, 10, "a1.bmp"},
                                              {0, 0, 10, 10, "a2.bmp"})));
    platform.ui.messages.clear();
    ExpectRoundTrip(*loaded);
    EXPECT_EQ(Messages(), QStringList({"Bitmap not found", "Bitmap not found"}));
}

TEST_F(ScrollBlocks, TheNamesWrittenForNoPictureMeanNone) {
    auto bar = Scrollbar();
    QStringList lines;
    ASSERT_TRUE(bar->ReturnResourceFileText(lines));
    ASSERT_TRUE(bar->SetFromResText(ReadBack(lines)));
    // The setters report the two default names missing and keep no name.
    EXPECT_EQ(Messages(), QStringList({"Bitmap not found", "Bitmap not found"}));
    EXPECT_EQ(bar->KiroBitmap1File(), "");
    EXPECT_EQ(bar->KiroBitmap2File(), "");
    QStringList again;
    ASSERT_TRUE(bar->ReturnResourceFileText(again));
    EXPECT_EQ(again, lines);

    // So does that name under a folder, and a path without a file name:
    // kept, either would be written as something that reads back otherwise.
    platform.ui.messages.clear();
    ASSERT_TRUE(bar->SetFromResText(Values("SCROLLBAR_STYLE_1", "HORIZONTAL", {0, 0, 10, 10, "sub/ScrollUp.bmp"},
                                           {0, 0, 10, 10, "C:"})));
    EXPECT_EQ(Messages(), QStringList({"Bitmap not found", "Bitmap not found"}));
    EXPECT_EQ(bar->KiroBitmap1File(), "");
    EXPECT_EQ(bar->KiroBitmap2File(), "");

    // A file of that name beside the design is a picture like any other.
    Bmp(10, 10, QStringLiteral("ScrollUp.bmp"));
    platform.ui.messages.clear();
    ASSERT_TRUE(bar->SetFromResText(ReadBack(lines)));
    EXPECT_EQ(bar->KiroBitmap1File(), "ScrollUp.bmp");
    EXPECT_EQ(Messages(), QStringList{"Bitmap not found"});
}

TEST_F(ScrollBlocks, TheReaderTakesEitherPageSizeKey) {
    auto bar = Scrollbar();
    bar->SetKiroPageSize(6);
    QStringList lines;
    ASSERT_TRUE(bar->ReturnResourceFileText(lines));
    lines.replaceInStrings("(W)SCROLLBAR_PAGESIZE=", "(W)SCROLLBAR_PAGE_SIZE=");
    EXPECT_EQ(ReadBack(lines).at(5).toInt(), 6);
}

TEST_F(ScrollBlocks, AScrollbarRefusesValuesOfAnotherShape) {
    auto bar = Scrollbar();
    const QVariantList good = Values("SCROLLBAR_STYLE_1", "HORIZONTAL", {0, 0, 10, 10, ""}, {0, 0, 10, 10, ""});
    QStringList before;
    bar->ReturnResourceFileText(before);
    // Groups of another length: refused without a word, nothing changed.
    for (const auto& [element, value] :
         {std::pair<int, QVariant>{12, QVariantList{"TRUE", "TRUE"}}, {9, QVariantList{0, 0, 10, 10}},
          {1, QVariantList{0, 0, 10}}, {0, QVariantList{"X"}}}) {
        QVariantList values = good;
        values[element] = value;
        EXPECT_FALSE(bar->SetFromResText(values)) << element;
    }
    EXPECT_FALSE(bar->SetFromResText(good.mid(0, 14)));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(holder.events.empty());

    // No group where one belongs, a number that does not convert or does
    // not fit 16 bits, a negative size: "Error", and nothing changed.
    for (const auto& [element, value] :
         {std::pair<int, QVariant>{10, "abc"}, {2, "many"}, {4, 40000}, {13, -32769}, {1, QVariantList{0, 0, -1, 5}}}) {
        QVariantList values = good;
        values[element] = value;
        EXPECT_FALSE(bar->SetFromResText(values)) << element;
    }
    EXPECT_EQ(Messages(), QStringList(5, "Error"));
    EXPECT_EQ(Titles(), QStringList(5, "Scrollbar - SetFromResText"));
    QStringList after;
    bar->ReturnResourceFileText(after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(holder.events.empty());
}

TEST_F(ScrollBlocks, AScrollbarFromAFileRaisesMovedThenResized) {
    auto bar = Scrollbar();
    ASSERT_TRUE(bar->SetFromResText(Values("SCROLLBAR_STYLE_3", "VERTICAL", {0, 0, 10, 10, ""}, {0, 0, 10, 10, ""})));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {20, 150}}, {"Resized", {120, 10}}}));
    EXPECT_EQ(bar->KiroName(), "SCROLLBAR_VOLUME");
    EXPECT_EQ(bar->KiroObjectID(), 0);  // the id is given when loading ends
    // The orientation read exactly, then repaired for the style.
    EXPECT_EQ(bar->KiroOrientationWord(), "HORIZONTAL");
    EXPECT_EQ(logLines, QStringList({"SCROLLBAR_VOLUME: Changed scrollbar orientation to HORIZONTAL.  Since other "
                                     "orientation not supported",
                                     "SCROLLBAR_VOLUME: Changed scrollbar orientation to HORIZONTAL.  Since other "
                                     "orientation not supported"}));
}

TEST_F(ScrollBlocks, SchedulerLinesComeBackByteForByte) {
    const std::function<void(ctlKiroSchedulerLine&)> edits[] = {
        [](ctlKiroSchedulerLine&) {},
        [](ctlKiroSchedulerLine& s) {
            s.SetPCSize(160 * s.Scale(), 8 * s.Scale());
            s.SetKiroBoundsY(152);
            s.SetKiroEnable(false);
            s.SetKiroActive(false);
            s.SetKiroVisible(false);
            s.SetKiroObjectID(700);
        },
    };
    for (const auto& edit : edits) {
        auto line = SchedulerLine();
        line->SetKiroName(QStringLiteral("SCHEDULERLINE_2"));
        edit(*line);
        ExpectRoundTrip(*line);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ScrollBlocks, ASchedulerLineFromAFile) {
    auto line = SchedulerLine();
    // Flag words other than TRUE read as FALSE and are written as the word.
    ASSERT_TRUE(line->SetFromResText({QVariantList{"SCHLINE_A", 7}, QVariantList{200, 20, 120, 100}, "yes", "no",
                                      "TRUE"}));
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(Titles(), QStringList{"KiroBoundsX"});
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {0, 20}}, {"Resized", {120, 100}}}));
    EXPECT_EQ(line->KiroObjectID(), 0);
    EXPECT_EQ(QStringList({line->KiroEnableWord(), line->KiroActiveWord(), line->KiroVisibleWord()}),
              QStringList({"FALSE", "FALSE", "TRUE"}));

    // Another shape changes nothing; no group, or a number out of range, is an error.
    platform.ui.messages.clear();
    holder.events.clear();
    EXPECT_FALSE(line->SetFromResText({QVariantList{"X", 0}, QVariantList{1, 2, 3}, "TRUE", "TRUE", "TRUE"}));
    EXPECT_FALSE(line->SetFromResText({QVariantList{"X", 0}, QVariantList{1, 2, 3, 4}, "TRUE", "TRUE"}));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(line->SetFromResText({"X", QVariantList{1, 2, 3, 4}, "TRUE", "TRUE", "TRUE"}));
    EXPECT_FALSE(line->SetFromResText({QVariantList{"X", 0}, QVariantList{1, 2, 33000, 4}, "TRUE", "TRUE", "TRUE"}));
    EXPECT_FALSE(line->SetFromResText({QVariantList{"X", 0}, QVariantList{1, 2, 3, -4}, "TRUE", "TRUE", "TRUE"}));
    EXPECT_EQ(Titles(), QStringList(3, "SchedulerLine - SetFromResText"));
    EXPECT_EQ(line->KiroName(), "SCHLINE_A");
    EXPECT_TRUE(holder.events.empty());
}

}  // namespace
