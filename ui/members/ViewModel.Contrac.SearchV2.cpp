/*
 * Manages the digital contracts of a member: lists them, creates, sends and deletes them, and
 * prints the signed copies. Load fills the grid and, once, the list of documents that can be sent.
 * The writes only report the server's answer through aDone and leave the grid alone, so the caller
 * has to load again to see their effect. The three print methods share PrintSigned, which gets the
 * PDF in a task, writes it to a temporary folder and hands it to the preview.
 */
#include "ViewModel.Contrac.SearchV2.h"

#include "DB.Client.Attach.h"
#include "DB.Client.Company.h"
#include "DB.Client.Contrac.h"
#include "DB.Client.Report.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.AppException.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The order is that of the fields in the TRows constructor, as Value() gets a position.
enum TDigitalField { dfDocName, dfSentIn, dfAcceptedIn, dfPrintOrSend, dfAttachDescription };

QString StampText(const TNullable<TDateTime>& aValue) {
    return aValue.HasValue() ? aValue.Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString();
}

// The href is the command that tells the clicks apart, for example "printAC" and "sendAC" for an
// adhesion contract.
QString Pair(const char* aPrint, const char* aSend) {
    return QStringLiteral("<a href=\"%1\"><img src=\"print\"></a>    <a href=\"%2\"><img src=\"send\"></a>")
        .arg(QLatin1String(aPrint), QLatin1String(aSend));
}

// Plain values, so the answer can leave the task without the response object or its client.
struct TAnswer {
    bool Success = false;
    QString Message;
    qint32 Id = 0;
};

TAnswer AnswerOf(const TSysResponseTest* aResponse) {
    // No response at all is a failure with the SaveError text, also for a delete or a sending.
    if (!aResponse) return {false, TViewModelContracSearchV2::SaveError, 0};
    return {aResponse->Success(), aResponse->MessageX(), qint32(aResponse->Id())};
}

// Stops a print with a text of its own (not replaced by the printing error).
class EContractPrintStop : public ESysError {
public:
    using ESysError::ESysError;
};

// NewOnly makes the open fail when the name is already taken, so an earlier print is not
// overwritten while a preview may still show it. The file is created for its owner alone. A short
// write or a failed flush counts as failure too.
bool WriteNewContractFile(const QString& aPath, const QByteArray& aContent) {
    QFile f(aPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return false;
    return f.write(aContent) == aContent.size() && f.flush();
}

}  // namespace

class TViewModelContracSearchV2::TRows : public TGridModel {
public:
    explicit TRows(const QList<TContrac*>& aList, QObject* aParent)
        : TGridModel(
              {TGridField(QStringLiteral("DocName"), QStringLiteral("Documento digital"), 252),
               TGridField(QStringLiteral("SentIn"), QStringLiteral("Enviado em:"), 200),
               TGridField(QStringLiteral("AcceptedIn"), QStringLiteral("Aceite em:"), 300, Qt::AlignLeft | Qt::AlignVCenter,
                          TGridFieldKind::Html),
               TGridField(QStringLiteral("printorsend"), QStringLiteral("   "), 80, Qt::AlignCenter, TGridFieldKind::Html, true,
                          gftNone, false),
               TGridField(QStringLiteral("AttachId.Description"), QString(), 100, Qt::AlignLeft | Qt::AlignVCenter,
                          TGridFieldKind::Text, false)},
              aParent),
          FList(aList) {}
    int RowCount() const override { return int(FList.size()); }
    QVariant Value(int aRow, int aField) const override {
        // Unchecked access: aRow has to be below RowCount().
        const TContrac* k = FList.at(aRow);
        switch (aField) {
        case dfDocName: return DocName(k);
        case dfSentIn: return SentText(k);
        case dfAcceptedIn: return AcceptedText(k);
        case dfPrintOrSend: return PrintOrSend(k);
        case dfAttachDescription: return k->AttachId() ? k->AttachId()->Description().ValueOrDefault() : QString();
        }
        return {};
    }

private:
    const QList<TContrac*>& FList;
};

TViewModelContracSearchV2::TViewModelContracSearchV2(QObject* aParent)
    : TViewModelBase(aParent), FAllDocList(std::make_unique<QList<TEnumForBinding>>()), FRows(new TRows(FContracts, this)) {}

TViewModelContracSearchV2::~TViewModelContracSearchV2() = default;

