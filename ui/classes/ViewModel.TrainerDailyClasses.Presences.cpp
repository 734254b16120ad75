/*
 * Loads the participants of one daily class with their photos, shows them as grid rows and carries
 * out the staff's actions on them: confirming, withdrawing a confirmation, blocking bookings and
 * removing a participant. GetPresences comes first, since it sets the class and the rows the later
 * calls work on. The grid model holds bare pointers to views that the view model's list owns, so
 * the model is emptied before that list is replaced or released. An action gathers its ids and
 * flags first and hands copies to a task, which books any places held without a booking, sends the
 * request and reports the outcome through callbacks.
 */
#include "ViewModel.TrainerDailyClasses.Presences.h"

#include "Photo.Round.h"
#include "DB.Client.ClassTicket.h"
#include "DB.Client.DaiCla.h"
#include "DB.Client.DaiClaP.h"
#include "DB.Client.NotSchC.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <limits>
#include "DB.Schema.Views.h"
#include "Sys.IdArgument.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarPhoto.Control.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

namespace {

// The order is a contract: TPresencesModel::Value picks a cell by its index here, and SetChecked
// takes column 0 for the tick. A column inserted in the middle shifts the case numbers there.
QList<TGridField> PresencesFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("CustomCod"), QStringLiteral("Código"), 96, left},
            {QStringLiteral("NameDesc"), QStringLiteral("Nome"), 264, left, TGridFieldKind::Html},
            {QStringLiteral("CellPhoneCalc"), QStringLiteral("Telemóvel"), 130, left, TGridFieldKind::Html},
            {QStringLiteral("ConfirmedTag"), QStringLiteral("Confirmação"), 110, centre, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("RemoveMember"), QStringLiteral(" "), 50, centre, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("PhotoName"), QString(), 0, left, TGridFieldKind::Text, false}};
}

// Sends ids as the list of TId the server reads.
std::unique_ptr<TDBList<TId>> PresencesIdList(const QList<qint64>& aIds, TObjectArena& aArena) {
    auto list = std::make_unique<TDBList<TId>>();
    for (qint64 id : aIds) {
        // The ids are made in the caller's arena, which therefore has to last until the request
        // that uses the list is over.
        auto* i = aArena.Make<TId>();
        i->SetId(id);
        list->Add(i);
    }
    return list;
}

// The ids an action is to send, each place the class group holds without a
// booking replaced by the member's booking of the day, made now through the
// desk's booking (the staff act on the row, so it is the forced one: a
// class already over takes the member as present). A refusal stops and
// says why; Made tells whether a booking was written before it.
struct TBookedIds {
    // In the order of the ids given. After a refusal it is shorter than what was asked, which is
    // how the callers notice that something stopped.
    QList<qint64> Ids;
    QString Refusal;
    bool Made = false;
};

// With ids 71 and -5, where -5 is a place held for member 300, 71 passes unchanged and -5 is
// booked; if the new booking is 912, the result is 71, 912. Bookings made before a refusal are not
// undone, hence Made.
TBookedIds BookHeldPlaces(qint64 aDaiClaId, const QList<qint64>& aIds, const QHash<qint64, qint64>& aHeldMembers) {
    TBookedIds out;
    TDBClientDaiCla daily;
    const TDaiCla* cls = nullptr;
    for (qint64 id : aIds) {
        if (!aHeldMembers.contains(id)) {
            out.Ids << id;
            continue;
        }
        // The class is read once, at the first held place; a list of ordinary bookings costs no
        // request here.
        if (!cls) cls = daily.Get(IdArgument32(aDaiClaId), false);
        // The booking is made against the scheduled class and its start, not the daily class id,
        // so a class without that link cannot be booked.
        if (!cls || !cls->SchClasId()) {
            out.Refusal = QStringLiteral("A aula não existe.");
            return out;
        }
        const auto response =
            TDBClientClassTicket().TakeBruteForce2(IdArgument32(aHeldMembers.value(id)), IdArgument32(cls->SchClasId()->Id()), cls->ClassStart());
        // A success without a positive id counts as a refusal too, because there would be no
        // booking id to send on. The text may be empty; the callers then put SaveError in its
        // place.
        if (!response || !response->Success() || response->Id() <= 0) {
            out.Refusal = response ? response->MessageX().trimmed() : QString();
            return out;
        }
        out.Made = true;
        out.Ids << response->Id();
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- rows

TPresencesModel::TPresencesModel(QObject* aParent) : TGridModel(PresencesFields(), aParent) {}

// Gives the index that Value switches on, such as 4 for "ConfirmedTag", and -1 for an unknown
// name.
int TPresencesModel::FieldOf(const QString& aName) {
    static const QList<TGridField> fields = PresencesFields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].Name == aName) return i;
    return -1;
}

