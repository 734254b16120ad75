#pragma once
// The pickers of the timetable's filters and of the schedule editor: a
// button with the current text whose list (records of one class, or the
// values of an enumeration, with "all" rows or a clear row in front) drops
// down under it. A pick closes the list and goes to Picked.

#include "iView.Refresh.h"

#include "Enum.Helper.Client.h"

#include <QString>
#include <QWidget>

#include <functional>

class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class QAbstractButton;

struct TSchClasPickerSetup {
    QString ClassName;
    QString Column = QStringLiteral("Description");
    TSmallSearchType Kind = TSmallSearchType::ByDescription;
    bool ClearItem = false;
    QString Extra1Text;  // empty: none
    qint64 Extra1Id = 0;
    QString Extra2Text;
    qint64 Extra2Id = 0;
};

class TSchClasPicker : public QWidget, public iSearchObject {
    Q_OBJECT
public:
    TSchClasPicker(QWidget* aParent, const QString& aObjectName, const TSchClasPickerSetup& aSetup);
    ~TSchClasPicker() override;

    void SetText(const QString& aText);
    QString Text() const;
    QAbstractButton* Button() const;
    TFrameSmallSearchForPopup* Lookup() const { return FLookup; }
    // Opens the list with aSelectedId preselected; aSearchParam as the lookup takes it.
    void Open(qint64 aSelectedId, qint64 aSearchParam);
    void Close();
    bool IsOpen() const;
    // The button asks to open (the owner knows the ids); a pick; the clear row gives an empty pick.
    std::function<void()> OpenRequested;
    std::function<void(TSearchedObject& aObject)> Picked;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

private:
    TSchClasPickerSetup FSetup;
    TFrameSearchWithButtonAndPopup* FButton;
    TFrameSmallSearchForPopup* FLookup;
};
