/*
 * Lists a company's SAF-T exports for a date range and prepares, generates, downloads, saves and
 * sends them. The server calls run in tasks that fill a local result, which a finishing function
 * moves into the fields or hands to the caller. FSaft, FCompany and the rows of FModel are bare
 * pointers into FNewArena, FRecordHolder, FCompanyHolder, FEmptyCompany or FLists, so a pointer
 * has to be renewed together with its owner. GenerateSAFTFile needs a current record, such as
 * NewSaft makes, and SaveSaftToFile takes the archive from the current record, such as
 * DownloadSAFTFile fetches.
 */
#include "ViewModel.Saft.Search.h"

#include "DB.Client.Company.h"
#include "DB.Client.Saft.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Rest.Client.h"
#include "Sys.Zip.h"
#include "SaftDecor.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Http.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace {

// The values are the positions of the fields in SaftFields, so both have to keep the same order.
enum TSaftField { sfId, sfStartDate, sfEndDate, sfSaftType, sfExtractState, sfComments, sfSendSaft, sfDetail };

// The field names also serve as keys: SortByColumn compares against them, and the constructor
// finds the send column by "SendSaft". A field renamed here has to be renamed there too.
QList<TGridField> SaftFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        TGridField(QStringLiteral("Id"), QStringLiteral("ID"), 60, left, TGridFieldKind::Integer),
        TGridField(QStringLiteral("StartDate"), QStringLiteral("Início"), 100, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("EndDate"), QStringLiteral("Fim"), 100, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("SaftType"), QStringLiteral("Tipo SAF-T"), 130),
        TGridField(QStringLiteral("ExtractState"), QStringLiteral("Estado SAF-T"), 160, left, TGridFieldKind::Text, false),
        TGridField(QStringLiteral("Comments"), QStringLiteral("Comentário"), 186),
        TGridField(QStringLiteral("SendSaft"), QStringLiteral(" "), 60, Qt::AlignCenter, TGridFieldKind::Html, false, gftNone, false),
        TGridField(QStringLiteral("Detail"), QStringLiteral(" "), 100, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false),
    };
}

// The last moment of a day, as the periods end.
QDateTime SaftEndOfDay(const QDate& aDate) { return QDateTime(aDate, QTime(23, 59, 59, 999)); }

}  // namespace

// ---------------------------------------------------------------- list

TSaftListModel::TSaftListModel(QObject* aParent) : TGridModel(SaftFields(), aParent) {}

// Takes pointers only; the TSaft objects belong to the list in FLists. The model must be given
// other rows, or none, before that list is freed.
void TSaftListModel::SetRows(std::vector<TSaft*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// An index outside the rows, such as -1, gives nullptr instead of reading past the vector.
TSaft* TSaftListModel::Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[std::size_t(aRow)] : nullptr; }

// A zero date becomes an empty cell. Type and state are stored as plain ids and are cast back to
// their enumerations for the translation. The send link is the same in each row, so its target
// does not tell which record is meant, while the detail link carries the id.
QVariant TSaftListModel::Value(int aRow, int aField) const {
    const TSaft* s = Row(aRow);
    if (!s) return {};
    switch (aField) {
    case sfId: return s->Id();
    case sfStartDate: return s->StartDate().IsZero() ? QVariant() : QVariant(s->StartDate().ToQDateTime());
    case sfEndDate: return s->EndDate().IsZero() ? QVariant() : QVariant(s->EndDate().ToQDateTime());
    case sfSaftType: return TEnumTranslator::Translate(static_cast<TSaftType>(s->SaftTypeId()));
    case sfExtractState: return TEnumTranslator::Translate(static_cast<TExtractState>(s->ExtractStateId()));
    case sfComments: return s->Comments().ValueOrDefault();
    case sfSendSaft: return TViewModelSaftSearch::SendLink();
    case sfDetail: return TViewModelSaftSearch::DetailLink(s->Id(), FLinkColor);
    default: return {};
    }
}

// ---------------------------------------------------------------- view model

struct TViewModelSaftSearch::TLists {
    // Declared before List so that it is destroyed after it, as members go in reverse order.
    std::unique_ptr<TDBClientSaft> Client;
    std::unique_ptr<TDBList<TSaft>> List;
};