// The model does not own these views. Whoever releases them must first set an empty list here, or
// the grid would read freed rows.
void TPresencesModel::SetRows(QList<TDaiClaPView*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// An index out of range gives null, which Value and SetChecked turn into an empty cell and a
// refusal.
TDaiClaPView* TPresencesModel::Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows[aRow] : nullptr; }

QVariant TPresencesModel::Value(int aRow, int aField) const {
    const TDaiClaPView* r = Row(aRow);
    if (!r) return {};
    using VM = TViewModelTrainerDailyClassesPresences;
    switch (aField) {
    case 0: return r->IsSelected();
    case 1: return r->CustomCod();
    // PictureOf is supplied by the view model, the one that knows which photos are loaded; a model
    // used alone shows "NoPhoto".
    case 2: return VM::NameCell(r, PictureOf ? PictureOf(r) : QStringLiteral("NoPhoto"));
    case 3: return VM::CellPhoneCell(r->CellPhone());
    case 4: return VM::ConfirmedCell(r->ConfirmedTicket());
    case 5: return VM::RemoveMemberLink(r->Id());
    case 6: return VM::PhotoName(r, TSysVarSettingsVantor::GetInstance().DemoMode());
    default: return {};
    }
}

bool TPresencesModel::SetChecked(int aRow, int aField, bool aChecked) {
    TDaiClaPView* r = Row(aRow);
    if (!r || aField != 0) return false;
    // The tick is stored in the view itself, where IdsFor and GetCountSelected read it, so it goes
    // away with the list at the next load.
    r->SetIsSelected(aChecked);
    return true;
}

// ---------------------------------------------------------------- view model

TViewModelTrainerDailyClassesPresences::TViewModelTrainerDailyClassesPresences(QObject* aParent)
    : TViewModelBase(aParent), FData(new TPresencesModel(this)) {
    // Names a photo only if it is really held. A photo that is missing or failed to load would
    // otherwise leave the cell pointing at a picture that does not exist.
    FData->PictureOf = [this](const TDaiClaPView* aRow) {
        const QString name = PhotoName(aRow, TSysVarSettingsVantor::GetInstance().DemoMode());
        return FPictures.contains(name) ? name : QStringLiteral("NoPhoto");
    };
}

// The model is a child object and is deleted only after this class's members, so it is emptied
// here, before the list that owns its views goes.
TViewModelTrainerDailyClassesPresences::~TViewModelTrainerDailyClassesPresences() { FData->SetRows({}); }

void TViewModelTrainerDailyClassesPresences::GetPresences(qint64 aDaiClaId, std::function<void()> aDone,
                                                          std::function<void(const QString&)> aFailed) {
    struct TLoaded {
        std::shared_ptr<TDBOwnedList<TDaiClaPView>> List;
        QHash<QString, QImage> Pictures;
    };
    // Kept for the actions, which need the class to book the places held in it.
    FDaiClaId = aDaiClaId;
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    // A copy of the names already held: the task can skip those photos on a reload without
    // touching FPictures while the grid uses it.
    const QList<QString> known = FPictures.keys();
    Tasks().Run(
        QStringLiteral("load"),
        [aDaiClaId, demo, known] {
            TLoaded out;
            out.List = std::make_shared<TDBOwnedList<TDaiClaPView>>(TDBClientDaiClaP().GetPresences(IdArgument32(aDaiClaId)));
            // No list is not a failure: aDone still runs, with no rows.
            if (!*out.List) return out;
            // Each photo once, the cache before the server; one that fails shows "NoPhoto".
            for (const TDaiClaPView* r : **out.List) {
                const QString name = PhotoName(r, demo);
                // The name is empty for a guest, for a participant without a photo and in demo
                // mode, so none of these asks for one.
                if (name.isEmpty() || known.contains(name) || out.Pictures.contains(name)) continue;
                const QImage photo = TSysVarPhotoControl::GetInstance().GetPhotoFast(r->PhotoId(), r->PhotoRV(), false);
                // Rounding is done once here instead of at each painting. A null photo is not
                // recorded, so the next load tries it again.
                if (!photo.isNull()) out.Pictures.insert(name, PhotoRound::Round(photo, PhotoSide));
            }
            return out;
        },
        [this, aDone](TLoaded&& aLoaded) {
            // The rows still point into the old list, which the next line releases; the model lets
            // go of them first.
            FData->SetRows({});
            FDaiClaPViewList = std::move(aLoaded.List);
            // Photos pile up over the loads, keyed by name, so that a reload fetches only the ones
            // not seen yet.
            FPictures.insert(aLoaded.Pictures);
            QList<TDaiClaPView*> rows;
            if (FDaiClaPViewList && *FDaiClaPViewList)
                for (TDaiClaPView* r : **FDaiClaPViewList) rows << r;
            FData->SetRows(std::move(rows));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            // A failed load leaves no old rows behind, which could be taken for the participants
            // of the class just asked for. The photos stay.
            FData->SetRows({});
            FDaiClaPViewList.reset();
            if (aFailed) aFailed(aText);
        });
}

