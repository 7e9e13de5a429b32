/*
 * Chooses the paper by the locale's territory alone, whatever its language: es_US gets Letter,
 * es_MX gets A4.
 */
#include "sheet_page.h"

namespace vantor::design_ui {

QPageSize SheetPageSizeFor(const QLocale& locale) {
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
            return QPageSize(QPageSize::Letter);
        default:
            return QPageSize(QPageSize::A4);
    }
}

}  // namespace vantor::design_ui
