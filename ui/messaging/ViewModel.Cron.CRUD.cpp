/*
 * Loads one automation from the server, lets its actions be added or removed in memory, and sends
 * the whole automation back to be saved. Network calls run as jobs under Tasks(). A fetched
 * automation comes back together with its client, and SetCron puts both in place, hands the
 * automation to the grid model and announces the change. Additions and removals touch only the
 * automation in memory until SaveUpdateAndReload sends it. After a save or load the automation is
 * a different object, so a pointer from Cron() or ActionAt must be fetched again.
 */
#include "ViewModel.Cron.CRUD.h"

#include "DB.Client.Cron.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "SMS.Client.System.h"
#include "Sys.Exceptions.h"
#include "SysMisc.h"

#include <utility>

// ---------------------------------------------------------------- texts

QString CronAct::DescriptionFormated(const QString& aDescription) {
    // The description is escaped because the text around it is markup: a description holding "<"
    // would otherwise be read as a tag.
    return QStringLiteral("Este automatismo será executado<b> ") + aDescription.toHtmlEscaped() +
           QStringLiteral(" </b> e serão executadas as seguintes ações:");
}

QString CronAct::EnabledDesc(int aEnabled) { return TEnumTranslator::Translate(TCronEnabled(aEnabled)); }

// The class of the object decides, not the kind stored in the action. A null template fails each
// cast and reads "...".
QString CronAct::TemplatTypeDesc(const TTemplat* aTemplat) {
    if (dynamic_cast<const TTeEmail*>(aTemplat)) return QStringLiteral("Email");
    if (dynamic_cast<const TTeNotif*>(aTemplat)) return QStringLiteral("Notificação");
    if (dynamic_cast<const TTePush*>(aTemplat)) return QStringLiteral("Push");
    if (dynamic_cast<const TTeSms*>(aTemplat)) return QStringLiteral("SMS");
    if (dynamic_cast<const TTeTaskX*>(aTemplat)) return QStringLiteral("Tarefa");
    return QStringLiteral("...");
}

QString CronAct::CronActionIdDesc(int aKind) {
    // Both ends are checked before the cast, so a number outside 0 to cacEmailMarketing gives an
    // empty text and never reaches the translator. A kind added above cacEmailMarketing stays
    // blank until this bound moves.
    if (aKind < 0 || aKind > int(TCronAction::cacEmailMarketing)) return QString();
    return TEnumTranslator::Translate(TCronAction(aKind), true);
}

QString CronAct::TemplatTypeStaffDesc(int aKind, int aTypeStaff, bool aWizard) {
    // The wizard flag matters only for a task with recipient 0: that reads "Sem staff atribuido"
    // in the wizard and "Cliente" in the first version. With recipient 0, an SMS reads "Cliente"
    // in both.
    if (aTypeStaff == 0) return aWizard && aKind == int(TCronAction::cacTask) ? QStringLiteral("Sem staff atribuido") : QStringLiteral("Cliente");
    return TEnumTranslator::Translate(TTypeStaff(aTypeStaff), false);
}

QString CronAct::TemplateDescription(const TTemplat* aTemplat) {
    if (const auto* t = dynamic_cast<const TTeEmail*>(aTemplat)) return QStringLiteral("(Email) ") + t->Title();
    if (const auto* t = dynamic_cast<const TTeNotif*>(aTemplat)) return QStringLiteral("(Notificação) ") + t->Title();
    // A push carries the same "(Notificação)" prefix as an app notification here, while
    // TemplatTypeDesc tells the two apart.
    if (const auto* t = dynamic_cast<const TTePush*>(aTemplat)) return QStringLiteral("(Notificação) ") + t->Title();
    if (const auto* t = dynamic_cast<const TTeSms*>(aTemplat)) return QStringLiteral("(SMS) ") + t->Title();
    // A task template without a description reads as empty.
    if (const auto* t = dynamic_cast<const TTeTaskX*>(aTemplat)) return QStringLiteral("(Tarefa) ") + t->Description().ValueOr(QString());
    return QStringLiteral("...");
}

