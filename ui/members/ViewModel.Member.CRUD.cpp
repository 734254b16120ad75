/*
 * Reads, creates, saves and prints the member shown by an editor, and carries its changes of state
 * to the server. Server reads and writes go through Tasks().Run: a work function makes its own
 * clients on a worker and touches no live record, and a second function takes the result and
 * updates the view model. SetMember is where the shown member is replaced: it swaps FMember
 * together with the client and the record collector that keep its data alive, then emits
 * MemberChanged. Writes share RunWrite, which reads the member again when asked, announces the
 * change to other screens and calls aDone last. Printing works from JSON snapshots, and two static
 * functions at the end decide what a member's status allows.
 */
#include "ViewModel.Member.CRUD.h"

#include "Record.Changes.h"

#include "CitizenCard.h"
#include "DB.Client.AccBank.h"
#include "DB.Client.Attach.h"
#include "DB.Client.Club.h"
#include "DB.Client.Company.h"
#include "DB.Client.Custom.h"
#include "DB.Client.Email.h"
#include "DB.Client.Ent_Pro.h"
#include "DB.Client.MbrStat.h"
#include "DB.Client.Member.h"
#include "DB.Client.PenProd.h"
#include "DB.Client.PerPay.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.Report.Member.h"
#include "DB.Client.SurResp.h"
#include "DB.JsonSerializer.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Members.Records.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>

namespace {

// Stands in GenderId while nobody has chosen a gender. NewMember puts it there and Normalise turns
// it into null before a save, so the value is for the editor and not for the server.
constexpr qint32 kNoGender = TViewModelMemberCRUD::NoGender;
constexpr int kDocPrintModel = 1;
constexpr int kTemplateContract = -24;
constexpr int kTemplateDirectDebit = -23;

// A copy of an entity for a job: its JSON, taken on the GUI thread.
QByteArray Snapshot(const TDBObject* aObject) {
    // The job gets text instead of a pointer, so edits made to the live entity while the job runs
    // can neither race with it nor slip into what is sent. The worker builds its own object from
    // this text with FromJson.
    TDBJsonSerializer s;
    return s.ToJson(aObject).Text();
}

QByteArray Snapshot(const TDBListBase& aList) {
    TDBJsonSerializer s;
    return s.ToJson(aList).Text();
}

// The linked prospect record wins; without one the bare key is used, and 0 means the member came
// from no prospect. A null member gives 0 too, so GetMember can call this before it knows whether
// anything was found.
qint32 ProspectOf(const TMember* aMember) {
    if (!aMember) return 0;
    if (aMember->ProspecId()) return qint32(aMember->ProspecId()->Id());
    const QVariant key = aMember->GetProspecIdKey();
    return key.isValid() ? key.toInt() : 0;
}

// Goes with a success, not a failure: RunWrite passes it to aDone together with true, because the
// write stands even though the screen could not be refreshed.
QString SavedButNotRead(const QString& aError) {
    return QStringLiteral("O cliente foi gravado, mas não foi possível voltar a lê-lo: %1").arg(aError);
}

// Compares through the class metadata, so a descendant of the named class counts as well. A null
// class, as from a session without an entity type, gives false.
bool IsClass(const TClassMeta* aClass, const char* aName) { return aClass && aClass->InheritsFrom(QLatin1String(aName)); }

}  // namespace

// The member's status history, when the member came without it (the
// header reads the scheduled changes from it). Read on the worker.
struct TViewModelMemberCRUD::THistory {
    // The member's status list receives the very pointers held by Rows, so this pair has to live
    // as long as the member does. KeepHistory sees to that.
    std::unique_ptr<TDBClientMbrStat> Client;
    std::unique_ptr<TDBList<TMbrStat>> Rows;
};

// Gives null when there is nothing to read: no member, a new one (Id 0), or one whose list already
// has rows. That last test also keeps rows from being added twice. Otherwise it fills the member's
// own list and returns the owner of the rows, which the caller must hand on to SetMember with the
// member.
std::unique_ptr<TViewModelMemberCRUD::THistory> TViewModelMemberCRUD::ReadHistory(TMember* aMember) {
    if (!aMember || aMember->Id() == 0 || !aMember->MbrStatList().IsEmpty()) return {};
    auto h = std::make_unique<THistory>();
    h->Client = std::make_unique<TDBClientMbrStat>();
    h->Rows = h->Client->GetAllStatus(qint32(aMember->Id()), false);
    if (h->Rows)
        for (TMbrStat* r : *h->Rows) aMember->MbrStatList().Add(r);
    return h;
}

// The history joins the records of the current member and is released with them. SetMember
// therefore calls this only after it has put the new collector in place.
void TViewModelMemberCRUD::KeepHistory(std::unique_ptr<THistory> aHistory) {
    if (aHistory) Records().Add(std::move(aHistory));
}

// ---------------------------------------------------------------- construction and the member shown

TViewModelMemberCRUD::TViewModelMemberCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FRecords(std::make_unique<TGarbageCollector>()),
      FStatusR(new TStatusRBinding(this)),
      FStatusRSuspense(new TStatusRBinding(this)),
      FPbsStatusR(new TBindSource(this)),
      FPbsStatusRSuspense(new TBindSource(this)) {
    // Each source stays tied to one binding object for the life of the view model. Choosing a
    // reason changes that object's id and text and then calls Rebind.
    FPbsStatusR->SetDataObject(FStatusR);
    FPbsStatusRSuspense->SetDataObject(FStatusRSuspense);
}

// Gives a blank record with just enough to identify who pays for the member: the id, and for a
// member also the code. A payer that is the member itself counts as none: member 12 with payer 12
// gives null, while member 12 with company 40 gives a TEnterpr with Id 40. The caller owns the
// result.
std::unique_ptr<TDBObject> TViewModelMemberCRUD::PayerRecord(const TMember* aMember) {
    const TCustom* payer = aMember ? aMember->CustomIdBi() : nullptr;
    if (!payer || payer->Id() <= 0 || payer->Id() == aMember->Id()) return {};
    // The link comes as the payer's own class.
    if (dynamic_cast<const TEnterpr*>(payer)) {
        auto company = std::make_unique<TEnterpr>();
        company->SetId(payer->Id());
        return company;
    }
    if (dynamic_cast<const TMember*>(payer)) {
        auto member = std::make_unique<TMember>();
        member->SetId(payer->Id());
        member->SetCustomCod(payer->CustomCod());
        return member;
    }
    // A payer of neither class has no record of its own to offer, so the answer is the same as for
    // no payer.
    return {};
}

TViewModelMemberCRUD::~TViewModelMemberCRUD() = default;

// For a member that brings no separately read history, such as the one NewMember builds.
void TViewModelMemberCRUD::SetMember(TMember* aMember, std::unique_ptr<TDBClientMember> aOwner) {
    SetMember(aMember, std::move(aOwner), nullptr);
}

