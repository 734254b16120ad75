/*
 * Keeps a working copy of one weekly class schedule for an editor, and sends its saves, deletions
 * and dated exceptions to the server in background tasks. LoadSchClas comes first: it makes the
 * copy and the decorator the setters write through, and the setters return at once while there is
 * none. Enrolments, exceptions and cancelled tickets are loaded in one pattern: the task fetches a
 * list, and the callback wraps its items in decorators. A THeld then owns client, list and
 * decorators together, while the member lists hold bare pointers to the decorators. Writes are
 * reduced to a TSchCrudAnswer and reported through the caller's TResult.
 */
#include "ViewModel.SchClasCRUDV2.h"

#include "DB.Client.DaiCla.h"
#include "DB.Client.DaiClaP.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SchClas.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DaiClaDecor.h"
#include "SchCEntDecor.h"
#include "SchClasDecor.h"
#include "Sys.Converters.h"
#include "Sys.IdArgument.h"
#include "Sys.Response.Test.h"

#include <algorithm>
#include <vector>

// A server answer with the client that owns it, and the wrappers shown over it.
struct TViewModelSchClasCRUDV2::THeld {
    // The order matters: members are destroyed from the last to the first, so the decorators go
    // before the list they wrap, and the list before its client. The void pointers let one type
    // hold any of the lists and still delete each correctly.
    std::shared_ptr<void> Client;
    std::shared_ptr<void> List;
    std::vector<std::unique_ptr<TDecor>> Decors;
};

namespace {

// Compared whole with the server's message in DeleteSchClas, line break included, so a change of
// one character here stops the match.
const QString& SchCrudInUse() {
    static const QString text = QStringLiteral("O registo já se encontra em uso.\r\nNão é possível eliminar");
    return text;
}

// Plain values copied from the response, so the response itself can end with the task.
struct TSchCrudAnswer {
    bool Success = false;
    QString Message;
    qint64 Id = 0;
};

// A missing response becomes a failure with its own message, which spares the callers a null test.
TSchCrudAnswer SchCrudAnswerOf(const std::unique_ptr<TSysResponseTest>& aResponse) {
    TSchCrudAnswer a;
    if (!aResponse) {
        a.Message = QStringLiteral("Sem resposta do servidor.");
        return a;
    }
    a.Success = aResponse->Success();
    a.Message = aResponse->MessageX();
    a.Id = aResponse->Id();
    return a;
}

template <typename TClient, typename TItem>
struct TSchCrudList {
    // The client exists as soon as the struct does; List stays null when the task asks for
    // nothing.
    std::shared_ptr<TClient> Client = std::make_shared<TClient>();
    std::shared_ptr<TDBList<TItem>> List;
};

}  // namespace

