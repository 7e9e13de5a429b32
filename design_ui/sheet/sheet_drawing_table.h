// The drawing's table of loads as a sheet under a design check prints it,
// so that the page gives one answer: the check's pair marked when it is one
// of the table's rows, else the table holding the check's pair alone.
#pragma once

#include <QByteArray>

#include "vantor/design/load_choices.h"

namespace vantor::design_ui {

// The drawing's source `svg` with its table of loads made to agree with
// `pair`; the source as it is when it holds no such table.
//   650 ohms, 12:1 -> the first row framed
//   850 ohms, 18:1 -> one row: "850 ohms", "900 ohms", "18 : 1"
QByteArray WithCheckedPair(QByteArray svg, const design::LoadAndBalun& pair);

}  // namespace vantor::design_ui
