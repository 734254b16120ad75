#pragma once
// The help-desk form over the main window: the support mailbox's address
// and a request form (club ID, contact person, e-mail, telephone, message)
// that schedules an e-mail to support.

#include "Frame.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TViewModelHelpDesk;

class TFrameHelpDesk : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString SupportMailbox = QStringLiteral("suporte@vantor.pt");

    // aCloseForm: the request was taken (the main window thanks the user).
    TFrameHelpDesk(QWidget* aParent, std::function<void()> aCloseForm);
    // The fields of the signed-in user and club; telephone and message emptied.
    void RefreshFrame();
    void btnSendEmailClick();
    bool IsSending() const { return FSending; }

    QLineEdit* edGymId() const { return FGymId; }
    QLineEdit* edName() const { return FName; }
    QLineEdit* edEmail() const { return FEmail; }
    QLineEdit* edPhone() const { return FPhone; }
    QPlainTextEdit* mmNote() const { return FNote; }
    QToolButton* btnSendEmail() const { return FSend; }
    QToolButton* btnClose() const { return FClose; }
    QLabel* lblNotice() const { return FNotice; }
    TViewModelHelpDesk* ViewModel() const { return FViewModel; }

private:
    void SetSending(bool aValue);
    std::function<void()> FCloseForm;
    TViewModelHelpDesk* FViewModel;
    bool FSending = false;
    QLineEdit* FGymId;
    QLineEdit* FName;
    QLineEdit* FEmail;
    QLineEdit* FPhone;
    QPlainTextEdit* FNote;
    QToolButton* FSend;
    QToolButton* FClose;
    QLabel* FNotice;
};
