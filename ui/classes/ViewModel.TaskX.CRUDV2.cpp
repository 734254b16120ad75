/*
 * Holds one task while it is edited: NewTaskX builds it from a template, or SetLoadedTaskX takes
 * one that was read elsewhere. The setters change that task in place and report through Modified,
 * the text methods derive what is displayed, and PrepareSave tidies the links and returns a
 * separate copy for the save. Objects created here come from FArena, while a loaded task is kept
 * alive by FLoadedOwner. A linked person with id 0 is a placeholder for "nobody picked", a
 * convention shared by the setters, the texts and the save.
 */
#include "ViewModel.TaskX.CRUDV2.h"

#include "TaskXDecor.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QUuid>

namespace {

constexpr int kTaskXMemberKind = int(TEntityType::etMember);
constexpr int kTaskXProspecKind = int(TEntityType::etProspec);
const QString kTaskXDayFormat = QStringLiteral("dd-MM-yyyy");
const QString kTaskXDayTimeFormat = QStringLiteral("dd-MM-yyyy hh:mm");

QString TaskXWhen(const TDateTime& aWhen, const QString& aFormat) { return aWhen.ToQDateTime().toString(aFormat); }

}  // namespace

// Takes the club, the user and the time in one snapshot. NewTaskX works from this argument and
// does not read the global settings itself.
TTaskXSession TTaskXSession::Current() {
    TTaskXSession s;
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    s.ClubId = settings.ClubId();
    s.ClubName = settings.ClubName();
    const TSysConnection& session = TSysConnection::GetInstance();
    s.StaffEntityId = session.EntityId();
    s.StaffName = session.Name();
    s.UserXId = session.UserXId();
    s.UserName = session.Name();
    s.Now = TDateTime::Now();
    return s;
}

TViewModelTaskXCRUDV2::TViewModelTaskXCRUDV2(QObject* aParent)
    : TViewModelBase(aParent), FArena(std::make_unique<TObjectArena>()) {}

// The decorator refers to the task and to this view model, so it goes first, while both still
// exist.
TViewModelTaskXCRUDV2::~TViewModelTaskXCRUDV2() { FDecor.reset(); }

void TViewModelTaskXCRUDV2::Modified() {
    // The decorator already passes the state on to the observer. Calling the observer here as well
    // would notify it twice.
    if (FDecor) {
        FDecor->SetStateObj(TStateObj::Modified);  // tells the observer
    } else if (FObserver) {
        FObserver->Update(TStateObj::Modified);
    }
}

TEntity* TViewModelTaskXCRUDV2::MakePerson(qint64 aId, const QString& aName, const QString& aCode, int aEntityTypeId) {
    TEntity* person;
    // The kind decides the class: a member becomes a TMember, which carries the code, and any
    // other kind becomes a TProspec, for which aCode is ignored. EntityIdRBDesc later finds the
    // code again by a cast to TCustom.
    if (aEntityTypeId == kTaskXMemberKind) {
        auto* m = FArena->Make<TMember>();
        m->SetCustomCod(aCode);
        person = m;
    } else {
        person = FArena->Make<TProspec>();
    }
    person->SetId(aId);
    person->SetName(aName);
    person->SetEntityTypeId(aEntityTypeId);
    return person;
}