TViewModelSchClasCRUDV2::TViewModelSchClasCRUDV2(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelSchClasCRUDV2::~TViewModelSchClasCRUDV2() = default;

// Passes the change on to the observer; with none set it is dropped.
void TViewModelSchClasCRUDV2::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// Makes a copy that shares no object with aSource: the linked records are made anew in aArena,
// which must outlive the result. Of those records only the values set below are carried over, so a
// field needed later on a trainer or studio has to be added here, or it will be missing both in
// the editor and in what is saved.
TSchClas* TViewModelSchClasCRUDV2::CopySchClas(const TSchClas& aSource, TObjectArena& aArena) {
    auto* c = aArena.Make<TSchClas>();
    c->SetId(aSource.Id());
    c->SetDayWkId(aSource.DayWkId());
    c->SetClassStart(aSource.ClassStart());
    c->SetClassEnd(aSource.ClassEnd());
    c->SetAvailability(aSource.Availability());
    c->SetAvailabilityNeedConfirm(aSource.AvailabilityNeedConfirm());
    c->SetToleranceStart(aSource.ToleranceStart());
    c->SetAdvance(aSource.Advance());
    c->SetAdvancePriority(aSource.AdvancePriority());
    c->SetAdvanceNeedConfirm(aSource.AdvanceNeedConfirm());
    c->SetCancelBeforeStart(aSource.CancelBeforeStart());
    c->SetFreeNotConfirmed(aSource.FreeNotConfirmed());
    c->SetLink(aSource.Link());
    c->SetEnabled(aSource.Enabled());
    c->SetOnlineLink(aSource.OnlineLink());
    c->SetValueForVeryHighOccupation(aSource.ValueForVeryHighOccupation());
    c->SetValueForHighOccupation(aSource.ValueForHighOccupation());
    c->SetValueForModerateOccupation(aSource.ValueForModerateOccupation());
    c->SetValueForLowOccupation(aSource.ValueForLowOccupation());
    c->SetValueForVeryLowOccupation(aSource.ValueForVeryLowOccupation());
    c->SetValueForSubstitution(aSource.ValueForSubstitution());
    // The row version travels, so that the server can refuse a stale save.
    c->SetRecVersion(aSource.RecVersion());
    // Only a ClassDtId with a positive id is copied, so a record with id 0 becomes no link at all.
    // The other linked records are copied whenever they are present.
    if (const TClassDt* g = aSource.ClassDtId(); g && g->Id() > 0) {
        auto* b = aArena.Make<TClassDt>();
        b->SetId(g->Id());
        b->SetDescription(g->Description());
        b->SetShortDesc(g->ShortDesc());
        c->SetClassDtId(b);
    }
    if (const TTrainer* t = aSource.TrainerId()) {
        auto* b = aArena.Make<TTrainer>();
        b->SetId(t->Id());
        b->SetName(t->Name());
        c->SetTrainerId(b);
    }
    if (const TStudio* s = aSource.StudioId()) {
        auto* b = aArena.Make<TStudio>();
        b->SetId(s->Id());
        b->SetDescription(s->Description());
        // The studio's own club, kept apart from the schedule's club copied further down.
        if (const TClub* club = s->ClubId()) {
            auto* bc = aArena.Make<TClub>();
            bc->SetId(club->Id());
            bc->SetName(club->Name());
            b->SetClubId(bc);
        }
        c->SetStudioId(b);
    }
    if (const TSeason* s = aSource.SeasonId()) {
        auto* b = aArena.Make<TSeason>();
        b->SetId(s->Id());
        b->SetDescription(s->Description());
        c->SetSeasonId(b);
    }
    if (const TClassX* m = aSource.ClassXId()) {
        auto* b = aArena.Make<TClassX>();
        b->SetId(m->Id());
        b->SetDescription(m->Description());
        b->SetDisplayColor(m->DisplayColor());
        c->SetClassXId(b);
    }
    if (const TClub* club = aSource.ClubId()) {
        auto* b = aArena.Make<TClub>();
        b->SetId(club->Id());
        b->SetName(club->Name());
        c->SetClubId(b);
    }
    return c;
}

// Starts editing a copy, so the caller's object stays unchanged; null starts a blank schedule. The
// arena and the decorator are handed to Keep because both are used long after this call.
void TViewModelSchClasCRUDV2::LoadSchClas(const TSchClas* aSchClas) {
    auto arena = Keep(std::make_unique<TObjectArena>());
    TSchClas empty;
    FSchClas = CopySchClas(aSchClas ? *aSchClas : empty, *arena);
    FSchClasDecor = Keep(std::make_unique<TSchClasDecor>(FSchClas, this));
    // The exceptions shown belong to the previous schedule; LoadDaiClaException brings those of
    // the new one.
    FExceptions.reset();
    FDaiClaDecors.clear();
}

void TViewModelSchClasCRUDV2::SetClub(qint64 aId, const QString& aName) {
    if (!FSchClasDecor) return;
    FSchClasDecor->SetClubId(aId);
    FSchClasDecor->SetClubName(aName);
}

void TViewModelSchClasCRUDV2::SetSeason(qint64 aId, const QString& aDescription) {
    if (!FSchClasDecor) return;
    FSchClasDecor->SetSeasonId(aId);
    FSchClasDecor->SetSeasonDescription(aDescription);
}

// aStudioClubId goes to the studio's own club and does not touch the club set by SetClub.
void TViewModelSchClasCRUDV2::SetStudio(qint64 aId, const QString& aDescription, qint64 aStudioClubId) {
    if (!FSchClasDecor) return;
    FSchClasDecor->SetStudioId(aId);
    FSchClasDecor->SetStudioDescription(aDescription);
    FSchClasDecor->SetStudioClubId(aStudioClubId);
}

void TViewModelSchClasCRUDV2::SetClassX(qint64 aId, const QString& aDescription, const QString& aDisplayColor) {
    if (!FSchClasDecor) return;
    FSchClasDecor->SetClassXId(aId);
    FSchClasDecor->SetClassXDescription(aDescription);
    // The colour is written straight to the working copy, and only if it has a ClassXId object;
    // the test comes after the id was set above.
    if (FSchClas->ClassXId()) FSchClas->ClassXId()->SetDisplayColor(StringToNullable(aDisplayColor));
}

void TViewModelSchClasCRUDV2::SetTrainer(qint64 aId, const QString& aName) {
    if (!FSchClasDecor) return;
    FSchClasDecor->SetTrainerId(aId);
    FSchClasDecor->SetTrainerName(aName);
}

void TViewModelSchClasCRUDV2::SetClassDt(qint64 aId, const QString& aDescription) {
    if (!FSchClasDecor) return;
    // The group is optional: an id of 0 or less removes the link, and the description is then
    // ignored.
    if (aId <= 0) {
        FSchClasDecor->ClearClassDt();
        return;
    }
    FSchClasDecor->SetClassDtId(aId);
    FSchClasDecor->SetClassDtDescription(aDescription);
}

void TViewModelSchClasCRUDV2::SetWeekday(int aDayWkId) {
    // 0 to 7 are accepted; for example 8 is ignored and the day stays as it was.
    if (!FSchClasDecor || aDayWkId < 0 || aDayWkId > 7) return;
    FSchClasDecor->SetDayWkId(aDayWkId);
}

// Sends the working copy as it is now; edits made while the save runs are not part of it.
void TViewModelSchClasCRUDV2::SaveUpdate(bool aScheduledClassWarning, TResult aDone) {
    if (!FSchClas) {
        if (aDone) aDone(false, QStringLiteral("Não há horário para gravar."));
        return;
    }
    // The task sends its own copy: the working copy stays the GUI thread's.
    auto arena = std::make_shared<TObjectArena>();
    TSchClas* sent = CopySchClas(*FSchClas, *arena);
    // Two callbacks need the same function, so they share it. The caller may pass an empty one,
    // hence the test before each call.
    auto done = std::make_shared<TResult>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("save"),
        [arena, sent, aScheduledClassWarning] {
            TDBClientSchClas client;
            return SchCrudAnswerOf(client.SaveUpdate(sent, aScheduledClassWarning));
        },
        [this, done](TSchCrudAnswer&& a) {
            // An id in the answer is taken over, so a schedule sent with id 0 carries its row's id
            // from then on. An answer without a positive id leaves the old one.
            if (a.Success && FSchClas && a.Id > 0) FSchClas->SetId(a.Id);
            if (*done) (*done)(a.Success, a.Message);
        },
        [done](const QString& aError) {
            if (*done) (*done)(false, aError);
        });
}

