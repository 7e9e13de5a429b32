// The design window's small parts: its fields, buttons and icon, and how a
// typed number is read.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;
class QWidget;

namespace vantor::ui {
class KeyHookLineEdit;
}

namespace vantor::design_ui {

// A field that reads digits and a point, as the calculator's does.
ui::KeyHookLineEdit* NumberField(const char* name, const QString& text, int max_length,
                                 QWidget* parent);

QPushButton* Button(const char* name, const QString& text, QWidget* parent);

// A number typed into one of the window's fields, read as the calculator
// reads its field; nothing when it gives none or overflows.
std::optional<double> ReadNumber(const QString& text);

// The ITU regions, the default one chosen.
QComboBox* RegionChoice(QWidget* parent);

// The per-band table, empty, and its rows (BandRow, check_texts.h).
QTableWidget* BandTable(QWidget* parent);
void ShowBandRows(QTableWidget* table, const std::vector<QStringList>& rows);

// The window's own icon at the sizes of title bars and task bars.
QIcon DesignIcon();

}  // namespace vantor::design_ui
