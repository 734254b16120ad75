#pragma once
// The pieces both account editors are built of: a caption, an edit, a
// warning line under a field, and a picker (a button that drops a lookup
// list of one kind of record).

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSearchObject;

namespace AccAccountParts {

struct TPicker {
    TFrameSearchWithButtonAndPopup* Button = nullptr;
    TFrameSmallSearchForPopup* List = nullptr;
};

// aEmptyRow: a first row with an empty text that stands for "none".
TPicker MakePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                   const QString& aColumn, int aPopupHeight, bool aEmptyRow);
QLabel* Caption(const QString& aText, QWidget* aParent);
QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent);
// A red line under a field, hidden while empty.
QLabel* Warning(const QString& aName, QWidget* aParent);
void ShowWarning(QLabel* aLabel, const QString& aText);
// The editors' background and text colours from the settings.
void PaintEditor(QWidget* aFrame);

}  // namespace AccAccountParts