// An id of 0 or less fails at once, without a message and without calling the server.
void TViewModelSchClasCRUDV2::DeleteSchClas(qint64 aSchClasId, TResult aDone) {
    if (aSchClasId <= 0) {
        if (aDone) aDone(false, QString());
        return;
    }
    auto done = std::make_shared<TResult>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("delete"),
        [aSchClasId] {
            // Only the id is sent. The working copy plays no part, so aSchClasId need not be the
            // schedule being edited.
            TSchClas bare;
            bare.SetId(aSchClasId);
            TDBClientSchClas client;
            return SchCrudAnswerOf(client.Delete(&bare));
        },
        [done](TSchCrudAnswer&& a) {
            QString message = a.Message;
            // The general "in use" refusal is swapped for advice that fits a class: make it
            // inactive instead. Other messages pass through unchanged.
            if (message == SchCrudInUse())
                message = QStringLiteral("Esta aula não pode ser eliminada.\r\nEm vez disso, remova a opção \"Aula ativa\" e grave.");
            if (*done) (*done)(a.Success, message);
        },
        [done](const QString& aError) {
            if (*done) (*done)(false, aError);
        });
}

// Uses the times of day only: 18:30 to 19:15 is 2,700,000 ms, which gives 45. An end before the
// start gives a negative number, which DuplicateRefusal turns down.
int TViewModelSchClasCRUDV2::DurationMinutes() const {
    if (!FSchClas) return 0;
    return int((FSchClas->ClassEnd().MsOfDay() - FSchClas->ClassStart().MsOfDay()) / 60000);
}