void TViewModelTaskXCRUDV2::NewTaskX(const TTaskX& aTemplate, const TTaskXSession& aSession) {
    // The decorator must go before the owner, since releasing the owner can destroy the task it
    // wraps.
    FDecor.reset();
    FLoadedOwner.reset();
    auto* t = FArena->Make<TTaskX>();
    // Id 0 marks a task that is not saved yet; EntityIdOwDesc relies on it.
    t->SetId(0);
    t->SetDescription(TNullable<QString>());
    t->SetCreated(aSession.Now);
    t->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    t->SetDeadline(aTemplate.Deadline());
    // The session's club is the default and is overwritten further down when the template has a
    // club of its own. A template without one therefore still yields a task with a club.
    auto* club = FArena->Make<TClub>();
    club->SetId(aSession.ClubId);
    club->SetName(aSession.ClubName);
    t->SetClubId(club);
    t->SetTaskStatusId(aTemplate.TaskStatusId());
    t->SetTaskTypeId(aTemplate.TaskTypeId());
    t->SetTaskXStatusId(aTemplate.TaskXStatusId().ValueOr(0));
    t->SetTaskXVersion(1);
    t->SetRecVersion(aSession.Now);
    // The linked objects are copied field by field, so later edits of the new task do not reach
    // back into the template.
    if (const TEntity* rb = aTemplate.EntityIdRB()) {
        const auto* member = dynamic_cast<const TCustom*>(rb);
        // A person counts as a member by the type id or by being a TCustom. Either is enough, so a
        // TCustom with a different type id is still copied as a member, code included.
        const int kind = rb->EntityTypeId() == kTaskXMemberKind || member ? kTaskXMemberKind : rb->EntityTypeId();
        t->SetEntityIdRB(MakePerson(rb->Id(), rb->Name(), member ? member->CustomCod() : QString(), kind));
    }
    auto* owner = FArena->Make<TEntity>();
    owner->SetId(aSession.StaffEntityId);
    owner->SetName(aSession.StaffName);
    t->SetEntityIdOw(owner);
    if (const TEntity* at = aTemplate.EntityIdAT()) {
        auto* a = FArena->Make<TEntity>();
        a->SetId(at->Id());
        a->SetName(at->Name());
        a->SetEntityTypeId(at->EntityTypeId());
        t->SetEntityIdAT(a);
    }
    if (const TClub* c = aTemplate.ClubId()) {
        club->SetId(c->Id());
        club->SetName(c->Name());
    }
    if (const TEventTp* tp = aTemplate.EventTpId()) {
        auto* copy = FArena->Make<TEventTp>();
        copy->SetId(tp->Id());
        copy->SetTitle(tp->Title());
        copy->SetEventCategoryId(tp->EventCategoryId());
        copy->SetEventColor(tp->EventColor());
        t->SetEventTpId(copy);
    }
    FTaskX = t;
    // The filter follows the copied person, and starts at member when the template names nobody.
    FEntityTypeFilter = t->EntityIdRB() ? t->EntityIdRB()->EntityTypeId() : kTaskXMemberKind;
    FDecor = std::make_unique<TTaskXDecor>(FTaskX, this, FObserver);
}

void TViewModelTaskXCRUDV2::SetLoadedTaskX(TTaskX* aTask, std::shared_ptr<void> aOwner) {
    // The old decorator goes before aOwner replaces the previous owner, because that can free the
    // previous task. A null aTask is accepted: no decorator is built, the setters that need a task
    // do nothing and the texts fall back to their defaults.
    FDecor.reset();
    FLoadedOwner = std::move(aOwner);
    FTaskX = aTask;
    FEntityTypeFilter = aTask && aTask->EntityIdRB() ? aTask->EntityIdRB()->EntityTypeId() : kTaskXMemberKind;
    // The filter is narrowed to two values here: whatever is not a member is shown as a prospect.
    if (FEntityTypeFilter != kTaskXMemberKind) FEntityTypeFilter = kTaskXProspecKind;
    if (FTaskX) FDecor = std::make_unique<TTaskXDecor>(FTaskX, this, FObserver);
}

// ---------------------------------------------------------------- choices

void TViewModelTaskXCRUDV2::SetEntityIdAT(qint64 aId, const QString& aName, int aEntityTypeId) {
    if (!FTaskX) return;
    // An existing link is overwritten in place, so pointers to it stay valid; an object is made
    // only for the first choice. SetClub and SetEventTp do the same.
    TEntity* at = FTaskX->EntityIdAT();
    if (!at) {
        at = FArena->Make<TEntity>();
        FTaskX->SetEntityIdAT(at);
    }
    at->SetId(aId);
    at->SetName(aName);
    at->SetEntityTypeId(aEntityTypeId);
    Modified();
}

void TViewModelTaskXCRUDV2::SetClub(qint64 aId, const QString& aName) {
    if (!FTaskX) return;
    TClub* club = FTaskX->ClubId();
    if (!club) {
        club = FArena->Make<TClub>();
        FTaskX->SetClubId(club);
    }
    club->SetId(aId);
    club->SetName(aName);
    Modified();
}

void TViewModelTaskXCRUDV2::SetEventStatus(int aStatus) {
    if (!FTaskX) return;
    FTaskX->SetTaskXStatusId(aStatus);
    // The two status fields must move together: the done status sets TaskStatusId to 1, and
    // another status, even after done, puts it back to 0.
    FTaskX->SetTaskStatusId(aStatus == int(TTaskXStatus::tstDone) ? 1 : 0);
    Modified();
}