bool CronAct::AnchorId(const QString& aHref, qint64* aId) {
    bool ok = false;
    // Reads back the number CronActAnchor puts in the link. " 42 " gives 42; an empty or
    // non-numeric text gives false and leaves *aId untouched. A caller that only wants the check
    // may pass null.
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    if (!ok) return false;
    if (aId) *aId = id;
    return true;
}

// ---------------------------------------------------------------- rows

namespace {

// The position of a field in this list is the number Value switches on, so the two must change
// together. Both variants have seven fields: slot 3 is the edit link in the wizard and the
// template text in the first version, which keeps delete at 4, the kind at 5 and the id at 6.
QList<TGridField> CronActFields(bool aWizard) {
    QList<TGridField> f{TGridField(QStringLiteral("TemplatTypeDesc"), QStringLiteral("Tipo"), 110),
                        TGridField(QStringLiteral("CronActionIdDesc"), QStringLiteral("Descrição"), 360),
                        TGridField(QStringLiteral("TemplatTypeStaffDesc"), QStringLiteral("Destinatário"), 180)};
    if (aWizard) {
        f << TGridField(TCronActRowsModel::EditField, QStringLiteral(" "), 58, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false);
    } else {
        f << TGridField(QStringLiteral("TemplateDescription"), QStringLiteral("Modelo"), 240);
    }
    f << TGridField(TCronActRowsModel::DeleteField, QStringLiteral(" "), 58, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false)
      << TGridField(QStringLiteral("CronActionId"), QStringLiteral("CronActionId"), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false)
      << TGridField(QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false);
    return f;
}

// The link's target is the bare action id, so AnchorId can turn a clicked link back into a number.
QString CronActAnchor(qint64 aId, const char* aPicture) {
    return QStringLiteral("<a href=\"%1\"><img src=\"%2\"></a>").arg(QString::number(aId), QString::fromLatin1(aPicture));
}

}  // namespace

TCronActRowsModel::TCronActRowsModel(bool aWizard, QObject* aParent) : TGridModel(CronActFields(aWizard), aParent), FWizard(aWizard) {}

int TCronActRowsModel::RowCount() const { return FCron ? int(FCron->CronActList().Count()) : 0; }

QVariant TCronActRowsModel::Value(int aRow, int aField) const {
    // An invalid value, not an error, answers a row outside the list or a model that has no
    // automation yet.
    if (!FCron || aRow < 0 || aRow >= RowCount()) return {};
    const TCronAct* a = FCron->CronActList().At(aRow);
    if (!a) return {};
    const TTemplat* t = a->TemplatId();
    const int kind = int(a->CronActionId());
    switch (aField) {
    case 0: return CronAct::TemplatTypeDesc(t);
    case 1: return CronAct::CronActionIdDesc(kind);
    // An action without a template counts as recipient 0.
    case 2: return CronAct::TemplatTypeStaffDesc(kind, t ? t->TypeStaffId() : 0, FWizard);
    case 3: return FWizard ? CronActAnchor(a->Id(), "cronEdit") : CronAct::TemplateDescription(t);
    case 4: return CronActAnchor(a->Id(), "cronDelete");
    case 5: return kind;
    case 6: return a->Id();
    default: return {};
    }
}

void TCronActRowsModel::SetCron(const TCron* aCron) {
    // The pointer is borrowed: the view model keeps the automation alive and must pass the new one
    // here before the old one is released.
    FCron = aCron;
    Reload();
}

// ---------------------------------------------------------------- base

namespace {

// The automation travels with the client that fetched it. Client has to be kept for as long as
// Cron is used, which is why SetCron receives it as the owner.
struct TCronFetched {
    std::shared_ptr<TDBClientCron> Client;
    TCron* Cron = nullptr;
};

// Called from within jobs, so it builds a client of its own and shares nothing with the view
// model. Cron is null when the server has no such automation.
TCronFetched CronFetch(qint64 aId) {
    TCronFetched f;
    f.Client = std::make_shared<TDBClientCron>();
    f.Cron = f.Client->Get(qint32(aId), true);
    return f;
}

// Carries the server's verdict and the automation fetched after it, so that one job delivers both
// to the screen.
struct TCronSaveAnswer {
    bool Success = false;
    QString Message;
    TCronFetched Reloaded;
};

}  // namespace

