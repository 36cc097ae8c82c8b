/*
 * Sets and reads the mouse pointer either for one widget or for the whole application. A widget's
 * shape number is kept in a dynamic property on the widget, so MousePointer returns the same
 * number that was set. The application-wide shape is kept in a global and applied through Qt's
 * override-cursor stack, which this code keeps at most one entry deep.
 */
#include "platform/Cursor.h"

#include <QGuiApplication>
#include <QWidget>

namespace plat {
namespace {

const char* const kShapeProperty = "orvelPointerShape";
int g_applicationShape = PointerDefault;

Qt::CursorShape ToQtShape(int shape)
{
    // Any number not listed, the default included, falls to the arrow.
    switch (shape) {
    case PointerCross: return Qt::CrossCursor;
    case PointerSizeNESW: return Qt::SizeBDiagCursor;
    case PointerSizeNS: return Qt::SizeVerCursor;
    case PointerSizeNWSE: return Qt::SizeFDiagCursor;
    case PointerSizeWE: return Qt::SizeHorCursor;
    case PointerWait: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

void SetMousePointer(QWidget* widget, int shape)
{
    if (widget) {
        // The number is stored for the default shape too, so a later MousePointer reads 0.
        widget->setProperty(kShapeProperty, shape);
        if (shape == PointerDefault)
            widget->unsetCursor();
        else
            widget->setCursor(ToQtShape(shape));
        return;
    }
    // The application-wide pointer is one override cursor at most, replaced
    // in place and dropped again for the default shape.
    const bool overriding = g_applicationShape != PointerDefault;
    g_applicationShape = shape;
    if (shape == PointerDefault) {
        if (overriding)
            QGuiApplication::restoreOverrideCursor();
    } else if (overriding) {
        QGuiApplication::changeOverrideCursor(ToQtShape(shape));
    } else {
        QGuiApplication::setOverrideCursor(ToQtShape(shape));
    }
}

int MousePointer(QWidget* widget)
{
    // A widget never given a shape here reads as the default.
    if (widget)
        return widget->property(kShapeProperty).isValid() ? widget->property(kShapeProperty).toInt()
                                                          : PointerDefault;
    return g_applicationShape;
}

}  // namespace plat