void TViewModelTaskXCRUDV2::SetEventTp(qint64 aId, const QString& aTitle, const QString& aColor, int aCategory) {
    if (!FTaskX) return;
    TEventTp* tp = FTaskX->EventTpId();
    if (!tp) {
        tp = FArena->Make<TEventTp>();
        FTaskX->SetEventTpId(tp);
    }
    tp->SetId(aId);
    tp->SetTitle(aTitle);
    tp->SetEventColor(aColor);
    tp->SetEventCategoryId(aCategory);
    bool unlink = false;
    // Categories 1 to 9 and 12 go with members only, and 15 to 17 with no person at all. Changing
    // to category 3 keeps a linked member but clears a prospect; changing to 16 clears either.
    // Other categories leave the person alone.
    if ((aCategory >= 1 && aCategory <= 9) || aCategory == 12)
        unlink = FTaskX->EntityIdRB() && FTaskX->EntityIdRB()->EntityTypeId() != kTaskXMemberKind;
    else if (aCategory >= 15 && aCategory <= 17)
        unlink = FTaskX->EntityIdRB() != nullptr;
    if (unlink) {
        // The link stays as an empty member: its id, name and code cleared.
        TEntity* rb = FTaskX->EntityIdRB();
        // With id 0 the person field becomes editable again, and PrepareSave drops the link if
        // nobody is picked afterwards.
        rb->SetId(0);
        rb->SetName(QString());
        rb->SetEntityTypeId(kTaskXMemberKind);
        if (auto* c = dynamic_cast<TCustom*>(rb)) c->SetCustomCod(QString());
    }
    Modified();
}

void TViewModelTaskXCRUDV2::SetEntityIdRB(qint64 aId, const QString& aName, const QString& aCode, int aEntityTypeId) {
    if (!FTaskX) return;
    // Id 0 means "nobody" and removes the link. Otherwise a new person is made instead of changing
    // the old one, because the kind decides the object's class.
    if (aId == 0) {
        ClearEntityIdRB();
        return;
    }
    FTaskX->SetEntityIdRB(MakePerson(aId, aName, aCode, aEntityTypeId == kTaskXMemberKind ? kTaskXMemberKind : aEntityTypeId));
    Modified();
}

void TViewModelTaskXCRUDV2::ClearEntityIdRB() {
    if (!FTaskX) return;
    FTaskX->SetEntityIdRB(nullptr);
    Modified();
}

void TViewModelTaskXCRUDV2::SetEntityTypeFilter(int aKind) {
    FEntityTypeFilter = aKind;
    if (!FTaskX) return;
    const TEntity* rb = FTaskX->EntityIdRB();
    // A person of another kind cannot stay under the new filter and gives way to a blank one of
    // that kind; a person of the same kind is kept. Moving from member to prospect thus leaves a
    // prospect with id 0 and no name.
    if (!rb || rb->EntityTypeId() != aKind) FTaskX->SetEntityIdRB(MakePerson(0, QString(), QString(), aKind));
    // The change is announced through EntityChanged, not through Modified.
    if (FDecor) FDecor->EntityChanged();
}

QString TViewModelTaskXCRUDV2::EntityTypeFilterText() const {
    return TEnumTranslator::Translate(TEntityType(FEntityTypeFilter));
}

void TViewModelTaskXCRUDV2::SetTaskStatusChange(int aId, const QString& aText) {
    FTaskStatusChangeId = aId;
    FTaskStatusChangeText = aText;
}

// ---------------------------------------------------------------- notes

bool TViewModelTaskXCRUDV2::AddTaskItem(const QString& aComment, qint64 aUserXId, const QString& aUserName) {
    // Blank text is refused before anything is created. The check trims, but the note keeps its
    // text as typed, cut to 255 characters.
    if (!FTaskX || aComment.trimmed().isEmpty()) return false;
    auto* note = FArena->Make<TTaskItm>();
    // As with tasks, a note starts with id 0. It is only added to the task's list here and goes
    // out with the task in PrepareSave.
    note->SetId(0);
    note->SetComment(aComment.left(255));
    note->SetCreated(TDateTime::Now());
    auto* user = FArena->Make<TUserX>();
    user->SetId(aUserXId);
    user->SetUserName(aUserName);
    note->SetUserXId(user);
    FTaskX->TaskItmList().AddObject(note);
    Modified();
    return true;
}

int TViewModelTaskXCRUDV2::NoteCount() const { return FTaskX ? int(FTaskX->TaskItmList().Count()) : 0; }

QString TViewModelTaskXCRUDV2::NoteDetail(const TTaskItm& aNote) {
    const QString when = TaskXWhen(aNote.Created(), kTaskXDayTimeFormat);
    // A missing user and a user without a name are treated alike and shown as "Desconhecido".
    if (const TUserX* user = aNote.UserXId(); user && !user->UserName().isEmpty()) return user->UserName() + QStringLiteral(" @ ") + when;
    return QStringLiteral("Desconhecido @ ") + when;
}

