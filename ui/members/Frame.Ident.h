#pragma once
// The identification-card tab: the cards (cards, wristbands, ...) of one
// party. "Adicionar dispositivo" adds a card, first read through Doorwell
// when the installation checks fingerprints; a row's edit and remove
// buttons change or delete it. Everything happens to the party in memory;
// the host saves it with the cards.
//
// The card popup: "Confirmar" keeps the card (a number is required); its
// close button drops a new card or restores an edited card's number; closing
// it by a click outside drops a new card still without a number and keeps
// anything else as edited (the host is told).

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TAnchoredPopup;
class TEntity;
class TIdent;
class TViewModelIdent;
struct TCardReadResult;

class TFrameIdent : public TfrFrame, public iObserver, public iMemberSubFrame {
    Q_OBJECT
public:
    static constexpr int MaxCardNumber = 20;
    static inline const QString EmptyNumber = QStringLiteral("Indique o número do cartão.");

    explicit TFrameIdent(QWidget* aParent = nullptr);
    TFrameIdent(QWidget* aOwner, iObserver* aObserver, bool aShowSponsor);
    ~TFrameIdent() override;

    void InitFrame(iObserver* aObserver, bool aShowSponsor);
    void SetObserver(iObserver* aObserver);
    // Binds the entity's cards (fetched first when the server left them unread).
    void RefreshFrame(TEntity* aEntity);
    // Nothing here can be invalid: a card is confirmed only with a number.
    bool ValidateFrame(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;
    // A click elsewhere in the host closes the card popup as a click outside it.
    void AutoHideDialog() override;

    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;

    // The actions, as the buttons run them.
    void btnNewClick();
    void btnConfirmClick();
    void btnCancelClick();
    void EditRow(int aRow);
    void RemoveRow(int aRow);
    void btnConfirmDeleteIdentClick();
    void lblShowMoreOptionsClick();
    void CancelCardRead();

    bool IsCardPopupOpen() const;
    bool IsEditingNew() const { return FEditingNew; }
    bool IsReading() const;

    QListWidget* lbIdent() const { return FList; }
    QPushButton* btnNew() const { return FNew; }
    QPushButton* btnCancelRead() const { return FCancelRead; }
    QLabel* lblReading() const { return FReading; }
    QLineEdit* edCardNumber() const { return FCardNumber; }
    QCheckBox* chkCheckFingerPrint() const { return FCheckFingerPrint; }
    QCheckBox* chkSponsor() const { return FSponsor; }
    QLabel* lblShowMoreOptions() const { return FMoreOptions; }
    QLabel* lblSponsorHelp() const { return FSponsorHelp; }
    QPushButton* btnConfirm() const { return FConfirm; }
    TAnchoredPopup* pppCardNumber() const { return FCardPopup; }
    TViewModelIdent* ViewModel() const { return FVMIdent; }
    // The texts of the list's rows: number and detail.
    QString RowText(int aRow) const;
    QString RowDetail(int aRow) const;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void FillList();
    void OpenCardPopup(bool aNew, const QString& aNumber);
    void PlaceCardPopup();
    void CloseCardPopup();
    void PopupClosedOutside();
    void CardRead(const TCardReadResult& aResult);
    void ShowMoreOptions(bool aExpanded);
    TIdent* CurrentCard() const;

    TViewModelIdent* FVMIdent = nullptr;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    bool FShowSponsor = false;
    bool FEditingNew = false;
    bool FClosingByButton = false;
    bool FExpanded = false;
    int FSelectedRow = -1;
    QString FOldCardNumber;
    QListWidget* FList = nullptr;
    QPushButton* FNew = nullptr;
    QPushButton* FCancelRead = nullptr;
    QLabel* FReading = nullptr;
    TAnchoredPopup* FCardPopup = nullptr;
    QLineEdit* FCardNumber = nullptr;
    QCheckBox* FCheckFingerPrint = nullptr;
    QLabel* FMoreOptions = nullptr;
    QCheckBox* FSponsor = nullptr;
    QLabel* FSponsorHelp = nullptr;
    QPushButton* FConfirm = nullptr;
};
