/*
 * Loads a person's notes into a list model, counts them, and builds and sends new ones. Server
 * calls run as tasks under two keys, "load" for reading and "write" for changes, and their answers
 * come back through callbacks. A load hands over its client and notes together, and each note gets
 * a wrapper that the model shows through a bare pointer, so rows, wrappers and notes must be
 * released in that order. For a new note, KindToSend picks the kind, BuildNote makes the record
 * and Send saves it through the matching client.
 */
#include "ViewModel.NotAcc.CRUD.h"

#include "DB.Client.NotAcc.h"
#include "DB.Client.NotSchC.h"
#include "DB.Client.Notify.h"
#include "DB.Schema.h"
#include "NotifyDecor.h"
#include "Sys.IdArgument.h"
#include "Sys.VarPermissions.h"

namespace {

// This value and the entry block type below are also written as the defaults 5 and 1 in
// TNoteToSend, so they must change together.
constexpr int kNotAccFirstAction = 5;  // "Nota interna"
constexpr int kNotAccEntries = 1;      // btAccesses
constexpr int kNotAccBookings = 2;     // btSchCla
constexpr qint64 kNotAccComment = 6;
constexpr qint64 kNotAccEntryBlock = 5;
constexpr qint64 kNotAccBookingBlock = 10;

}  // namespace

// ---------------------------------------------------------------- list

int TNotifyListModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

QVariant TNotifyListModel::data(const QModelIndex& aIndex, int aRole) const {
    // A stale or foreign row gives an empty value instead of reading past FRows.
    if (!aIndex.isValid() || aIndex.row() < 0 || aIndex.row() >= int(FRows.size())) return QVariant();
    const TNotifyDecor* d = FRows[size_t(aIndex.row())];
    switch (aRole) {
    case Qt::DisplayRole: return d->Description();
    case DetailRole: return d->DescriptionDetail();
    case Detail2Role: return d->DescriptionDetail2();
    case CanceledRole: return d->Canceled();
    case IdRole: return d->Id();
    default: return QVariant();
    }
}

QHash<int, QByteArray> TNotifyListModel::roleNames() const {
    return {{Qt::DisplayRole, "Description"}, {DetailRole, "DescriptionDetail"}, {Detail2Role, "DescriptionDetail2"},
            {CanceledRole, "Canceled"}, {IdRole, "Id"}};
}

// The rows are borrowed: the model keeps bare pointers, so the owner of the wrappers has to
// replace the rows here before deleting any of them. The reset makes attached views drop their old
// indexes.
void TNotifyListModel::SetRows(std::vector<TNotifyDecor*> aRows) {
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
}

TNotifyDecor* TNotifyListModel::At(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[size_t(aRow)] : nullptr; }

// ---------------------------------------------------------------- rules

TViewModelNotAccCRUD::TNoteKind TViewModelNotAccCRUD::KindToSend(TNotesTabMode aMode, bool aBlocked, int aBlockType) {
    // The mode and the toggle outrank the block type: type 2 gives a booking block for a blocked
    // note in AccessAndComments, but a comment in the other mode or with the toggle off. A type
    // that is neither 1 nor 2 also ends as a comment.
    if (aMode != TNotesTabMode::AccessAndComments || !aBlocked) return TNoteKind::Comment;
    if (aBlockType == kNotAccEntries) return TNoteKind::EntryBlock;
    if (aBlockType == kNotAccBookings) return TNoteKind::BookingBlock;
    return TNoteKind::Comment;
}

QString TViewModelNotAccCRUD::TitleText(int aCount, bool aAfterSend) {
    if (aCount <= 0 && !aAfterSend) return QString();
    return QString::number(aCount);
}