QList<std::pair<QString, QString>> TViewModelTaskXCRUDV2::NoteLines() const {
    QList<std::pair<QString, QString>> out;
    if (!FTaskX) return out;
    for (const TTaskItm* note : FTaskX->TaskItmList()) out.append({note->Comment(), NoteDetail(*note)});
    return out;
}

// ---------------------------------------------------------------- texts

int TViewModelTaskXCRUDV2::Category() const {
    // 0 covers three cases: no task, no event type, and an event type whose category is null.
    if (!FTaskX || !FTaskX->EventTpId()) return 0;
    return FTaskX->EventTpId()->EventCategoryId().ValueOr(0);
}

QString TViewModelTaskXCRUDV2::TaskStatusIdDesc() const {
    const int state = FTaskX ? FTaskX->TaskXStatusId().ValueOr(0) : 0;
    return TEnumTranslator::Translate(TTaskXStatus(state));
}

QString TViewModelTaskXCRUDV2::EventTpTitleCalc() const {
    return FTaskX && FTaskX->EventTpId() ? FTaskX->EventTpId()->Title() : QString();
}

QColor TViewModelTaskXCRUDV2::EventTpIdColor() const {
    // This grey is the fallback for a missing task or event type, an empty colour and a text that
    // QColor cannot parse.
    const QColor none(0xC6, 0xC4, 0xC4);
    if (!FTaskX || !FTaskX->EventTpId()) return none;
    QString text = FTaskX->EventTpId()->EventColor().trimmed();
    if (text.isEmpty()) return none;
    // "#AARRGGBB" as the agenda keeps colours; opaque either way.
    QColor c(text);
    if (!c.isValid()) return none;
    // The stored alpha is discarded: "#80FF0000" comes out as opaque red, not as a
    // half-transparent one.
    c.setAlpha(255);
    return c;
}

qint64 TViewModelTaskXCRUDV2::EntityRBId() const {
    return FTaskX && FTaskX->EntityIdRB() ? FTaskX->EntityIdRB()->Id() : 0;
}

int TViewModelTaskXCRUDV2::EntityRBType() const {
    // With nobody linked, the kind chosen in the filter is the answer.
    return FTaskX && FTaskX->EntityIdRB() ? FTaskX->EntityIdRB()->EntityTypeId() : FEntityTypeFilter;
}

QString TViewModelTaskXCRUDV2::EntityIdRBDesc() const {
    const TEntity* rb = FTaskX ? FTaskX->EntityIdRB() : nullptr;
    // A placeholder with id 0 gives an empty text, just like no link. Otherwise a prospect with id
    // 42 reads "PRS42 - " and the name, and a member with code 120 reads "120 - " and the name.
    if (!rb || rb->Id() == 0) return QString();
    const QString name = TSysMisc::GetFirstLastName(rb->Name());
    if (rb->EntityTypeId() != kTaskXMemberKind) return QStringLiteral("%1%2 - %3").arg(QStringLiteral("PRS")).arg(rb->Id()).arg(name);
    const auto* member = dynamic_cast<const TCustom*>(rb);
    return QStringLiteral("%1 - %2").arg(member ? member->CustomCod() : QString(), name);
}

// The field is locked once a real person is linked. ClearEntityIdRB, or a link whose id is 0,
// opens it again.
bool TViewModelTaskXCRUDV2::IsReadOnlyEntityRB() const { return EntityRBId() != 0; }

QString TViewModelTaskXCRUDV2::EntityIdOwDesc() const {
    if (!FTaskX) return QString();
    // An unsaved task shows the day alone and a saved one the time as well. The system flag is
    // considered only for saved tasks, so a new one names its owner.
    const bool saved = FTaskX->Id() != 0;
    const QString when = TaskXWhen(FTaskX->Created(), saved ? kTaskXDayTimeFormat : kTaskXDayFormat);
    if (saved && FTaskX->SystemTask() == 1) return QStringLiteral("Criado por: Sistema @ ") + when;
    if (const TEntity* ow = FTaskX->EntityIdOw()) return QStringLiteral("Criado por: ") + ow->Name() + QStringLiteral(" @ ") + when;
    return QStringLiteral("Criado por:... @ ") + when;
}

