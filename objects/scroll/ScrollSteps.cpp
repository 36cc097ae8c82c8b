#include "objects/scroll/ScrollSteps.h"

#include <QVariantList>
#include <algorithm>

#include "app/defs/Utils.h"

namespace scroll_steps {

std::optional<long long> ChangedPosition(const QVariant& entry, int member) {
    const std::optional<double> number = NumericValue(entry);
    if (!number || *number == member) return std::nullopt;
    // Far beyond any position: the setter refuses it all the same, unwrapped.
    constexpr double kLargest = 1e15;
    return RoundHalfEven(std::clamp(*number, -kLargest, kLargest));
}

GroupShape ShapeOf(const QVariant& value, int upperBound) {
    if (value.typeId() != QMetaType::QVariantList) return GroupShape::NotAGroup;
    return value.toList().size() == upperBound + 1 ? GroupShape::Fits : GroupShape::OtherLength;
}

}  // namespace scroll_steps
