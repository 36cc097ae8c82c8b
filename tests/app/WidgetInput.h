#pragma once
// Input sent to widgets the way the window system would deliver it, for the
// tests that drive the windows without a real screen.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace input {

inline void Key(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Types text character by character (ASCII letters, digits and blanks).
inline void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text) Key(widget, c.toUpper().unicode(), QString(c));
}

// Empties a text box with the keyboard and types the new text.
inline void Retype(QWidget* widget, const QString& text)
{
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(widget, &selectAll);
    Key(widget, Qt::Key_Backspace);
    Type(widget, text);
}

inline void Mouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPointF pos)
{
    Mouse(widget, QEvent::MouseButtonPress, pos);
    Mouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

inline void FocusOut(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// Picks an item of a drop-down list as the user does (its activation).
inline void Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace input
