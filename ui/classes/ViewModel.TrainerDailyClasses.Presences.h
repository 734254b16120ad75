#pragma once
// The participants of one daily class: members and guests with their
// confirmation, the list actions on the ticked rows (confirm presences,
// remove confirmations, block future bookings) and the removal of a booking.

#include "DB.Client.Engine.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class TDaiClaPView;

class TPresencesModel : public TGridModel {
    Q_OBJECT
public:
    explicit TPresencesModel(QObject* aParent = nullptr);
    void SetRows(QList<TDaiClaPView*> aRows);
    TDaiClaPView* Row(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    static int FieldOf(const QString& aName);
    // The picture a row's name cell shows ("NoPhoto" when none is held).
    std::function<QString(const TDaiClaPView*)> PictureOf;

private:
    QList<TDaiClaPView*> FRows;
};

enum class TPresencesAction { ConfirmPresences, RemoveConfirmation, BlockBookings };

// What a list action came to: whether the server was asked, its verdict
// and the text to show (empty: nothing).
struct TPresencesOutcome {
    bool Sent = false;
    bool Accepted = false;
    QString Message;
    // The list is read again (and the owner refreshed) after an accepted
    // confirmation move; a block leaves it.
    bool Reload = false;
};

class TViewModelTrainerDailyClassesPresences : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kGuestEntityId = -8888888;
    static constexpr quint16 kIgnoreTolerancePermission = 716;
    static constexpr quint16 kRemoveParticipantPermission = 718;
    static constexpr quint16 kBlockBookingsPermission = 719;
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString Removed = QStringLiteral("A aula foi desmarcada.");

    explicit TViewModelTrainerDailyClassesPresences(QObject* aParent = nullptr);
    ~TViewModelTrainerDailyClassesPresences() override;

    TPresencesModel* adsData() const { return FData; }
    void GetPresences(qint64 aDaiClaId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    void CancelLoad();
    bool HasList() const { return bool(FDaiClaPViewList); }
    int GetCountSelected() const;
    void SetAllSelected(bool aSelected);
    QString Title() const;

    // The ids an action sends for the ticked rows.
    QList<qint64> IdsFor(TPresencesAction aAction) const;
    // Runs an action on the ticked rows (the ids taken now); an empty list
    // asks nothing and counts as accepted for removing confirmations only.
    void RunListAction(TPresencesAction aAction, std::function<void(const TPresencesOutcome&)> aDone,
                       std::function<void(const QString&)> aFailed);
    // The same action on the ids given (one row's mark).
    void RunActionOn(TPresencesAction aAction, const QList<qint64>& aIds, std::function<void(const TPresencesOutcome&)> aDone,
                     std::function<void(const QString&)> aFailed);
    // What a click on a row's confirmation mark does: the grey "?" confirms
    // the presence, the staff's "✓" takes the confirmation back.
    static TPresencesAction ConfirmationClick(qint64 aConfirmedTicket);
    void CancelBruteForce(qint64 aDaiClaPId, std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);

    // 0 lets the server skip its time limit (permission 716), 1 applies it.
    static int ToleranceCheckFlag();
    static bool IsGuest(const TDaiClaPView* aRow);
    // A member of the class group holding a place without a booking of the
    // day (the server lists them with their enrolment's id negated and the
    // group's name): acting on the row books the member first.
    static bool HoldsPlace(const TDaiClaPView* aRow);
    static bool IsStaffConfirmed(qint64 aConfirmedTicket);
    static QString ParticipantText(const TDaiClaPView* aRow);
    static QString RemovalQuestion(const TDaiClaPView* aRow);
    static QString SelectionCaption(int aTicked) { return QStringLiteral("(%1) Selecionados").arg(aTicked); }

    // The photo's cache name ("<id>_<version>"), empty without a photo or
    // in demo mode (every row then shows "NoPhoto").
    static QString PhotoName(const TDaiClaPView* aRow, bool aDemoMode);
    // The round thumbnails of the rows' photos by cache name (40 x 40),
    // made once per photo version as the loads bring them.
    const QHash<QString, QImage>& Pictures() const { return FPictures; }
    static constexpr int PhotoSide = 40;

    // The cells (aPicture: a picture's name, "NoPhoto" without one).
    static QString NameCell(const TDaiClaPView* aRow, const QString& aPicture = QStringLiteral("NoPhoto"));
    static QString CellPhoneCell(const QString& aCellPhone);
    static QString ConfirmedCell(qint64 aConfirmedTicket);
    static QString RemoveMemberLink(qint64 aId);

private:
    // The members of the shown rows holding a place, by row id.
    QHash<qint64, qint64> HeldMembers() const;

    TPresencesModel* FData;
    qint64 FDaiClaId = 0;
    std::shared_ptr<TDBOwnedList<TDaiClaPView>> FDaiClaPViewList;
    QHash<QString, QImage> FPictures;
};
