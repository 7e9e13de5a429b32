/*
 * Builds the design window's input fields, choices, buttons, band table and icon, and reads back
 * the choices made. Combo items that stand for a model value carry it as item data, so
 * ChosenGroundKey and ChosenTilt return the key or the degrees whatever the wording shown.
 * BandTable creates an empty table and fixes its least size from the widest row and the most rows;
 * ShowBandRows later fills it with the text rows it is given. The widgets made here get their
 * parent from the caller, and Qt deletes them with it.
 */
#include "design_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>
#include <QTableWidget>
#include <algorithm>

#include "check_texts.h"
#include "design_language.h"
#include "entry_filter.h"
#include "key_hook_line_edit.h"
#include "vantor/design/design_check.h"
#include "vantor/design/figures.h"
#include "vantor/design/grounds.h"
#include "vantor/result_texts.h"

namespace vantor::design_ui {
namespace {

// Gives the free functions below a tr() whose translation context is "DesignControls".
// Translations are looked up under that context, so renaming the struct would detach the texts
// already translated.
struct DesignControls {
    Q_DECLARE_TR_FUNCTIONS(DesignControls)
};

}  // namespace

ui::KeyHookLineEdit* NumberField(const char* name, const QString& text, int max_length,
                                 QWidget* parent) {
    auto* field = new ui::KeyHookLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaxLength(max_length);
    field->setText(text);
    return field;
}

void FilterKeys(ui::KeyHookLineEdit* field, std::function<void()> enter) {
    // The handler gets the key by reference: what it leaves in `key` is what the field goes on
    // with. `enter` is moved into the handler, which lives as long as the field keeps it, so
    // whatever `enter` captures must stay valid that long.
    field->setKeyPressHandler([enter = std::move(enter)](char16_t& key) {
        const ui::FilteredKey filtered = ui::FilterEntryKey(key);
        // `enter` runs before the filtered code is handed back, so it sees the field as it was
        // before this key.
        if (filtered.calculate) enter();
        key = filtered.code;
    });
}

void KeepTypedKeys(ui::KeyHookLineEdit* field, std::function<void()> enter) {
    field->setKeyPressHandler([enter = std::move(enter)](char16_t& key) {
        constexpr char16_t kBackspace = 8, kEnter = 13, kSpace = 32, kDelete = 127;
        if (key == kEnter) enter();
        // Backspace is 8, below kSpace, so it must leave here or the next line would drop it as a
        // control code.
        if (key == kBackspace) return;
        // Zero stands for no character. Enter (13) falls in this range too, so it calls `enter`
        // above and then types nothing; "e" (101) or a space (32) passes unchanged.
        if (key < kSpace || key == kDelete) key = 0;
    });
}

QLabel* TextLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QProgressBar* ProgressBar(QWidget* parent) {
    auto* progress = new QProgressBar(parent);
    progress->setObjectName(QStringLiteral("Progress"));
    progress->setTextVisible(true);
    // A share, not a count: the first pass's points are solved twice (alone
    // for the first curve, then in their group), so the solver's runs
    // outnumber the frequencies that the status line names.
    progress->setFormat(QStringLiteral("%p %"));
    return progress;
}

QComboBox* UnitsChoice(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("UnitsChoice"));
    // These items carry no data, so only their position or text tells the two units apart: a
    // reader that goes by index depends on this order.
    choice->addItem(DesignControls::tr("Sheet in metres"));
    choice->addItem(DesignControls::tr("Sheet in metres, feet and inches"));
    return choice;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QComboBox* RegionChoice(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("RegionChoice"));
    choice->addItem(DesignControls::tr("ITU Region 1 (Europe, Africa)"), 1);
    choice->addItem(DesignControls::tr("ITU Region 2 (Americas)"), 2);
    choice->addItem(DesignControls::tr("ITU Region 3 (Asia, Pacific)"), 3);
    // The default is looked up by region number rather than by position, so the items may be
    // reordered freely. findData gives -1 for a number not in the list, which would leave the
    // combo with nothing chosen.
    choice->setCurrentIndex(choice->findData(design::kDefaultRegion));
    return choice;
}

QComboBox* GroundCombo(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("GroundChoice"));
    choice->setAccessibleName(DesignControls::tr("Ground"));
    for (const design::GroundChoice& ground : design::kGroundChoices)
        choice->addItem(GroundName(ground.key), QString::fromLatin1(ground.key));
    // The key is stored as a QString and must be searched for as one, the type that
    // ChosenGroundKey reads back too.
    choice->setCurrentIndex(choice->findData(QString::fromLatin1(design::kDefaultGroundKey)));
    return choice;
}

QComboBox* TiltCombo(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("TiltChoice"));
    choice->setAccessibleName(DesignControls::tr("Tilt"));
    for (const TiltChoice& tilt : kTiltChoices)
        choice->addItem(DesignControls::tr("%1 degrees").arg(tilt.degrees), tilt.degrees);
    choice->setCurrentIndex(choice->findData(kTiltDegrees));
    return choice;
}

