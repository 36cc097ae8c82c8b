#pragma once
// Expected files of the writers, kept byte for byte in tests/data/write/, and
// a comparison that explains a difference as a line diff.

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace golden {

// The bytes of tests/data/write/<name>.
QByteArray Read(const QString& name);

// Success when actual equals the golden file byte for byte; otherwise a
// failure whose message is a line diff ("-" expected, "+" written) with line
// numbers, control characters and bytes above 0x7E shown as \xNN.
::testing::AssertionResult Matches(const QByteArray& actual, const QString& name);

// The diff text alone (empty when equal); exposed for the helper's own test.
QString Diff(const QByteArray& expected, const QByteArray& actual);

}  // namespace golden
