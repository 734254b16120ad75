/*
 * Loads one session in a background job, turns it into display texts and menu choices, and sends
 * changed remarks to the server. The loaded session is a raw pointer held together with the client
 * that fetched it, and the two are replaced as a pair. Describe and MenuOf are static and work
 * only from the session passed in, so they need no earlier load and accept null.
 */
#include "ViewModel.SessioXCRUDV2.h"

#include "DB.Client.SessioX.h"
#include "DB.Client.WktPMbr.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <limits>
#include "Enum.Translator.h"
#include "Sys.IdArgument.h"
#include "Sys.VarPermissions.h"
#include "SysMisc.h"

namespace {

QString SessioXDay(TDateTime aValue) { return aValue.Date().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

// The label names what choosing the entry would do, not the present state: a confirmed session
// reads "Remover Confirmação". The two labels below work the same way.
QString TSessioXMenu::ConfirmationText() const {
    return Confirmation == TConfirm::RemoveConfirmed ? QStringLiteral("Remover Confirmação") : QStringLiteral("Confirmar Sessão");
}

QString TSessioXMenu::ScheduleText() const {
    return Schedule == TSchedule::RemoveSchedule ? QStringLiteral("Remover Agendamento") : QStringLiteral("Agendar Sessão");
}

QString TSessioXMenu::CancellationText() const {
    return Cancellation == TCancel::RemoveCanceled ? QStringLiteral("Remover Cancelamento") : QStringLiteral("Cancelar Sessão");
}

TViewModelSessioXCRUDV2::TViewModelSessioXCRUDV2(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelSessioXCRUDV2::~TViewModelSessioXCRUDV2() = default;

// 0 stands for "no session loaded"; SetRemarks sends this same value.
qint64 TViewModelSessioXCRUDV2::SessioXId() const { return FSessioX ? FSessioX->Id() : 0; }

bool TViewModelSessioXCRUDV2::CanEditSession() { return TSysVarPermissions::HasRolesUIPermission(kEditSessionsPermission); }

void TViewModelSessioXCRUDV2::GetSessioX(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    struct TLoaded {
        std::shared_ptr<TDBClientSessioX> Client;
        TSessioX* SessioX = nullptr;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            // The job builds its own client and touches no member of the view model. The client
            // travels in the result beside the session, because the raw pointer must not be used
            // once its client is gone.
            TLoaded l;
            l.Client = std::make_shared<TDBClientSessioX>();
            l.SessioX = l.Client->GetSessioX(IdArgument32(aId), true);
            return l;
        },
        [this, aDone](TLoaded&& aLoaded) {
            // The previous session goes with its client only now, on the GUI thread.
            FDBSessioX = aLoaded.Client;
            // Both members are set before aDone runs, so the callback can already read the new
            // session through SessioX().
            FSessioX = aLoaded.SessioX;
            if (aDone) aDone();
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelSessioXCRUDV2::SetRemarks(const QString& aRemarks, std::function<void(bool, const QString&)> aDone,
                                         std::function<void(const QString&)> aFailed) {
    // The id is read before the job starts and captured by value, so a session loaded in the
    // meantime does not redirect these remarks.
    const qint64 id = SessioXId();
    Tasks().Run(
        QStringLiteral("remarks"),
        [id, aRemarks] {
            TDBClientSessioX client;
            // Percent-encoded, so that a "%" arrives as typed.
            const auto response = client.SetRemarks(IdArgument32(id), TDBClientWktPMbr::PercentEncodeRemarks(aRemarks));
            // A missing response counts as a refusal with no message and therefore ends as
            // SaveError. A success without a message keeps its empty text. Both verdicts reach
            // aDone; aFailed is for a job that fails as a whole.
            const bool ok = response && response->Success();
            QString message = response ? response->MessageX().trimmed() : QString();
            if (!ok && message.isEmpty()) message = SaveError;
            return std::make_pair(ok, message);
        },
        [aDone](std::pair<bool, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// There are four outcomes: user and time give "name@time", a user alone gives the name, a time
// alone gives "Kiosk@time", and neither gives an empty text. An aDoneMs of 0 means there is no
// time.
QString TViewModelSessioXCRUDV2::ConfirmationDesc(const QString& aUserName, bool aHasUser, qint64 aDoneMs) {
    const QString when = aDoneMs != 0 ? TDateTime::FromMs(aDoneMs).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")) : QString();
    if (aHasUser) return aDoneMs != 0 ? aUserName + QLatin1Char('@') + when : aUserName;
    return aDoneMs != 0 ? QStringLiteral("Kiosk@") + when : QString();
}

TSessioXTexts TViewModelSessioXCRUDV2::Describe(const TSessioX* aSessioX) {
    TSessioXTexts t;
    if (!aSessioX) return t;
    t.Id = QString::number(aSessioX->Id());
    const qint64 status = aSessioX->SessioXStatusId();
    // The cast is made only for 0 to 2; with another status the text stays empty.
    if (status >= 0 && status <= 2) t.SessioXStatusDesc = TEnumTranslator::Translate(static_cast<TSessioXStatus>(status));
    if (const TPerPay* quota = aSessioX->PerPayId()) {
        t.PPStateDesc = TEnumTranslator::Translate(static_cast<TPPState>(quota->PPStateId()));
        t.PerPayPeriodDesc = SessioXDay(quota->BeginDate()) + QStringLiteral(" a ") + SessioXDay(quota->EndDate());
        if (const TPerProd* plan = quota->PerProdId()) t.PerProdDesc = plan->Description();
    }
    if (const TMember* member = aSessioX->MemberId()) {
        t.MemberDesc = QStringLiteral("%1 - %2").arg(member->CustomCod(), TSysMisc::GetFirstLastName(member->Name()));
        if (const TClub* club = member->ClubId()) t.ClubDesc = club->Name();
    }
    const TEntity* trainer = aSessioX->EntityIdOw();
    t.EntityOwDesc = trainer ? trainer->Name() : QStringLiteral("Sem professor");
    if (const TEvent* event = aSessioX->EventId()) t.StarEventDesc = SessioXDay(event->StartEvent());
    const TUserX* user = aSessioX->UserXId();
    // A null date becomes 0, which ConfirmationDesc takes as not confirmed.
    const qint64 done = aSessioX->DoneDate().IsNull() ? 0 : aSessioX->DoneDate().Value().Ms();
    t.ConfirmationDesc = ConfirmationDesc(user ? user->UserName() : QString(), user != nullptr, done);
    t.Remarks = aSessioX->Remarks().IsNull() ? QString() : aSessioX->Remarks().Value();
    return t;
}

TSessioXMenu TViewModelSessioXCRUDV2::MenuOf(const TSessioX* aSessioX) {
    TSessioXMenu m;
    if (!aSessioX) return m;
    // A stored date of 0 ms counts as unconfirmed, as in ConfirmationDesc, so the text and the
    // menu agree. The three entries are decided independently: a canceled session with an event
    // offers to remove both.
    if (!aSessioX->DoneDate().IsNull() && aSessioX->DoneDate().Value().Ms() != 0) m.Confirmation = TSessioXMenu::TConfirm::RemoveConfirmed;
    if (aSessioX->EventId()) m.Schedule = TSessioXMenu::TSchedule::RemoveSchedule;
    if (aSessioX->SessioXStatusId() == qint64(TSessioXStatus::ssCanceled)) m.Cancellation = TSessioXMenu::TCancel::RemoveCanceled;
    return m;
}
