#pragma once
// The device editor's "Horários Permitidos" panel: the device's weekly
// windows, "Adicionar horário(s)" with its popup (weekday, "Das", "Às") and
// each row's remove element with its question.

#include "Frame.h"
#include "iView.Refresh.h"

class QListWidget;
class QPushButton;
class QTimeEdit;
class TAccDev;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TOverlayPopup;
class TViewModelSchADev;

class TFrameSchADev : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    // aObserver: the device editor (told Modified at each add and removal);
    // aHost: where the popup and the question open.
    TFrameSchADev(QWidget* aOwner, iObserver* aObserver, TfrFrame* aHost);
    ~TFrameSchADev() override;

    void RefreshFrame(TAccDev* aAccDev);
    TViewModelSchADev* ViewModel() const { return FVMSchADev; }
    // The rows' lines, in order.
    QStringList Lines() const;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // The user's steps.
    void btnAddClick();
    void btnConfirmClick();
    void RemoveRow(int aRow);

    QPushButton* btnAdd = nullptr;
    QListWidget* lstSchADev = nullptr;
    TOverlayPopup* pppAdd = nullptr;
    TFrameSearchWithButtonAndPopup* btnDayOfWeek = nullptr;
    TFrameSmallSearchForPopup* lstDayOfWeek = nullptr;
    QTimeEdit* tmStart = nullptr;
    QTimeEdit* tmEnd = nullptr;
    QPushButton* btnConfirm = nullptr;

private:
    void FillList();
    TViewModelSchADev* FVMSchADev;
    TfrFrame* FHost;
};