void TViewModelMemberCRUD::SetMember(TMember* aMember, std::unique_ptr<TDBClientMember> aOwner, std::unique_ptr<THistory> aHistory) {
    // The previous member and its records stay alive until the editor has
    // bound the new one.
    std::unique_ptr<TGarbageCollector> oldRecords = std::move(FRecords);
    // Both old owners are locals, so they are destroyed when this method returns, after the signal
    // below. Slots called directly by the signal can therefore still let go of the old member's
    // records.
    std::unique_ptr<TDBClientMember> oldOwner = std::move(FDBClientMember);
    FRecords = std::make_unique<TGarbageCollector>();
    FDBClientMember = std::move(aOwner);
    // Must follow the new FRecords: added any earlier, the history would go to the collector of
    // the member being replaced and be freed at the end of this method, leaving the new member's
    // list with dangling rows.
    KeepHistory(std::move(aHistory));
    FMember = aMember;
    // The flag speaks of a photo read from a card into the previous member. Left set, it would
    // make the next save send the photo of a member that never had one from the card.
    FPhotoFromCard = false;
    emit MemberChanged(FMember);
}

// Runs the caller's extra work on the worker and returns a function to be called later in the
// result handler, which yields the text for FPartText. An exception becomes such a function too,
// returning the error text, so a failing part never turns a good read or write of the member into
// a failed one. An empty part gives an empty function, which callers must test.
std::function<QString()> TViewModelMemberCRUD::RunPart(const TPartWork& aPart, qint32 aMemberId) {
    if (!aPart) return {};
    try {
        return aPart(aMemberId);
    } catch (const std::exception& e) {
        const QString text = TTaskRunner::ErrorText(e);
        return [text] { return text; };
    }
}

