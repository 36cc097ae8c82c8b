#pragma once
// Steps the scrollbar and the scheduler line take alike when they apply a
// property list or the loader's values.

#include <QVariant>
#include <cstdint>
#include <optional>

namespace scroll_steps {

// An X or Y row: the entry, when it is a number that differs from the member
// as entered (a fraction differs even where it rounds to the member), rounded
// half to even for the setter; nothing otherwise.
std::optional<long long> ChangedPosition(const QVariant& entry, int member);

// The shape of a nested group of the loader's values. A value that is no
// group at all is a failure the kind reports; a group of another length is
// refused without a word.
enum class GroupShape { Fits, OtherLength, NotAGroup };
GroupShape ShapeOf(const QVariant& value, int upperBound);

}  // namespace scroll_steps
