#include "ViewModel.NutTMbr.CRUD.h"

#include "DB.Client.Company.h"
#include "DB.Client.NutTMbr.h"
#include "DB.Client.Report.NutTMbr.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Member.DocumentOut.h"
#include "NutritionTips.Rows.h"
#include "Record.Copy.h"
#include "Record.MemberJobs.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.PrintedFile.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QUuid>

#include <algorithm>

namespace {

// The signed-in nutritionist, when the user is one.
struct TNutTMbrNutrio {
    qint64 Id = 0;
    QString Name;
};

std::optional<TNutTMbrNutrio> SignedInNutrio() {
    const TSysConnection& session = TSysConnection::GetInstance();
    if (!session.EntityType() || !session.EntityType()->InheritsFrom(QStringLiteral("TNutrio"))) return std::nullopt;
    return TNutTMbrNutrio{session.EntityId(), session.Name()};
}

// A new recommendation as the editor makes it, its links in aArena.
TNutTMbr* BuildNutTMbr(TObjectArena& aArena, qint64 aMemberId, const std::optional<TNutTMbrNutrio>& aNutrio, const QString& aTitle,
                       const QString& aDescription) {
    auto* tip = aArena.Make<TNutTMbr>();
    tip->SetId(0);
    tip->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    tip->SetTipDate(TDateTime::Now());
    tip->SetTitle(aTitle);
    tip->SetDescription(aDescription);
    auto* member = aArena.Make<TMember>();
    member->SetId(aMemberId);
    tip->SetMemberId(member);
    if (aNutrio) {
        auto* nutrio = aArena.Make<TNutrio>();
        nutrio->SetId(aNutrio->Id);
        nutrio->SetName(aNutrio->Name);
        tip->SetNutrioId(nutrio);
    }
    return tip;
}

// A read list: the client that owns it, the rows the server's last first.
struct TNutTMbrRead {
    std::shared_ptr<TDBClientNutTMbr> Client;
    QList<TNutTMbr*> Rows;
};

TNutTMbrRead ReadNutTMbrOf(qint64 aMemberId) {
    TNutTMbrRead r;
    r.Client = std::make_shared<TDBClientNutTMbr>();
    std::unique_ptr<TDBList<TNutTMbr>> list = r.Client->GetBy(IdArgument32(aMemberId));
    if (list)
        for (TNutTMbr* t : *list) r.Rows.prepend(t);
    // The list object goes; its records stay with the client.
    return r;
}

MemberJobs::TFetch<TNutTMbrRead> NutTMbrFetch() {
    return [](qint64 aMemberId) { return std::make_shared<TNutTMbrRead>(ReadNutTMbrOf(aMemberId)); };
}

}  // namespace

TViewModelNutTMbrCRUD::TViewModelNutTMbrCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelNutTMbrCRUD::~TViewModelNutTMbrCRUD() = default;

void TViewModelNutTMbrCRUD::Report(TStateObj aState) {
    if (FObserver) FObserver->Update(aState);
}

void TViewModelNutTMbrCRUD::SetMember(const TMember* aMember) {
    if (!aMember || aMember->Id() == 0) return;
    FMemberId = aMember->Id();
    FMemberEmail = aMember->Email().ValueOrDefault().trimmed();
}

TNutTMbr* TViewModelNutTMbrCRUD::At(int aIndex) const { return aIndex >= 0 && aIndex < FList.size() ? FList.at(aIndex) : nullptr; }

void TViewModelNutTMbrCRUD::SetCurrentIndex(int aIndex) {
    if (aIndex < 0 || aIndex >= FList.size() || aIndex == FCurrent) return;
    FCurrent = aIndex;
    emit CurrentChanged();
}

QList<QString> TViewModelNutTMbrCRUD::Titles() const {
    QList<QString> t;
    for (TNutTMbr* r : FList) t << r->Title();
    return t;
}

void TViewModelNutTMbrCRUD::ShowList(std::shared_ptr<void> aOwner, QList<TNutTMbr*> aList) {
    FOwner = std::move(aOwner);
    FList = std::move(aList);
    FCurrent = FList.isEmpty() ? -1 : 0;
    emit ListChanged();
}