// An empty text means that duplicating is allowed. A schedule from 18:30 to 19:15 would have a
// copy ending at 20:00 and passes; one from 22:00 to 23:00 would end at exactly 24:00 and is
// refused.
QString TViewModelSchClasCRUDV2::DuplicateRefusal() const {
    if (!FSchClas) return QStringLiteral("Horário alterado, não é possível duplicar.");
    const qint64 end = FSchClas->ClassEnd().MsOfDay() + qint64(DurationMinutes()) * 60000;
    // Times are times of day: a copy can end at 23:59 at the latest (24:00 would read as 00:00).
    if (DurationMinutes() <= 0 || end >= TDateTime::MsPerDay)
        return QStringLiteral("A cópia terminaria depois das 24:00, não é possível duplicar.");
    return QString();
}

// Asks about the period the copy would take: for 18:30 to 19:15 it names 19:15 to 20:00. The
// addition wraps at midnight, so DuplicateRefusal should be asked first.
QString TViewModelSchClasCRUDV2::DuplicateQuestion() const {
    if (!FSchClas) return QString();
    const QTime end = FSchClas->ClassEnd().Time();
    const QTime newEnd = end.addSecs(DurationMinutes() * 60);
    return QStringLiteral("Será inserida uma cópia deste horário para o período das %1 às %2")
               .arg(end.toString(QStringLiteral("HH:mm")), newEnd.toString(QStringLiteral("HH:mm"))) +
           QStringLiteral("\r\n") + QStringLiteral("Quer continuar?");
}

// Turns the working copy itself into the duplicate, placed right after the original. Nothing is
// sent until SaveUpdate, and the limits are not tested here: DuplicateRefusal comes before this
// call.
void TViewModelSchClasCRUDV2::DuplicateSchClas() {
    if (!FSchClas) return;
    // Read before the start moves; afterwards start and old end would be equal and the duration 0.
    const int minutes = DurationMinutes();
    // With id 0 and an empty version the copy no longer refers to the original row, so a save does
    // not carry that row's identity.
    FSchClas->SetId(0);
    FSchClas->SetRecVersion(TDateTime());
    const TDateTime oldEnd = FSchClas->ClassEnd();
    FSchClas->SetClassStart(oldEnd);
    FSchClas->SetClassEnd(oldEnd.AddSeconds(qint64(minutes) * 60));
}