TViewModelCronCRUDBase::TViewModelCronCRUDBase(bool aWizard, QObject* aParent)
    : TViewModelBase(aParent), FRows(new TCronActRowsModel(aWizard, this)) {
    // Puts an empty automation in place from the start, so Cron() is not null even before the
    // first load.
    SetCron(nullptr, {});
}

TViewModelCronCRUDBase::~TViewModelCronCRUDBase() = default;

qint64 TViewModelCronCRUDBase::CronId() const { return FCron ? FCron->Id() : 0; }

TCronAct* TViewModelCronCRUDBase::ActionAt(int aIndex) const {
    // The bounds check lets callers pass a grid position straight in, such as -1 for no selection;
    // they need only test for null.
    if (!FCron || aIndex < 0 || aIndex >= FCron->CronActList().Count()) return nullptr;
    return FCron->CronActList().At(aIndex);
}

int TViewModelCronCRUDBase::ActionCount() const { return FCron ? int(FCron->CronActList().Count()) : 0; }

void TViewModelCronCRUDBase::SetCron(TCron* aCron, std::shared_ptr<void> aOwner) {
    // The old automation (and its client) goes once the new one is in place.
    std::shared_ptr<void> old = std::exchange(FOwner, std::move(aOwner));
    // Null stands for "nothing loaded". The replacement comes from the view model's own collector,
    // so it needs no owner.
    if (!aCron) {
        aCron = GarbageCollector().Add(std::make_unique<TCron>());
        aCron->CronActList().Clear();
    }
    FCron = aCron;
    // The rows switch before the signal goes out, so a slot on CronChanged finds the grid already
    // on the new automation. The old one is still alive at this point and is released on return.
    FRows->SetCron(FCron);
    emit CronChanged();
}

void TViewModelCronCRUDBase::Get(qint64 aId) {
    Tasks().Run(
        QStringLiteral("load"), [aId] { return CronFetch(aId); },
        [this](TCronFetched&& f) {
            // For an automation that no longer exists f.Cron is null: SetCron then shows an empty
            // one, and Loaded reports false with a text. As SetCron comes first, CronChanged
            // precedes Loaded.
            SetCron(f.Cron, f.Client);
            emit Loaded(f.Cron != nullptr, f.Cron ? QString() : QStringLiteral("O automatismo já não existe."));
        },
        [this](const QString& aText) {
            SetCron(nullptr, {});
            emit Loaded(false, aText);
        });
}

void TViewModelCronCRUDBase::RemoveCronAct(int aIndex) {
    TCronAct* a = ActionAt(aIndex);
    if (!a) return;
    // Works by position, which also tells apart new actions that still share id 0. The server
    // learns of the removal only at the next SaveUpdateAndReload.
    FCron->CronActList().Remove(a);
    FRows->Reload();
}

void TViewModelCronCRUDBase::SaveUpdateAndReload() {
    if (!FCron) return;
    TDBJsonSerializer writer;
    // The automation is turned into text before the job starts, so the worker never reads FCron
    // while the screen may be changing or replacing it. Edits made after this point are not part
    // of the save.
    const QByteArray snapshot = writer.ToJson(FCron).Text();
    const qint64 id = FCron->Id();
    Tasks().Run(
        QStringLiteral("save"),
        [snapshot, id] {
            TCronSaveAnswer a;
            {
                // The worker rebuilds its own copy from the text and uses it only inside this
                // block, while the reader is alive.
                TDBJsonSerializer reader;
                const TCron* copy = reader.FromJson<TCron>(TJSONValue(snapshot));
                if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o automatismo para gravar."));
                const auto r = TDBClientCron().SaveUpdate(copy);
                // A missing answer counts as a refusal with an empty message, which the screen
                // replaces with SaveError.
                a.Success = r && r->Success();
                a.Message = r ? r->MessageX() : QString();
            }
            // Whatever the answer, the screen shows what the server now has.
            a.Reloaded = CronFetch(id);
            return a;
        },
        [this](TCronSaveAnswer&& a) {
            // The reloaded automation is in place before Saved goes out, so a slot on Saved
            // already sees the server's state, even after a refusal.
            SetCron(a.Reloaded.Cron, a.Reloaded.Client);
            if (a.Success)
                emit Saved(TSaveOutcome::Saved, a.Message);
            else
                emit Saved(TSaveOutcome::Refused, a.Message.trimmed().isEmpty() ? CronAct::SaveError : a.Message);
        },
        [this, id](const QString& aText) {
            // Reached when the job throws, be it in the save or in the reload after it. Saved
            // comes first; the Get that follows reports separately through Loaded.
            emit Saved(TSaveOutcome::Failed, aText);
            // The list may hold an action the server never took.
            Get(id);
        });
}