// Keeps a record together with the client that fetched it, since Object is a bare pointer. Moving
// a TRecord hands over the client without moving the client object itself, so Object still points
// to the same place afterwards.
struct TViewModelSaftSearch::TRecord {
    std::unique_ptr<TDBClient> Client;
    TDBObject* Object = nullptr;
};

// Link colour and login state are read once, here, and the grid starts with the values of that
// moment.
TViewModelSaftSearch::TViewModelSaftSearch(QObject* aParent, TClock aClock)
    : TViewModelBase(aParent), FClock(std::move(aClock)), FModel(new TSaftListModel(this)) {
    FModel->SetLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    FModel->SetFieldVisible(QStringLiteral("SendSaft"), SendColumnVisible());
}

TViewModelSaftSearch::~TViewModelSaftSearch() {
    // The rows point into the list: they go first; the wrapper before its record.
    FModel->SetRows({});
    delete FSaftDecor;
}

// An empty FClock means the system time. A given clock lets the default period be worked out for a
// fixed moment.
QDateTime TViewModelSaftSearch::Now() const { return FClock ? FClock() : QDateTime::currentDateTime(); }

// Passes the state on to FObserver when one is set and otherwise does nothing.
void TViewModelSaftSearch::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

bool TViewModelSaftSearch::SendColumnVisible() const { return TSysConnection::GetInstance().IsSupportLogin(); }

// Continues on the day after the last export, or takes the whole previous month when there is
// nothing to continue from. On 15 March 2024 an empty list gives 1 to 29 February. A last export
// ending on 10 March gives 11 to 31 March.
TSaftPeriodDefault TViewModelSaftSearch::DefaultPeriod(bool aListEmpty, TDateTime aLastExport, const QDateTime& aNow) {
    QDate start;
    if (aListEmpty || aLastExport.IsZero()) {
        // addMonths also crosses the year, so January leads to December of the year before. A day
        // the shorter month lacks, as when going back from 31 March, is clamped, and the day is
        // replaced by 1 in any case.
        const QDate previous = aNow.date().addMonths(-1);
        start = QDate(previous.year(), previous.month(), 1);
    } else {
        start = aLastExport.Date().addDays(1);
    }
    // The end is taken from the month of start, so a period does not run over a month's end.
    const QDate end(start.year(), start.month(), start.daysInMonth());
    return {QDateTime(start, QTime(0, 0)), SaftEndOfDay(end)};
}

// Only the hour is compared, so the window runs from 17:00 until just before 21:00: 16:59 is
// outside and 20:59 is inside.
bool TViewModelSaftSearch::InPeakWindow(const QDateTime& aNow) {
    const int hour = aNow.time().hour();
    return hour > 16 && hour <= 20;
}

// A period that ends today or later includes days on which invoices can still be made, and
// ConfirmationText warns that invoicing is blocked up to the end date. On the 15th, an end on the
// 15th asks and an end on the 14th does not.
bool TViewModelSaftSearch::NeedsConfirmation(const QDate& aEnd, const QDate& aToday) { return aEnd >= aToday; }

QString TViewModelSaftSearch::ConfirmationText(const QDate& aEnd) {
    return QStringLiteral("Atenção! Ao prosseguir com esta operação irá bloquear a faturação até à data ") +
           aEnd.toString(QStringLiteral("dd-MM-yyyy"));
}

QString TViewModelSaftSearch::CountText(int aCount) { return QStringLiteral("%1 REGISTOS").arg(aCount); }

// All three parts go in with one arg call, so a % in the tax number is left alone. For February
// 2024 the name ends in "_01-02-2024_29-02-2024", without an extension.
QString TViewModelSaftSearch::DefaultFileName(const QString& aTaxNr, const QDateTime& aStart, const QDateTime& aEnd) {
    return QStringLiteral("%1_%2_%3").arg(aTaxNr, aStart.toString(QStringLiteral("dd-MM-yyyy")), aEnd.toString(QStringLiteral("dd-MM-yyyy")));
}