// A schedule without an id yet makes no call and ends as a success with an empty list.
void TViewModelSchClasCRUDV2::LoadSchCEnt(std::function<void(const QString&)> aDone) {
    const qint64 id = FSchClas ? FSchClas->Id() : 0;
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    using TAnswer = TSchCrudList<TDBClientSchCEnt, TSchCEnt>;
    Tasks().Run(
        QStringLiteral("enrolments"),
        [id] {
            TAnswer a;
            // release() hands the list from the client's unique pointer to the shared one, because
            // the result must outlive the task.
            if (id > 0) a.List = std::shared_ptr<TDBList<TSchCEnt>>(a.Client->GetByScheduleClass(IdArgument32(id), true).release());
            return a;
        },
        [this, done](TAnswer&& a) {
            auto held = std::make_shared<THeld>();
            held->Client = a.Client;
            held->List = a.List;
            FSchCEntDecors.clear();
            if (a.List)
                for (TSchCEnt* e : *a.List) {
                    auto decor = std::make_unique<TSchCEntDecor>(e, this);
                    // The list takes the bare address and THeld the ownership. Moving the unique
                    // pointer, or growing the vector, does not move the decorator, so the address
                    // stays good.
                    FSchCEntDecors << decor.get();
                    held->Decors.push_back(std::move(decor));
                }
            // Assigned last: this may free the previous decorators, and by now FSchCEntDecors no
            // longer points to them.
            FEnrolments = held;
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            // The pointers are cleared before their owner is released.
            FSchCEntDecors.clear();
            FEnrolments.reset();
            if (*done) (*done)(aError);
        });
}

// Only the id is filled in. The object is handed to Keep, so the caller must not delete the
// pointer.
TMemberView* TViewModelSchClasCRUDV2::NewMemberView(qint64 aMemberId) {
    auto* m = Keep(std::make_unique<TMemberView>());
    m->SetId(aMemberId);
    return m;
}

// Works like LoadSchCEnt, including the empty success for a schedule without an id, but reverses
// the order of the answer.
void TViewModelSchClasCRUDV2::LoadDaiClaException(std::function<void(const QString&)> aDone) {
    const qint64 id = FSchClas ? FSchClas->Id() : 0;
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    using TAnswer = TSchCrudList<TDBClientDaiCla, TDaiCla>;
    Tasks().Run(
        QStringLiteral("exceptions"),
        [id] {
            TAnswer a;
            if (id > 0) a.List = std::shared_ptr<TDBList<TDaiCla>>(a.Client->GetBySchClaExceptions(IdArgument32(id)).release());
            return a;
        },
        [this, done](TAnswer&& a) {
            auto held = std::make_shared<THeld>();
            held->Client = a.Client;
            held->List = a.List;
            FDaiClaDecors.clear();
            if (a.List)
                // The last one answered shows first.
                for (qsizetype i = a.List->Count() - 1; i >= 0; --i) {
                    auto decor = std::make_unique<TDaiClaDecor>(a.List->At(i), this);
                    FDaiClaDecors << decor.get();
                    held->Decors.push_back(std::move(decor));
                }
            FExceptions = held;
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            FDaiClaDecors.clear();
            FExceptions.reset();
            if (*done) (*done)(aError);
        });
}

// aIndex counts in the order shown, so 0 is the last exception the server answered. Outside the
// list the result is -1.
qint64 TViewModelSchClasCRUDV2::GetDaiClaId(int aIndex) const {
    if (aIndex < 0 || aIndex >= FDaiClaDecors.size()) return -1;
    return FDaiClaDecors.at(aIndex)->DaiClaId();
}

// Cancels the class of one date for the schedule being edited. The list of exceptions is not
// refreshed here; call LoadDaiClaException after a success.
void TViewModelSchClasCRUDV2::CancelDailyClass(const QDate& aClassDate, bool aAbortIfHasValidTickets, TResult aDone) {
    const qint64 id = FSchClas ? FSchClas->Id() : 0;
    auto done = std::make_shared<TResult>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("exception-write"),
        [id, aClassDate, aAbortIfHasValidTickets] {
            TDBClientDaiCla client;
            return SchCrudAnswerOf(client.CancelDailyClass(IdArgument32(id), TDateTime::FromDate(aClassDate), aAbortIfHasValidTickets));
        },
        [done](TSchCrudAnswer&& a) {
            if (*done) (*done)(a.Success, a.Message);
        },
        [done](const QString& aError) {
            if (*done) (*done)(false, aError);
        });
}

