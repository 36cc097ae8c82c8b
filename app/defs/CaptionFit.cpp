#include "app/defs/CaptionFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/defs/TwipGeometry.h"

namespace {

constexpr double kSmallestPoints = 6;
constexpr double kStepPoints = 0.5;

// A label sized to its text keeps, under this name, the pixels its text may
// take: its own width follows the text and says nothing of the room.
const char* const kTextRoomProperty = "captionTextRoom";

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return QString();
}

bool SizedToText(const QWidget* control) { return control->property(kTextRoomProperty).isValid(); }

// The font a control takes when it sets none of its own.
QFont InheritedFont(const QWidget* control) {
    return control->parentWidget() != nullptr ? control->parentWidget()->font() : QApplication::font(control);
}

// The font a control is given at a size: the one it inherits, so sized.
QFont InheritedFont(const QWidget* control, double points) {
    QFont font = InheritedFont(control);
    font.setPointSizeF(points);
    return font;
}

// The size a control's text takes: the one it would inherit or, where its
// text does not fit at that, half a point less at a time until fits(points)
// holds, never below the smallest size still read. Starting from the
// inherited size, not the control's own, lets a text fitted smaller earlier
// take a larger size again once it fits.
template <typename Fits>
double FittingPointSize(const QWidget* control, Fits fits) {
    double points = InheritedFont(control).pointSizeF();
    while (points > kSmallestPoints && !fits(points)) points = std::max(points - kStepPoints, kSmallestPoints);
    return points;
}

// The box a push button's style draws its caption in and cuts it to: the
// button less its frame, and less the mark of a default button where the
// style draws one.
QRect ButtonTextBox(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// The pixels high a control gives its text's line.
int LineRoom(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->contentsRect().height();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return ButtonTextBox(button).height();
    return control->height();
}

bool Fits(const QWidget* control, const QFont& font) {
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(CaptionOf(control)) > CaptionRoom(control)) return false;
    return SizedToText(control) || metrics.height() <= LineRoom(control);
}

// Gives the control its own point size, or lets it inherit its parent's
// font again when the size is the parent's.
void SetPointSize(QWidget* control, double points) {
    QFont font;
    if (points != InheritedFont(control).pointSizeF()) font.setPointSizeF(points);
    control->setFont(font);
}

// Draws the marks of check boxes and option buttons no taller than the
// buttons themselves: where the layout gives a button less height than the
// style's mark, the mark would lose its bottom edge.
class FittedMarkStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return widget != nullptr ? std::min(size, widget->height()) : size;
            default:
                return size;
        }
    }
};

QStyle* MarkFittingStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new FittedMarkStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// A check box or option button lower than its style's mark draws the mark
// through the style above.
void FitMark(QWidget* control) {
    QStyle::PixelMetric markHeight;
    if (qobject_cast<QCheckBox*>(control) != nullptr)
        markHeight = QStyle::PM_IndicatorHeight;
    else if (qobject_cast<QRadioButton*>(control) != nullptr)
        markHeight = QStyle::PM_ExclusiveIndicatorHeight;
    else
        return;
    if (control->style()->pixelMetric(markHeight, nullptr, control) > control->height())
        control->setStyle(MarkFittingStyle());
}

// Fits a control's text as it is laid out and again whenever its size
// changes: its width follows its window's, a divider's or a scroll bar's.
class Refitter final : public QObject {
public:
    Refitter(QWidget* control, std::function<void()> fit) : QObject(control), m_fit(std::move(fit)) {
        control->installEventFilter(this);
        m_fit();
    }

    void Fit() { m_fit(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) m_fit();
        return false;
    }

private:
    std::function<void()> m_fit;
};

bool ChoicesFitIn(const QComboBox* combo, const QFont& font, int room, int height) {
    const QFontMetrics metrics(font);
    if (metrics.height() > height) return false;
    for (int i = 0; i < combo->count(); ++i)
        if (metrics.horizontalAdvance(combo->itemText(i)) > room) return false;
    return true;
}

void FitChoicesNow(QComboBox* combo) {
    const int room = ChoiceRoom(combo);
    const int height = combo->height();
    const double points = FittingPointSize(
        combo, [&](double size) { return ChoicesFitIn(combo, InheritedFont(combo, size), room, height); });
    if (points != combo->font().pointSizeF()) SetPointSize(combo, points);
}

}  // namespace

int CaptionRoom(const QWidget* control) {
    const QVariant textRoom = control->property(kTextRoomProperty);
    if (textRoom.isValid()) return textRoom.toInt();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return ButtonTextBox(button).width();
    const QStyle* style = control->style();
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
        return control->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    }
    if (qobject_cast<const QRadioButton*>(control) != nullptr) {
        return control->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    return control->width();
}

void FitCaption(QWidget* control, int room) {
    const QString caption = CaptionOf(control);
    SetPointSize(control, FittingPointSize(control, [&](double points) {
                     return QFontMetrics(InheritedFont(control, points)).horizontalAdvance(caption) <= room;
                 }));
}

void FitCaption(QWidget* control) { FitCaptionColumn({control}); }

void FitCaptionColumn(const QList<QWidget*>& column) {
    if (column.isEmpty()) return;
    // A narrower mark leaves its button's text more room: marks first.
    for (QWidget* control : column) FitMark(control);
    // From the size they would inherit, so that one fitted on its own
    // earlier does not hold the column below the size the others allow.
    const double points = FittingPointSize(column.first(), [&column](double size) {
        return std::all_of(column.begin(), column.end(),
                           [size](const QWidget* control) { return Fits(control, InheritedFont(control, size)); });
    });
    for (QWidget* control : column) {
        SetPointSize(control, points);
        if (SizedToText(control)) control->adjustSize();
    }
}

QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(TwipRect(left, top, width, height));
    FitCaption(label);
    return label;
}

QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double room) {
    auto* label = new QLabel(caption, parent);
    label->move(TwipsToPx(left), TwipsToPx(top));
    label->setProperty(kTextRoomProperty, TwipsToPx(room));
    FitCaption(label);
    return label;
}

QPushButton* AddFittedButton(QWidget* parent, const QString& caption, double left, double top, double width) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(TwipRect(left, top, width, 375));
    button->setAutoDefault(false);
    FitCaption(button);
    return button;
}

int ChoiceRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
}

void FitChoices(QComboBox* combo) {
    auto* fitter = new Refitter(combo, [combo] { FitChoicesNow(combo); });
    const QAbstractItemModel* model = combo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, fitter, &Refitter::Fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, fitter, &Refitter::Fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, fitter, &Refitter::Fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, fitter, &Refitter::Fit);
}

void KeepCaptionFitted(QWidget* control) {
    new Refitter(control, [control] { FitCaption(control); });
}