// Makes the note and the records it links in one arena that the result carries, so Note may be
// used only while Stubs lives. The switch chooses the class and sets what differs by kind; the
// fields common to all kinds are then set through the TNotify base.
TViewModelNotAccCRUD::TBuiltNote TViewModelNotAccCRUD::BuildNote(TNoteKind aKind, const TNoteToSend& aNote, qint64 aEntityId,
                                                                  TDateTime aNow) {
    TBuiltNote out;
    out.Stubs = std::make_unique<TObjectArena>();
    TObjectArena& arena = *out.Stubs;
    switch (aKind) {
    case TNoteKind::Comment:
        out.Note = arena.Make<TNotify>();
        out.Note->SetNotifTpId(kNotAccComment);
        // A comment keeps the full time of writing, while the blocks below are dated by the day
        // they start, without a time.
        out.Note->SetNotifyDate(aNow);
        break;
    case TNoteKind::EntryBlock: {
        auto* block = arena.Make<TNotAcc>();
        block->SetNotifTpId(kNotAccEntryBlock);
        block->SetNotifyDate(aNote.Start.DatePart());
        // A zero End leaves the end date unset, which is how an open-ended block is stored.
        if (!aNote.End.IsZero()) block->SetEndNotify(aNote.End.DatePart());
        // The predefined note is kept on entry blocks only.
        if (aNote.WarningId != 0) {
            auto* warning = arena.Make<TWarning>();
            warning->SetId(aNote.WarningId);
            block->SetWarningId(warning);
        }
        out.Note = block;
        break;
    }
    case TNoteKind::BookingBlock: {
        auto* block = arena.Make<TNotSchC>();
        block->SetNotifTpId(kNotAccBookingBlock);
        block->SetNotifyDate(aNote.Start.DatePart());
        if (!aNote.End.IsZero()) block->SetEndNotify(aNote.End.DatePart());
        out.Note = block;
        break;
    }
    }
    TNotify* note = out.Note;
    note->SetId(0);
    note->SetStNotifId(0);
    note->SetCreated(aNow);
    note->SetDescription(aNote.Description);
    note->SetEntityActionId(aNote.EntityActionId);
    // The entity and the user are linked as stubs that carry just their id.
    auto* entity = arena.Make<TEntity>();
    entity->SetId(aEntityId);
    note->SetEntityId(entity);
    auto* user = arena.Make<TUserX>();
    user->SetId(aNote.UserXId);
    note->SetUserXId(user);
    return out;
}

QString TViewModelNotAccCRUD::WriteRefusal(const TNotesEntity& aEntity, quint16 aPermission) {
    // The club is tested first, so a user who lacks both permissions reads the club message.
    if (!TSysVarPermissions::HasLoadedClubUIPermission(aEntity.ClubId)) return NoClubPermission;
    if (!TSysVarPermissions::HasRolesUIPermission(aPermission)) return NoPermission;
    return QString();
}

// A text of blanks only says nothing: it is refused like an empty one.
QString TViewModelNotAccCRUD::TextRefusal(const QString& aText) { return aText.trimmed().isEmpty() ? NoText : QString(); }

// ---------------------------------------------------------------- view model

struct TViewModelNotAccCRUD::TLoad {
    // Members are destroyed in reverse order, so the list goes before the client that produced it;
    // keep Client declared first.
    std::unique_ptr<TDBClientNotify> Client;
    std::unique_ptr<TDBList<TNotify>> List;
};

TViewModelNotAccCRUD::TViewModelNotAccCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FList(new TNotifyListModel(this)),
      FEntityActionId(kNotAccFirstAction, TEnumTranslator::Translate(TEntityAction(kNotAccFirstAction))),
      FBlockType(kNotAccEntries, TEnumTranslator::Translate(TBlockType(kNotAccEntries))) {}

// The list lets go of the wrappers before they go, and they before the notes.
TViewModelNotAccCRUD::~TViewModelNotAccCRUD() {
    // The model is a QObject child and is deleted by the base destructor, after the members of
    // this class. Without this line it would hold pointers to deleted wrappers until then.
    FList->SetRows({});
    FDecors.clear();
}

void TViewModelNotAccCRUD::LoadAccNotList(bool aWithCompleted, TNotesTabMode aMode, TLoaded aDone, TFailed aFailed) {
    if (!HasEntity()) {
        // A load still under way for the previous person could otherwise refill the list after it
        // is emptied here.
        Tasks().Cancel(QStringLiteral("load"));
        FList->SetRows({});
        FDecors.clear();
        FLoaded.reset();
        if (aDone) aDone(0);
        return;
    }
    // The arguments are worked out before the task starts, so the worker uses plain values and
    // reads no member of the view model.
    const qint32 entity = IdArgument32(FEntity.Id);
    const qint32 state = StateOf(aWithCompleted);
    const bool all = aMode == TNotesTabMode::AccessAndComments;
    Tasks().Run(
        QStringLiteral("load"),
        [entity, state, all] {
            // Client and list travel together in one shared object, so the notes stay alive after
            // the worker ends and for as long as rows show them.
            auto load = std::make_shared<TLoad>();
            load->Client = std::make_unique<TDBClientNotify>();
            load->List = all ? load->Client->GetAccessAndComment(entity, state) : load->Client->GetComment(entity, state);
            return load;
        },
        [this, aDone](std::shared_ptr<TLoad>&& aLoad) {
            // The old rows and wrappers go before FLoaded is replaced, because that assignment can
            // free the notes they point to.
            FList->SetRows({});
            FDecors.clear();
            FLoaded = std::move(aLoad);
            std::vector<TNotifyDecor*> rows;
            // A missing list is shown as an empty one, and aDone then gets 0.
            if (FLoaded->List) {
                FDecors.reserve(size_t(FLoaded->List->Count()));
                rows.reserve(size_t(FLoaded->List->Count()));
                for (TNotify* n : *FLoaded->List) {
                    // The wrapper receives the observer held at this moment, so SetObserver has to
                    // come before the load.
                    FDecors.push_back(std::make_unique<TNotifyDecor>(n, FiObserver));
                    rows.push_back(FDecors.back().get());
                }
            }
            FList->SetRows(std::move(rows));
            if (aDone) aDone(GetNotifyCount());
        },
        std::move(aFailed));
}

