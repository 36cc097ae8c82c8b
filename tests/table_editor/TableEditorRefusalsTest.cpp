// What the Table Editor refuses so that every design it leaves saves and
// opens again: cell texts the file cannot carry or would not give back.

#include "TableEditorFixture.h"

using namespace tableeditortest;

namespace {

using TableEditorRefusals = TableEditorTest;

// Apply refuses a text that the file cannot carry or that it would read back
// otherwise; the cell keeps its text, and the design saves and opens again.
TEST_F(TableEditorRefusals, CellTextsTheFileWouldNotGiveBackAreRefusedAtApply) {
    struct Case {
        QString typed;
        bool refused;
    };
    const Case cases[] = {
        {"//", true},      // read back as a comment: empty
        {"a//b", true},    // read back as "a"
        {"trail ", true},  // the blank at the end is trimmed
        {"\u20AC", true},  // no single byte for it
        {"\u4E2D\u6587", true},
        {"a / b", false},
        {"caf\u00E9", false},
        {"", false},
    };
    const int n = static_cast<int>(std::size(cases));
    ctlKiroTable* table = DrawTable(Grid(1, n));
    frmTable* editor = Edit(*table);
    QStringList expected{QString()};
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        const int column = i + 1;
        const QString before = QStringLiteral("C%1").arg(column);
        SCOPED_TRACE(c.typed.toStdString());
        Click(*editor, 1, column);
        input::Retype(editor->txtText(), c.typed);
        input::Click(editor->cmdApply(), QPointF(5, 5));
        const QString kept = c.refused ? before : c.typed;
        EXPECT_EQ(TakeShown(), c.refused ? QStringList{"[CellText] Invalid value"} : QStringList());
        EXPECT_EQ(editor->txtText()->text(), kept);
        EXPECT_EQ(editor->Grid().text[column], kept);
        EXPECT_EQ(editor->lblCellText(column)->text(), kept);
        expected << kept;
    }
    input::Click(editor->cmdOK(), QPointF(5, 5));
    TableGrid done;
    table->GetTableProperties(done);
    EXPECT_EQ(done.text, expected);

    const QByteArray saved = Save();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(Open(saved));
    TableGrid opened;
    TableAt(1)->GetTableProperties(opened);
    EXPECT_EQ(opened.text, expected);
    EXPECT_EQ(Save(), saved);
}

}  // namespace