void TViewModelNutTMbrCRUD::GetAllByMember(std::function<void(const QString&)> aDone) {
    if (!HasMemberSet()) return;
    const qint64 member = FMemberId;
    Tasks().Run(
        QStringLiteral("load"), [member] { return ReadNutTMbrOf(member); },
        [this, aDone](TNutTMbrRead&& aRead) {
            ShowList(std::move(aRead.Client), std::move(aRead.Rows));
            Report(TStateObj::Unchanged);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            ShowList(nullptr, {});
            if (aDone) aDone(aText);
        });
}

TNutTMbr* TViewModelNutTMbrCRUD::MakeNutTMbr(const QString& aTitle, const QString& aDescription) {
    TNutTMbr* tip = BuildNutTMbr(FMade, FMemberId, SignedInNutrio(), aTitle, aDescription);
    FList.prepend(tip);
    FCurrent = 0;
    emit ListChanged();
    Report(TStateObj::Modified);
    return tip;
}

void TViewModelNutTMbrCRUD::NewNutTMbr(const QString& aTitle) { MakeNutTMbr(aTitle, QString()); }

void TViewModelNutTMbrCRUD::CopyFromNutTStd(const TNutTStd* aNutTStd) {
    if (!aNutTStd) return;
    MakeNutTMbr(aNutTStd->Title(), aNutTStd->Description());
}

