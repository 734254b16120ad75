#pragma once
// The document detail's two overlays of its own: the cancellation (a reason
// and "Anular") and the staff association (salesman, trainer and
// nutritionist credited on every line of an invoice). Each tells the
// detail through its callbacks; the detail runs the saves.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TAnchoredPopup;
class TFrameSmallSearchForPopup;
class TViewModelDocumenDetail;

class TFrameDocumenCancel : public TfrFrame {
    Q_OBJECT
public:
    TFrameDocumenCancel(QWidget* aParent, std::function<void(const QString& aReason)> aConfirm, std::function<void()> aClose);
    // Empties the reason (every opening).
    void Reset();
    QString Reason() const;

private:
    QLineEdit* edtReason;
    QPushButton* btnConfirm;
    QPushButton* btnClose;
};

class TFrameDocumenStaff : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameDocumenStaff(QWidget* aParent, TViewModelDocumenDetail* aViewModel, std::function<void()> aSave, std::function<void()> aClose);
    ~TFrameDocumenStaff() override;
    // The staff found on the invoice's lines; "Guardar" off until a choice.
    void Reset();
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

private:
    enum TStaffSlot { kSaleMan, kTrainer, kNutrio };
    void OpenSearch(int aSlot);
    void RefreshCaptions();

    TViewModelDocumenDetail* FViewModel;
    QPushButton* FButtons[3];
    TAnchoredPopup* FPopups[3];
    TFrameSmallSearchForPopup* FLookups[3];
    QPushButton* btnSave;
    QPushButton* btnClose;
};
