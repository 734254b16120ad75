#pragma once
// The view model of the member editor's contracts tab: the member's
// contracts (newest sent first, unsent last), the documents that can be sent
// or printed (the membership form, the direct-debit authorisation and the
// club's enabled templates), the sending, mailing and deleting of contracts,
// and the signed copies the report server makes of accepted ones.
//
// Every server call runs on the view model's task runner; outcomes come back
// on the GUI thread through the callback given, only while it lives.

#include "ViewModel.Base.h"
#include "ViewModel.Member.CRUD.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;
class TContrac;
class TDBClientContrac;
class TEnumForBinding;
class TGridModel;
class TMember;
template <typename T>
class TDBList;

class TViewModelContracSearchV2 : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString DocAdhesion = QStringLiteral("Ficha de Inscrição");
    static inline const QString DocDirectDebit = QStringLiteral("Autorização de Débito Direto SEPA");
    static inline const QString DocPersonalized = QStringLiteral("Documento Personalizado");
    static inline const QString NotFound = QStringLiteral("Contrato não encontrado");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString FileError = QStringLiteral("Ocorreu um erro ao carregar o ficheiro!");

    using TDone = TViewModelMemberCRUD::TDone;
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle)>;

    explicit TViewModelContracSearchV2(QObject* aParent = nullptr);
    ~TViewModelContracSearchV2() override;

    TMember* Member() const { return FMember; }
    void SetMember(TMember* aMember) { FMember = aMember; }
    // The grid's rows: the contracts with their computed columns.
    TGridModel* Contracts() const;
    const QList<TContrac*>& ContractList() const { return FContracts; }
    TContrac* ContractAt(int aRow) const;
    // The documents to send or print; empty until the first load.
    const QList<TEnumForBinding>& AllDocList() const { return *FAllDocList; }
    bool HasDocList() const { return FDocListLoaded; }

    // The member's contracts and, on the first load only, the documents of
    // the club. A failed contract query leaves the list empty.
    void Load(qint32 aEntityId, qint32 aClubId, TDone aDone);

    // The contract of a document sent to the member app: aDone gets the
    // server's message and the new contract's id.
    void SaveContrac(qint32 aEntityId, qint32 aClubId, qint32 aAttachId, qint32 aSystemDocType, qint32 aUserXId,
                     std::function<void(bool aSuccess, const QString& aMessage, qint32 aContracId)> aDone);
    void SendDigitalContract2(qint32 aContractId, TDone aDone);
    void Delete(qint32 aContracId, TDone aDone);

    // Signed copies of an accepted contract: the membership form with the
    // company of the settings, the authorisation with the company stored in
    // the contract, a template through the report server (PDF templates
    // only: aDone(true, "") without a file for another kind).
    void PrintContractAC(qint32 aContracId, TReportPreview aPreview, TDone aDone);
    void PrintContractDD(qint32 aContracId, TReportPreview aPreview, TDone aDone);
    void SignClubRG(qint32 aContracId, TReportPreview aPreview, TDone aDone);

    // The computed columns.
    static QString DocName(const TContrac* aContrac);
    static QString SentText(const TContrac* aContrac);
    static QString AcceptedText(const TContrac* aContrac);
    static QString PrintOrSend(const TContrac* aContrac);
    // Newest sent first (unsent last), then the higher id first.
    static void SortContracts(QList<TContrac*>& aList);
    // The e-mail alternative of the sent panel, the address escaped.
    static QString AlternativeText(const QString& aEmail);
    // A PDF by its name: exactly ".pdf" (capitals are another kind).
    static bool IsPdfName(const QString& aFileName);

private:
    enum class TSigned { AC, DD, PD };
    void PrintSigned(TSigned aKind, qint32 aContracId, TReportPreview aPreview, TDone aDone);
    QString PrintFolder();

    class TRows;
    TMember* FMember = nullptr;
    QList<TContrac*> FContracts;
    std::unique_ptr<TDBClientContrac> FClient;
    std::unique_ptr<TDBList<TContrac>> FList;
    std::unique_ptr<QList<TEnumForBinding>> FAllDocList;
    bool FDocListLoaded = false;
    TRows* FRows;
    std::unique_ptr<QTemporaryDir> FPrintFolder;
};
