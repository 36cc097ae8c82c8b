/*
 * Classifies a loader value as a list of exactly upperBound + 1 elements, a list of another
 * length, or no list.
 */
#include "objects/scroll/ScrollSteps.h"

#include <QVariantList>

namespace scroll_steps {

GroupShape ShapeOf(const QVariant& value, int upperBound) {
    if (value.typeId() != QMetaType::QVariantList) return GroupShape::NotAGroup;
    return value.toList().size() == upperBound + 1 ? GroupShape::Fits : GroupShape::OtherLength;
}

}  // namespace scroll_steps