TGridModel* TViewModelContracSearchV2::Contracts() const { return FRows; }

TContrac* TViewModelContracSearchV2::ContractAt(int aRow) const {
    return aRow >= 0 && aRow < FContracts.size() ? FContracts.at(aRow) : nullptr;
}

// ---------------------------------------------------------------- texts

QString TViewModelContracSearchV2::DocName(const TContrac* k) {
    // The two system types have fixed names, whatever document is attached. Other types take the
    // document's description, or "..." when there is no document.
    switch (k->SystemDocTypeId()) {
    case int(TSystemDocType::sdtAdhesionContract): return DocAdhesion;
    case int(TSystemDocType::sdtDDAuth): return DocDirectDebit;
    default: return k->AttachId() ? k->AttachId()->Description().ValueOrDefault() : QStringLiteral("...");
    }
}

QString TViewModelContracSearchV2::SentText(const TContrac* k) { return StampText(k->SentIn()); }

QString TViewModelContracSearchV2::AcceptedText(const TContrac* k) {
    // An accepted contract without an acceptance date gives an empty text, not the waiting notice.
    if (k->AcceptContract() != 0) return StampText(k->AcceptedIn());
    return QStringLiteral("<a><font color=\"#7F7F7F\">Aguarda aceitação (via digital)    </font></a>");
}

QString TViewModelContracSearchV2::PrintOrSend(const TContrac* k) {
    // A contract can be deleted from the grid only while it is not accepted. After that the links
    // change to print and send, with a command for each document type.
    if (k->AcceptContract() == 0)
        return QStringLiteral("<a href=\"delete\"><img src=\"delete\"></a>    <a href=\"sendEmail\"><img src=\"send\"></a>");
    switch (k->SystemDocTypeId()) {
    case int(TSystemDocType::sdtAdhesionContract): return Pair("printAC", "sendAC");
    case int(TSystemDocType::sdtDDAuth): return Pair("printDD", "sendDD");
    default: return Pair("printPD", "sendPD");
    }
}

// Last sent first; a contract without a sending date counts as 0 and goes to the end, and equal
// dates put the higher id first. For example id 5 sent at 100, id 9 not sent and id 7 sent at 100
// come out as 7, 5, 9.
void TViewModelContracSearchV2::SortContracts(QList<TContrac*>& aList) {
    auto sent = [](const TContrac* k) { return k->SentIn().HasValue() ? k->SentIn().Value().Ms() : qint64(0); };
    std::stable_sort(aList.begin(), aList.end(), [&](const TContrac* a, const TContrac* b) {
        if (sent(a) != sent(b)) return sent(a) > sent(b);
        return a->Id() > b->Id();
    });
}

QString TViewModelContracSearchV2::AlternativeText(const QString& aEmail) {
    // The address is escaped because it is placed inside markup.
    return QStringLiteral("<p align=\"center\"><font size=\"4\">Em alternativa pode enviar o contrato via email:<br>%1<br>"
                          "<a href=\"send\"><b>Enviar</b></a></font></p>")
        .arg(aEmail.toHtmlEscaped());
}

// The comparison is case-sensitive. PrintSigned uses it to decide whether the attached document
// can be signed and shown.
bool TViewModelContracSearchV2::IsPdfName(const QString& aFileName) { return aFileName.endsWith(QLatin1String(".pdf")); }

// ---------------------------------------------------------------- loading