// GenerateSAFTFile compares the end of the server's error message with this text, so wording and
// line break have to stay equal to what the server sends.
QString TViewModelSaftSearch::StillWorkingText() { return QStringLiteral("Estamos a trabalhar no seu pedido.\r\nPor favor aguarde."); }

// Equal limits pass; only an end before the begin is refused.
bool TViewModelSaftSearch::FilterValid(const QDateTime& aBegin, const QDateTime& aEnd) { return !(aEnd < aBegin); }

QString TViewModelSaftSearch::FilterMessage() {
    return QStringLiteral("A \"Data Inicial\" da cobraça tem que ser inferior à \"Data Final\"");
}

QString TViewModelSaftSearch::PeriodMessage() { return QStringLiteral("A data inicial é superior à data final"); }

QString TViewModelSaftSearch::DetailLink(qint64 aId, const QString& aColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">Download</font></a>").arg(aId).arg(aColor);
}

QString TViewModelSaftSearch::SendLink() { return QStringLiteral("<a href=\"SendSaft\"><IMG src=\"SendSaft\"></a>"); }

// A message of nothing but blanks counts as none. Any other message is returned as it came, with
// its outer spaces.
QString TViewModelSaftSearch::SendFailureText(const QString& aMessage) {
    return aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro ao enviar o ficheiro SAF-T.") : aMessage;
}

// Sorts a copy of the row pointers and hands it back to the model. A first call for a column sorts
// ascending and the next call for the same column turns the order round. The result tells whether
// the column can be sorted.
bool TViewModelSaftSearch::SortByColumn(const QString& aColumn) {
    using TKey = std::function<int(const TSaft*, const TSaft*)>;
    // Needs only operator<, so it serves both dates and numbers; two values of which neither is
    // smaller count as equal.
    auto cmp = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    const TKey byStart = [cmp](const TSaft* a, const TSaft* b) { return cmp(a->StartDate(), b->StartDate()); };
    const TKey byEnd = [cmp](const TSaft* a, const TSaft* b) { return cmp(a->EndDate(), b->EndDate()); };
    // Equal values are ordered by start date. When the start date is itself the key, the end date
    // takes over, as comparing it twice would decide nothing.
    TKey primary, tie = byStart;
    if (aColumn == QLatin1String("Id")) primary = [cmp](const TSaft* a, const TSaft* b) { return cmp(a->Id(), b->Id()); };
    else if (aColumn == QLatin1String("StartDate")) {
        primary = byStart;
        tie = byEnd;
    } else if (aColumn == QLatin1String("EndDate")) primary = byEnd;
    else if (aColumn == QLatin1String("SaftType")) primary = [cmp](const TSaft* a, const TSaft* b) { return cmp(a->SaftTypeId(), b->SaftTypeId()); };
    else if (aColumn == QLatin1String("ExtractState"))
        primary = [cmp](const TSaft* a, const TSaft* b) { return cmp(a->ExtractStateId(), b->ExtractStateId()); };
    else if (aColumn == QLatin1String("Comments"))
        primary = [](const TSaft* a, const TSaft* b) { return QString::compare(a->Comments().ValueOrDefault(), b->Comments().ValueOrDefault()); };
    // Columns without a key, such as "Detail", end here. The remembered column and direction stay
    // untouched, so the next sort goes on from them.
    if (!primary) {
        FModel->Reload();
        return false;
    }
    std::vector<TSaft*> rows = FModel->Rows();
    // Must stay a strict less-than: a result of 0 from both keys means neither row comes first,
    // and the stable sort then keeps their present order.
    std::stable_sort(rows.begin(), rows.end(), [&](const TSaft* a, const TSaft* b) {
        const int c = primary(a, b);
        return c != 0 ? c < 0 : tie(a, b) < 0;
    });
    if (aColumn != FCurrentSortedColumn) {
        FCurrentSortedColumn = aColumn;
        FCurrentSortAscending = true;
    } else {
        FCurrentSortAscending = !FCurrentSortAscending;
    }
    // Descending is the ascending order read backwards, so the tie-break is turned round as well:
    // among equal types, the latest start date comes first.
    if (!FCurrentSortAscending) std::reverse(rows.begin(), rows.end());
    FModel->SetRows(std::move(rows));
    return true;
}

