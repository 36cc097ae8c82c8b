#pragma once
// Steps the scrollbar and the scheduler line take alike when they apply the
// loader's values.

#include <QVariant>

namespace scroll_steps {

// The shape of a nested group of the loader's values. A value that is no
// group at all is a failure the kind reports; a group of another length is
// refused without a word.
enum class GroupShape { Fits, OtherLength, NotAGroup };
GroupShape ShapeOf(const QVariant& value, int upperBound);

}  // namespace scroll_steps