// Stops only the load; a confirmation or removal runs under the key "action" and is left alone.
void TViewModelTrainerDailyClassesPresences::CancelLoad() { Tasks().Cancel(QStringLiteral("load")); }

int TViewModelTrainerDailyClassesPresences::GetCountSelected() const {
    int n = 0;
    for (int r = 0; r < FData->RowCount(); ++r)
        if (FData->Row(r)->IsSelected()) ++n;
    return n;
}

void TViewModelTrainerDailyClassesPresences::SetAllSelected(bool aSelected) {
    for (int r = 0; r < FData->RowCount(); ++r) FData->Row(r)->SetIsSelected(aSelected);
    // Both ends are included: 5 rows are reported as 0 to 4. An empty list would give 0 to -1,
    // hence the check.
    if (FData->RowCount() > 0) FData->RowsChanged(0, FData->RowCount() - 1);
}

QString TViewModelTrainerDailyClassesPresences::Title() const {
    return QStringLiteral("%1 Inscritos").arg(FDaiClaPViewList ? FData->RowCount() : 0);
}

// Guests share one entity id, so that id cannot tell two guests apart; their names come from
// GuestName.
bool TViewModelTrainerDailyClassesPresences::IsGuest(const TDaiClaPView* aRow) { return aRow && aRow->EntityId() == kGuestEntityId; }

// A place held without a booking has a negative row id but a real member: id -5 with entity 300 is
// one, id 71 is an ordinary booking.
bool TViewModelTrainerDailyClassesPresences::HoldsPlace(const TDaiClaPView* aRow) { return aRow && aRow->Id() < 0 && aRow->EntityId() > 0; }

// Maps the row id of each held place to its member, over all rows and not just the ticked ones,
// because a single row can be acted on without being ticked.
QHash<qint64, qint64> TViewModelTrainerDailyClassesPresences::HeldMembers() const {
    QHash<qint64, qint64> held;
    for (int r = 0; r < FData->RowCount(); ++r)
        if (const TDaiClaPView* row = FData->Row(r); HoldsPlace(row)) held.insert(row->Id(), row->EntityId());
    return held;
}

// Only the staff's part counts. A ticket confirmed by the member alone still shows as not
// confirmed and can still be confirmed by the staff.
bool TViewModelTrainerDailyClassesPresences::IsStaffConfirmed(qint64 aConfirmedTicket) {
    return aConfirmedTicket == qint64(TConfirmedTicket::ctkStaff) || aConfirmedTicket == qint64(TConfirmedTicket::ctkMemberAndStaff);
}

// The kind of id depends on the action: row ids for the two confirmations, entity ids for a block,
// so the result belongs with the same action in RunActionOn. Rows already in the wanted state are
// left out: of three ticked rows with one confirmed by staff, confirming gives two ids and
// withdrawing gives one.
QList<qint64> TViewModelTrainerDailyClassesPresences::IdsFor(TPresencesAction aAction) const {
    QList<qint64> ids;
    for (int r = 0; r < FData->RowCount(); ++r) {
        const TDaiClaPView* row = FData->Row(r);
        if (!row->IsSelected()) continue;
        switch (aAction) {
        case TPresencesAction::ConfirmPresences:
            if (!IsStaffConfirmed(row->ConfirmedTicket())) ids << row->Id();
            break;
        case TPresencesAction::RemoveConfirmation:
            if (IsStaffConfirmed(row->ConfirmedTicket())) ids << row->Id();
            break;
        case TPresencesAction::BlockBookings:
            // Members only: a guest has no party of its own to block.
            if (!IsGuest(row) && row->EntityId() > 0 && !ids.contains(row->EntityId())) ids << row->EntityId();
            break;
        }
    }
    return ids;
}

