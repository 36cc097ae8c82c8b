#include "app/defs/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "app/defs/TwipGeometry.h"

namespace {

constexpr double kSmallestPoints = 6;
constexpr double kStepPoints = 0.5;

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return QString();
}

}  // namespace

int CaptionTextWidth(const QWidget* control) {
    const QString text = CaptionOf(control);
    return text.isEmpty() ? 0 : control->fontMetrics().horizontalAdvance(text);
}

int CaptionRoom(const QWidget* control) {
    const QStyle* style = control->style();
    if (qobject_cast<const QPushButton*>(control) != nullptr) {
        return control->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control) -
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    }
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
    QFont font = control->font();
    while (CaptionTextWidth(control) > room && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
        control->setFont(font);
    }
}

void FitCaption(QWidget* control) { FitCaption(control, CaptionRoom(control)); }

QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(TwipRect(left, top, width, height));
    FitCaption(label);
    return label;
}

QLabel* AddFittedLabel(QWidget* parent, const QString& caption, double left, double top, double room) {
    auto* label = new QLabel(caption, parent);
    label->move(TwipsToPx(left), TwipsToPx(top));
    FitCaption(label, TwipsToPx(room));
    label->adjustSize();
    return label;
}

QPushButton* AddFittedButton(QWidget* parent, const QString& caption, double left, double top, double width) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(TwipRect(left, top, width, 375));
    button->setAutoDefault(false);
    FitCaption(button);
    return button;
}