QString TViewModelTaskXCRUDV2::EntityIdAtDesc() const {
    const TEntity* at = FTaskX ? FTaskX->EntityIdAT() : nullptr;
    if (!at) return QStringLiteral("...");
    // Three ids mean that nobody is responsible: 0, kAll and kNoResponsible. PrepareSave removes
    // the link for the same three, so keep both tests in step. A missing link shows "..." instead.
    if (at->Id() == 0 || at->Id() == kAll || at->Id() == kNoResponsible) return QStringLiteral("Sem responsável");
    const QString kind = TEnumTranslator::Translate(TEntityType(at->EntityTypeId()));
    return QStringLiteral("%1 - %2").arg(kind.left(1).toUpper(), at->Name());
}

QString TViewModelTaskXCRUDV2::ClubIdDesc() const {
    return FTaskX && FTaskX->ClubId() && !FTaskX->ClubId()->Name().isEmpty() ? FTaskX->ClubId()->Name() : QStringLiteral("...");
}

bool TViewModelTaskXCRUDV2::IsCanceled() const {
    return FTaskX && FTaskX->TaskXStatusId().ValueOr(0) == int(TTaskXStatus::tstCanceled);
}

// ---------------------------------------------------------------- save

TTaskXWorkerCopy TViewModelTaskXCRUDV2::PrepareSave(const QString& aDescription, const TDateTime& aDeadline) {
    // Without a task this throws, so the caller must be ready to catch ESysError.
    if (!FTaskX) throw ESysError(QStringLiteral("Não há tarefa para gravar."));
    // From here on the edited task itself is changed, not just the copy, and it keeps these values
    // even if a later step throws.
    FTaskX->SetDescription(TNullable<QString>(aDescription.left(255)));
    FTaskX->SetDeadline(aDeadline);
    // Placeholders exist for the editor only; they become null links so that no id 0 or list
    // choice is sent as a person.
    if (FTaskX->EntityIdRB() && FTaskX->EntityIdRB()->Id() == 0) FTaskX->SetEntityIdRB(nullptr);
    if (const TEntity* at = FTaskX->EntityIdAT(); at && (at->Id() == 0 || at->Id() == kAll || at->Id() == kNoResponsible))
        FTaskX->SetEntityIdAT(nullptr);
    FTaskX->SetTaskXVersion(1);
    TDBJsonSerializer encoder(true);
    // Writing the task to JSON and reading it back gives a full copy, links and notes included,
    // that shares no objects with the task in the editor.
    const TJSONValue json = encoder.ToJson(FTaskX);
    TTaskXWorkerCopy copy;
    copy.Owner = std::make_shared<TDBJsonSerializer>(true);
    // The serializer that built the copy is kept as Owner next to Task; the two must be passed on
    // together. The cast gives null when the result is not a TTaskX, and that is reported as an
    // error.
    copy.Task = dynamic_cast<TTaskX*>(copy.Owner->FromJson(json, TTaskX::StaticMeta));
    if (!copy.Task) throw ESysError(QStringLiteral("Não foi possível preparar a tarefa para gravar."));
    return copy;
}

QString TViewModelTaskXCRUDV2::ConsultationClassOf(int aCategory) {
    switch (aCategory) {
    case 1:
    case 2: return QStringLiteral("TFAsst");
    case 3: return QStringLiteral("TWktPMbr");
    case 4:
    case 5: return QStringLiteral("TNutAsstView");
    case 6: return QStringLiteral("TNutPMbrView");
    // An empty name means that the category opens no consultation. Category 9 is one of these,
    // although ExtraOptionText has a label for it, so neither method can stand in for the other.
    default: return QString();
    }
}

QString TViewModelTaskXCRUDV2::ExtraOptionText(int aCategory) {
    switch (aCategory) {
    case 1:
    case 2: return QStringLiteral("Iniciar avaliação");
    case 3: return QStringLiteral("Iniciar plano");
    case 4:
    case 5:
    case 6: return QStringLiteral("Iniciar consulta");
    case 9: return QStringLiteral("Marcar sessão como dada");
    default: return QString();
    }
}

int TViewModelTaskXCRUDV2::LayoutCategory(int aCategory) {
    // 0 is the general layout. Category 13, negative values and those above 17 fall back to it,
    // while the rest keep their number: 14 stays 14, 18 becomes 0.
    return aCategory == 13 || aCategory > 17 || aCategory < 0 ? 0 : aCategory;
}

bool TViewModelTaskXCRUDV2::IsRestrictedCategory(int aCategory) {
    // These are exactly the categories for which ExtraOptionText returns a label; a category added
    // there needs a decision here too.
    return (aCategory >= 1 && aCategory <= 6) || aCategory == 9;
}