// ---------------------------------------------------------------- first version

namespace {

void CronClearKind(TEnumForBinding& aKind) {
    // Id 0 is what ConfirmAddNewCronAct reads as no kind chosen.
    aKind.SetId(0);
    aKind.SetDescription(QStringLiteral("None"));
    aKind.SetEnumName(QStringLiteral("TCronAction"));
}

void CronClearTemplat(TEnumForBinding& aTemplat) {
    // The same number is compared in ConfirmAddNewCronAct to tell that no template is chosen, so
    // both places must change together. IdString holds the template's recipient kind, not its id.
    aTemplat.SetId(int(-9999997));
    aTemplat.SetDescription(QString());
    aTemplat.SetIdString(QStringLiteral("0"));
    aTemplat.SetEnumName(QStringLiteral("TTemplat"));
}

// Turns the class name kept with the template choice into an empty object of that class, owned by
// the collector. Another name, such as the "TTemplat" of a cleared choice, gives null.
TTemplat* CronNewTemplatOf(const QString& aClass, TGarbageCollector& aCollector) {
    if (aClass == QLatin1String("TTeSms")) return aCollector.Add(std::make_unique<TTeSms>());
    if (aClass == QLatin1String("TTeNotif")) return aCollector.Add(std::make_unique<TTeNotif>());
    if (aClass == QLatin1String("TTePush")) return aCollector.Add(std::make_unique<TTePush>());
    if (aClass == QLatin1String("TTeEmail")) return aCollector.Add(std::make_unique<TTeEmail>());
    if (aClass == QLatin1String("TTeTaskX")) return aCollector.Add(std::make_unique<TTeTaskX>());
    return nullptr;
}

TCronAct* CronNewAct(TGarbageCollector& aCollector, const TCron* aCron, int aKind) {
    auto* act = aCollector.Add(std::make_unique<TCronAct>());
    // Id 0 marks an action the server has not stored yet.
    act->SetId(0);
    act->SetCronActionId(aKind);
    act->SetEnabled(1);
    act->SetRecVersion(TDateTime::Now());
    auto* owner = aCollector.Add(std::make_unique<TCron>());
    owner->SetId(aCron ? aCron->Id() : 0);
    act->SetCronId(owner);
    return act;
}

}  // namespace

TViewModelCronCRUD::TViewModelCronCRUD(QObject* aParent) : TViewModelCronCRUDBase(false, aParent) {
    CronClearKind(FCronActionEnum);
    CronClearTemplat(FTemplatEnum);
}

void TViewModelCronCRUD::NewCronAct() {
    // The action is only prepared here; it joins the automation's list in ConfirmAddNewCronAct.
    FCronAct = CronNewAct(GarbageCollector(), Cron(), 0);
    // An empty template with id 0 holds the place until the confirmation sets the real reference.
    auto* bare = GarbageCollector().Add(std::make_unique<TTemplat>());
    bare->SetId(0);
    FCronAct->SetTemplatId(bare);
    CronClearKind(FCronActionEnum);
    CronClearTemplat(FTemplatEnum);
}

void TViewModelCronCRUD::SetCronAction(const TEnumForBinding* aCronAction) {
    if (aCronAction) {
        FCronActionEnum.SetId(aCronAction->Id());
        FCronActionEnum.SetDescription(aCronAction->Description());
    }
    // A template belongs to one kind, so the choice must not outlive a change: with an SMS
    // template chosen and the kind switched to task, the template has to be picked again. This
    // happens for a null argument too.
    CronClearTemplat(FTemplatEnum);
}

TCronAction TViewModelCronCRUD::GetCronAction() const { return TCronAction(FCronActionEnum.Id()); }