// Builds the rows anew in the order of the fetched list, so an earlier sort is not applied to
// them. Without a list the grid is emptied.
void TViewModelSaftSearch::ShowList() {
    std::vector<TSaft*> rows;
    if (FLists && FLists->List)
        for (TSaft* s : *FLists->List) rows.push_back(s);
    FModel->SetRows(std::move(rows));
}

// The caller picks the task channel. aDone is called without a test and must be set.
void TViewModelSaftSearch::IsSaftRunning(const QString& aChannel, std::function<void(bool)> aDone, TFailed aFailed) {
    Tasks().Run(
        aChannel, [] { return TDBClientSaft().IsSaftRunning(); }, [aDone](bool aRunning) { aDone(aRunning); },
        aFailed);
}

// Reads the company on the first load and the exports on each one. An error in the list read
// leaves the task before the company has been handed over, so a company read in that same task is
// dropped and read again next time.
void TViewModelSaftSearch::Load(const QDateTime& aBegin, const QDateTime& aEnd, std::function<void()> aDone, TFailed aFailed) {
    struct TLoaded {
        std::shared_ptr<TRecord> Company;
        std::shared_ptr<TLists> Lists;
        bool CompanyFailed = false;
        QString CompanyError;
    };
    // Fields are read here, before the task starts, and go into it as copies; the task itself does
    // not touch the view model.
    const bool needCompany = FCompanyHolder == nullptr;
    const qint32 companyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    const TDateTime begin = TDateTime::FromQDateTime(aBegin);
    const TDateTime end = TDateTime::FromQDateTime(aEnd);
    Tasks().Run(
        QStringLiteral("load"),
        [needCompany, companyId, begin, end] {
            TLoaded r;
            if (needCompany) {
                r.Company = std::make_shared<TRecord>();
                auto client = std::make_unique<TDBClientCompany>();
                // The error is caught and carried in the result instead of ending the task,
                // because the finishing function has to see it to store the holder that stops
                // further reads.
                try {
                    r.Company->Object = client->GetCompany(companyId);
                } catch (const std::exception& e) {
                    r.CompanyFailed = true;
                    r.CompanyError = TTaskRunner::ErrorText(e);
                }
                r.Company->Client = std::move(client);
            }
            // After a failed company read the list is not asked for in this load. The next one
            // skips the company and goes straight to the list.
            if (!r.CompanyFailed) {
                r.Lists = std::make_shared<TLists>();
                r.Lists->Client = std::make_unique<TDBClientSaft>();
                r.Lists->List = r.Lists->Client->GetAllByDate(companyId, begin, end, false);
            }
            return r;
        },
        [this, aDone, aFailed](TLoaded&& r) {
            if (r.Company) {
                // A failed read keeps an empty company, so the next load does not ask again.
                FCompanyHolder = std::make_unique<TRecord>(std::move(*r.Company));
                FCompany = dynamic_cast<TCompany*>(FCompanyHolder->Object);
                // Also taken when the server returned nothing or an object of another type, as
                // dynamic_cast then gives null. FCompany is set either way, so NewSaft, which
                // tests it, does not read the company again.
                if (!FCompany) {
                    FEmptyCompany = std::make_unique<TCompany>();
                    FCompany = FEmptyCompany.get();
                }
            }
            if (r.CompanyFailed) {
                FModel->SetRows({});
                FLists.reset();
                if (aFailed) aFailed(r.CompanyError);
                return;
            }
            // The grid lets go of the old rows before the assignment below frees the list they
            // belong to.
            FModel->SetRows({});
            FLists = std::make_unique<TLists>(std::move(*r.Lists));
            ShowList();
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            FModel->SetRows({});
            FLists.reset();
            if (aFailed) aFailed(aText);
        });
}

