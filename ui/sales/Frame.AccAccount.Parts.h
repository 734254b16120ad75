#pragma once
// The pieces the account editors and the sales panels are built of: a
// caption, an edit, a warning line under a field and a picker (a button that
// drops a lookup list of one kind of record).

#include "Frame.RecordPicker.h"
#include "Sys.BindSource.h"

#include <QString>

class QLabel;
class QWidget;

namespace AccAccountParts {

using RecordPicker::ButtonText;
using RecordPicker::Caption;
using RecordPicker::Edit;
using RecordPicker::MakePicker;
using RecordPicker::OpenOnClick;
using RecordPicker::TPicker;
// A red line under a field, hidden while empty.
QLabel* Warning(const QString& aName, QWidget* aParent);
void ShowWarning(QLabel* aLabel, const QString& aText);

}  // namespace AccAccountParts