void TViewModelNotAccCRUD::CountAccNot(bool aWithCompleted, TNotesTabMode aMode, TLoaded aDone, TFailed aFailed) {
    if (!HasEntity()) {
        if (aDone) aDone(0);
        return;
    }
    const qint32 entity = IdArgument32(FEntity.Id);
    const qint32 state = StateOf(aWithCompleted);
    const bool all = aMode == TNotesTabMode::AccessAndComments;
    // Uses the same key as LoadAccNotList but leaves the rows alone: GetNotifyCount goes on giving
    // the number of the last load.
    Tasks().Run(
        QStringLiteral("load"),
        [entity, state, all] {
            TDBClientNotify client;
            return all ? client.CountAccessAndComment(entity, state) : client.CountComment(entity, state);
        },
        [aDone](qint32 aCount) {
            if (aDone) aDone(aCount);
        },
        std::move(aFailed));
}

// A write on the "write" channel: the answer's success and message.
void TViewModelNotAccCRUD::RunWrite(std::function<std::unique_ptr<TSysResponseTest>()> aCall, TDone aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("write"),
        [aCall] {
            const auto r = aCall();
            // A null answer counts as a failure with an empty message. The result is copied into a
            // pair, so the response object ends with the worker.
            return std::make_pair(r && r->Success(), r ? r->MessageX() : QString());
        },
        [aDone](std::pair<bool, QString>&& aAnswer) {
            if (aDone) aDone(aAnswer.first, aAnswer.second);
        },
        std::move(aFailed));
}

void TViewModelNotAccCRUD::Send(TNoteKind aKind, const TNoteToSend& aNote, TDone aDone, TFailed aFailed) {
    // Person and time are fixed here, at the call, so choosing another person later does not
    // redirect the note. The shared pointer is needed because TBuiltNote can only be moved, while
    // the std::function that captures it must be copyable; it also keeps the arena alive until the
    // save ends.
    auto built = std::make_shared<TBuiltNote>(BuildNote(aKind, aNote, FEntity.Id, TDateTime::Now()));
    RunWrite(
        [built, aKind]() -> std::unique_ptr<TSysResponseTest> {
            const TNotify* note = built->Note;
            switch (aKind) {
            // The casts hold because aKind is the same value that chose the class in BuildNote.
            case TNoteKind::EntryBlock: return TDBClientNotAcc().SaveUpdate(static_cast<const TNotAcc*>(note));
            case TNoteKind::BookingBlock: return TDBClientNotSchC().SaveUpdate(static_cast<const TNotSchC*>(note));
            case TNoteKind::Comment: break;
            }
            return TDBClientNotify().SaveUpdate(note);
        },
        std::move(aDone), std::move(aFailed));
}

void TViewModelNotAccCRUD::SetRead(qint64 aId, TDone aDone, TFailed aFailed) {
    const qint32 id = IdArgument32(aId);
    RunWrite([id] { return TDBClientNotAcc().SetRead(id); }, std::move(aDone), std::move(aFailed));
}

void TViewModelNotAccCRUD::SetEntityActionId(const TEnumForBinding* aItem) {
    if (!aItem) return;
    FEntityActionId = TEnumForBinding(aItem->Id(), aItem->Description());
    emit ChoicesChanged();
}

int TViewModelNotAccCRUD::GetEntityActionId() const { return FEntityActionId.Id() ? FEntityActionId.Id() : kNotAccFirstAction; }

void TViewModelNotAccCRUD::SetWarning(const TWarning* aWarning) {
    // A null warning clears the choice: 0 is the value BuildNote reads as no predefined note.
    FWarningId = aWarning ? aWarning->Id() : 0;
    FWarningText = aWarning ? aWarning->Description() : QString();
    emit ChoicesChanged();
}

void TViewModelNotAccCRUD::SetBlockTypeEnumBinding(const TEnumForBinding* aItem) {
    if (!aItem) return;
    FBlockType = TEnumForBinding(aItem->Id(), aItem->Description());
    emit ChoicesChanged();
}

// Without a chosen type the result is -9999999, which KindToSend treats as a comment.
int TViewModelNotAccCRUD::GetBlockTypeEnumBinding() const { return FBlockType.Id() ? FBlockType.Id() : -9999999; }