// Reads a member on a worker and shows it. When none is found, the member shown before stays and
// aDone gets false with a text. aPart runs only for a member that exists, with the Id that was
// read.
void TViewModelMemberCRUD::GetMember(qint32 aId, bool aDetail, TDone aDone, TPartWork aPart) {
    struct TLoaded {
        std::unique_ptr<TDBClientMember> Client;
        TMember* Member = nullptr;
        std::unique_ptr<THistory> History;
        std::function<QString()> PartShow;
    };
    Tasks().Run(
        QStringLiteral("member"),
        [aId, aDetail, aPart] {
            TLoaded l;
            l.Client = std::make_unique<TDBClientMember>();
            // The member belongs to the client, so the two travel together in TLoaded and are
            // handed to SetMember as a pair.
            l.Member = l.Client->Get(aId, aDetail);
            if (aDetail) l.History = ReadHistory(l.Member);
            if (l.Member) l.PartShow = RunPart(aPart, qint32(l.Member->Id()));
            return l;
        },
        [this, aDone](TLoaded&& l) {
            // Set before SetMember, so that slots of MemberChanged already find the prospect of
            // the new member.
            FProspecId = ProspectOf(l.Member);
            if (l.Member) SetMember(l.Member, std::move(l.Client), std::move(l.History));
            // Called after SetMember because the part's function may work on what is now shown.
            // Without a part the text is emptied, so none is left over from an earlier read.
            FPartText = l.PartShow ? l.PartShow() : QString();
            if (aDone) aDone(l.Member != nullptr, l.Member ? QString() : QStringLiteral("O cliente não existe."));
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// Builds an unsaved member with the defaults an enrolment starts from. Id 0 is what marks it as
// new: SaveUpdateAndReload subscribes such a member and updates any other.
void TViewModelMemberCRUD::NewMember() {
    // The records are gathered in a local collector because FRecords still belongs to the member
    // on screen, which must stay whole until SetMember has announced its successor.
    auto records = std::make_unique<TGarbageCollector>();
    auto* m = records->Add(std::make_unique<TMember>());
    m->SetId(0);
    m->SetEntityTypeId(int(TEntityType::etMember));
    auto* term = records->Add(std::make_unique<TPayTerm>());
    term->SetId(-1);
    term->SetDescription(QStringLiteral("Pronto Pagamento"));
    m->SetPayTermId(term);
    auto* mech = records->Add(std::make_unique<TPayMech>());
    mech->SetId(-1);
    mech->SetDescription(QStringLiteral("Numerário"));
    m->SetPayMechId(mech);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* club = records->Add(std::make_unique<TClub>());
    club->SetId(settings.ClubId());
    club->SetName(settings.ClubName());
    m->SetClubId(club);
    auto* country = records->Add(std::make_unique<TCountry>());
    country->SetId(-1);
    country->SetCountryCode(QStringLiteral("PT"));
    country->SetName(QStringLiteral("Portugal"));
    m->SetCountryId(country);
    // No birthday and no card expiry until someone gives them.
    m->SetStartDirectTranfer(TDateTime::Now());
    m->SetMailMechanism(0);
    m->SetGenderId(qint64(kNoGender));
    // Gives the form with braces and capitals, such as {0A1B2C3D-...}. It is made once here, so
    // saving the same new member again after a refusal sends the same value.
    m->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    const auto& session = TSysConnection::GetInstance();
    // A salesman who is logged in becomes the new member's salesman. For other users the link
    // stays empty.
    if (IsClass(session.EntityType(), "TSaleMan")) {
        auto* salesman = records->Add(std::make_unique<TSaleMan>());
        salesman->SetId(session.EntityId());
        salesman->SetName(session.Name());
        m->SetSaleManId(salesman);
    }
    SetMember(m);
    // Moved in earlier, these records would be taken by SetMember for the previous member's and
    // freed on its return, while FMember still points at them. This assignment drops only the
    // collector SetMember has just made.
    FRecords = std::move(records);  // after SetMember: the new member's own records
    FProspecId = 0;
}

// Fills the shown member from a prospect, without saving. The prospect lives only as long as the
// client in TRead, which ends with the result handler, so linked records are copied into Records()
// and none is shared.
void TViewModelMemberCRUD::CopyFromProspec(qint32 aProspecId, TDone aDone) {
    struct TRead {
        std::unique_ptr<TDBClientProspec> Client;
        TProspec* Prospec = nullptr;
    };
    Tasks().Run(
        QStringLiteral("prospect"),
        [aProspecId] {
            TRead r;
            r.Client = std::make_unique<TDBClientProspec>();
            r.Prospec = r.Client->Get(aProspecId, true);
            return r;
        },
        [this, aDone](TRead&& r) {
            const TProspec* p = r.Prospec;
            // FMember is looked at when the answer arrives, not when the read was asked for, so
            // the data goes into whichever member is shown by then.
            if (!FMember || !p || p->Id() == 0) {
                if (aDone) aDone(false, QStringLiteral("O prospect não existe."));
                return;
            }
            TMember* m = FMember;
            FProspecId = qint32(p->Id());
            m->SetName(p->Name());
            m->SetName2(p->Name2());
            m->SetPhone(p->Phone());
            m->SetPhone2(p->Phone2());
            m->SetCellPhone(p->CellPhone());
            m->SetEmail(p->Email());
            m->SetIBAN(p->IBAN());
            m->SetBICSWIFT(p->BICSWIFT());
            m->SetTaxPayerNumber(p->TaxPayerNumber());
            m->SetGenderId(p->GenderId());
            m->SetBirthday(p->Birthday());
            m->SetDataProcessingAuth(p->DataProcessingAuth());
            m->SetMarketingPromotionsAuth(p->MarketingPromotionsAuth());
            // A link the prospect lacks leaves the member's value alone. After NewMember, a
            // prospect without a payment mechanism leaves "Numerário" in place. The same holds for
            // the country, photo, address, club, salesman and reason below.
            if (const TPayMech* mech = p->PayMechId()) {
                auto* copy = Records().Add(std::make_unique<TPayMech>());
                copy->SetId(mech->Id());
                copy->SetDescription(mech->Description());
                m->SetPayMechId(copy);
            }
            if (const TCountry* country = p->CountryId()) {
                auto* copy = Records().Add(std::make_unique<TCountry>());
                copy->SetId(country->Id());
                copy->SetName(country->Name());
                copy->SetCountryCode(country->CountryCode());
                m->SetCountryId(copy);
            }
            if (const TPhoto* photo = p->EntityPhotoId()) {
                auto* copy = Records().Add(std::make_unique<TPhoto>());
                // Id 0 makes the copy a new photo of the member instead of a second reference to
                // the prospect's photo record.
                copy->SetId(0);
                copy->SetPhoto(photo->Photo());
                m->SetPhotoId(copy);
            }
            auto* link = Records().Add(std::make_unique<TProspec>());
            link->SetId(FProspecId);
            m->SetProspecId(link);
            if (const TAddress* from = p->AddressIdBi()) {
                // The address is filled in through EnsureRecord instead of being replaced by a
                // copy, so an address the member already has keeps its Id and is changed, not
                // doubled.
                TAddress* to = EnsureRecord(m->AddressIdBi(), [m](TAddress* a) { m->SetAddressIdBi(a); }, Records());
                if (to->Id() == 0) to->SetRecVersion(TDateTime::Now());
                to->SetAddressDetail(from->AddressDetail());
                to->SetCity(from->City());
                to->SetPostalCode(from->PostalCode());
                // The country is copied into the address's own country record, so both sides need
                // one. If either is missing, the address keeps what it had.
                if (from->CountryId() && to->CountryId()) {
                    to->CountryId()->SetId(from->CountryId()->Id());
                    to->CountryId()->SetCountryCode(from->CountryId()->CountryCode());
                    to->CountryId()->SetName(from->CountryId()->Name());
                }
            }
            if (const TClub* club = p->ClubId()) {
                TClub* to = EnsureRecord(m->ClubId(), [m](TClub* c) { m->SetClubId(c); }, Records());
                to->SetId(club->Id());
                to->SetName(club->Name());
            }
            if (const TSaleMan* salesman = p->SalemanId()) {
                TSaleMan* to = EnsureRecord(m->SaleManId(), [m](TSaleMan* s) { m->SetSaleManId(s); }, Records());
                to->SetId(salesman->Id());
                to->SetName(salesman->Name());
            }
            if (const TStatusR* reason = p->StatusRIdS()) {
                FStatusR->SetId(int(reason->Id()));
                FStatusR->SetDescription(reason->Title());
                Rebind(FPbsStatusR, FStatusR);
            }
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// The view carries only the Id, 0 when the member has no prospect. It belongs to the shown
// member's records: callers must not delete it or keep it past the next SetMember.
TProspecView* TViewModelMemberCRUD::GetProspecForOpen() {
    auto* view = Records().Add(std::make_unique<TProspecView>());
    view->SetId(FProspecId);
    return view;
}

// ---------------------------------------------------------------- saving and changes of state

void TViewModelMemberCRUD::Normalise(TMember* aMember) {
    if (!aMember) return;
    // Separators typed for legibility are dropped: "PT50 0000-1" becomes "PT5000001". Null stays
    // null and an empty text stays empty, so a field that was cleared can still be told from one
    // never filled in.
    if (aMember->IBAN().HasValue() && !aMember->IBAN().Value().isEmpty())
        aMember->SetIBAN(TSysMisc::RemoveCharsExceptDigitsAndLetters(aMember->IBAN().Value()));
    if (aMember->BICSWIFT().HasValue() && !aMember->BICSWIFT().Value().isEmpty())
        aMember->SetBICSWIFT(TSysMisc::RemoveCharsExceptDigitsAndLetters(aMember->BICSWIFT().Value()));
    // A zero date means no date was given. A null also reads as zero through ValueOrDefault and is
    // simply set to null again.
    if (aMember->StartDirectTranfer().ValueOrDefault().IsZero()) aMember->SetStartDirectTranfer(std::nullopt);
    if (aMember->Birthday().ValueOrDefault().IsZero()) aMember->SetBirthday(std::nullopt);
    if (aMember->GenderId() == qint64(kNoGender)) aMember->SetGenderId(std::nullopt);
}

// What a write brings back from the worker. Success, Message and Id come from the server's answer;
// the rest is filled in by RunWrite after a success. Client owns Reloaded, so both must be passed
// on together, and ReloadError never touches Success.
struct TViewModelMemberCRUD::TWriteAnswer {
    bool Success = false;
    QString Message;
    qint64 Id = 0;
    std::unique_ptr<TDBClientMember> Client;
    TMember* Reloaded = nullptr;
    std::unique_ptr<THistory> History;
    QString ReloadError;
    std::function<QString()> PartShow;
};

namespace {
// What a write of the member's records announces once it succeeded.
TRecordChange memberRecordChange(TRecordChangeKind aKind, qint64 aMemberId) {
    TRecordChange c;
    c.Kind = aKind;
    c.EntityIds = {aMemberId};
    return c;
}
}  // namespace

QList<TRecordChange> TViewModelMemberCRUD::SaveChanges(bool aSubscribe, qint64 aProspecId) {
    // A member's own data changes no record another screen shows; a new one
    // is an active member with its plans, and the prospect it was made of is won.
    if (!aSubscribe) return {};
    // The 0 holds the place of an Id the server has yet to give. RunWrite replaces it with the
    // answer's Id before announcing: a member saved as 731 is announced with {731}. The prospect's
    // Id added below is not 0 and so goes out unchanged.
    QList<TRecordChange> changes{memberRecordChange(TRecordChangeKind::MemberState, 0)};
    // The members list had the editor's "Add" already.
    changes.first().ListsTold = true;
    if (aProspecId != 0) changes << memberRecordChange(TRecordChangeKind::Prospect, aProspecId);
    return changes;
}

// Guesses from the words of a refusal which part of the editor it concerns, ignoring case. It
// depends on the wording of the server's messages: a changed text there ends in None here.
TViewModelMemberCRUD::TRefusedPart TViewModelMemberCRUD::RefusedPartOf(const QString& aMessage) {
    static const char* const payment[] = {"Titular da Fatura", "débito direto", "IBAN"};
    static const char* const personal[] = {"nome do cliente", "código", "email", "telemóvel", "NIF"};
    // Payment words are tried first and so win when a message has words of both groups: one with
    // "código" and "IBAN" gives Payment, although "código" alone would give Personal.
    for (const char* word : payment)
        if (aMessage.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) return TRefusedPart::Payment;
    for (const char* word : personal)
        if (aMessage.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) return TRefusedPart::Personal;
    return TRefusedPart::None;
}

// Says how the editor goes on after a refused save. A new member (Id 0) has no stored record to
// reopen, so the anonymised test is skipped for it and the general rule decides.
TViewModelMemberCRUD::TRefusedSave TViewModelMemberCRUD::AfterRefusedSave(qint64 aMemberId, const QString& aMessage) {
    // An anonymised member's copy is as outdated as one another save changed.
    if (aMemberId != 0 && aMessage.contains(AnonymisedRefusal)) return TRefusedSave::Reopen;
    return RefusedSave::AfterOf(aMemberId, aMessage);
}

// A write on a worker; on success (and when asked) the member read again by
// the answer's Id. The reload's failure is kept apart from the write's.
void TViewModelMemberCRUD::RunWrite(const QString& aChannel, std::function<TWriteAnswer()> aWrite, bool aReload, TDone aDone,
                                    TPartWork aPart, QList<TRecordChange> aAnnounce) {
    // A refusal comes back as an answer with Success false and reaches the result handler, whereas
    // an exception from aWrite goes to the error handler. Either way aDone is called with false
    // and a text, but only the result handler touches the view model's state.
    Tasks().Run(
        aChannel,
        [aWrite, aReload, aPart] {
            TWriteAnswer a = aWrite();
            if (a.Success && aReload) {
                // This inner try keeps a failed read from passing for a failed write. An exception
                // let out here would send the user back to save again what is already stored.
                try {
                    a.Client = std::make_unique<TDBClientMember>();
                    // The Id comes from the answer because a new member had none when the write
                    // began. The writes for existing members rely on the server returning theirs
                    // as well.
                    a.Reloaded = a.Client->Get(qint32(a.Id), true);
                    if (!a.Reloaded) a.ReloadError = QStringLiteral("O cliente não existe.");
                    else a.History = ReadHistory(a.Reloaded);
                } catch (const std::exception& e) {
                    a.ReloadError = TTaskRunner::ErrorText(e);
                }
            }
            // Depends on the write alone, so the part runs even when the member could not be read
            // again.
            if (a.Success) a.PartShow = RunPart(aPart, qint32(a.Id));
            return a;
        },
        [this, aReload, aDone, aAnnounce](TWriteAnswer&& a) {
            QString message = a.Message;
            // Emptied for each answer, refused ones included, so that text from an earlier save
            // does not show beside this one.
            FPartText.clear();
            if (a.Success && aReload) {
                if (a.Reloaded) {
                    SetMember(a.Reloaded, std::move(a.Client), std::move(a.History));
                } else {
                    // Saved all the same: the Id keeps a second save from subscribing again.
                    if (FMember && FMember->Id() == 0) FMember->SetId(a.Id);
                    message = SavedButNotRead(a.ReloadError);
                }
            }
            // Follows SetMember, so the part's function finds the reloaded member in place.
            if (a.PartShow) FPartText = a.PartShow();
            // The member's records changed for every screen that shows them.
            if (a.Success)
                for (TRecordChange change : aAnnounce) {
                    // A new member's id is the answer's.
                    std::replace(change.EntityIds.begin(), change.EntityIds.end(), qint64(0), a.Id);
                    // Lets a receiver tell its own announcement from that of another screen.
                    change.Source = this;
                    TRecordChanges::GetInstance().Announce(std::move(change));
                }
            // Comes last, so the caller finds the new member shown, FPartText set and the change
            // announced. A successful save that could not be read back still reports true.
            if (aDone) aDone(a.Success, message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// Copies the fields out, so the response may be destroyed right after. No response at all is
// thrown as an error, while a refusal by the server is a normal answer with its own message.
TViewModelMemberCRUD::TWriteAnswer TViewModelMemberCRUD::AnswerOf(const TSysResponseTest* aResponse) {
    if (!aResponse) throw ESysError(QStringLiteral("O servidor não respondeu."));
    TWriteAnswer a;
    a.Success = aResponse->Success();
    a.Message = aResponse->MessageX();
    a.Id = aResponse->Id();
    return a;
}

// Subscribes a new member or updates an existing one, then shows it as the server stored it. The
// subscription date, plans, reason and prospect are used only for a new member; the photo flag
// only for an update.
void TViewModelMemberCRUD::SaveUpdateAndReload(TDateTime aSubscribe, const TDBList<TEnt_Pro>* aEntProList, qint32 aStatusRId,
                                               qint32 aProspecId, bool aUpdatePhoto, TDone aDone, TPartWork aPart) {
    if (!FMember) {
        if (aDone) aDone(false, QStringLiteral("Não há cliente para gravar."));
        return;
    }
    // Works on the shown member itself, not on the copy, so the values are cleaned on screen too
    // even if the server then refuses the save.
    Normalise(FMember);
    const QByteArray member = Snapshot(FMember);
    // A missing list is sent as an empty JSON array, which the worker can read like any other.
    const QByteArray plans = aEntProList ? Snapshot(*aEntProList) : QByteArray("[]");
    // Decided here, from the live member, for both the write and the announcement. After a
    // subscription that could not be read back, RunWrite has set the Id, so another save takes the
    // update path.
    const bool subscribe = FMember->Id() == 0;
    // A photo read from the citizen card counts as changed even when the caller does not say so.
    // Otherwise an update would be sent without asking for the photo to be saved.
    const bool photo = aUpdatePhoto || FPhotoFromCard;
    RunWrite(
        QStringLiteral("save"),
        [=]() -> TWriteAnswer {
            // Everything captured is text, a date, a number or a flag, so the worker has no way to
            // the live member or to the caller's plan list.
            TDBJsonSerializer reader;
            const TMember* copy = reader.FromJson<TMember>(TJSONValue(member));
            if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o cliente para gravar."));
            TDBClientMember client;
            std::unique_ptr<TSysResponseTest> response;
            if (subscribe) {
                auto list = reader.FromJsonList<TEnt_Pro>(TJSONValue(plans));
                const TDBList<TEnt_Pro> none;
                response = client.Subscribe(copy, aSubscribe, list ? *list : none, aStatusRId, aProspecId);
            } else {
                response = client.SaveUpdate(copy, photo);
            }
            return AnswerOf(response.get());
        },
        true, aDone, std::move(aPart), SaveChanges(subscribe, aProspecId));
}

void TViewModelMemberCRUD::Cancel(qint32 aMemberId, TDateTime aCancellation, qint32 aStatusRId, TDone aDone) {
    // The client and the response are temporaries that last until the end of this full expression,
    // so AnswerOf can still read the response. The member is read again afterwards because the
    // state is the server's to set. The other changes of state below work the same way and share
    // this channel.
    RunWrite(QStringLiteral("state"), [=] { return AnswerOf(TDBClientMember().Cancel(aMemberId, aCancellation, aStatusRId).get()); },
             true, aDone, {}, {memberRecordChange(TRecordChangeKind::MemberState, aMemberId)});
}

void TViewModelMemberCRUD::Enable(qint32 aMemberId, TDateTime aEnable, qint32 aStatusRId, TDone aDone) {
    RunWrite(QStringLiteral("state"), [=] { return AnswerOf(TDBClientMember().Enable(aMemberId, aEnable, aStatusRId).get()); },
             true, aDone, {}, {memberRecordChange(TRecordChangeKind::MemberState, aMemberId)});
}

void TViewModelMemberCRUD::RevertCancel(qint32 aMemberId, TDone aDone) {
    RunWrite(QStringLiteral("state"), [=] { return AnswerOf(TDBClientMember().RevertCancel(aMemberId).get()); }, true, aDone,
             {}, {memberRecordChange(TRecordChangeKind::MemberState, aMemberId)});
}

// Both dates go to the server as given; nothing here checks their order. A refusal comes back as
// the answer's message.
void TViewModelMemberCRUD::StandBy(qint32 aMemberId, TDateTime aBeginStandBy, TDateTime aEndStandBy, qint32 aStatusRId,
                                   TDone aDone) {
    RunWrite(QStringLiteral("state"),
             [=] { return AnswerOf(TDBClientMember().StandBy(aMemberId, aBeginStandBy, aEndStandBy, aStatusRId).get()); },
             true, aDone, {}, {memberRecordChange(TRecordChangeKind::MemberState, aMemberId)});
}

void TViewModelMemberCRUD::RemoveStandBy(qint32 aMemberId, TDone aDone) {
    RunWrite(QStringLiteral("state"), [=] { return AnswerOf(TDBClientMember().RemoveStandBy(aMemberId).get()); }, true, aDone,
             {}, {memberRecordChange(TRecordChangeKind::MemberState, aMemberId)});
}

void TViewModelMemberCRUD::BatchSaveUpdateByMemberId(qint32 aMemberId, TDone aDone) {
    // The member is not read again, so FMember and unsaved edits in the editor stay as they are.
    // Screens that show quotas learn of the change from the announcement.
    RunWrite(QStringLiteral("quotas"), [=] { return AnswerOf(TDBClientPerPay().BatchSaveUpdateByMemberId(aMemberId).get()); },
             false, aDone, {}, {memberRecordChange(TRecordChangeKind::Quota, aMemberId)});
}

void TViewModelMemberCRUD::SendNPS(qint32 aMemberId, TDone aDone) {
    RunWrite(
        QStringLiteral("nps"),
        [aMemberId] {
            // The server call takes a batch, so one member is sent as a list of one. The list
            // holds the address of the local id, which therefore has to live until the call has
            // returned.
            TDBList<TId> ids;
            TId id(aMemberId);
            ids.Add(&id);
            return AnswerOf(TDBClientSurResp().BatchInsertNPSSurvey(ids).get());
        },
        false, aDone);
}

void TViewModelMemberCRUD::ReadCitizenData(const QString& aAddressPIN, TDone aDone) {
    // The configured reader is looked up before the job starts, so the worker gets a plain value
    // and does not go to the settings.
    const TCitizenCard::TReader reader = TCitizenCard::ConfiguredReader();
    Tasks().Run(
        QStringLiteral("card"), [reader, aAddressPIN] { return TCitizenCard::Read(reader, aAddressPIN); },
        [this, aDone](TCitizenCardResult&& r) {
            // The card's data goes straight into the live member, unsaved. The test for FMember is
            // made now because there may be no member to fill when the card has been read.
            if (r.Success && FMember) {
                TCitizenCard::Apply(r.Data, FMember, Records());
                // Remembered until the next SetMember, so that a later save sends the photo. A
                // card read without a photo leaves the flag as it was.
                if (!r.Data.PhotoPng.isEmpty()) FPhotoFromCard = true;
            }
            if (aDone) aDone(r.Success && FMember, r.Info);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// ---------------------------------------------------------------- status reasons

void TViewModelMemberCRUD::Rebind(TBindSource* aSource, QObject* aValue) {
    // The callers pass the same object again with a new id and text. Switching the source off and
    // on around the assignment makes that count as a fresh binding, although the pointer has not
    // changed.
    aSource->SetActive(false);
    aSource->SetDataObject(aValue);
    aSource->SetActive(true);
}

void TViewModelMemberCRUD::SetStatusR(const TStatusR* aStatusR) {
    // A null reason keeps the present choice; clearing it takes ResetStatusR. The suspension's
    // reason below follows the same rule with a binding of its own, so the two choices never mix.
    if (!aStatusR) return;
    FStatusR->SetId(int(aStatusR->Id()));
    FStatusR->SetDescription(aStatusR->Title());
    Rebind(FPbsStatusR, FStatusR);
}

void TViewModelMemberCRUD::SetStatusRSuspense(const TStatusR* aStatusR) {
    if (!aStatusR) return;
    FStatusRSuspense->SetId(int(aStatusR->Id()));
    FStatusRSuspense->SetDescription(aStatusR->Title());
    Rebind(FPbsStatusRSuspense, FStatusRSuspense);
}

void TViewModelMemberCRUD::ResetStatusR() {
    // Id 0 stands for no reason chosen, and that is what GetStatusRId then returns.
    FStatusR->SetId(0);
    FStatusR->SetDescription(QString());
    Rebind(FPbsStatusR, FStatusR);
}

void TViewModelMemberCRUD::ResetStatusRSuspense() {
    FStatusRSuspense->SetId(0);
    FStatusRSuspense->SetDescription(QString());
    Rebind(FPbsStatusRSuspense, FStatusRSuspense);
}

int TViewModelMemberCRUD::GetStatusRId() const { return FStatusR->Id(); }
int TViewModelMemberCRUD::GetStatusRSuspenseId() const { return FStatusRSuspense->Id(); }

// Binds both reasons again with the values they have, for a caller that needs its controls filled
// anew.
void TViewModelMemberCRUD::RefreshBinding() {
    Rebind(FPbsStatusR, FStatusR);
    Rebind(FPbsStatusRSuspense, FStatusRSuspense);
}

// ---------------------------------------------------------------- other

void TViewModelMemberCRUD::UpdateMemberPerProdIdA(const TMemberFavoritePerProdView* aView) {
    // Takes over a favourite plan already known from the view, sparing a new read of the member.
    // Without a member or a view nothing happens.
    if (!FMember || !aView) return;
    TMember* m = FMember;
    TPerProd* plan = EnsureRecord(m->PerProdIdA(), [m](TPerProd* p) { m->SetPerProdIdA(p); }, Records());
    plan->SetId(aView->PerProdIdA());
    plan->SetDescription(aView->ProductDesc());
    // The version comes with the plan because the view speaks of a newer state of the member's
    // record. With the old one kept, the next save would carry a version that no longer matches.
    m->SetRecVersion(aView->MemberRecVersion());
}

void TViewModelMemberCRUD::GetPenProdCount(std::function<void()> aDone) {
    // Set to 0 before anything else, so the count of an earlier member is not shown while this one
    // is being read.
    FPenProdCount = 0;
    if (!FMember) {
        if (aDone) aDone();
        return;
    }
    const qint32 id = qint32(FMember->Id());
    // The count is left in FPenProdCount and aDone carries no result. A failed read gives 0 as
    // well, so a caller cannot tell it from a member with nothing pending.
    Tasks().Run(
        QStringLiteral("penprod"), [id] { return TDBClientPenProd().GetCountBy(id, int(TPenProdStatus::PenProdStatusPending)); },
        [this](qint32&& aCount) { FPenProdCount = aCount; }, [this](const QString&) { FPenProdCount = 0; },
        [aDone] {
            if (aDone) aDone();
        });
}

// Tells through aAnswer whether the member's club belongs to the company. The first two cases
// answer before this method returns and the rest later, so callers must cope with both.
void TViewModelMemberCRUD::IsMemberFromCompany(qint32 aCompanyID, std::function<void(bool)> aAnswer) {
    if (!aAnswer) return;
    if (TSysVarSettingsVantor::GetInstance().DirectDebitLoadAllCustomers()) return aAnswer(true);
    if (!FMember || !FMember->ClubId()) return aAnswer(false);
    const qint64 club = FMember->ClubId()->Id();
    Tasks().Run(
        QString(),
        [aCompanyID, club] {
            TDBClientClub client;  // owns the clubs read
            const auto clubs = client.GetAllClubByCompany(aCompanyID, false);
            if (clubs)
                for (const TClub* c : *clubs)
                    if (c->Id() == club) return true;
            return false;
        },
        [aAnswer](bool&& aFound) { aAnswer(aFound); }, [aAnswer](const QString&) { aAnswer(false); });
}

// Prepares an unsaved event owned by the logged-in user for the shown member. The records belong
// to the member's collector, so they are gone after the next SetMember and the caller must not
// delete them.
TEventView* TViewModelMemberCRUD::NewEventForInsert() {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const auto& session = TSysConnection::GetInstance();
    auto* event = Records().Add(std::make_unique<TEventView>());
    event->SetId(0);
    // Milliseconds to whole minutes, from the start and end the new event already has: an hour
    // between them, 3600000 ms, gives 60.
    event->SetDuration(int((event->EndEvent().Ms() - event->StartEvent().Ms()) / 60000));
    event->SetAdvanceNotify(settings.EventAdvanceNotify());
    event->SetEventTypeId(0);
    auto* owner = Records().Add(std::make_unique<TEntityView>());
    owner->SetId(session.EntityId());
    owner->SetName(session.Name());
    event->SetEntityIdOw(owner);
    auto* member = Records().Add(std::make_unique<TMemberView>());
    // Without a member the event still gets a member record, only a blank one, so code that
    // follows the link finds an object.
    if (FMember) {
        member->SetId(FMember->Id());
        member->SetCustomCod(FMember->CustomCod());
        member->SetName(FMember->Name());
    }
    // The setting for the new calendar decides which of two links carries the member. Only one is
    // filled, so readers of the event have to follow the same setting.
    if (settings.NewCalendarEnabled()) event->SetEntityIdRB(member);
    else event->SetMemberId(member);
    return event;
}

// Prepares an unsaved task about the shown member, with the logged-in user as both owner and
// assignee. As with events, the records last until the next SetMember.
TTaskX* TViewModelMemberCRUD::NewTaskXForInsert() {
    const auto& session = TSysConnection::GetInstance();
    auto* task = Records().Add(std::make_unique<TTaskX>());
    task->SetId(0);
    task->SetTaskStatusId(0);
    task->SetTaskTypeId(0);
    auto* recipient = Records().Add(std::make_unique<TMember>());
    if (FMember) {
        recipient->SetId(FMember->Id());
        recipient->SetCustomCod(FMember->CustomCod());
        recipient->SetName(FMember->Name());
        // The last millisecond of the current day: tomorrow at 00:00 less 1 ms, which is
        // 23:59:59.999 today. Without a member no deadline is set.
        task->SetDeadline(TDateTime::Today().AddDays(1).AddMs(-1));
    }
    task->SetEntityIdRB(recipient);
    // Makes a new record at each call. The assignee gets an entity type below, which would show on
    // the owner too if the two shared one object.
    auto person = [&] {
        auto* e = Records().Add(std::make_unique<TEntity>());
        e->SetId(session.EntityId());
        e->SetName(session.Name());
        return e;
    };
    task->SetEntityIdOw(person());
    TEntity* assignee = person();
    const TClassMeta* kind = session.EntityType();
    // The first class that matches decides. A user of another kind leaves the assignee's type as
    // the new record has it.
    if (IsClass(kind, "TSaleMan")) assignee->SetEntityTypeId(4);
    else if (IsClass(kind, "TTrainer")) assignee->SetEntityTypeId(5);
    else if (IsClass(kind, "TNutrio")) assignee->SetEntityTypeId(6);
    else if (IsClass(kind, "TManager")) assignee->SetEntityTypeId(7);
    task->SetEntityIdAT(assignee);
    return task;
}

// ---------------------------------------------------------------- documents

QString TViewModelMemberCRUD::EmailProblem(const TMember* aMember) {
    // An empty result means the address can be used. A null member, a null address and one of
    // blanks alone all give NoEmail, so callers may pass FMember without testing it first.
    const QString email = aMember ? aMember->Email().ValueOrDefault().trimmed() : QString();
    if (email.isEmpty()) return NoEmail;
    return TSysMisc::IsValidEmail(email) ? QString() : BadEmail;
}

// Reduces a name from stored data to a bare file name without folders. For example "..\docs/plano:
// a.pdf" becomes "../docs/plano: a.pdf", then "plano: a.pdf" and at last "plano a.pdf". The result
// is never empty, so callers can join it to a folder as it is.
QString TViewModelMemberCRUD::BareFileName(const QString& aName) {
    QString name = aName;
    // Both separators have to become one before the split, or "docs\plano.pdf" would pass as a
    // single name where only the slash is looked for.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // Control characters and the punctuation Windows does not accept in file names.
    static const QRegularExpression unsafe(QStringLiteral("[\\x00-\\x1F:*?\"<>|]"));
    name.remove(unsafe);
    while (name.contains(QLatin1String(".."))) name.replace(QLatin1String(".."), QLatin1String("."));
    // Trimmed before the leading dots go, so that a dot behind a blank is found too. A name of
    // dots alone, such as "...", shrinks to "." in the loop above, then to nothing, and ends as
    // "documento".
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("documento") : name;
}

QString TViewModelMemberCRUD::PrintFolder() {
    // One folder serves all prints of this view model and is made at the first one. QTemporaryDir
    // removes it with its contents when the view model goes, so its files are not for keeping. An
    // empty path tells callers it could not be created.
    if (!FPrintFolder) FPrintFolder = std::make_unique<QTemporaryDir>();
    return FPrintFolder->isValid() ? FPrintFolder->path() : QString();
}

namespace {

// Writes a new file; never over one that exists.
bool WriteNewFile(const QString& aPath, const QByteArray& aContent) {
    QFile f(aPath);
    // NewOnly makes the open itself fail when the file exists, leaving no gap between a test and
    // the creation. The permissions limit the new file to its owner, as it holds personal
    // documents.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return false;
    // Both the byte count and the flush are checked, so a disk that fills up is reported as a
    // failure and not taken for a finished file.
    return f.write(aContent) == aContent.size() && f.flush();
}

// From 0 to 999999 without leading zeros, so its length varies. It makes a clash of names unlikely
// but not impossible; WriteNewFile is what refuses an existing file.
QString RandomNumber() { return QString::number(QRandomGenerator::system()->bounded(1000000)); }

}  // namespace

void TViewModelMemberCRUD::ShowPrinted(const QString& aPath, const TReportPreview& aPreview) {
    // Shared ownership lets the preview keep the file object after this method has returned.
    auto file = std::make_shared<TPrintedFile>(aPath);
    if (aPreview) aPreview(std::move(file));
}

void TViewModelMemberCRUD::GetAttach(qint32 aAttachId, TDone aDone) {
    struct TRead {
        std::unique_ptr<TDBClientAttach> Client;
        TAttach* Attach = nullptr;
    };
    Tasks().Run(
        QStringLiteral("attach"),
        [aAttachId] {
            TRead r;
            r.Client = std::make_unique<TDBClientAttach>();
            r.Attach = r.Client->Get(aAttachId);
            return r;
        },
        [this, aDone](TRead&& r) {
            // The document points into the client that read it, so the two are replaced together.
            // When none is found the pointer becomes null, and printing or mailing then refuses. A
            // read that fails with an error leaves both as they were.
            FPersonalizedDoc = r.Attach;
            FDBClientAttach = std::move(r.Client);
            if (aDone) aDone(FPersonalizedDoc != nullptr, FPersonalizedDoc ? QString() : QStringLiteral("O documento não existe."));
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelMemberCRUD::PrintClubRG(TReportPreview aReportPreviewShortcut, const QString& aFolderLocation, bool aOverwrite,
                                       TDone aDone) {
    // Needs a GetAttach that found the document; without one, or with an empty file, the answer is
    // PrintError. All the work is done before this method returns, with no job.
    const QByteArray content = FPersonalizedDoc ? FPersonalizedDoc->FileAttach() : QByteArray();
    if (content.isEmpty()) {
        if (aDone) aDone(false, PrintError);
        return;
    }
    // The stored name is reduced first and then its blanks replaced: "plano geral.pdf" becomes
    // "plano_geral.pdf".
    const QString name = BareFileName(FPersonalizedDoc->FileName()).replace(QLatin1Char(' '), QLatin1Char('_'));
    if (!aFolderLocation.isEmpty()) {
        const QString path = QDir(aFolderLocation).filePath(name);
        if (QFile::exists(path)) {
            // FileExists is a question more than an error: the caller can ask the user and call
            // again with aOverwrite set. Nothing has been written or removed at this point.
            if (!aOverwrite) {
                if (aDone) aDone(false, FileExists);
                return;
            }
            // The old file has to go first because WriteNewFile refuses to open one that exists.
            // If it cannot be removed, the write fails and PrintError is reported.
            QFile::remove(path);
        }
        const bool written = WriteNewFile(path, content);
        // A copy the user asked for stays where it was put.
        if (written && aReportPreviewShortcut) aReportPreviewShortcut(std::make_shared<TPrintedFile>(path, false));
        // On success the text handed to aDone is the path of the file, not a message.
        if (aDone) aDone(written, written ? path : PrintError);
        return;
    }
    const QString folder = PrintFolder();
    QString path;
    // A number already taken makes WriteNewFile fail, so up to five names are tried, such as
    // "48213RG_plano_geral.pdf". Without a folder nothing is written and path stays empty.
    for (int attempt = 0; attempt < 5 && path.isEmpty(); ++attempt) {
        const QString candidate = QDir(folder).filePath(RandomNumber() + QStringLiteral("RG_") + name);
        if (!folder.isEmpty() && WriteNewFile(candidate, content)) path = candidate;
    }
    if (path.isEmpty()) {
        if (aDone) aDone(false, PrintError);
        return;
    }
    ShowPrinted(path, aReportPreviewShortcut);
    if (aDone) aDone(true, path);
}

void TViewModelMemberCRUD::SendClubRGByEmail(TDone aDone) {
    // Also covers the case of no member, for which EmailProblem gives NoEmail. The use of FMember
    // further down relies on this.
    if (const QString problem = EmailProblem(FMember); !problem.isEmpty()) {
        if (aDone) aDone(false, problem);
        return;
    }
    if (!FPersonalizedDoc) {
        if (aDone) aDone(false, QStringLiteral("Não há nenhum documento para enviar."));
        return;
    }
    const qint32 member = qint32(FMember->Id());
    const qint32 user = qint32(TSysConnection::GetInstance().UserXId());
    const qint32 attach = qint32(FPersonalizedDoc->Id());
    Tasks().Run(
        QStringLiteral("mail"),
        [member, user, attach] {
            // Only ids are sent: the server gets the member, the user and the document's Id, not
            // the file's content. The answer is reduced to a pair because nothing else of it is
            // needed.
            const TWriteAnswer a = AnswerOf(TDBClientEmail().SendContractLinkEmail(member, user, attach).get());
            return std::make_pair(a.Success, a.Message);
        },
        [aDone](std::pair<bool, QString>&& a) {
            if (aDone) aDone(a.first, a.second);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelMemberCRUD::PrintAdhesionContract(TReportPreview aReportPreviewShortcut, bool aSendByEMail, TDone aDone) {
    Print(true, std::move(aReportPreviewShortcut), aSendByEMail, std::move(aDone));
}

void TViewModelMemberCRUD::PrintDDAutorization(TReportPreview aReportPreviewShortcut, bool aSendByEMail, TDone aDone) {
    Print(false, std::move(aReportPreviewShortcut), aSendByEMail, std::move(aDone));
}

namespace {

// Pdf is filled only when printing to a file. An e-mail leaves it empty, and the result handler
// tells the two cases apart by that.
struct TPrinted {
    bool Success = false;
    QString Message;
    QByteArray Pdf;   // to a file
    QString FileName;
};

// Steps that cannot go on stop with a text of their own (not replaced by
// the printing error).
class EPrintStop : public ESysError {
public:
    using ESysError::ESysError;
};

}  // namespace

// Makes the adhesion contract or the direct debit authorisation as a PDF, then either mails it
// from the worker or brings it back to be written and previewed.
void TViewModelMemberCRUD::Print(bool aContract, TReportPreview aPreview, bool aSendByEMail, TDone aDone) {
    if (!FMember) {
        if (aDone) aDone(false, PrintError);
        return;
    }
    // Checked before the report is asked for, so that an unusable address costs no work on the
    // server.
    if (aSendByEMail) {
        if (const QString problem = EmailProblem(FMember); !problem.isEmpty()) {
            if (aDone) aDone(false, problem);
            return;
        }
    }
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const auto& session = TSysConnection::GetInstance();
    const QByteArray member = Snapshot(FMember);
    const qint32 memberId = qint32(FMember->Id());
    const QString memberCode = FMember->CustomCod();
    // The debit is authorised by whoever pays. With member 12, payer 40 and the bill set to the
    // invoice holder, customerId is 40; with another setting or no payer it is 12. Only the
    // authorisation uses it.
    const bool billHolder = FMember->DirectDebitBillId() == int(TDirectDebitBill::ddbInvoiceHolder) && FMember->CustomIdBi();
    const qint32 customerId = billHolder ? qint32(FMember->CustomIdBi()->Id()) : memberId;
    // Settings and session are read here, before the job, so the worker uses only captured values
    // and the document keeps to the user who asked for it.
    const qint32 companyId = settings.CompanyId();
    const qint32 showEnd = settings.PrintEndDateOnAdhesionContract();
    const bool signature = settings.RequiresADDsignature();
    const QString userName = session.Name();
    const qint32 userId = qint32(session.UserXId());
    Tasks().Run(
        QStringLiteral("print"),
        [=] {
            TPrinted out;
            try {
                TDBJsonSerializer reader;
                const TMember* copy = reader.FromJson<TMember>(TJSONValue(member));
                TDBClientCompany companies;
                const TCompany* company = companies.Get(companyId, true, true);
                // The clients are declared outside the branches because report, a plain pointer
                // obtained from reports, is still read and mailed after them.
                TDBClientReportMember reports;
                TDBClientEnt_Pro plans;
                TDBClientAccBank accounts;
                TDBClientCustom customers;
                TReportResponse* report = nullptr;
                QString code = memberCode;
                if (aContract) {
                    const auto subscriptions = plans.GetValidWithPerProd(memberId, false);
                    const TDBList<TEnt_Pro> none;
                    if (!copy || !company) throw ESysError(PrintError);
                    report = reports.GetAdhesionContract(subscriptions ? *subscriptions : none, copy, company, TDateTime::Now(),
                                                         userName, kDocPrintModel, showEnd);
                } else {
                    const TAccBank* account = accounts.GetFirstEnabledAccBank(companyId);
                    // A missing account is something the user can put right, so it gets its own
                    // text. The plain ESysError throws around it all end as PrintError.
                    if (!account) throw EPrintStop(NoBankAccount);
                    const TCustom* customer = customers.Get(customerId, true);
                    if (!customer || !company) throw ESysError(PrintError);
                    // The authorisation is named after the customer who pays, which may not be the
                    // member. The contract keeps the member's code.
                    code = customer->CustomCod();
                    report = reports.GetAuthorizationDirectDebit(company, account, customer, userName, TDateTime::Now(),
                                                                 kDocPrintModel);
                }
                if (!report || !report->Success() || report->ReportFile().isEmpty()) throw ESysError(PrintError);
                // Code "1052" and number 48213 give "1052_AC48213.pdf" for a contract and
                // "1052_DD48213.pdf" for an authorisation. The code is data, so the whole name
                // goes through BareFileName as well.
                out.FileName = BareFileName(code + (aContract ? QStringLiteral("_AC") : QStringLiteral("_DD")) + RandomNumber() +
                                            QStringLiteral(".pdf"));
                if (!aSendByEMail) {
                    out.Pdf = report->ReportFile();
                    out.Success = true;
                    return out;
                }
                const auto sent = TDBClientEmail().ScheduleEmailAndNotAcc(
                    memberId, userId, aContract ? kTemplateContract : kTemplateDirectDebit, report, out.FileName, signature);
                if (!sent) throw ESysError(PrintError);
                // The server's word on the e-mail goes to the user as it is.
                out.Success = sent->Success();
                out.Message = sent->MessageX();
            } catch (const EPrintStop& e) {
                // This handler has to stay ahead of the general one, which would otherwise catch
                // the same exception and replace its text with PrintError.
                out.Message = e.Message();
            } catch (const std::exception&) {
                out.Message = PrintError;
            }
            return out;
        },
        [this, aPreview, aDone](TPrinted&& p) {
            // The file is written here and not in the job because PrintFolder creates and keeps a
            // member of the view model. A mailed document skips this and passes the server's
            // message to aDone.
            if (p.Success && !p.Pdf.isEmpty()) {
                const QString folder = PrintFolder();
                const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(p.FileName);
                if (path.isEmpty() || !WriteNewFile(path, p.Pdf)) {
                    if (aDone) aDone(false, PrintError);
                    return;
                }
                ShowPrinted(path, aPreview);
                // As in PrintClubRG, success hands the caller the path.
                p.Message = path;
            }
            if (aDone) aDone(p.Success, p.Message);
        },
        [aDone](const QString&) {
            if (aDone) aDone(false, PrintError);
        });
}

// Finds the state a suspension will return to: that of the latest history row begun by the given
// day. With rows of state 2 from 1 January, 1 from 5 February and 4 from 1 April, 10 March gives
// 1. The member's own status serves when no row has begun, and 0 ends as 1.
int TViewModelMemberCRUD::StandByReturnState(const TMember& aMember, const TDateTime& aToday) {
    const TDateTime day = aToday.DatePart();
    int state = aMember.MemberStatusId().ValueOrDefault();
    TDateTime latest;
    bool found = false;
    for (const TMbrStat* s : aMember.MbrStatList()) {
        // Whole days are compared, so a row that starts later on the same day already counts. Rows
        // may come in any order; of two with the same day, the one later in the list wins.
        const TDateTime start = s->StartStatus().DatePart();
        if (start > day || (found && start < latest)) continue;
        found = true;
        latest = start;
        state = s->MemberStatusId();
    }
    return state == 0 ? 1 : state;
}

QString TViewModelMemberCRUD::StandByHint(int aReturnState) {
    return QStringLiteral("O estado do/a cliente irá passar para o estado Suspenso e voltará, automaticamente, ao estado %1 no final da "
                          "suspensão.")
        .arg(TEnumTranslator::Translate(TMemberStatus(quint8(aReturnState))));
}

// Decides, without touching any data, what an action may do: open a dialog, undo, or refuse with a
// text for the user. As the texts tell, 1 is active, 2 pending, 3 suspended, 4 cancelled and 99 an
// employee. aScheduled uses the same numbers for a change still to come and counts only while the
// member is enrolled.
TMemberStatusStep TViewModelMemberCRUD::StatusStep(TMemberStatusAction aAction, int aStatus, int aScheduled) {
    using K = TMemberStatusStep::TKind;
    auto refuse = [](const char* aText) { return TMemberStatusStep{K::Refuse, QString::fromUtf8(aText)}; };
    if (aStatus == 99) return refuse("Este registo é de um funcionário: não tem inscrição para alterar.");
    // Active, pending, or with no state yet: registered, neither suspended nor cancelled.
    const bool enrolled = aStatus == 0 || aStatus == 1 || aStatus == 2;
    switch (aAction) {
    case TMemberStatusAction::ReEnrol:
        // Only a cancelled member or one with no state can enrol again. A scheduled change is not
        // looked at here.
        switch (aStatus) {
        case 0:
        case 4: return {K::OpenReEnrol, {}};
        case 1: return refuse("O cliente já se encontra ativo.");
        case 2: return refuse("O cliente está pendente: passa a ativo quando a primeira quota do plano estiver paga.");
        case 3: return refuse("O cliente está suspenso. Para voltar ao estado ativo, anule a suspensão.");
        default: break;
        }
        break;
    case TMemberStatusAction::Cancel:
        // The present state is judged before the scheduled one, so the text names what stands in
        // the way now. An active member with a scheduled cancellation (1 and 4) still gets
        // OpenCancel; only a scheduled suspension blocks it.
        if (aStatus == 4) return refuse("O cliente já se encontra cancelado.");
        if (aStatus == 3) return refuse("O cliente está suspenso. Para cancelar a inscrição, anule a suspensão.");
        if (enrolled && aScheduled == 3)
            return refuse("O cliente tem uma suspensão agendada. Para cancelar a inscrição, anule o agendamento da suspensão.");
        if (enrolled) return {K::OpenCancel, {}};
        break;
    case TMemberStatusAction::StandBy:
        if (aStatus == 3) return refuse("O cliente já se encontra suspenso.");
        if (aStatus == 4) return refuse("O cliente está cancelado. Não é possível aplicar uma suspensão.");
        if (enrolled && aScheduled == 3) return refuse("O cliente já tem uma suspensão agendada.");
        if (enrolled && aScheduled == 4) return refuse("O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento.");
        if (enrolled) return {K::OpenStandBy, {}};
        break;
    case TMemberStatusAction::Undo:
        // A suspension is tried before a cancellation. A cancelled member with 3 as its scheduled
        // value gives UndoCancel, because the schedule is ignored once the member is no longer
        // enrolled.
        if (aStatus == 3 || (enrolled && aScheduled == 3)) return {K::UndoStandBy, {}};
        if (aStatus == 4 || (enrolled && aScheduled == 4)) return {K::UndoCancel, {}};
        return refuse("O cliente não tem nenhuma suspensão ou cancelamento por anular.");
    }
    // Reached by a status none of the cases knows, such as 7. The undo case always returns before
    // this and has its own text.
    return refuse("Não é possível alterar o estado deste cliente.");
}
