#pragma once
// The windows were laid out for a font narrower than the desktop's. A
// caption that would not fit the room its control gives it (or run under the
// control beside it), or a combo box's choice that would be cut, is set a
// little smaller, half a point at a time, while the control keeps its place
// and size.

#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The gap, in twips, a caption keeps before the control to its right: any
// less and the two read as touching.
constexpr double kCaptionGap = 60;

// The room, in twips, a caption that starts at left has before a control
// that starts at next.
constexpr double RoomBefore(double left, double next) { return next - left - kCaptionGap; }

// The pixels a control gives its caption: a label sized to its text the room
// it was given, another label its width, a push button the width of the box
// its style draws the caption in, a check box or option button its width
// less its indicator and the gap after it.
int CaptionRoom(const QWidget* control);

// Sets the control's caption to the size it would inherit or, where its text
// does not fit room pixels at that, half a point smaller at a time until it
// does or until it reaches the smallest size still read (6 points).
void FitCaption(QWidget* control, int room);

// The same, in the room the control itself gives its caption, and in its
// height: a check box or option button also draws its mark no taller than
// itself.
void FitCaption(QWidget* control);

// For a control whose size changes after it is laid out: fits its caption
// as above now and again whenever its size changes, and it takes its
// parent's size again once the caption fits at it. Called once. A caption
// set later is fitted by FitCaption: no control tells of a new text.
void KeepCaptionFitted(QWidget* control);

// The captions of one column (children of one parent that start at one x and
// whose rooms end at one x) read as one: when any of them needs to be
// smaller, all take the largest size at which every one fits its room and
// height.
void FitCaptionColumn(const QList<QWidget*>& column);

// Dialog parts laid out in twips whose captions fit: a label of the given
// size; a label sized to its text that ends before the control beside it
// (room, in twips); a push button 375 twips high that is no default button.
QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double width, double height);
QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double room);
QPushButton* AddFittedButton(QWidget* parent, const QString& caption, double left, double top, double width);

// The pixels a combo box gives the text of its choice: its edit field, less
// the pixel the style leaves on each side of the text.
int ChoiceRoom(const QComboBox* combo);

// A combo box whose longest choice would be cut shows its choices smaller,
// as captions are, keeping its place and size. Called once, as the box is
// laid out: it fits them again whenever its choices or its width change, and
// takes its parent's size again once they fit at it.
void FitChoices(QComboBox* combo);
