#pragma once
// Editing sequences driven through the main window as a user drives it: the
// toolbar's kinds and drags on the surface, values typed and chosen in the
// property grid, picks in the forms and objects lists, Delete, the grid's
// dialog buttons, and File New, Save As and Open; the Table Editor as a user
// drives it (clicks on its grid and cell menu, its panel, Apply, drags of its
// lines, bars and node, the Table Object Editor, Done or close). Every sequence ends in a
// save, an open and a second save, which must give the same bytes and the
// same objects; the open must say nothing but "Bitmap not found".
//
// A sequence is a list of steps. The generator picks each step from what the
// window shows at that moment, so a recorded list replays to the same design.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "platform/Paths.h"

namespace seq {

using Tool = frmMain::ToolButton;

// The main window's surface: the device screen's 160 pixels span 5855 twips
// from a margin of 200.
inline double T(double device) { return 200 + device * 5855.0 / 160.0; }

struct Step {
    enum Kind {
        Draw, PointerDrag, Type, Choose, Press, PickForm, PickObject, Delete, New, Reopen,
        // The Table Editor: a click on a cell (x1 its row, y1 its column),
        // left (tool -1) or right, picking the cell menu's command tool; a
        // panel box typed into or list chosen from (caption its name); its
        // "Apply", "Done" or "close" (caption); a drag of a line, bar or
        // the node (caption) by x2, y2 pixels, or a scroll bar's thumb
        // taken to x2; and in the Table Object
        // Editor a kind (value) picked, a row (caption) typed or chosen or,
        // a picture row, pressed with a picture of the size typed ("WxH"),
        // then OK (tool 0), Cancel (1) or neither.
        TableClick, TableSet, TablePress, TableDrag, TableObject
    };
    Kind kind = New;
    int tool = 0;                            // the kind drawn; for Type and Delete, which way
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // device pixels
    QString caption;                         // grid row, or list entry
    QString value;
    QString typed;                           // TableObject: the text typed into its row

    std::string Text() const;
};

// The steps as C++-like lines, to read or paste into a test.
std::string Describe(const std::vector<Step>& steps);

class DesignSequence : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one step; false when it could not be taken (a row or entry gone).
    bool Run(const Step& step);
    // A step picked from what the window shows now.
    Step Pick(std::mt19937& rng);

    // The steps of seed, played on a new window: the recorded steps.
    std::vector<Step> Generate(unsigned seed, int count);
    // Plays steps on a new window and ends in the round trip; what went
    // wrong, or nothing.
    std::optional<std::string> Replay(const std::vector<Step>& steps);
    // Fewer steps that still fail (one step left out at a time).
    std::vector<Step> Shrink(std::vector<Step> steps);

    // Save, New, Open, Save: the first difference or unexpected message.
    std::optional<std::string> RoundTrip();

    // Helpers for hand-written sequences.
    void DrawDevice(int tool, double x1, double y1, double x2, double y2);
    void SaveAs(const QString& resource, const QString& header);
    void Open(const QString& resource);
    QStringList Shown();
    QString In(const QString& name) const { return folder.filePath(name); }

    void Menu(const char* entry) { window->MenuAction("File", entry)->trigger(); }

    QTemporaryDir folder{QStringLiteral("/tmp/sqXXXXXX")};
    // When named, Generate writes each step there as it is taken, so a
    // crash leaves its sequence behind.
    std::string tracePath;

private:
    std::vector<int> Counts() const;
    bool Take(const Step& step);
    void PressWithDialog(const Step& step, const std::function<void()>& press);
    bool TakeInTable(const Step& step);
    Step PickInTable(std::mt19937& rng);
    // Closes the Table Editors as Cancel and Done do, before the round trip.
    void CloseTableEditors();
    void Watch(const Step& step);

    // The first thing a step did that no step may do: a message of an
    // inner failure, or lists that name another form than the surface's.
    std::optional<std::string> m_fault;
};

}  // namespace seq
