#pragma once
// The header band of the member editor: photo with the status ring, short
// name, billing-customer link, code, tags, the status line with its
// scheduled change ("(anular)"), and the option buttons: the state menu,
// the "add" menu, the cloud folder, the satisfaction badge and the
// last-entry indicator whose colour tells how long the member has been away.
// The editor wires the buttons and menu entries to its own actions; the
// header only shows state and opens its popups.
//
// Use: construct with a parent, set FObserver (and FParentForTagSearch),
// ConfigureSearchForMember(), then RefreshFrame(member, ...) after each load.

#include "Frame.h"

#include "Enum.Helper.Client.h"
#include "Sys.DateTime.h"

#include <QString>

class QLabel;
class TAnchoredPopup;
class TColorButton;
class TFramePhoto;
class TGlyphButton;
class TPhoto;
class TViewModelHeaderEntity;
class iObserver;
class iTagStrip;

class TFrameHeaderMemberV2 : public TfrFrame {
    Q_OBJECT
public:
    enum class TNpsBadge { Hidden, None, Detractor, Passive, Promoter };

    explicit TFrameHeaderMemberV2(QWidget* aParent, THeaderDetailType aHeaderDetailType = THeaderDetailType::TaxPayerNumber);
    ~TFrameHeaderMemberV2() override;

    void ConfigureSearchForMember();
    void RefreshFrame(TDBObject* aObject, bool aShowEtitPhoto, TPhoto* aPhoto);
    // The same as of a given day (tests; the last-entry colour depends on it).
    void RefreshFrame(TDBObject* aObject, bool aShowEtitPhoto, TPhoto* aPhoto, const TDateTime& aNow);
    void RefreshTags(const QString& aTagNames);
    QString TagNames() const;
    // The status of the scheduled change (3 suspension, 4 cancellation).
    int GetFutureMemberStatus() const;
    void AutoHideDialog() override;

    // The badge for a survey score: 0 none, 1-6 detractor, 7-8 passive, 9-10 promoter.
    static TNpsBadge BadgeOfScore(int aScore);
    TNpsBadge NpsBadge() const { return FNpsBadge; }
    QColor LastCheckInColor() const;
    QColor MemberStatusFill() const;
    QString StateCaption() const;

    iObserver* FObserver = nullptr;
    QWidget* FParentForTagSearch = nullptr;

    TViewModelHeaderEntity* ViewModel() const { return FVMHeaderEntity; }
    TDBObject* EntityID() const { return FEntityID; }
    TFramePhoto* frmPhoto() const { return FPhoto; }
    iTagStrip* frmTagNames() const { return FTagStrip; }

    QLabel* lblName;
    QLabel* lblCustomBi;
    QWidget* lytLink;
    QLabel* lblStatus;
    QLabel* lblCancelFutureStatus;
    QLabel* lblCustomCod;
    QWidget* lytTags;
    TGlyphButton* btnAdd;
    TGlyphButton* btnDropbox;
    TColorButton* btnNPS;
    TGlyphButton* btnLastCheckIn;
    TColorButton* btnMemberStatusOpt;
    TAnchoredPopup* pppInfoLastCheckIn;
    QLabel* lblLastCheckIn;
    TAnchoredPopup* pppMemberStatus;
    TColorButton* btnPaid;
    TColorButton* btnStandBy;
    TColorButton* btnCanceled;
    TAnchoredPopup* pppAddOptions;
    TColorButton* lbiNewSMS;
    TColorButton* lbiNewPush;
    TColorButton* lbiNewTaskX;
    TColorButton* lbiNewEvent;
    TColorButton* lbiSendNPS;

signals:
    // "(anular)" clicked: the editor undoes the scheduled change.
    void CancelFutureStatusClicked();
    // The invoice-holder label clicked (only while it names one).
    void CustomBiClicked();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void SetBadge(TNpsBadge aBadge);
    TViewModelHeaderEntity* FVMHeaderEntity;
    TDBObject* FEntityID = nullptr;
    TFramePhoto* FPhoto;
    iTagStrip* FTagStrip = nullptr;
    TNpsBadge FNpsBadge = TNpsBadge::Hidden;
    QColor FNeutralFill;
    QColor FNeutralText;
};
