#pragma once
// The windows were laid out for a font narrower than the desktop's. A
// caption that would not fit the room its control gives it (or run under the
// control beside it) is set a little smaller, half a point at a time, while
// the control keeps its place and size.

class QLabel;
class QPushButton;
class QString;
class QWidget;

// The pixels a caption's text takes in its control's font.
int CaptionTextWidth(const QWidget* control);

// The pixels a control gives its caption: a label its width, a push button
// its width less its frame and margins, a check box or option button its
// width less its indicator and the gap after it.
int CaptionRoom(const QWidget* control);

// Sets the control's caption smaller until its text fits room pixels, or
// until it reaches the smallest size still read (6 points).
void FitCaption(QWidget* control, int room);

// The same, in the room the control itself gives its caption.
void FitCaption(QWidget* control);

// Dialog parts laid out in twips whose captions fit: a label of the given
// size; a label sized to its text that ends before the control beside it
// (room, in twips); a push button 375 twips high that is no default button.
QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double width, double height);
QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double room);
QPushButton* AddFittedButton(QWidget* parent, const QString& caption, double left, double top, double width);
