// The rules every device object shares, shown on a kind with nothing of its own.
#include "ObjectTestSupport.h"

#include <functional>

using objtest::ProbeObject;

namespace {

// Each test starts from a probe adopted by the holder, named STRING_1, 20 by 10 device units, with
// the messages from that setup cleared.
class ObjectBase : public objtest::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        holder.Adopt(probe);
        probe.SetKiroName(QStringLiteral("STRING_1"));
        probe.SetPCSize(probe.Scale() * 20, probe.Scale() * 10);
        ClearMessages();
    }
    // Fills the five rows the probe reads, 1 name, 2 X, 3 Y, 4 width, 5 height, in the shape its
    // SetPropertyList checks.
    PropertyList Rows(const QVariant& name, const QVariant& x, const QVariant& y, const QVariant& w,
                      const QVariant& h) {
        PropertyList list(3, 5);
        list.Value(1) = name;
        list.Value(2) = x;
        list.Value(3) = y;
        list.Value(4) = w;
        list.Value(5) = h;
        return list;
    }
    ProbeObject probe;
};

// The getter widens every member to long long so one table covers them all.
struct SetterCase {
    const char* member;
    std::function<void(ctlKiroObject&)> set;
    std::function<long long(const ctlKiroObject&)> get;
    long long expected;
    const char* message;  // "" when the value is taken
    const char* title;
};

TEST_F(ObjectBase, SettersKeepRangesAndWordTheirRefusals) {
    // X takes 0 to 159 and width 0 to 160; refused width and height boxes carry an empty title,
    // the others the member name. A refused RelatedTableID leaves 65535, the value a fresh probe
    // holds.
    const SetterCase cases[] = {
        {"BoundsX 159", [](auto& o) { o.SetKiroBoundsX(159); }, [](auto& o) { return o.KiroBoundsX(); }, 159, "", ""},
        {"BoundsX 160", [](auto& o) { o.SetKiroBoundsX(160); }, [](auto& o) { return o.KiroBoundsX(); }, 0,
         "Invalid value", "KiroBoundsX"},
        {"BoundsY -1", [](auto& o) { o.SetKiroBoundsY(-1); }, [](auto& o) { return o.KiroBoundsY(); }, 0,
         "Invalid value", "KiroBoundsY"},
        {"Width 160", [](auto& o) { o.SetKiroWidth(160); }, [](auto& o) { return o.KiroWidth(); }, 160, "", ""},
        {"Width 161", [](auto& o) { o.SetKiroWidth(161); }, [](auto& o) { return o.KiroWidth(); }, 20,
         "Invalid value", ""},
        {"Height -1", [](auto& o) { o.SetKiroHeight(-1); }, [](auto& o) { return o.KiroHeight(); }, 10,
         "Invalid value", ""},
        {"ObjectID 7", [](auto& o) { o.SetKiroObjectID(7); }, [](auto& o) { return o.KiroObjectID(); }, 7, "", ""},
        {"ObjectID -1", [](auto& o) { o.SetKiroObjectID(-1); }, [](auto& o) { return o.KiroObjectID(); }, 0,
         "Invalid value", "KiroObjectID"},
        {"RelatedTableID -1", [](auto& o) { o.SetKiroRelatedTableID(-1); },
         [](auto& o) { return o.KiroRelatedTableID(); }, 65535, "Invalid value", "KiroRelatedTableID"},
        {"RelatedTableID 3", [](auto& o) { o.SetKiroRelatedTableID(3); },
         [](auto& o) { return o.KiroRelatedTableID(); }, 3, "", ""},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.member);
        // A fresh probe per case, not adopted, sized 20 by 10 so a refused width or height shows
        // the kept 20 or 10.
        ProbeObject object;
        object.SetPCSize(object.Scale() * 20, object.Scale() * 10);
        ClearMessages();
        c.set(object);
        EXPECT_EQ(c.get(object), c.expected);
        if (*c.message == '\0') {
            EXPECT_TRUE(Messages().isEmpty());
        } else {
            EXPECT_EQ(Messages(), QStringList{c.message});
            EXPECT_EQ(Titles(), QStringList{c.title});
        }
    }
    EXPECT_TRUE(holder.events.isEmpty()) << "no setter raises an event";
}