// 0 for staff with the permission, 1 for everyone else. Both confirmation calls send it; a block
// does not.
int TViewModelTrainerDailyClassesPresences::ToleranceCheckFlag() {
    return TSysVarPermissions::HasRolesUIPermission(kIgnoreTolerancePermission) ? 0 : 1;
}

// Uses the same test that chooses the picture in ConfirmedCell, so a click always reverses what
// the cell shows.
TPresencesAction TViewModelTrainerDailyClassesPresences::ConfirmationClick(qint64 aConfirmedTicket) {
    return IsStaffConfirmed(aConfirmedTicket) ? TPresencesAction::RemoveConfirmation : TPresencesAction::ConfirmPresences;
}

void TViewModelTrainerDailyClassesPresences::RunListAction(TPresencesAction aAction, std::function<void(const TPresencesOutcome&)> aDone,
                                                           std::function<void(const QString&)> aFailed) {
    RunActionOn(aAction, IdsFor(aAction), std::move(aDone), std::move(aFailed));
}

void TViewModelTrainerDailyClassesPresences::RunActionOn(TPresencesAction aAction, const QList<qint64>& aIds,
                                                         std::function<void(const TPresencesOutcome&)> aDone,
                                                         std::function<void(const QString&)> aFailed) {
    // Everything the task needs is copied before it starts: the rows may be reloaded, and the
    // class changed, while it runs.
    const QList<qint64> rowIds = aIds;
    const int check = ToleranceCheckFlag();
    // Entity ids (a block) are never held places.
    const QHash<qint64, qint64> held = aAction == TPresencesAction::BlockBookings ? QHash<qint64, qint64>() : HeldMembers();
    const qint64 daiClaId = FDaiClaId;
    Tasks().Run(
        QStringLiteral("action"),
        [aAction, rowIds, check, held, daiClaId] {
            TPresencesOutcome o;
            // Nothing is sent for an empty list. Withdrawing then counts as accepted and asks for
            // a reload, since no confirmation is left to withdraw; the other two actions are not
            // accepted.
            if (rowIds.isEmpty()) {
                o.Accepted = aAction == TPresencesAction::RemoveConfirmation;
                o.Reload = o.Accepted;
                return o;
            }
            const TBookedIds booked = BookHeldPlaces(daiClaId, rowIds, held);
            // One refused booking holds back the whole action. With two held places and the second
            // refused, 1 id comes back for 2: no confirmation is sent, but the first booking
            // exists, so Reload is set through Made.
            if (booked.Ids.size() != rowIds.size()) {
                o.Sent = true;
                o.Message = booked.Refusal.isEmpty() ? SaveError : booked.Refusal;
                o.Reload = booked.Made;
                return o;
            }
            const QList<qint64>& ids = booked.Ids;
            // Owns the ids in the list and so has to live past the request below.
            TObjectArena arena;
            const auto list = PresencesIdList(ids, arena);
            std::unique_ptr<TSysResponseTest> response;
            switch (aAction) {
            case TPresencesAction::ConfirmPresences: response = TDBClientClassTicket().ConfirmTicketListByTrainer(*list, check); break;
            case TPresencesAction::RemoveConfirmation: response = TDBClientClassTicket().CancelConfirmedTicketListByTrainer(*list, check); break;
            case TPresencesAction::BlockBookings: response = TDBClientNotSchC().AddNotSchCToMemberList(*list); break;
            }
            o.Sent = true;
            // A missing response counts as a refusal.
            o.Accepted = response && response->Success();
            o.Message = response ? response->MessageX().trimmed() : QString();
            // A refusal without a text gets the general one, so the user is not shown an empty
            // message.
            if (!o.Accepted && o.Message.isEmpty()) o.Message = SaveError;
            // A block changes nothing the rows show, so it needs no reload. A refused confirmation
            // still does if a place was booked on the way, because that row's negative id has
            // given way to a real booking.
            o.Reload = (o.Accepted && aAction != TPresencesAction::BlockBookings) || booked.Made;
            return o;
        },
        [aDone](TPresencesOutcome&& aOutcome) {
            // The callbacks are optional, and calling an empty std::function throws.
            if (aDone) aDone(aOutcome);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelTrainerDailyClassesPresences::CancelBruteForce(qint64 aDaiClaPId, std::function<void(bool, const QString&)> aDone,
                                                              std::function<void(const QString&)> aFailed) {
    const QHash<qint64, qint64> held = HeldMembers();
    const qint64 daiClaId = FDaiClaId;
    Tasks().Run(
        QStringLiteral("action"),
        [aDaiClaPId, held, daiClaId] {
            // A held place is booked first, then that day's booking is cancelled.
            const TBookedIds booked = BookHeldPlaces(daiClaId, {aDaiClaPId}, held);
            // One id goes in, so an empty result can only mean that the booking was refused, and
            // there is nothing to cancel.
            if (booked.Ids.isEmpty()) return std::make_pair(false, booked.Refusal.isEmpty() ? SaveError : booked.Refusal);
            // The booked id is used, not aDaiClaPId: for a held place that one is negative and
            // names no booking.
            const auto response = TDBClientClassTicket().CancelBruteForce(IdArgument32(booked.Ids.first()));
            const bool ok = response && response->Success();
            QString message = response ? response->MessageX().trimmed() : QString();
            // On success the fixed text replaces whatever the server said; on a refusal the
            // server's text comes first and SaveError only fills a gap.
            if (ok) message = Removed;
            else if (message.isEmpty()) message = SaveError;
            return std::make_pair(ok, message);
        },
        [aDone](std::pair<bool, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Plain text, not yet escaped; NameCell escapes it for the grid. The guest test comes first, so a
// row that would pass both tests reads as a guest. A held place shows GuestName in brackets, or
// "Turma" when that is empty.
QString TViewModelTrainerDailyClassesPresences::ParticipantText(const TDaiClaPView* aRow) {
    if (!aRow) return QString();
    if (IsGuest(aRow)) return QStringLiteral("Convidado - ") + aRow->GuestName();
    if (HoldsPlace(aRow)) return QStringLiteral("%1 (%2)").arg(aRow->Name(), aRow->GuestName().isEmpty() ? QStringLiteral("Turma") : aRow->GuestName());
    return aRow->Name();
}

QString TViewModelTrainerDailyClassesPresences::RemovalQuestion(const TDaiClaPView* aRow) {
    return QStringLiteral("Marcação registada para %1 será removida. Deseja continuar?").arg(ParticipantText(aRow));
}

QString TViewModelTrainerDailyClassesPresences::PhotoName(const TDaiClaPView* aRow, bool aDemoMode) {
    // A guest has no party of their own: the photo would be the guests' party's.
    if (!aRow || aDemoMode || aRow->PhotoId() <= 0 || IsGuest(aRow)) return QString();
    // The name serves as the key of FPictures, so the load and the grid must both get it from
    // here, with the same demo flag, to find the same photo.
    return TSysVarPhotoControl::GetPhotoFileName(aRow->PhotoId(), aRow->PhotoRV());
}

QString TViewModelTrainerDailyClassesPresences::NameCell(const TDaiClaPView* aRow, const QString& aPicture) {
    // A photo is drawn smaller than it is made, centred on the name's line.
    const QString size = aPicture == QLatin1String("NoPhoto") ? QString() : QStringLiteral(" width=\"30\" height=\"30\"");
    // The three texts go in with a single arg call, so a name that contains "%1" is not taken for
    // a placeholder.
    return QStringLiteral("<IMG src=\"%1\"%2 align=\"middle\">&nbsp;&nbsp;&nbsp;%3")
        .arg(aPicture.toHtmlEscaped(), size, ParticipantText(aRow).toHtmlEscaped());
}

QString TViewModelTrainerDailyClassesPresences::CellPhoneCell(const QString& aCellPhone) {
    // A number that fails the check is still shown, in red, so that the staff can see what needs
    // correcting.
    const bool valid = TSysMisc::SMSCellPhoneValidate(aCellPhone);
    return QStringLiteral("<font color=\"%1\">%2  </font>").arg(valid ? QStringLiteral("#232b31") : QStringLiteral("#FF0000"), aCellPhone.toHtmlEscaped());
}

QString TViewModelTrainerDailyClassesPresences::ConfirmedCell(qint64 aConfirmedTicket) {
    // A link with a target: the grid reports a click only on one (ConfirmationClick says what it does).
    return IsStaffConfirmed(aConfirmedTicket) ? QStringLiteral("<a href=\"unconfirm\"><IMG src=\"Confirmed\"></a>")
                                              : QStringLiteral("<a href=\"confirm\"><IMG src=\"NotConfirmed\"></a>");
}

QString TViewModelTrainerDailyClassesPresences::RemoveMemberLink(qint64 aId) {
    // The target is the row id as it stands. For a held place it is negative, such as "-5", and
    // whoever reads the link has to keep the sign, since CancelBruteForce finds the held member by
    // it.
    return QStringLiteral("<a href=\"%1\"><IMG src=\"removemember\"></a>").arg(aId);
}
