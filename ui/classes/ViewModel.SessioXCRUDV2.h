#pragma once
// One PT session, read only: the texts of its detail, the entries of its
// options menu by its state, and the change of its remarks.

#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TDBClientSessioX;
class TSessioX;

// The texts of the detail, worked out from the session and its links.
struct TSessioXTexts {
    QString Id;
    QString SessioXStatusDesc;
    QString ClubDesc;
    QString EntityOwDesc;
    QString MemberDesc;
    QString PerProdDesc;
    QString PPStateDesc;
    QString PerPayPeriodDesc;
    QString StarEventDesc;
    QString ConfirmationDesc;
    QString Remarks;
};

// The three entries of the menu that follow the session's state.
struct TSessioXMenu {
    enum class TConfirm { Confirm, RemoveConfirmed };
    enum class TSchedule { Schedule, RemoveSchedule };
    enum class TCancel { Cancel, RemoveCanceled };
    TConfirm Confirmation = TConfirm::Confirm;
    TSchedule Schedule = TSchedule::Schedule;
    TCancel Cancellation = TCancel::Cancel;
    QString ConfirmationText() const;
    QString ScheduleText() const;
    QString CancellationText() const;
    // The confirmation-date button shows for confirmed sessions only.
    bool ShowsDoneDateButton() const { return Confirmation == TConfirm::RemoveConfirmed; }
};

class TViewModelSessioXCRUDV2 : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr quint16 kEditSessionsPermission = 2011;
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static constexpr int RemarksMaxLength = 60;

    explicit TViewModelSessioXCRUDV2(QObject* aParent = nullptr);
    ~TViewModelSessioXCRUDV2() override;

    // Loads the session with its links; aDone on the GUI thread once it is
    // the one shown (a newer load drops an older answer).
    void GetSessioX(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    TSessioX* SessioX() const { return FSessioX; }
    qint64 SessioXId() const;

    // Sends the remarks in a job; aDone gets the server's verdict and the
    // text to show (its message, or SaveError for a refusal without one).
    void SetRemarks(const QString& aRemarks, std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                    std::function<void(const QString&)> aFailed);

    static TSessioXTexts Describe(const TSessioX* aSessioX);
    static TSessioXMenu MenuOf(const TSessioX* aSessioX);
    static QString ConfirmationDesc(const QString& aUserName, bool aHasUser, qint64 aDoneMs);
    static bool CanEditSession();

private:
    std::shared_ptr<TDBClientSessioX> FDBSessioX;
    TSessioX* FSessioX = nullptr;
};
