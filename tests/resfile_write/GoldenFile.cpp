/*
 * Reads the expected output of the writers from the test data "write" folder and compares it with
 * the bytes a test produced. Matches reads the golden file and succeeds on byte equality.
 * Otherwise it passes both sides to Diff. Diff splits each side at CR LF pairs and aligns the
 * lines with a longest-common-subsequence table. It prints only the changed lines and two edits of
 * context on each side, with "..." between separate runs, and escapes bytes that would not print.
 */
#include "GoldenFile.h"

#include <QFile>
#include <QVector>
#include <algorithm>

namespace golden {

namespace {

// Lines as they stand between CR LF pairs; a last line without CR LF is
// marked so that a missing line end shows in the diff.
QVector<QByteArray> SplitLines(const QByteArray& bytes) {
    QVector<QByteArray> lines;
    qsizetype start = 0;
    // A closing CR LF adds no empty line, because start then equals the size; empty input yields
    // no lines at all.
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0) {
            // The marker makes "A\r\nB" and "A\r\nB\r\n" differ in their last line, "B<no CR LF>"
            // against "B".
            lines.append(bytes.mid(start) + "<no CR LF>");
            break;
        }
        lines.append(bytes.mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Bytes below 0x20 or above 0x7E become \x and two lower-case hex digits, so a stray CR shows as
// \x0d and byte 0xE9 as \xe9.
QString Printable(const QByteArray& line) {
    QString text;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E)
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

struct Edit {
    char kind;  // ' ', '-', '+'
    int expectedLine;
    int actualLine;
};

// Longest-common-subsequence diff; the files compared are small.
QVector<Edit> DiffLines(const QVector<QByteArray>& a, const QVector<QByteArray>& b) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // lcs[i][j] is the length of the longest common subsequence of a[i..] and b[j..]; row n and
    // column m stay 0, and the table costs (n+1)(m+1) ints.
    QVector<QVector<int>> lcs(n + 1, QVector<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    QVector<Edit> edits;
    int i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            edits.append({' ', i++, j++});
        } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
            edits.append({'+', i, j++});
        } else {
            edits.append({'-', i++, j});
        }
    }
    return edits;
}

}  // namespace

QByteArray Read(const QString& name) {
    // On failure the test gets a nonfatal failure and an empty array, so Matches then shows every
    // written line as added.
    QFile file(QStringLiteral(ORVEL_TEST_DATA_DIR "/write/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read golden file " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QString Diff(const QByteArray& expected, const QByteArray& actual) {
    if (expected == actual) return {};
    const QVector<QByteArray> a = SplitLines(expected);
    const QVector<QByteArray> b = SplitLines(actual);
    const QVector<Edit> edits = DiffLines(a, b);
    constexpr int kContext = 2;
    QString out;
    int lastShown = -1;
    for (int k = 0; k < edits.size(); ++k) {
        bool near = false;
        // An edit is shown when any edit within two places of it is a change: a single change at
        // position 5 shows positions 3 to 7.
        for (int d = std::max(0, k - kContext); d <= std::min<int>(edits.size() - 1, k + kContext); ++d)
            near = near || edits[d].kind != ' ';
        if (!near) continue;
        if (lastShown >= 0 && k != lastShown + 1) out += QStringLiteral("   ...\n");
        const Edit& e = edits[k];
        const QByteArray& line = e.kind == '+' ? b[e.actualLine] : a[e.expectedLine];
        // Numbers are 1-based in the file the line comes from: written lines use actualLine and
        // all others use expectedLine.
        const int number = (e.kind == '+' ? e.actualLine : e.expectedLine) + 1;
        out += QStringLiteral("%1 %2 | %3\n").arg(QLatin1Char(e.kind)).arg(number, 4).arg(Printable(line));
        lastShown = k;
    }
    if (out.isEmpty()) out = QStringLiteral("(the files differ only in their last line end)\n");
    return out;
}

::testing::AssertionResult Matches(const QByteArray& actual, const QString& name) {
    const QByteArray expected = Read(name);
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "written file differs from " << name.toStdString()
                                         << " (- expected, + written):\n"
                                         << Diff(expected, actual).toStdString();
}

}  // namespace golden