TEST_F(ObjectBase, ScaleTakesOnlyPositiveNumbers) {
    // Zero, a negative number and text that is no number are each refused with a box and 36.59
    // stays; a number with surrounding blanks is taken.
    for (const QVariant& bad : {QVariant(0), QVariant(-3.5), QVariant(QStringLiteral("abc"))}) {
        ClearMessages();
        probe.SetPCTwipsToOrvelPixels(bad);
        EXPECT_DOUBLE_EQ(probe.Scale(), 36.59);
        EXPECT_EQ(Messages(), QStringList{"Invalid PCTwipsToOrvelPixels"});
        EXPECT_EQ(Titles(), QStringList{"PCTwipsToOrvelPixels"});
    }
    probe.SetPCTwipsToOrvelPixels(QStringLiteral(" 20.5 "));
    EXPECT_DOUBLE_EQ(probe.Scale(), 20.5);
}

TEST_F(ObjectBase, DeviceSizeFollowsThePCSizeRoundingHalvesToEven) {
    // PC width over scale is rounded half to even: 10.5 gives 10, 11.5 gives 12, and 160.4 gives
    // 160, still in range.
    const struct { double pixels; int expected; } cases[] = {{10.5, 10}, {11.5, 12}, {10.49, 10}, {160.4, 160}};
    for (const auto& c : cases) {
        probe.SetPCSize(probe.Scale() * c.pixels, probe.Scale() * 5);
        EXPECT_EQ(probe.KiroWidth(), c.expected) << c.pixels;
    }
    ClearMessages();
    // 170 is out of range, so the 160 left by the last case remains.
    probe.SetPCSize(probe.Scale() * 170, probe.Scale() * 5);
    EXPECT_EQ(probe.KiroWidth(), 160) << "too wide: the setter refuses and the old width stays";
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
}

// Rows equal to the current 12 and 0 raise nothing. In the second list X 200 is refused with a box
// and Y "abc" adds none, yet Moved is raised once, with the position still 12, 0.
TEST_F(ObjectBase, PositionRowsRaiseMovedOnlyForAChangedNumber) {
    probe.SetKiroBoundsX(12);
    PropertyList same = Rows("STRING_1", 12, 0, 20, 10);
    ASSERT_TRUE(probe.SetPropertyList(same));
    EXPECT_TRUE(holder.events.isEmpty());

    PropertyList outOfRange = Rows("STRING_1", 200, "abc", 20, 10);
    ASSERT_TRUE(probe.SetPropertyList(outOfRange));
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(Titles(), QStringList{"KiroBoundsX"});
    ASSERT_EQ(holder.Kinds(), QStringList{"Moved"});
    EXPECT_EQ(holder.events[0].values, QVector<double>({12, 0})) << "Moved carries the kept position";
}

TEST_F(ObjectBase, SizeRowsCheckTheirRangeAndLeaveTheSizeToTheHolder) {
    // The holder records Resized without resizing, so the probe's own size stays visible.
    holder.applyGeometry = false;
    PropertyList tooWide = Rows("STRING_1", 0, 0, 161, 10);
    ASSERT_TRUE(probe.SetPropertyList(tooWide));
    EXPECT_EQ(Messages(), QStringList{"Invalid width value"});
    EXPECT_EQ(Titles(), QStringList{"KiroWidth"});
    EXPECT_TRUE(holder.events.isEmpty());

    PropertyList resized = Rows("STRING_1", 0, 0, 50, 11);
    ASSERT_TRUE(probe.SetPropertyList(resized));
    // Width and height are raised separately, each with the other's current value: 50 with the
    // kept height 10, then 11 with the kept width 20.
    EXPECT_EQ(holder.Kinds(), QStringList({"Resized", "Resized"}));
    EXPECT_EQ(holder.events[0].values, QVector<double>({50, 10}));
    EXPECT_EQ(holder.events[1].values, QVector<double>({20, 11}));
    EXPECT_EQ(probe.KiroWidth(), 20) << "the object does not store the new size itself";
}