void TViewModelContracSearchV2::Load(qint32 aEntityId, qint32 aClubId, TDone aDone) {
    struct TLoad {
        std::unique_ptr<TDBClientContrac> Client;
        std::unique_ptr<TDBList<TContrac>> List;
        QString ContractError;
        std::unique_ptr<QList<TEnumForBinding>> Docs;
    };
    // Read before the task starts, so that the task does not touch a member of this object.
    const bool needDocs = !FDocListLoaded;
    Tasks().Run(
        QStringLiteral("load"),
        [aEntityId, aClubId, needDocs] {
            TLoad r;
            r.Client = std::make_unique<TDBClientContrac>();
            try {
                r.List = r.Client->GetAllByEntityVantor(aEntityId);
                // Links read here, off the GUI thread.
                if (r.List)
                    for (TContrac* k : *r.List)
                        if (k->AttachId()) k->AttachId()->Description();
            } catch (const std::exception& e) {
                r.ContractError = TSysAppException::GetInstance().AppExceptionMessage(nullptr, e);
                // A list that failed halfway is dropped, so the grid gets no rows instead of some
                // of them.
                r.List.reset();
            }
            if (needDocs) {
                r.Docs = std::make_unique<QList<TEnumForBinding>>();
                // The two system documents come first, then the club's own. All of the club's
                // share the type sdtPersonalized, so the attachment id in the third argument is
                // what tells them apart.
                r.Docs->append(TEnumForBinding(int(TSystemDocType::sdtAdhesionContract), DocAdhesion));
                r.Docs->append(TEnumForBinding(int(TSystemDocType::sdtDDAuth), DocDirectDebit));
                TDBClientAttach attaches;
                const auto templates = attaches.GetAllByClub(aClubId, true);
                // Null means the lookup failed and is an error, while an empty list is accepted
                // and leaves just the two system documents.
                if (!templates) throw ESysError(QStringLiteral("Os documentos do clube não foram encontrados."));
                for (const TAttach* a : *templates)
                    r.Docs->append(TEnumForBinding(int(TSystemDocType::sdtPersonalized), a->Description().ValueOrDefault(),
                                                   QString::number(a->Id())));
            }
            return r;
        },
        [this, aDone](TLoad&& r) {
            // The raw pointers go first, since they refer to the objects of the list replaced
            // below.
            FContracts.clear();
            FClient = std::move(r.Client);
            FList = std::move(r.List);
            if (FList)
                for (TContrac* k : *FList) FContracts << k;
            SortContracts(FContracts);
            FRows->Reload();
            if (r.Docs) {
                FAllDocList = std::move(r.Docs);
                // Set only when a list has arrived, so a failed load tries again the next time.
                // Once set, later loads keep this list, whatever aClubId they pass.
                FDocListLoaded = true;
            }
            // After a contracts error this reports failure, although the grid, now empty, and the
            // document list are already up to date.
            if (aDone) aDone(r.ContractError.isEmpty(), r.ContractError);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// ---------------------------------------------------------------- writes

void TViewModelContracSearchV2::SaveContrac(qint32 aEntityId, qint32 aClubId, qint32 aAttachId, qint32 aSystemDocType,
                                            qint32 aUserXId,
                                            std::function<void(bool, const QString&, qint32)> aDone) {
    Tasks().Run(
        QString(),
        [=] {
            TDBClientContrac client;
            // The response is a temporary that lives until the end of this statement, so AnswerOf
            // has to copy what it needs here.
            return AnswerOf(client.SaveContrac(aEntityId, aClubId, aAttachId, aSystemDocType, aUserXId).get());
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message, a.Id);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError, 0);
        });
}

void TViewModelContracSearchV2::SendDigitalContract2(qint32 aContractId, TDone aDone) {
    Tasks().Run(
        QString(), [aContractId] { return AnswerOf(TDBClientContrac().SendDigitalContract2(aContractId).get()); },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelContracSearchV2::Delete(qint32 aContracId, TDone aDone) {
    Tasks().Run(
        QString(),
        [aContracId] {
            // Only the id is set; the contract is not read before the delete.
            TContrac bare;
            bare.SetId(aContracId);
            return AnswerOf(TDBClientContrac().Delete(&bare).get());
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// ---------------------------------------------------------------- signed copies

QString TViewModelContracSearchV2::PrintFolder() {
    // Created at the first print and shared by the later ones. QTemporaryDir removes the folder
    // with its files when it is destroyed, so a printed path is of no use after that. An empty
    // result means that the folder could not be created.
    if (!FPrintFolder) FPrintFolder = std::make_unique<QTemporaryDir>();
    return FPrintFolder->isValid() ? FPrintFolder->path() : QString();
}

void TViewModelContracSearchV2::PrintContractAC(qint32 aContracId, TReportPreview aPreview, TDone aDone) {
    PrintSigned(TSigned::AC, aContracId, std::move(aPreview), std::move(aDone));
}

void TViewModelContracSearchV2::PrintContractDD(qint32 aContracId, TReportPreview aPreview, TDone aDone) {
    PrintSigned(TSigned::DD, aContracId, std::move(aPreview), std::move(aDone));
}

void TViewModelContracSearchV2::SignClubRG(qint32 aContracId, TReportPreview aPreview, TDone aDone) {
    PrintSigned(TSigned::PD, aContracId, std::move(aPreview), std::move(aDone));
}

// aDone gets one of three results: false with an error text, true with an empty text when there is
// nothing to show, or true with the path of the written file.
void TViewModelContracSearchV2::PrintSigned(TSigned aKind, qint32 aContracId, TReportPreview aPreview, TDone aDone) {
    struct TPrinted {
        QString Error;     // empty: success
        QByteArray Pdf;    // empty with success: nothing to show (a template that is no PDF)
        QString FileName;
    };
    // Taken before the task starts and passed in by value.
    const qint32 settingsCompany = TSysVarSettingsVantor::GetInstance().CompanyId();
    Tasks().Run(
        QStringLiteral("print"),
        [aKind, aContracId, settingsCompany] {
            TPrinted out;
            // From 0 to 999999 and part of the file name, so that printing the same contract again
            // rarely meets a name that WriteNewContractFile would refuse.
            const QString number = QString::number(QRandomGenerator::system()->bounded(1000000));
            try {
                TDBClientContrac contracts;
                const TContrac* k = contracts.Get(aContracId);
                if (!k) throw EContractPrintStop(aKind == TSigned::PD ? FileError : NotFound);
                TDBClientReportMember reports;
                TReportResponse* report = nullptr;
                if (aKind == TSigned::PD) {
                    const QString name = k->AttachId() ? k->AttachId()->FileName() : QString();
                    // Leaves both Error and Pdf empty, which the callback below reports as success
                    // without a preview.
                    if (!IsPdfName(name)) return out;
                    report = reports.SignClubAttach(k);
                    out.FileName = number + QStringLiteral("RG_") +
                                   TViewModelMemberCRUD::BareFileName(name).replace(QLatin1Char(' '), QLatin1Char('_'));
                } else {
                    // The adhesion contract is printed for the company of the settings, the direct
                    // debit authorisation for the company stored in the contract. Neither can be
                    // printed without one, hence the stop at 0.
                    const qint64 companyId = aKind == TSigned::AC ? settingsCompany : k->CompanyId().ValueOrDefault();
                    if (companyId == 0) throw ESysError(TViewModelMemberCRUD::PrintError);
                    TDBClientCompany companies;
                    const TCompany* company = companies.Get(qint32(companyId), true, true);
                    if (!company) throw ESysError(TViewModelMemberCRUD::PrintError);
                    report = aKind == TSigned::AC ? reports.GetSignedAdhesionContract(k, company)
                                                  : reports.GetSignedAuthorizationDirectDebit(k, company);
                    // Contract 57 with the number 4711 gives "57_Contrato4711.pdf".
                    out.FileName = QString::number(k->Id()) + QStringLiteral("_Contrato") + number + QStringLiteral(".pdf");
                }
                if (!report || !report->Success() || report->ReportFile().isEmpty())
                    throw ESysError(TViewModelMemberCRUD::PrintError);
                // The bytes are copied into the result while the report client still exists; it
                // ends with this block.
                out.Pdf = report->ReportFile();
            } catch (const EContractPrintStop& e) {
                // This handler has to stand before the general one, which would put PrintError in
                // place of the text.
                out.Error = e.Message();
            } catch (const std::exception&) {
                out.Error = TViewModelMemberCRUD::PrintError;
            }
            return out;
        },
        [this, aKind, aPreview, aDone](TPrinted&& p) {
            if (!p.Error.isEmpty() || p.Pdf.isEmpty()) {
                if (aDone) aDone(p.Error.isEmpty(), p.Error);
                return;
            }
            // Called here and not in the task, because PrintFolder() may set a member.
            const QString folder = PrintFolder();
            const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(p.FileName);
            if (path.isEmpty() || !WriteNewContractFile(path, p.Pdf)) {
                if (aDone) aDone(false, TViewModelMemberCRUD::PrintError);
                return;
            }
            const QString title = aKind == TSigned::AC   ? DocAdhesion
                                  : aKind == TSigned::DD ? DocDirectDebit
                                                         : DocPersonalized;
            // The preview comes before aDone, so the caller hears of success only after the
            // document was handed over.
            if (aPreview) aPreview(std::make_shared<TPrintedFile>(path), title);
            if (aDone) aDone(true, path);
        },
        [aDone](const QString&) {
            // The task's own error text is dropped; the user gets the general printing error.
            if (aDone) aDone(false, TViewModelMemberCRUD::PrintError);
        });
}
