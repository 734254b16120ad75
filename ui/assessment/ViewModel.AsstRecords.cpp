/*
 * Works on measures through class metadata, checks the required items, builds a blank appointment,
 * and runs the print job. Print reads the session and settings on the calling thread, then a
 * worker fetches the company, reads the assessment, requests the report and delivers it. The
 * worker hands back a plain result, and the closing callbacks turn it into at most one sink call.
 * The functions keep no state of their own between calls.
 */
#include "ViewModel.AsstRecords.h"

#include "BodyComposition.h"
#include "DB.Client.Company.h"
#include "DB.Client.Report.FAsst.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Garbage.Collector.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"
#include "Sys.PrintedFile.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

#include <cmath>

const TFieldMeta* AsstRecords::MeasureField(const TClassMeta& aMeta, const QString& aField) {
    const TFieldMeta* f = aMeta.FindField(aField);
    // Other kinds are turned away here because both callers treat whatever is not Double as Int32.
    if (!f || (f->Kind != TFieldKind::Double && f->Kind != TFieldKind::Int32)) return nullptr;
    return f;
}

bool AsstRecords::SetMeasure(TDBObject* aMeasures, const TClassMeta& aMeta, const QString& aField, double aValue) {
    const TFieldMeta* f = MeasureField(aMeta, aField);
    if (!aMeasures || !f) return false;
    // A whole field drops its fraction toward zero: 72.9 is stored as 72, and -1.5 as -1.
    if (f->Kind == TFieldKind::Double) f->Double(aMeasures) = aValue;
    else f->Int32(aMeasures) = qint32(std::trunc(aValue));
    return true;
}

double AsstRecords::Measure(const TDBObject* aMeasures, const TClassMeta& aMeta, const QString& aField) {
    const TFieldMeta* f = MeasureField(aMeta, aField);
    if (!aMeasures || !f) return 0;
    return f->Kind == TFieldKind::Double ? f->Ref<double>(aMeasures) : double(f->Ref<qint32>(aMeasures));
}

TNullable<QString> AsstRecords::Note(const QString& aText, int aMax) {
    return aText.isEmpty() ? TNullable<QString>() : TNullable<QString>(aText.left(aMax));
}

bool AsstRecords::Validate(const QString& aStaffLine, bool aHasStaff, const double* aHeight, const double* aWeight,
                           QString& aErrorMsg) {
    QString lines;
    if (!aHasStaff) lines += aStaffLine;
    // A null pointer and a value that rounds to zero both count as missing. With staff present,
    // height 0 and weight 70, the message is the heading followed by the height line alone.
    if (!aHeight || RoundHalfEven2(*aHeight) == 0) lines += QStringLiteral("- Altura\r\n");
    if (!aWeight || RoundHalfEven2(*aWeight) == 0) lines += QStringLiteral("- Peso");
    if (lines.isEmpty()) return true;
    // Written on refusal alone; when the check passes, the caller's text keeps its earlier
    // content.
    aErrorMsg = QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n") + lines;
    return false;
}

TEventView* AsstRecords::NewEvent(TGarbageCollector& aGc, const TMember* aMember, qint32 aEventType, const TClassMeta& aOwnerMeta) {
    // The event, member view and owner view all belong to aGc, so the returned pointer and its
    // links last no longer than that collector keeps them.
    auto* e = aGc.Add(std::make_unique<TEventView>());
    e->SetId(0);
    e->SetEventTypeId(aEventType);
    e->SetAdvanceNotify(TSysVarSettingsVantor::GetInstance().EventAdvanceNotify());
    auto* m = aGc.Add(std::make_unique<TMemberView>());
    if (aMember) {
        m->SetId(aMember->Id());
        m->SetCustomCod(aMember->CustomCod());
        m->SetName(aMember->Name());
    }
    e->SetMemberId(m);
    auto* owner = aGc.Add(std::make_unique<TEntityView>());
    const TSysConnection& session = TSysConnection::GetInstance();
    // Metadata is compared by address, so the session must hold the very same TClassMeta object.
    // For another entity type the owner view is still attached, but without id or name.
    if (session.EntityType() == &aOwnerMeta) {
        owner->SetId(session.EntityId());
        owner->SetName(session.Name());
    }
    e->SetEntityIdOw(owner);
    return e;
}

void AsstRecords::Print(TTaskRunner& aTasks, const QString& aChannel, const TPrintRequest& aRequest, TPrintRead aRead,
                        TPrintSinks aSinks) {
    const qint32 companyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    const qint32 userId = qint32(TSysConnection::GetInstance().UserXId());
    struct TPrintResult {
        bool Produced = false;
        bool Sent = false;
        QString Message;
        std::shared_ptr<TPrintedFile> File;
    };
    aTasks.Run(
        aChannel,
        [aRequest, aRead, companyId, userId] {
            TPrintResult r;
            // An id the server cannot be asked for fails the job before any call.
            const qint32 requestMember = IdArgument32(aRequest.MemberId);
            TDBClientCompany companies;
            const TCompany* company = companyId > 0 ? companies.Get(companyId, true, true) : nullptr;
            const TPrintStep step = aRead();
            // An empty step leaves the message empty and both flags false: a print request then
            // ends without calling a sink, an e-mail request reports Emailed(false).
            if (!step) return r;  // nothing to print
            try {
                // The arena holds the record made by the step, so it has to stay in scope until
                // Deliver has returned.
                TObjectArena arena;
                const TFAsst* record = step(arena);
                TDBClientReportFAsst reports;
                const TReportResponse* report = reports.GetReportFAsstPrint(record, company, aRequest.A5, nullptr);
                const TMember* member = record->MemberId();
                TMemberDocumentTarget target;
                target.Kind = aRequest.Kind;
                // The requested member wins; with request 0 and a record whose member is 42 the
                // target is 42, and without either it is 0.
                target.MemberId = requestMember > 0 ? requestMember : (member ? IdArgument32(member->Id()) : 0);
                target.CustomCod = member ? member->CustomCod() : QString();
                target.SendByEMail = aRequest.SendByEMail;
                target.UserXId = userId;
                const TMemberDocumentOutcome out = MemberDocumentOut::Deliver(target, report);
                r.File = out.File;
                r.Produced = out.File != nullptr;
                r.Sent = out.Scheduled;
            } catch (const ESysError& e) {
                r.Message = e.Message();
            } catch (const std::exception&) {
                r.Message = PrintError;
            }
            return r;
        },
        [aSinks, aRequest](TPrintResult&& aResult) {
            // The message is tested first, because a failed e-mail job also has Sent false and
            // would otherwise be reported as Emailed(false) without its text.
            if (!aResult.Message.isEmpty()) {
                if (aSinks.Failed) aSinks.Failed(aResult.Message);
                return;
            }
            if (aRequest.SendByEMail) {
                if (aSinks.Emailed) aSinks.Emailed(aResult.Sent);
                return;
            }
            if (aResult.Produced && aSinks.Printed) aSinks.Printed(aResult.File);
        },
        [aSinks](const QString& aText) {
            if (aSinks.Failed) aSinks.Failed(aText);
        });
}