ModelChoices ModelChoiceRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both combos are created as children of `row`, so the struct's pointers stay valid only as
    // long as that widget does. The members are filled in declaration order: row, ground, tilt.
    const ModelChoices choices{row, GroundCombo(row), TiltCombo(row)};
    // Alt+G and Alt+I reach them from the keyboard, as Tab does.
    auto* ground_label = new QLabel(DesignControls::tr("&Ground:"), row);
    ground_label->setBuddy(choices.ground);
    auto* tilt_label = new QLabel(DesignControls::tr("T&ilt:"), row);
    tilt_label->setBuddy(choices.tilt);
    layout->addWidget(ground_label);
    layout->addWidget(choices.ground);
    layout->addWidget(tilt_label);
    layout->addWidget(choices.tilt);
    return choices;
}

std::string ChosenGroundKey(const QComboBox* ground) {
    // With no item chosen currentData() is an invalid QVariant, and the result is an empty key;
    // ChosenTilt likewise gives 0.
    return ground->currentData().toString().toStdString();
}

int ChosenTilt(const QComboBox* tilt) { return tilt->currentData().toInt(); }

QStringList WidestBandRow() { return BandRow({{"2200 m", 148.0, 148.0, true}, 999.99, 1.0}); }

// Every column must have a heading item and a cell in `widest`, since both are read without a
// check. The widths come from the table's present font, so a font changed later calls for another
// fit.
void FitBandTableWidth(QTableWidget* table, const QStringList& widest) {
    const QFontMetrics metrics = table->fontMetrics();
    // The style's header margin on both sides, plus 4 pixels to spare.
    const int padding =
        2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table) + 4;
    // A heading may take two lines: its widest line counts.
    const auto heading = [&](int column) {
        int width = 0;
        for (const QString& line : table->horizontalHeaderItem(column)->text().split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    const auto needs = [&](int column) {
        return std::max(heading(column), metrics.horizontalAdvance(widest[column])) + padding;
    };
    int figures = 0;
    // Starts at 1 because column 0, the band's name, is sized by its own contents and must not
    // widen the figures' columns.
    for (int column = 1; column < table->columnCount(); ++column)
        figures = std::max(figures, needs(column));
    // Stretched columns share the space equally, so each must be given the width of the neediest.
    // If the band needs 70 and the figures 50, 60, 45 and 40, with a frame of 1, the least width
    // is 70 + 4 * 60 + 2 = 312.
    table->setMinimumWidth(needs(0) + (table->columnCount() - 1) * figures +
                           2 * table->frameWidth());
}

QTableWidget* BandTable(QWidget* parent) {
    const auto name = [](const design::Figure& figure) {
        return QString::fromLatin1(design::FigureName(figure, ShownLanguage()));
    };
    const QString mhz = name(design::kFrequencyFigure);
    auto* table = new QTableWidget(0, 5, parent);
    table->setObjectName(QStringLiteral("BandTable"));
    table->setHorizontalHeaderLabels(
        {DesignControls::tr("Band"), DesignControls::tr("From (%1)").arg(mhz),
         DesignControls::tr("To (%1)").arg(mhz),
         DesignControls::tr("%1 max", "the largest VSWR").arg(name(design::kVswrFigure)),
         name(design::kResistorShareFigure)});
    // The short heading says what; its tooltip says of what, and that it is the band's largest.
    table->horizontalHeaderItem(4)->setToolTip(
        DesignControls::tr("The largest share of the power fed to the antenna that the load "
                           "resistor takes in the band"));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The mode for all columns has to come first: set after the one for column 0, it would
    // overwrite it.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The band's name takes what it needs, "40 m (partie)" too; the figures
    // share the rest.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Must come before FitBandTableHeight, which multiplies this row height by kMostBandsInRange.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Wide enough for every heading and for the widest row a range can give.
    FitBandTableWidth(table, WidestBandRow());
    FitBandTableHeight(table);
    return table;
}

void FitBandTableHeight(QTableWidget* table) {
    // The headings' size hint grows with a second line of text, so the headings must be set before
    // this is called.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            kMostBandsInRange * table->verticalHeader()->defaultSectionSize() +
                            2 * table->frameWidth());
}

void ShowBandRows(QTableWidget* table, const std::vector<QStringList>& rows,
                  const std::vector<bool>& provisional) {
    // Shrinking the count deletes the surplus rows with their items, so a shorter result leaves no
    // old rows behind.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const QStringList& cells = rows[std::size_t(row)];
        // The size is checked first, so the default empty `provisional` marks no row and is never
        // read past its end.
        const bool marked = std::size_t(row) < provisional.size() && provisional[std::size_t(row)];
        for (int column = 0; column < cells.size(); ++column) {
            // Each call makes new items instead of changing the old ones, so the italics, grey and
            // tooltip of a provisional row vanish once it is shown as final. setItem below hands
            // the item to the table, which deletes the one it replaces.
            auto* item = new QTableWidgetItem(cells[column]);
            // Column 0 holds the band's name and keeps the default alignment; the figures line up
            // on the right.
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (marked) {
                QFont font = table->font();
                font.setItalic(true);
                item->setFont(font);
                item->setForeground(table->palette().color(QPalette::PlaceholderText));
                item->setToolTip(ProvisionalBandText());
                item->setData(Qt::AccessibleDescriptionRole, ProvisionalBandText());
            }
            table->setItem(row, column, item);
        }
    }
}

QIcon DesignIcon() {
    QSvgRenderer renderer(QStringLiteral(":/design/assets/vantor-design-icon.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        // A new pixmap's contents are undefined, so it is cleared before the drawing is laid over
        // it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace vantor::design_ui