void TViewModelCronCRUD::SetTemplat(const TTemplat* aTemplat) {
    if (!aTemplat) return;
    FTemplatEnum.SetId(int(aTemplat->Id()));
    if (const auto* t = dynamic_cast<const TTeTaskX*>(aTemplat))
        FTemplatEnum.SetDescription(QStringLiteral("(Tarefa) ") + t->Description().ValueOr(QString()));
    else
        FTemplatEnum.SetDescription(CronAct::TemplateDescription(aTemplat));
    // The class name and the recipient kind are stored with the id because ConfirmAddNewCronAct
    // rebuilds the reference from this choice alone, without the template object.
    FTemplatEnum.SetEnumName(QString::fromLatin1(aTemplat->ClassMeta().Name));
    FTemplatEnum.SetIdString(QString::number(aTemplat->TypeStaffId()));
}

QString TViewModelCronCRUD::TemplatClassName() const {
    switch (GetCronAction()) {
    case TCronAction::cacSms: return QStringLiteral("TTeSms");
    case TCronAction::cacNotify: return QStringLiteral("TTeNotif");
    case TCronAction::cacTask: return QStringLiteral("TTeTaskX");
    default: return QString();
    }
}

QString TViewModelCronCRUD::ConfirmAddNewCronAct() {
    // Refuses before anything is built, so the automation's list is unchanged when either choice
    // is missing.
    if (FTemplatEnum.Id() == int(-9999997) || FCronActionEnum.Id() == 0 || !Cron()) return MissingChoice;
    if (!FCronAct) NewCronAct();
    TTemplat* t = CronNewTemplatOf(FTemplatEnum.EnumName(), GarbageCollector());
    if (!t) return MissingChoice;
    FCronAct->SetCronActionId(FCronActionEnum.Id());
    // A reference to the chosen template: its id, the choice's text and its recipient kind.
    t->SetId(FTemplatEnum.Id());
    // Undoes the packing of SetTemplat: a recipient kind 3 was kept as "3" and becomes 3 again.
    t->SetTypeStaffId(FTemplatEnum.IdString().toInt());
    if (auto* task = dynamic_cast<TTeTaskX*>(t))
        task->SetDescription(FTemplatEnum.Description());
    else if (auto* sms = dynamic_cast<TTeSms*>(t))
        sms->SetTitle(FTemplatEnum.Description());
    else if (auto* notif = dynamic_cast<TTeNotif*>(t))
        notif->SetTitle(FTemplatEnum.Description());
    else if (auto* push = dynamic_cast<TTePush*>(t))
        push->SetTitle(FTemplatEnum.Description());
    else if (auto* mail = dynamic_cast<TTeEmail*>(t))
        mail->SetTitle(FTemplatEnum.Description());
    FCronAct->SetTemplatId(t);
    // The action is now in the list but not on the server; SaveUpdateAndReload has to follow.
    // Dropping FCronAct keeps later choices from altering an action already added.
    Cron()->CronActList().Add(FCronAct);
    FCronAct = nullptr;
    Rows()->Reload();
    return QString();
}

// ---------------------------------------------------------------- wizard

TViewModelCronCRUDV2::TViewModelCronCRUDV2(QObject* aParent) : TViewModelCronCRUDBase(true, aParent) { ClearData(); }

void TViewModelCronCRUDV2::ClearData() {
    CronClearKind(FCronActionEnum);
    // Recipient 0 is a valid choice for a task, so CheckContent does not ask for one. A category
    // id of 0, in contrast, means none was chosen.
    FTypeStaff = TEnumForBinding(0, QStringLiteral("Sem staff atribuido"), QStringLiteral("0"), QStringLiteral("TTypeStaff"));
    FEventTpId = 0;
    FEventTpTitle.clear();
    FEventTpColor.clear();
    FEventCategoryId = 0;
}

void TViewModelCronCRUDV2::SetCronAction(const TEnumForBinding* aCronAction) {
    // Null keeps the current kind. Unlike the first version, changing the kind leaves the other
    // choices as they are.
    if (!aCronAction) return;
    FCronActionEnum.SetId(aCronAction->Id());
    FCronActionEnum.SetDescription(aCronAction->Description());
}