// Makes a fresh record with a proposed period and sets it as the current one. FSaft and its
// wrapper change only in the finishing function, so after a failed read the previous record is
// still in place.
void TViewModelSaftSearch::NewSaft(std::function<void()> aDone, TFailed aFailed) {
    struct TPrepared {
        std::shared_ptr<TRecord> Company;
        TDateTime LastExport;
    };
    const bool needCompany = FCompany == nullptr;
    const bool listEmpty = FModel->Rows().empty();
    const qint32 companyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    Tasks().Run(
        QStringLiteral("new"),
        [needCompany, listEmpty, companyId] {
            TPrepared p;
            if (needCompany) {
                p.Company = std::make_shared<TRecord>();
                auto client = std::make_unique<TDBClientCompany>();
                p.Company->Object = client->GetCompany(companyId);
                p.Company->Client = std::move(client);
            }
            // The last export is asked for only when rows are shown; with an empty list
            // DefaultPeriod does not use it.
            if (!listEmpty) p.LastExport = TDBClientSaft().GetEndDateOfLastExport(companyId);
            return p;
        },
        [this, aDone](TPrepared&& p) {
            if (p.Company) {
                FCompanyHolder = std::make_unique<TRecord>(std::move(*p.Company));
                FCompany = dynamic_cast<TCompany*>(FCompanyHolder->Object);
            }
            // The previous new record, its company stub and its wrapper go.
            delete FSaftDecor;
            FSaftDecor = nullptr;
            // Frees the previous new record, so the wrapper around it had to be deleted before,
            // and FSaft is not to be used until it is set again below.
            FNewArena = std::make_unique<TObjectArena>();
            auto* saft = FNewArena->Make<TSaft>();
            // The list is looked at again, as it may have changed while the task ran.
            const TSaftPeriodDefault period = DefaultPeriod(FModel->Rows().empty(), p.LastExport, Now());
            saft->SetStartDate(TDateTime::FromQDateTime(period.Start));
            saft->SetEndDate(TDateTime::FromQDateTime(period.End));
            saft->SetComments(TNullable<QString>(QString()));
            saft->SetSaftTypeId(int(TSaftType::stSalesInvoice));
            // The record gets a small company of its own with just id and tax number, living in
            // the same arena, so it does not depend on FCompanyHolder.
            if (FCompany) {
                auto* stub = FNewArena->Make<TCompany>();
                stub->SetId(FCompany->Id());
                stub->SetTaxRegistrationNr(FCompany->TaxRegistrationNr());
                saft->SetCompanyId(stub);
            }
            FSaft = saft;
            FSaftDecor = new TSaftDecor(saft, this);
            if (aDone) aDone();
        },
        aFailed);
}

// Without a record aFailed is called, while a reversed period is answered through aDone with
// false, like a refusal by the server. Both happen at once, before a task is started. Equal start
// and end pass.
void TViewModelSaftSearch::GenerateSAFTFile(TAnswer aDone, TFailed aFailed) {
    if (!FSaft) {
        if (aFailed) aFailed(QStringLiteral("Não há ficheiro SAF-T a processar."));
        return;
    }
    if (FSaft->StartDate() > FSaft->EndDate()) {
        if (aDone) aDone(false, PeriodMessage());
        return;
    }
    // The job sends its own copy: the record stays the screen's.
    auto sent = std::make_shared<TObjectArena>();
    auto* copy = sent->Make<TSaft>();
    copy->SetStartDate(FSaft->StartDate());
    copy->SetEndDate(FSaft->EndDate());
    copy->SetSaftTypeId(FSaft->SaftTypeId());
    copy->SetComments(FSaft->Comments());
    copy->SetExtractStateId(int(TExtractState::esWaiting));
    // The company is copied too, so that nothing in the sent record points back into objects the
    // screen may replace meanwhile.
    if (const TCompany* c = FSaft->CompanyId()) {
        auto* stub = sent->Make<TCompany>();
        stub->SetId(c->Id());
        stub->SetTaxRegistrationNr(c->TaxRegistrationNr());
        copy->SetCompanyId(stub);
    }
    struct TGenerated {
        bool Success = false;
        QString Message;
        std::shared_ptr<TRecord> Record;
    };
    // The closure holds sent as well as copy: the arena owns the record, and the bare pointer
    // alone would not keep it alive.
    Tasks().Run(
        QStringLiteral("generate"),
        [sent, copy] {
            TGenerated g;
            auto client = std::make_unique<TDBClientSaft>();
            std::unique_ptr<TSysResponseTest> answer;
            try {
                answer = client->GenerateSAFTFile(copy);
            } catch (const TDSRestProtocolException& e) {
                // The server goes on in the background: its words, exactly.
                if (e.Message().endsWith(StillWorkingText())) throw ESysError(StillWorkingText());
                throw;
            }
            // A missing answer counts as a failure with an empty message.
            g.Success = answer && answer->Success();
            g.Message = answer ? answer->MessageX() : QString();
            if (g.Success) {
                g.Record = std::make_shared<TRecord>();
                // The answer brings only the id, so the finished record is read back. The same
                // client does it and then moves into the TRecord that keeps the object.
                g.Record->Object = client->GetById(answer->Id());
                g.Record->Client = std::move(client);
            }
            return g;
        },
        [this, aDone](TGenerated&& g) {
            if (g.Record) {
                // FSaft now points to the server's record. FNewArena is left alone, because
                // FSaftDecor still wraps the record in it. If the object is not a TSaft, FSaft
                // becomes null and a further call reports that there is nothing to process.
                FRecordHolder = std::make_unique<TRecord>(std::move(*g.Record));
                FSaft = dynamic_cast<TSaft*>(FRecordHolder->Object);
            }
            if (aDone) aDone(g.Success, g.Message);
        },
        aFailed);
}

