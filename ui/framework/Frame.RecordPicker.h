#pragma once
// A record editor's picker: a button that drops a lookup list of one kind of
// record, with the caption and edit the editors place beside it.

#include "Sys.BindSource.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSearchObject;

namespace RecordPicker {

struct TPicker {
    TFrameSearchWithButtonAndPopup* Button = nullptr;
    TFrameSmallSearchForPopup* List = nullptr;
};

// aEmptyRow: a first row with an empty text that stands for "none".
TPicker MakePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                   const QString& aColumn, int aPopupHeight, bool aEmptyRow);
// A first row of that text standing for aFirstRowId ("Todos os clubes").
TPicker MakePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                   const QString& aColumn, int aPopupHeight, const QString& aFirstRow, qint64 aFirstRowId);
// A list whose rows show the code, " - " and the description; aClearRow: a
// blank first row that picks nothing (the owner gets an empty pick).
TPicker MakeCodePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                       const QString& aColumn, const QString& aCodeColumn, int aPopupHeight, bool aClearRow);
QLabel* Caption(const QString& aText, QWidget* aParent);
QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent);
// A picker's button shows the bound text.
TBindSource::TCustomBinding ButtonText(QAbstractButton* aButton);
// A click on the picker's button opens its list; aSearchId: the list's
// filter, read at the click (none: no filter).
void OpenOnClick(QObject* aContext, const TPicker& aPicker, std::function<qint64()> aSearchId = {});

}  // namespace RecordPicker