void TViewModelCronCRUDV2::SetTypeStaff(const TEnumForBinding* aTypeStaff) {
    if (aTypeStaff) SetTypeStaff(aTypeStaff->Id(), aTypeStaff->Description());
}

void TViewModelCronCRUDV2::SetTypeStaff(int aTypeStaffId, const QString& aTypeStaffDesc) {
    FTypeStaff.SetId(aTypeStaffId);
    FTypeStaff.SetDescription(aTypeStaffDesc);
    FTypeStaff.SetIdString(QString::number(aTypeStaffId));
}

void TViewModelCronCRUDV2::SetEventTp(const TEventTp* aEventTp) {
    // The values are copied, so the event type need not outlive the call. Null keeps the earlier
    // choice, and a missing category id becomes 0.
    if (!aEventTp) return;
    FEventTpId = aEventTp->Id();
    FEventTpTitle = aEventTp->Title();
    FEventTpColor = aEventTp->EventColor();
    FEventCategoryId = aEventTp->EventCategoryId().ValueOr(0);
}

TCronAction TViewModelCronCRUDV2::GetCronAction() const { return TCronAction(FCronActionEnum.Id()); }

QString TViewModelCronCRUDV2::ModelTitle(TCronAction aKind) {
    switch (aKind) {
    case TCronAction::cacSms: return QStringLiteral("Modelo SMS");
    case TCronAction::cacNotify: return QStringLiteral("Modelo Notificação");
    case TCronAction::cacTask: return QStringLiteral("Modelo Tarefa");
    default: return QString();
    }
}

// Only the content the chosen kind uses is looked at: an empty SMS text does not matter for a
// task. Text made only of spaces counts as missing. The deadline is not checked.
QString TViewModelCronCRUDV2::CheckContent(const QString& aSmsText, const QString& aNotifyText) const {
    switch (GetCronAction()) {
    case TCronAction::cacSms: return aSmsText.trimmed().isEmpty() ? NoSmsText : QString();
    case TCronAction::cacNotify: return aNotifyText.trimmed().isEmpty() ? NoNotifyText : QString();
    case TCronAction::cacTask: return FEventTpId == 0 ? NoCategory : QString();
    default: return NoKind;
    }
}

QString TViewModelCronCRUDV2::FilterSms(const QString& aText) { return TSysMisc::SMSValidCharacter(aText); }

void TViewModelCronCRUDV2::NewCronAct(TCronAction aCronAction, const QString& aMessage, int aDeadLineDays) {
    if (!Cron()) return;
    // The argument sets the action's kind while the current choice picks the template below, so
    // the two must agree; AddAndSave passes the kind it has just read from the choice.
    TCronAct* act = CronNewAct(GarbageCollector(), Cron(), int(aCronAction));
    TTemplat* t = nullptr;
    switch (GetCronAction()) {
    case TCronAction::cacSms: {
        auto* sms = GarbageCollector().Add(std::make_unique<TTeSms>());
        sms->SetTitle(QStringLiteral("."));
        sms->SetSmsMessage(aMessage);
        sms->SetUsedByTrigger(1);
        t = sms;
        break;
    }
    case TCronAction::cacNotify: {
        auto* notif = GarbageCollector().Add(std::make_unique<TTeNotif>());
        notif->SetTitle(QStringLiteral("."));
        notif->SetNotifyMessage(aMessage);
        notif->SetTypeStaffId(0);
        t = notif;
        break;
    }
    case TCronAction::cacTask: {
        auto* task = GarbageCollector().Add(std::make_unique<TTeTaskX>());
        // The form counts days and the template hours: 3 days are stored as 72, and a negative
        // number becomes 0. ViewOf divides by 24 to get the days back.
        task->SetDeadLineTime(qMax(0, aDeadLineDays) * 24);
        // Only the category's id is sent, so its title is missing from this object until the
        // automation is reloaded.
        auto* category = GarbageCollector().Add(std::make_unique<TEventTp>());
        category->SetId(FEventTpId);
        task->SetEventTpId(category);
        task->SetTypeStaffId(FTypeStaff.Id());
        t = task;
        break;
    }
    default: return;
    }
    // Id 0 makes this new content, whereas ConfirmAddNewCronAct sets the id of a stored template.
    t->SetId(0);
    t->SetEnabled(1);
    act->SetTemplatId(t);
    // The grid is not refreshed here; that comes with the reload after the save.
    Cron()->CronActList().Add(act);
}

