#pragma once
// What the member editor is made of besides its own screen: the header row
// seen through a small interface (so the member header can take the place of
// the simple one here), the page that stands for a tab's frame not built
// yet, and the rules the editor decides by (the status line of a member's
// history, the save checks), kept pure so they are tested without a screen.

#include "Frame.h"
#include "Sys.DateTime.h"
#include "iMember.SubFrame.h"

#include <QString>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TMember;
class TPhoto;

// ---------------------------------------------------------------- the header row

// The header row as the editor uses it. The editor binds its actions to the
// controls the header gives (TFrameMemberCRUD::WireHeader).
class iMemberEditorHeader {
public:
    virtual ~iMemberEditorHeader() = default;
    virtual QWidget* HeaderWidget() = 0;
    // Shows the member (nullptr: nobody) with the photo chosen for it.
    virtual void ShowMember(TMember* aMember, TPhoto* aPhoto) = 0;
    // The status of the member's scheduled change: 1 nothing, 3 a
    // suspension, 4 a cancellation (the current status when none).
    virtual int FutureMemberStatus() const = 0;
    // The customer-code text (the tab's title).
    virtual QString CustomCodText() const = 0;
    virtual QString TagNames() const = 0;
    // The status and add-options popups close before their action runs.
    virtual void CloseStatusPopup() = 0;
    virtual void CloseAddOptions() = 0;
};

// The status line of a member's history: what is shown, whether it can be
// undone ("(anular)"), and the status of the scheduled change.
struct TMemberStatusLine {
    QString Text;
    QString Undo;
    int Future = 0;
};
TMemberStatusLine MemberStatusLine(const TMember* aMember, const TDateTime& aNow);
QString MemberStatusName(int aStatus);

// A plain header: name, code, status line and the option buttons.
class TFrameMemberEditorHeader : public TfrFrame, public iMemberEditorHeader {
    Q_OBJECT
public:
    explicit TFrameMemberEditorHeader(QWidget* aParent);

    QWidget* HeaderWidget() override { return this; }
    void ShowMember(TMember* aMember, TPhoto* aPhoto) override;
    int FutureMemberStatus() const override { return FLine.Future; }
    QString CustomCodText() const override;
    QString TagNames() const override { return FTagNames; }
    void CloseStatusPopup() override;
    void CloseAddOptions() override;

    QLabel* lblName() const { return FName; }
    QLabel* lblCustomCod() const { return FCode; }
    QLabel* lblStatus() const { return FStatus; }
    QAbstractButton* lblCancelFutureStatus() const;
    QAbstractButton* lblCustomBi() const;
    QAbstractButton* btnNPS() const;
    QAbstractButton* btnDropbox() const;
    QToolButton* btnMemberStatusOpt() const { return FStatusOpt; }
    QAction* btnPaid() const { return FPaid; }
    QAction* btnStandBy() const { return FStandBy; }
    QAction* btnCanceled() const { return FCanceled; }
    QAction* lbiNewSMS() const { return FNewSMS; }
    QAction* lbiNewPush() const { return FNewPush; }
    QAction* lbiNewTaskX() const { return FNewTaskX; }
    QAction* lbiNewEvent() const { return FNewEvent; }
    QAction* lbiSendNPS() const { return FSendNPS; }

private:
    QLabel* FName;
    QLabel* FCode;
    QLabel* FStatus;
    QAbstractButton* FUndo;
    QAbstractButton* FCustomBi;
    QAbstractButton* FNPS;
    QAbstractButton* FDropbox;
    QToolButton* FAdd;
    QToolButton* FStatusOpt;
    QMenu* FAddMenu;
    QMenu* FStatusMenu;
    QAction* FPaid;
    QAction* FStandBy;
    QAction* FCanceled;
    QAction* FNewSMS;
    QAction* FNewPush;
    QAction* FNewTaskX;
    QAction* FNewEvent;
    QAction* FSendNPS;
    TMemberStatusLine FLine;
    QString FTagNames;
};

// ---------------------------------------------------------------- a tab's frame not built yet

class TMemberSubFramePlaceholder : public TfrFrame, public iMemberSubFrame {
    Q_OBJECT
public:
    TMemberSubFramePlaceholder(QWidget* aParent, const QString& aFrameClass, const QString& aCaption);
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FViewModel = aViewModel; }
    void ShowMember() override;
    // An extra line under the caption (the favourite plan of the quotas).
    void SetDetail(const QString& aText);
    QString FrameClass() const { return FFrameClass; }
    int ShownCount() const { return FShown; }
    QLabel* lblMember() const { return FMember; }

private:
    TViewModelMemberCRUD* FViewModel = nullptr;
    QString FFrameClass;
    QLabel* FMember;
    QLabel* FDetail;
    int FShown = 0;
};

// What the editor reads from the first-registration frame when it
// subscribes a new member; a frame that gives neither leaves today and no
// reason.
class iMemberFirstRegistration {
public:
    virtual ~iMemberFirstRegistration() = default;
    virtual TDateTime SubscriptionDate() const = 0;
    virtual int GetStatusRId() const = 0;
    virtual void SetStatusRId(int aId) = 0;
};

// ---------------------------------------------------------------- the save checks

struct TMemberSaveCheck {
    // The member's fields as the checks read them (null texts empty).
    QString Email;
    QString CellPhone;
    // The billing data was opened (only then its payment data count).
    bool PaymentLoaded = false;
    bool PaymentValid = true;
};
// The text of the information popup, empty when the member may be saved.
QString MemberSaveCheckText(const TMemberSaveCheck& aCheck);
// The e-mail as it is checked and stored: without blanks.
QString MemberEmailWithoutBlanks(const QString& aEmail);
