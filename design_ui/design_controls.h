// The design window's small parts: its fields, buttons and icon.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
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

// Typing in `field` passes the calculator's filter; Enter calls `enter`.
void FilterKeys(ui::KeyHookLineEdit* field, std::function<void()> enter);

// Typing in `field` keeps every character, so that the field holds what was
// typed ("1e9", "1 000") and ReadTypedNumber, not the keyboard, decides
// whether it is a number; only control codes other than Backspace are
// dropped. Enter calls `enter`.
void KeepTypedKeys(ui::KeyHookLineEdit* field, std::function<void()> enter);

// A label for status and figures: wrapped, its text selectable.
QLabel* TextLabel(const char* name, QWidget* parent);

// The run's progress, counted in frequencies.
QProgressBar* ProgressBar(QWidget* parent);

// The sheet's units: metres, or metres with feet and inches.
QComboBox* UnitsChoice(QWidget* parent);

// The ITU regions, the default one chosen.
QComboBox* RegionChoice(QWidget* parent);

// The ground under the model: kGroundChoices in their order, named in the
// language shown, each item carrying its key; the default ground chosen.
QComboBox* GroundCombo(QWidget* parent);

// The drawing's tilts, "30 degrees" chosen; each item carries its degrees.
QComboBox* TiltCombo(QWidget* parent);

// The ground and the tilt that the window's two choices stand at, labelled,
// in one row.
struct ModelChoices {
    QWidget* row;
    QComboBox* ground;
    QComboBox* tilt;
};
ModelChoices ModelChoiceRow(QWidget* parent);

// The key and the tilt chosen in the combos above.
std::string ChosenGroundKey(const QComboBox* ground);
int ChosenTilt(const QComboBox* tilt);

// The most band parts a range from F to 5F holds (60 m to 12 m, or 40 m to
// 10 m): the band table is never lower than that many rows.
inline constexpr int kMostBandsInRange = 7;

// The per-band table, empty, and its rows (BandRow, check_texts.h).
QTableWidget* BandTable(QWidget* parent);
// The widest band row a range can give: a band cut by it, edges up to
// 148 MHz, a VSWR of 999.99, 100 %.
QStringList WidestBandRow();
// The table's least width for its headings and the `widest` cells: the
// band's column as it needs, the figures' columns of one width, as the
// widest of them needs.
void FitBandTableWidth(QTableWidget* table, const QStringList& widest);
// The table's least height: its headings (one or two lines) and
// kMostBandsInRange rows.
void FitBandTableHeight(QTableWidget* table);
// The rows, each marked provisional where `provisional` says so (a row past
// its end is final): in italics, in the palette's placeholder grey, with a
// tooltip and an accessible description that say why.
void ShowBandRows(QTableWidget* table, const std::vector<QStringList>& rows,
                  const std::vector<bool>& provisional = {});

// The window's own icon at the sizes of title bars and task bars.
QIcon DesignIcon();

}  // namespace vantor::design_ui
