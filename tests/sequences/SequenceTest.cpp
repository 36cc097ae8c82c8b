// Editing sequences through the main window, each ending in a save, an open
// and a second save of the same bytes: sequences that once broke the round
// trip, a handful of random ones from fixed seeds, and, when
// ORVEL_SEQUENCE_SECONDS is set (tools/sequences.sh), random ones for that
// long.

#include <QFile>
#include <chrono>
#include <cstdlib>

#include "SequenceFixture.h"
#include "objects/common/ctlKiroLine.h"

namespace seq {
namespace {

class Sequences : public DesignSequence {};

// The line's thickness row takes what its block reads back, no more.
TEST_F(Sequences, ALineThicknessTheFileCannotCarryIsRefused)
{
    struct Case {
        const char* typed;
        int kept;      // the thickness after the edit
        bool refused;  // "Invalid value" titled "KiroThick"
    };
    const Case cases[] = {{"32767", 32767, false},     {"32768", 1, true}, {"65535", 1, true},
                          {"65536", 1, true},          {"99999", 1, true}, {"2147483647", 1, true},
                          {"2147483648", 1, true},     {"0", 1, false},    {"-5", 1, false}};
    Load();
    for (const Case& c : cases) {
        Menu("New");
        DrawDevice(Tool::ToolForm, 0, 0, 160, 160);
        DrawDevice(Tool::ToolLine, 10, 10, 90, 40);
        DrawDevice(Tool::ToolString, 10, 60, 60, 70);  // an id after the line's
        ASSERT_EQ(Screen().Count(ObjType::Line), 1);
        auto* line = qobject_cast<ctlKiroLine*>(Screen().ObjectAt(ObjType::Line, 1));
        ASSERT_NE(line, nullptr);
        input::Choose(window->cmbObjects(), line->KiroName());
        Shown();
        EditRow("Thickness", c.typed);
        const std::vector<plat::MessageRequest> messages = platform.ui.messages;
        if (c.refused) {
            ASSERT_EQ(messages.size(), 1u) << c.typed;
            EXPECT_EQ(messages[0].text, "Invalid value");
            EXPECT_EQ(messages[0].title, "KiroThick");
        } else {
            EXPECT_TRUE(messages.empty()) << c.typed;
        }
        EXPECT_EQ(line->KiroThick(), c.kept) << c.typed;
        EXPECT_EQ(RoundTrip(), std::nullopt) << c.typed;
        EXPECT_TRUE(Contents(In("first.txt")).contains("(U)LINE_THICK=" + QByteArray::number(c.kept))) << c.typed;
    }
}

// Sequences the random runs found, each ending in the round trip.
TEST_F(Sequences, FoundSequencesSaveOpenAndSaveTheSameBytes)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    auto draw = [](int tool, double x1, double y1, double x2, double y2) {
        Step s;
        s.kind = Step::Draw;
        s.tool = tool;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
        return s;
    };
    auto type = [](const char* caption, const char* value) {
        Step s;
        s.kind = Step::Type;
        s.caption = QString::fromUtf8(caption);
        s.value = QString::fromUtf8(value);
        return s;
    };
    auto menu = [] {
        Step s;
        s.kind = Step::Press;
        s.caption = QStringLiteral("Menu tool");
        s.value = QStringLiteral("OK");
        return s;
    };
    auto pick = [](const char* name) {
        Step s;
        s.kind = Step::PickObject;
        s.value = QString::fromUtf8(name);
        return s;
    };
    const Case cases[] = {
        // An object picked in the list while the Form tool, whose press
        // missed the screen, still hides its form.
        {"object picked with the Form tool pending",
         {draw(Tool::ToolForm, 0, 0, 160, 160), draw(Tool::ToolRepeatButton, 103, 54, 91, 148.5),
          draw(Tool::ToolForm, 176, 141.5, 21, 17), pick("REPEATBUTTON_1")}},
        // The Menu tool picked while the Form tool still hides its form.
        {"Menu tool with the Form tool pending",
         {draw(Tool::ToolForm, 130, 123, 160, 160), draw(Tool::ToolForm, 26, 166, -17, 114), menu()}},
        // A push button whose band ran off the screen's bottom, a refused
        // X, then another object drawn.
        {"push button clamped, refused X",
         {draw(Tool::ToolForm, 0, 0, 160, 160), draw(Tool::ToolPushButton, 57, 151, 24, 218),
          type("X Pos", "-2147483649"), draw(Tool::ToolList, 19, 155, 124, 179)}},
    };
    for (const Case& c : cases) {
        std::optional<std::string> failure = Replay(c.steps);
        EXPECT_EQ(failure, std::nullopt) << c.name << "\n" << Describe(c.steps);
    }
}

// A push button drawn past the screen's bottom keeps the Y it was given
// through a refused edit and the next drawing.
TEST_F(Sequences, APushButtonClampedToTheScreenKeepsItsY)
{
    Load();
    DrawDevice(Tool::ToolForm, 0, 0, 160, 160);
    DrawDevice(Tool::ToolPushButton, 57, 151, 24, 218);
    EditRow("X Pos", "-2147483649");
    EXPECT_EQ(Shown(), QStringList{"Invalid value"});
    DrawDevice(Tool::ToolList, 19, 155, 124, 179);
    ASSERT_EQ(RoundTrip(), std::nullopt);
    const QByteArray saved = Contents(In("second.txt"));
    EXPECT_TRUE(saved.contains("(SH)BOUNDS.Y=151")) << saved.toStdString();
}

// A form band too narrow to make a form leaves the form that was current,
// its lists and its objects as they were; so does leaving the Form tool.
TEST_F(Sequences, AFormBandTooSmallForAFormKeepsTheCurrentForm)
{
    Load();
    DrawDevice(Tool::ToolForm, 0, 0, 160, 160);
    DrawDevice(Tool::ToolString, 10, 10, 60, 20);
    ASSERT_EQ(Screen().CurrentDesignForm(), "FORM_1");
    Shown();
    struct Band {
        double x1, y1, x2, y2;
    };
    for (const Band& band : {Band{76, 0, 75.5, 160}, Band{20, 30, 20, 90}, Band{40, 50, 120, 50}}) {
        DrawDevice(Tool::ToolForm, band.x1, band.y1, band.x2, band.y2);
        EXPECT_EQ(Screen().NumForms(), 1);
        EXPECT_EQ(Screen().CurrentDesignForm(), "FORM_1");
        EXPECT_EQ(window->cmbForms()->currentText(), "FORM_1");
        EXPECT_TRUE(Screen().ObjectAt(ObjType::Form, 1)->isVisible());
        EXPECT_TRUE(Screen().ObjectAt(ObjType::String, 1)->isVisible());
    }
    // The Form tool left for another tool without a drawing shows it again
    // too; drawing and editing go on on that form.
    window->ToolAction(Tool::ToolForm)->trigger();
    EXPECT_FALSE(Screen().ObjectAt(ObjType::Form, 1)->isVisible());
    DrawDevice(Tool::ToolButtonKind, 10, 40, 60, 55);
    EXPECT_EQ(Screen().Count(ObjType::Button), 1);
    EditRow("Height", "20");
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(RoundTrip(), std::nullopt);
}

// Random sequences from fixed seeds; a failure names its seed and the
// fewest steps that still fail. Some of them edit a table in the Table
// Editor, apply its panel and close it with Done.
TEST_F(Sequences, RandomSequencesFromFixedSeeds)
{
    bool applied = false, done = false;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::vector<Step> steps = Generate(seed, 50);
        for (const Step& step : steps) {
            applied = applied || (step.kind == Step::TablePress && step.caption == "Apply");
            done = done || (step.kind == Step::TablePress && step.caption == "Done");
        }
        const std::optional<std::string> failure = RoundTrip();
        if (failure) {
            const std::vector<Step> fewer = Shrink(steps);
            ADD_FAILURE() << "seed " << seed << ": " << *failure << "\n" << Describe(fewer);
        }
    }
    EXPECT_TRUE(applied);
    EXPECT_TRUE(done);
}

