#pragma once
// Small resource blocks for the loader's tests, written as the editor writes
// them (comment lines included), and whole files made of them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in the failure output of the checks.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace loadtest {

// The three banner lines the writer puts at the top of a file.
QStringList Banner();
// A file: the lines joined with CR LF after each, as the writer ends them.
QByteArray FileOf(const QStringList& lines);
// Banner, then the given blocks.
QByteArray DesignFile(const QList<QStringList>& blocks);

QStringList MenuBlock(const QString& name, int id, const QStringList& items = {});
QStringList SchedulerLineBlock(const QString& name, int id);
// A form listing the given ids as its pairs (type words beside them); the
// count line holds count, or the number of ids when count is negative.
QStringList FormBlock(const QString& name, int id, const QStringList& pairIds = {},
                      const QStringList& pairTypes = {}, int count = -1, int focused = 0);
QStringList StringBlock(const QString& name, int id, const QString& text = QStringLiteral("Text"),
                        long long relatedTable = 65535);
// A table of the given size whose cells name the given object ids (cell k
// at index k - 1; "" for an empty cell).
QStringList TableBlock(const QString& name, int id, int columns, int rows, const QStringList& cellIds = {});

// The contents of a file under tests/data/load.
QByteArray LoadData(const QString& name);

}  // namespace loadtest
