/*
 * Builds the lookup pickers a record editor uses, plus a caption and an edit to go beside them.
 * The public makers only choose arguments for one private builder, which creates the list first
 * and then hands it to the button. Nothing opens by itself: OpenOnClick connects the button
 * afterwards, and each click starts the search and refreshes the list.
 */
#include "Frame.RecordPicker.h"

#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Ui.Style.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace RecordPicker {

namespace {

// The first row with its own text and id and the blank aClearRow are separate switches of the
// list; the callers below never turn on both.
TPicker MakePickerWithRow(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                          const QString& aColumn, int aPopupHeight, bool aFirstRow, const QString& aFirstRowText, qint64 aFirstRowId,
                          const QString& aCodeColumn = QString(), bool aClearRow = false) {
    TPicker p;
    p.List = new TFrameSmallSearchForPopup(aParent, aOwner, aColumn, false, aCodeColumn, aClearRow, aFirstRow, aFirstRowText,
                                           aFirstRowId, true);
    p.List->setObjectName(aName + QStringLiteral("OS"));
    p.List->SetClassName(aClassName);
    p.Button = new TFrameSearchWithButtonAndPopup(aParent, true, true, aPopupHeight, true, false, false);
    p.Button->setObjectName(aName);
    // The button holds its list by the time Init runs; keep the assignment first.
    p.Button->ffrmObjectSearch = p.List;
    p.Button->Init();
    p.Button->setMinimumHeight(36);
    p.Button->setMaximumWidth(420);
    return p;
}

}  // namespace

TPicker MakePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                   const QString& aColumn, int aPopupHeight, bool aEmptyRow) {
    return MakePickerWithRow(aParent, aOwner, aName, aClassName, aColumn, aPopupHeight, aEmptyRow, QString(),
                             aEmptyRow ? TLookupId::None : 0);
}

TPicker MakePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                   const QString& aColumn, int aPopupHeight, const QString& aFirstRow, qint64 aFirstRowId) {
    return MakePickerWithRow(aParent, aOwner, aName, aClassName, aColumn, aPopupHeight, true, aFirstRow, aFirstRowId);
}

TPicker MakeCodePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                       const QString& aColumn, const QString& aCodeColumn, int aPopupHeight, bool aClearRow) {
    return MakePickerWithRow(aParent, aOwner, aName, aClassName, aColumn, aPopupHeight, false, QString(), 0, aCodeColumn, aClearRow);
}

QLabel* Caption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return l;
}

QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(aName);
    // QLineEdit cuts longer text, also when code sets it, so the limit must cover the longest
    // stored value.
    e->setMaxLength(aMaxLength);
    e->setMinimumHeight(34);
    e->setMaximumWidth(420);
    return e;
}

// The binding keeps the raw pointer, so the button must outlive its use. An invalid variant gives
// an empty caption.
TBindSource::TCustomBinding ButtonText(QAbstractButton* aButton) {
    return TBindSource::TCustomBinding{QMetaType::fromType<QString>(),
                                       [aButton](const QVariant& v) { aButton->setText(v.toString()); }, {}};
}

// The lambda copies the two pointers, not the TPicker, so the caller's struct may go away while
// the widgets stay. The connection ends with aContext or the button.
void OpenOnClick(QObject* aContext, const TPicker& aPicker, std::function<qint64()> aSearchId) {
    QObject::connect(aPicker.Button->btnObjctId, &QAbstractButton::clicked, aContext,
                     [button = aPicker.Button, list = aPicker.List, aSearchId] {
                         button->StartSearch();
                         list->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None,
                                            aSearchId ? aSearchId() : TLookupId::None);
                     });
}

}  // namespace RecordPicker