// The long run of tools/sequences.sh: seeds from ORVEL_SEQUENCE_SEED on for
// ORVEL_SEQUENCE_SECONDS; each failure is shrunk and printed, and the run
// goes on. The steps being played are kept in ORVEL_SEQUENCE_TRACE, if
// named, so a crash leaves its sequence behind.
TEST_F(Sequences, RandomSequencesForSeconds)
{
    const char* seconds = std::getenv("ORVEL_SEQUENCE_SECONDS");
    if (seconds == nullptr) GTEST_SKIP() << "ORVEL_SEQUENCE_SECONDS is not set";
    const char* first = std::getenv("ORVEL_SEQUENCE_SEED");
    const char* trace = std::getenv("ORVEL_SEQUENCE_TRACE");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
    unsigned seed = first != nullptr ? static_cast<unsigned>(std::strtoul(first, nullptr, 10)) : 1000;
    int runs = 0, failures = 0;
    for (; std::chrono::steady_clock::now() < end; ++seed, ++runs) {
        if (trace != nullptr) tracePath = trace;
        const std::vector<Step> steps = Generate(seed, 60);
        const std::optional<std::string> failure = RoundTrip();
        if (!failure) continue;
        ++failures;
        const std::vector<Step> fewer = Shrink(steps);
        const std::optional<std::string> shrunk = Replay(fewer);
        ADD_FAILURE() << "seed " << seed << ": " << *failure << "\n  shrunk: " << shrunk.value_or("(passes)")
                      << "\n" << Describe(fewer);
    }
    std::printf("%d sequences, %d failed, seeds up to %u\n", runs, failures, seed - 1);
}

}  // namespace
}  // namespace seq