void TViewModelNutTMbrCRUD::CopyFromNutTStdAndSave(const QList<TDBObject*>& aNutTStds, std::function<void(const QString&)> aDone,
                                                   std::function<void(const QString&)> aFailed) {
    if (!HasMemberSet()) return;
    struct TText {
        QString Title;
        QString Description;
    };
    QList<TText> texts;
    for (TDBObject* o : aNutTStds)
        if (const auto* s = dynamic_cast<const TNutTStd*>(o)) texts << TText{s->Title(), s->Description()};
    struct TCopied {
        QString Error;
        TNutTMbrRead Read;
    };
    const qint64 member = FMemberId;
    const std::optional<TNutTMbrNutrio> nutrio = SignedInNutrio();
    Tasks().Run(
        QStringLiteral("copy"),
        [texts, member, nutrio] {
            TCopied c;
            TDBClientNutTMbr client;
            for (const TText& t : texts) {
                try {
                    TObjectArena arena;
                    const auto response = client.SaveUpdate(BuildNutTMbr(arena, member, nutrio, t.Title, t.Description));
                    if (!response || !response->Success()) {
                        const QString text = response ? response->MessageX() : QString();
                        c.Error = text.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : text;
                        break;
                    }
                } catch (const std::exception& e) {
                    c.Error = TTaskRunner::ErrorText(e);
                    break;
                }
            }
            // Also after a refusal: the copies made before it show.
            c.Read = ReadNutTMbrOf(member);
            return c;
        },
        [this, aDone](TCopied&& aCopied) {
            ShowList(std::move(aCopied.Read.Client), std::move(aCopied.Read.Rows));
            Report(TStateObj::Unchanged);
            if (aDone) aDone(aCopied.Error);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelNutTMbrCRUD::SetCurrentTitle(const QString& aTitle) {
    if (TNutTMbr* c = Current()) {
        c->SetTitle(aTitle);
        emit ListChanged();
        Report(TStateObj::Modified);
    }
}

void TViewModelNutTMbrCRUD::SetCurrentDescription(const QString& aText) {
    if (TNutTMbr* c = Current()) {
        c->SetDescription(aText);
        Report(TStateObj::Modified);
    }
}

qint64 TViewModelNutTMbrCRUD::GetNutrioId() const {
    const TNutTMbr* c = Current();
    return c && c->NutrioId() && c->NutrioId()->Id() > 0 ? c->NutrioId()->Id() : NutritionTips::kNoNutrio;
}

QString TViewModelNutTMbrCRUD::NutrioName() const {
    const TNutTMbr* c = Current();
    return c && c->NutrioId() ? c->NutrioId()->Name() : QString();
}

void TViewModelNutTMbrCRUD::SetNutrio(qint64 aId, const QString& aName) {
    TNutTMbr* c = Current();
    if (!c || aId <= 0) return;
    if (!c->NutrioId()) c->SetNutrioId(FMade.Make<TNutrio>());
    c->NutrioId()->SetId(aId);
    c->NutrioId()->SetName(aName);
    emit CurrentChanged();
    Report(TStateObj::Modified);
}

QString TViewModelNutTMbrCRUD::SaveRefusal() const {
    const TNutTMbr* c = Current();
    if (!c) return QString();
    return c->NutrioId() && c->NutrioId()->Id() > 0 ? QString() : MissingNutrio;
}

void TViewModelNutTMbrCRUD::SaveUpdate(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    TNutTMbr* c = Current();
    if (!c || !SaveRefusal().isEmpty()) return;
    if (!c->MemberId() && HasMemberSet()) {
        c->SetMemberId(FMade.Make<TMember>());
        c->MemberId()->SetId(FMemberId);
    }
    MemberJobs::Send<TNutTMbr, TDBClientNutTMbr, TNutTMbrRead>(
        Tasks(), QStringLiteral("save"), c, FMemberId, MemberJobs::SaveUpdate<TNutTMbr, TDBClientNutTMbr>(), NutTMbrFetch(),
        [this](std::shared_ptr<TNutTMbrRead>&& aRead) {
            ShowList(std::move(aRead->Client), std::move(aRead->Rows));
            Report(TStateObj::Unchanged);
        },
        aDone, aFailed);
}

void TViewModelNutTMbrCRUD::Delete(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    TNutTMbr* c = Current();
    if (!c) return;
    // Saved or not, the server's answer decides.
    MemberJobs::Send<TNutTMbr, TDBClientNutTMbr, TNutTMbrRead>(
        Tasks(), QStringLiteral("delete"), c, FMemberId, MemberJobs::Delete<TNutTMbr, TDBClientNutTMbr>(), NutTMbrFetch(),
        [this](std::shared_ptr<TNutTMbrRead>&& aRead) { ShowList(std::move(aRead->Client), std::move(aRead->Rows)); },
        [this, aDone](bool aOk, const QString& aMessage) {
            Report(TStateObj::Unchanged);
            if (aDone) aDone(aOk, aMessage);
        },
        aFailed);
}

void TViewModelNutTMbrCRUD::CancelChanges(std::function<void(const QString&)> aDone) {
    TNutTMbr* c = Current();
    if (c && c->Id() == 0) {
        FList.removeAt(FCurrent);
        FCurrent = FList.isEmpty() ? -1 : 0;
        emit ListChanged();
        Report(TStateObj::Unchanged);
        if (aDone) aDone(QString());
        return;
    }
    GetAllByMember(std::move(aDone));
}

QString TViewModelNutTMbrCRUD::AttachmentName(const QString& aCustomCod, int aNumber) {
    return MemberDocumentOut::AttachmentName(TMemberDocumentKind::Recommendation, aCustomCod, aNumber);
}

void TViewModelNutTMbrCRUD::PrintNutTMbr(qint64 aNutTMbrId, bool aA5, bool aSendByEmail, std::function<void(const TPrinted&)> aDone,
                                         std::function<void(const QString&)> aFailed) {
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    const qint64 member = FMemberId;
    Tasks().Run(
        QStringLiteral("print"),
        [aNutTMbrId, aA5, aSendByEmail, company, member] {
            TPrinted out;
            // An unsaved recommendation prints and sends nothing.
            if (aNutTMbrId == 0) return out;
            TDBClientCompany companies;
            TDBClientNutTMbr tips;
            TCompany* c = companies.Get(company, true, true);
            TNutTMbr* tip = tips.Get(IdArgument32(aNutTMbrId), true);
            if (!tip) return out;
            TReportResponse* report = nullptr;
            TDBClientReportNutTMbr reports;
            try {
                report = reports.GetReportNutTMbr(tip, c, aA5);
            } catch (const std::exception&) {
                throw ESysError(MemberDocumentOut::PrintError);
            }
            TMemberDocumentTarget target;
            target.Kind = TMemberDocumentKind::Recommendation;
            target.MemberId = IdArgument32(member);
            target.CustomCod = tip->MemberId() ? tip->MemberId()->CustomCod() : QString();
            target.SendByEMail = aSendByEmail;
            const TMemberDocumentOutcome outcome = MemberDocumentOut::Deliver(target, report);
            out.File = outcome.File;
            out.Emailed = outcome.Scheduled;
            return out;
        },
        [aDone](TPrinted&& aPrinted) {
            if (aDone) aDone(aPrinted);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