// Gives the class of one date another trainer and other times. The schedule's own trainer and
// times in the working copy stay as they are.
void TViewModelSchClasCRUDV2::AddDailyClassException(qint64 aNewTrainerId, const QDate& aClassDate, const QTime& aNewClassStart,
                                                     const QTime& aNewClassEnd, TResult aDone) {
    // Checked before any call, so a missing choice is answered at once. kNoTrainer is named as
    // well, which keeps the test right whatever its value.
    if (aNewTrainerId == kNoTrainer || aNewTrainerId <= 0) {
        if (aDone) aDone(false, QStringLiteral("Selecione um professor"));
        return;
    }
    const qint64 id = FSchClas ? FSchClas->Id() : 0;
    auto done = std::make_shared<TResult>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("exception-write"),
        [id, aNewTrainerId, aClassDate, aNewClassStart, aNewClassEnd] {
            TDBClientDaiCla client;
            // The day and the two times travel as separate values, so the times carry no date of
            // their own from here.
            return SchCrudAnswerOf(client.AddDailyClassException(IdArgument32(id), IdArgument32(aNewTrainerId), TDateTime::FromDate(aClassDate),
                                                                 TDateTime::FromTime(aNewClassStart), TDateTime::FromTime(aNewClassEnd)));
        },
        [done](TSchCrudAnswer&& a) {
            if (*done) (*done)(a.Success, a.Message);
        },
        [done](const QString& aError) {
            if (*done) (*done)(false, aError);
        });
}

// aDaiClaId is the id of the exception, as GetDaiClaId returns it, and not that of the schedule.
// Rule out its -1 first, as the id goes out without a check.
void TViewModelSchClasCRUDV2::RemoveDailyClassException(qint64 aDaiClaId, TResult aDone) {
    auto done = std::make_shared<TResult>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("exception-write"),
        [aDaiClaId] {
            TDBClientDaiCla client;
            return SchCrudAnswerOf(client.RemoveDailyClassException(IdArgument32(aDaiClaId)));
        },
        [done](TSchCrudAnswer&& a) {
            if (*done) (*done)(a.Success, a.Message);
        },
        [done](const QString& aError) {
            if (*done) (*done)(false, aError);
        });
}

// Loads the cancelled tickets of one dated class, so the id comes from the caller and not from the
// working copy. The steps and their order are those of LoadSchCEnt.
void TViewModelSchClasCRUDV2::LoadDaiClaPCanceled(qint64 aDaiClaId, std::function<void(const QString&)> aDone) {
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    using TAnswer = TSchCrudList<TDBClientDaiClaP, TDaiClaP>;
    Tasks().Run(
        QStringLiteral("annulled"),
        [aDaiClaId] {
            TAnswer a;
            a.List = std::shared_ptr<TDBList<TDaiClaP>>(a.Client->GetCanceledTicket(IdArgument32(aDaiClaId), true).release());
            return a;
        },
        [this, done](TAnswer&& a) {
            auto held = std::make_shared<THeld>();
            held->Client = a.Client;
            held->List = a.List;
            FDaiClaPDecors.clear();
            if (a.List)
                for (TDaiClaP* p : *a.List) {
                    auto decor = std::make_unique<TDaiClaPDecor>(p, this);
                    FDaiClaPDecors << decor.get();
                    held->Decors.push_back(std::move(decor));
                }
            // Replaces the previous owner only after FDaiClaPDecors was filled anew, so no pointer
            // in it refers to a freed decorator.
            FAnnulled = held;
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            FDaiClaPDecors.clear();
            FAnnulled.reset();
            if (*done) (*done)(aError);
        });
}

// Only remembers the choice; nothing is sent. An id of 0 or less is stored as kNoTrainer with an
// empty name, even if a name was given, and AddDailyClassException refuses that id.
void TViewModelSchClasCRUDV2::SetTrainerSubstitution(qint64 aTrainerId, const QString& aTrainerName) {
    FTrainerSubstitutionId = aTrainerId > 0 ? aTrainerId : kNoTrainer;
    FTrainerSubstitutionName = aTrainerId > 0 ? aTrainerName : QString();
}