// Makes the fetched record the current one, from which SaveSaftToFile can then take the archive.
// The id is narrowed to 32 bits for the client call.
void TViewModelSaftSearch::DownloadSAFTFile(qint64 aId, std::function<void()> aDone, TFailed aFailed) {
    const qint32 id = qint32(aId);
    Tasks().Run(
        QStringLiteral("download"),
        [id] {
            auto r = std::make_shared<TRecord>();
            auto client = std::make_unique<TDBClientSaft>();
            r->Object = client->DownloadSAFTFile(id);
            r->Client = std::move(client);
            return r;
        },
        [this, aDone](std::shared_ptr<TRecord>&& r) {
            // Replacing the holder frees the record fetched before, so FSaft has to be set again
            // directly afterwards.
            FRecordHolder = std::make_unique<TRecord>(std::move(*r));
            FSaft = dynamic_cast<TSaft*>(FRecordHolder->Object);
            if (aDone) aDone();
        },
        aFailed);
}

// Both outcomes reach aDone. A false result from SaveEntryToFile brings that function's own
// message, while a thrown error gets the prefix added below.
void TViewModelSaftSearch::SaveSaftToFile(const QString& aFileName, TAnswer aDone) {
    // The bytes are taken before the task starts, so the job keeps its own hold on them even if
    // FSaft is replaced meanwhile. Without a record the array is empty.
    const QByteArray zip = FSaft ? FSaft->SaftFileZip() : QByteArray();
    struct TSaved {
        bool Ok = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [zip, aFileName] {
            TSaved s;
            s.Ok = SysZip::SaveEntryToFile(zip, aFileName, s.Message);
            return s;
        },
        [aDone](TSaved&& s) {
            if (aDone) aDone(s.Ok, s.Message);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, QStringLiteral("Erro ao gravar ficheiro: ") + aText);
        });
}

// A refusal by the server arrives through aDone with its message, a thrown error through aFailed.
// The message is empty when there is no answer; SendFailureText has a text for that case.
void TViewModelSaftSearch::SendSAFTFile(qint64 aSaftId, const QString& aATUser, const QString& aATPass, TSAFTPTOperation aOperation,
                                        TAnswer aDone, TFailed aFailed) {
    struct TSent {
        bool Success = false;
        QString Message;
    };
    const qint32 id = qint32(aSaftId);
    QString password = aATPass;
    // The lambda is mutable because WipeText changes the captured password, which it can do only
    // after the call has used it.
    Tasks().Run(
        QStringLiteral("send"),
        [id, aATUser, password, aOperation]() mutable {
            TSent s;
            const auto answer = TDBClientSaft().SendSAFTFile(id, aATUser, password, aOperation);
            WipeText(password);
            s.Success = answer && answer->Success();
            s.Message = answer ? answer->MessageX() : QString();
            return s;
        },
        [aDone](TSent&& s) {
            if (aDone) aDone(s.Success, s.Message);
        },
        aFailed);
}
