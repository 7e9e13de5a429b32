#include "design_controls.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

#include "key_hook_line_edit.h"
#include "vantor/overflow.h"
#include "vantor/result_texts.h"

namespace vantor::design_ui {

ui::KeyHookLineEdit* NumberField(const char* name, const QString& text, int max_length,
                                 QWidget* parent) {
    auto* field = new ui::KeyHookLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaxLength(max_length);
    field->setText(text);
    return field;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

std::optional<double> ReadNumber(const QString& text) {
    try {
        return ReadFrequency(text.toStdString());
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

QIcon DesignIcon() {
    QSvgRenderer renderer(QStringLiteral(":/design/assets/vantor-design-icon.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace vantor::design_ui