TEST_F(ObjectBase, NameRowAsksTheHolderAndPassesInvalidNamesOver) {
    // MENU_1 is taken, so the holder's answer makes the probe refuse it with an untitled box;
    // "1abc" and "" are passed over silently. In each refused case the old name stays.
    holder.takenNames << QStringLiteral("MENU_1");
    const struct { const char* requested; const char* kept; const char* message; } cases[] = {
        {"MENU_1", "STRING_1", "Object name must be unique"},
        {"1abc", "STRING_1", ""},
        {"", "STRING_1", ""},
        {"Caption_2", "Caption_2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        probe.SetKiroName(QStringLiteral("STRING_1"));
        ClearMessages();
        PropertyList list = Rows(QString::fromLatin1(c.requested), 0, 0, 20, 10);
        ASSERT_TRUE(probe.SetPropertyList(list));
        EXPECT_EQ(probe.KiroName(), QString::fromLatin1(c.kept));
        EXPECT_EQ(Messages(), *c.message ? QStringList{c.message} : QStringList{});
        if (*c.message) {
            EXPECT_EQ(Titles(), QStringList{""});
        }
    }
    // The holder is asked with the old name first, then the requested one.
    EXPECT_EQ(holder.uniquenessQuestions.first(), qMakePair(QStringLiteral("STRING_1"), QStringLiteral("MENU_1")));
}

TEST_F(ObjectBase, ListsOfTheWrongShapeAndFramesOfTheWrongShapeAreRefusedSilently) {
    // Four rows or two columns are refused before any row is read.
    PropertyList short4(3, 4);
    PropertyList narrow(2, 5);
    EXPECT_FALSE(probe.SetPropertyList(short4));
    EXPECT_FALSE(probe.SetPropertyList(narrow));

    // The frame must be exactly two lists, names with two entries and bounds with four; any other
    // shape returns false with nothing changed, no box and no event.
    const QVariantList names{QStringLiteral("STRING_9"), 3};
    EXPECT_FALSE(probe.SetFromResText({names, QVariantList{1, 2, 3}}));
    EXPECT_FALSE(probe.SetFromResText({QVariantList{QStringLiteral("STRING_9")}, QVariantList{1, 2, 3, 4}}));
    EXPECT_FALSE(probe.SetFromResText({names, QVariantList{1, 2, 3, 4}, 5}));
    EXPECT_EQ(probe.KiroName(), "STRING_1");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(holder.events.isEmpty());
}

TEST_F(ObjectBase, ResourceFrameSetsNameBoundsAndSizeButNotTheId) {
    // The 44 in the names list does not reach KiroObjectID; the probe raises Moved and then
    // Resized after the frame is applied.
    ASSERT_TRUE(probe.SetFromResText({QVariantList{QStringLiteral("STRING_9"), 44}, QVariantList{5, 6, 30, 12}}));
    EXPECT_EQ(probe.KiroName(), "STRING_9");
    EXPECT_EQ(probe.KiroObjectID(), 0);
    EXPECT_EQ(probe.KiroBoundsX(), 5);
    EXPECT_EQ(probe.KiroWidth(), 30);
    EXPECT_DOUBLE_EQ(probe.PCHeight(), probe.Scale() * 12);
    EXPECT_EQ(holder.Kinds(), QStringList({"Moved", "Resized"}));

    // The width and then the height change the window, each a resize of its
    // own: a width out of range is refused at both and the old one stays.
    ClearMessages();
    ASSERT_TRUE(probe.SetFromResText({QVariantList{QStringLiteral("STRING_9"), 44}, QVariantList{5, 6, 161, 12}}));
    EXPECT_EQ(Messages(), QStringList({"Invalid value", "Invalid value"}));
    EXPECT_EQ(probe.KiroWidth(), 30);

    ClearMessages();
    // A bounds entry that is no number fails the whole frame with an Error box titled by the
    // context the probe passes.
    EXPECT_FALSE(probe.SetFromResText({QVariantList{QStringLiteral("STRING_8"), 1}, QVariantList{"x", 6, 30, 12}}));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(Titles(), QStringList{"Probe - SetFromResText"});
}

// Only Delete raises an event. A right press on a kind with no menu opens no popup and raises
// MouseDown with button 2, 0 and the press point.
TEST_F(ObjectBase, DeleteKeyRaisesDeletedOnceAndRightClickWithoutAMenuIsAMouseDown) {
    QGraphicsScene scene;
    scene.addItem(&probe);
    objtest::SendKey(scene, probe, Qt::Key_A);
    objtest::SendKey(scene, probe, Qt::Key_Delete);
    objtest::SendMouse(scene, probe, QEvent::GraphicsSceneMousePress, Qt::RightButton, {30, 40}, Qt::RightButton);
    scene.removeItem(&probe);
    ASSERT_EQ(holder.Kinds(), QStringList({"Deleted", "MouseDown"}));
    EXPECT_EQ(holder.events[1].values, QVector<double>({2, 0, 30, 40}));
    EXPECT_TRUE(platform.ui.popups.empty());
}

}  // namespace