// Does not check the content itself, so CheckContent has to be asked first. Without a usable kind
// it returns before the save, and no Saved follows.
void TViewModelCronCRUDV2::AddAndSave(const QString& aSmsText, const QString& aNotifyText, int aDeadLineDays) {
    switch (GetCronAction()) {
    case TCronAction::cacSms: NewCronAct(TCronAction::cacSms, aSmsText, 0); break;
    case TCronAction::cacNotify: NewCronAct(TCronAction::cacNotify, aNotifyText, 0); break;
    case TCronAction::cacTask: NewCronAct(TCronAction::cacTask, QString(), aDeadLineDays); break;
    default: return;
    }
    SaveUpdateAndReload();
}

bool TViewModelCronCRUDV2::ViewOf(int aIndex, TActionView* aView) const {
    const TCronAct* a = ActionAt(aIndex);
    if (!a || !aView) return false;
    *aView = TActionView{};
    aView->Kind = int(a->CronActionId());
    const TTemplat* t = a->TemplatId();
    // The action's kind picks the page, and the casts then check the template. If the template is
    // null or of another class, title and info are still filled and the rest keeps its defaults.
    // Another kind also returns true, with only Kind set.
    switch (TCronAction(aView->Kind)) {
    case TCronAction::cacSms:
        aView->Title = ModelTitle(TCronAction::cacSms);
        aView->Info = QStringLiteral("Mensagem programada para o envio da SMS.");
        if (const auto* sms = dynamic_cast<const TTeSms*>(t)) aView->Message = sms->SmsMessage();
        break;
    case TCronAction::cacNotify:
        aView->Title = ModelTitle(TCronAction::cacNotify);
        aView->Info = QStringLiteral("Mensagem programada para o envio da notificação.");
        // An action of the notification kind may hold either an app notification or a push, which
        // keep their text in different fields.
        if (const auto* n = dynamic_cast<const TTeNotif*>(t)) aView->Message = n->NotifyMessage();
        else if (const auto* p = dynamic_cast<const TTePush*>(t)) aView->Message = p->PushMessage();
        break;
    case TCronAction::cacTask:
        aView->Title = ModelTitle(TCronAction::cacTask);
        aView->Info = QStringLiteral("Tarefa criada com as seguintes configurações");
        if (const auto* task = dynamic_cast<const TTeTaskX*>(t)) {
            // Whole days only: 72 hours give 3, and 60 give 2.
            aView->Days = task->DeadLineTime() / 24;
            if (const TEventTp* c = task->EventTpId()) {
                aView->EventTpId = c->Id();
                aView->EventTpTitle = c->Title();
            }
            aView->TypeStaffId = task->TypeStaffId();
        }
        // Done outside the cast so that a task without its template still shows a recipient, the
        // one for 0. Here 0 goes through the translator, without the special texts of
        // TemplatTypeStaffDesc.
        aView->TypeStaffDesc = TEnumTranslator::Translate(TTypeStaff(aView->TypeStaffId), false);
        break;
    default: break;
    }
    return true;
}

void TViewModelCronCRUDV2::FillCredits(qint32 aClubId) {
    Tasks().Run(
        QStringLiteral("credits"), [aClubId] { return QStringLiteral("Créditos: ") + TSMSClientSystem().GetCredits(aClubId); },
        [this](QString&& aText) { emit CreditsReady(aText); }, [](const QString&) {}, [this] { emit CreditsFinished(); });
}

void TViewModelCronCRUDV2::CheckCost(const QString& aText) {
    Tasks().Run(
        QStringLiteral("cost"),
        [aText] {
            // The counts start at 0 and are handed to the counter to fill in. The leading true in
            // the result marks them as valid.
            qint32 chars = 0, total = 0, segments = 0;
            TSMSClientSystem().SmsCharCounter(aText, chars, total, segments);
            return TSmsCostInfo{true, chars, total, segments};
        },
        [this](TSmsCostInfo&& aInfo) { emit CostReady(aInfo); }, [this](const QString&) { emit CostReady(TSmsCostInfo{}); });
}
