#pragma once
// The run wizard's view model: one collection run at a time with its
// summary and five lists (the quotas, the accepted quotas awaiting invoices,
// the revoked quotas awaiting credit notes, the issued documents, the
// rejected debits) and the imported return files; their filters, sorting
// and selection; and every server step of a run. Server calls are jobs:
// a step and its reload run on a worker (LoadDebit), the lists are bound
// on the GUI thread (RefreshBinding).

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TClub;
class TDBObject;
class TAccBank;
class TDebit;
class TDebitDecor;
class TDebitSummaryDecor;
class TDebItemViewDecor;
class TDebItmDViewDecor;
class TDebResp;
class TDebItemView;
class TDebItmDView;
class TDebitSummary;
class TDebRespDecor;
class TDocScSt;
class TInvoiceView;
class TProdGrp;
class TProdGrpDecor;

// A quota list of the wizard (all quotas, accepted, revoked).
class TDebItmDListModel : public TGridModel {
    Q_OBJECT
public:
    enum class TKind { Quotas, Accepted, Revoked };
    explicit TDebItmDListModel(TKind aKind, QObject* aParent = nullptr);
    TKind Kind() const { return FKind; }
    void SetRows(QList<TDebItmDViewDecor*> aRows);
    const QList<TDebItmDViewDecor*>& Rows() const { return FRows; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    TKind FKind;
    QList<TDebItmDViewDecor*> FRows;
    QString FLinkColor;
};

// The documents issued for the run.
class TIssuedDocListModel : public TGridModel {
    Q_OBJECT
public:
    explicit TIssuedDocListModel(QObject* aParent = nullptr);
    void SetRows(QList<TInvoiceView*> aRows);
    const QList<TInvoiceView*>& Rows() const { return FRows; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    QList<TInvoiceView*> FRows;
    QString FLinkColor;
};

// The rejected debits of the run.
class TDebItemListModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDebItemListModel(QObject* aParent = nullptr);
    void SetRows(QList<TDebItemViewDecor*> aRows);
    const QList<TDebItemViewDecor*>& Rows() const { return FRows; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    QList<TDebItemViewDecor*> FRows;
    QString FLinkColor;
};

// The imported return files of the run.
class TDebRespListModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDebRespListModel(QObject* aParent = nullptr);
    void SetRows(QList<TDebRespDecor*> aRows);
    const QList<TDebRespDecor*>& Rows() const { return FRows; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;

private:
    QList<TDebRespDecor*> FRows;
};

// What a load brought from the server (records and their clients).
struct TDebitLoaded;

// Records shown as a load shows them, held by the caller (rule tests, the gallery).
struct TDebitRecords {
    TDebit* Debit = nullptr;
    TDebitSummary* Summary = nullptr;
    QList<TDebItmDView*> Quotas, Accepted, Revoked;
    QList<TInvoiceView*> Issued;
    QList<TDebItemView*> Items;
    QList<TDebResp*> Resps;
};

class TViewModelDebitCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // A server step's end: the response's success and its message.
    using TAnswer = std::function<void(bool aSuccess, const QString& aError)>;
    using TFailed = std::function<void(const QString& aText)>;
    static constexpr int kAll = -9999999;

    explicit TViewModelDebitCRUD(QObject* aParent = nullptr);
    ~TViewModelDebitCRUD() override;

    void Update(TStateObj aStateObj) override;

    // ---- run and header
    TDebit* Debit() const { return FDebit; }
    TDebitDecor* DebitDecor() const { return FDebitDecor; }
    TDebitSummaryDecor* DebitSummaryDecor() const { return FDebitSummaryDecor; }
    TDebRespDecor* DebRespDecor() const { return FDebRespDecor; }
    // A new, empty run (no server call); aNow: "now" of its default period.
    void NewDebit(const QDateTime& aNow = QDateTime::currentDateTime());
    // Loads the run and all its lists in a job, then binds them. The newest load wins.
    void GetDebit(qint32 aDebitId, std::function<void()> aDone, TFailed aFailed);
    // Binds what the last load brought; nothing without a run.
    void RefreshBinding();
    // Binds records the caller holds, as GetDebit binds a load.
    void ShowRecords(const TDebitRecords& aRecords);
    void SetAccBank(const TAccBank* aAccBank);
    void SetClub(const TClub* aClub);
    void SetDocScSt(const TDocScSt* aDocScSt);
    int GetClubId() const;
    void IsDirectDebitRunning(const QString& aChannel, std::function<void(bool)> aDone, TFailed aFailed);

    // ---- quota list (step 2)
    TDebItmDListModel* DebItmDModel() const { return FQuotas.Model; }
    const QList<TDebItmDViewDecor*>& DebItmDDecorList() const { return FQuotas.Shown; }
    TEnumForBinding* DebItmDFilter() { return &FDebItmDFilter; }
    TEnumForBinding* DebItmDStatusFilter() { return &FDebItmDStatusFilter; }
    TClub* DebItmDClubFilter() const { return FDebItmDClubFilter.get(); }
    void ApplyFiltersDebItmD(const QString& aMemberFilter, const QString& aProductFilter, int aProdGrpIdFilter, int aProdGTIdFilter,
                             int aSearchTagType, const QString& aTagStringFilter, int aDebItmDStatusFilter, int aDebItmDClubFilter);
    void ClearFiltersDebItmD();
    void ClearFilterProdGrp();
    void ClearFilterDebItmDStatus();
    void ClearFilterDebItmDClub();
    void SetProdGrpFilter(int aProdGrpId);
    void SetProdGTFilter(int aProdGTId);
    void SetDebItmDStatusFilter(const TEnumForBinding* aObj);
    int GetDebItmDStatusFilterId() const { return FDebItmDStatusFilter.Id(); }
    void SetDebItmDClubFilter(const TClub* aObj);
    int GetDebItmDClubFilterId() const;
    bool SortByColumnDebItmD(const QString& aColumn, bool aInternalCall);
    int ChangeIsSelectedDebItmD(bool aIsSelected);
    void DebItmDDecorList_MarkAllRows(bool aIsSelect);
    int GetCountSelectDebItmD() const;

    // ---- sub-family choices (loaded once per view model)
    // The sub-families with "Todas" first; empty until loaded.
    const QList<TProdGrp*>& ProdGrpList() const { return FProdGrps; }
    // The sub-family choices as the pickers bind them ("Todas" first).
    const std::vector<std::unique_ptr<TProdGrpDecor>>& ProdGrpDecorList() const { return FProdGrpDecors; }
    void RefreshProdGrp(std::function<void()> aDone, TFailed aFailed);
    void RefreshProdGrpForDocument(std::function<void()> aDone, TFailed aFailed);

    // ---- accepted quotas (invoicing)
    TDebItmDListModel* DebItmDForDocumentModel() const { return FAccepted.Model; }
    const QList<TDebItmDViewDecor*>& DebItmDDecorForDocumentList() const { return FAccepted.Shown; }
    TEnumForBinding* DebItmDFilterForDocument() { return &FDebItmDFilterForDocument; }
    TClub* DebItmDClubFilterForDoc() const { return FDebItmDClubFilterForDoc.get(); }
    void ApplyFiltersDebItmDForDocument(const QString& aMemberFilter, const QString& aProductFilter, int aProdGrpIdFilter, int aClubId);
    void ClearFiltersDebItmDForDocument();
    void ClearFilterProdGrpForDocument();
    void ClearFilterDebItmDClubForDoc();
    void SetProdGrpFilterForDocument(int aProdGrpId);
    void SetDebItmDClubFilterForDoc(const TClub* aObj);
    int GetDebItmDClubFilterForDocId() const;
    bool SortByColumnDebItmDForDocument(const QString& aColumn, bool aInternalCall);
    int ChangeIsSelectedDebItmDForDocument(bool aIsSelected);
    void DebItmDForDocumentList_MarkAllRows(bool aIsSelect);
    int GetCountSelectDebItmDForDocument() const;
    bool HasInvoiceForIssue() const;
    bool HasInvoiceForIssueIgnoreUnlocked() const;

    // ---- revoked quotas (credit notes)
    TDebItmDListModel* DebItmDForDocumentRevokedModel() const { return FRevoked.Model; }
    const QList<TDebItmDViewDecor*>& DebItmDDecorForDocumentRevokedList() const { return FRevoked.Shown; }
    void ApplyFiltersDebItmDForDocumentRevoked(const QString& aMemberFilter, const QString& aProductFilter, int aProdGrpIdFilter);
    void ClearFiltersDebItmDForDocumentRevoked();
    bool SortByColumnDebItmDForDocumentRevoked(const QString& aColumn, bool aInternalCall);
    int ChangeIsSelectedDebItmDForDocumentRevoked(bool aIsSelected);
    void DebItmDForDocumentRevokedList_MarkAllRows(bool aIsSelect);
    int GetCountSelectDebItmDForDocumentRevoked() const;
    bool HasRevokedForIssue() const;

    // ---- issued documents
    TIssuedDocListModel* IssuedDocModel() const { return FIssuedModel; }
    const QList<TInvoiceView*>& IssuedDocumentList() const { return FIssuedShown; }
    void ApplyFiltersIssuedDocument(const QString& aMemberFilter, const QString& aIBANRADDFilter);
    bool SortByColumnIssuedDoc(const QString& aColumn, bool aInternalCall);
    int ChangeIsSelectedIssuedDocument(bool aIsSelected);
    void IssuedDocumentList_MarkAllRows(bool aIsSelect);
    int GetCountSelectIssuedDocument() const;
    bool HasIssueInvoice() const { return !FIssuedShown.isEmpty(); }

    // ---- rejected debits and return files
    TDebItemListModel* DebItemModel() const { return FDebItemModel; }
    const QList<TDebItemViewDecor*>& DebItemDecorList() const { return FDebItems; }
    TDebRespListModel* DebRespModel() const { return FDebRespModel; }
    bool HasNotProcessed() const { return !FDebItems.isEmpty(); }
    void SelectRowsByGroup(const QString& aGroupValue, bool aSelectValue);
    // A new TMemberView or TEnterprView of the rejected debit's customer (in
    // the collector), or none.
    TDBObject* GetCustomForOpen(int aId);

    // ---- server steps (each a job; "reload" as the step says)
    void PrePrepare(const TDebit* aDebit, TAnswer aDone, TFailed aFailed);
    void Prepare(TAnswer aDone, TFailed aFailed);
    void SetStatusCharge(TAnswer aDone, TFailed aFailed);
    void SetStatusDoNotCharge(TAnswer aDone, TFailed aFailed);
    void ExportRequestFile(const QDateTime& aRequestCollection, TAnswer aDone, TFailed aFailed);
    void ImportResponseFile(const QString& aFileName, TAnswer aDone, TFailed aFailed);
    void GenerateReturnFile(TAnswer aDone, TFailed aFailed);
    void Delete(TAnswer aDone, TFailed aFailed);
    void InvoiceIssuance(qint32 aCompanyId, qint32 aDocSctorId, qint32 aDocSettingId, TAnswer aDone, TFailed aFailed);
    void SetAuthorizedPerPay(const QString& aRemarks, TAnswer aDone, TFailed aFailed);
    void SetDebitPerpayDone(TAnswer aDone, TFailed aFailed);
    void CreditNoteIssuance(qint32 aCompanyId, qint32 aDocSctorId, qint32 aDocSettingId, qint32 aAccBanckId, TAnswer aDone, TFailed aFailed);
    void InsertPenality(const QList<int>& aIdList, TAnswer aDone, TFailed aFailed);
    // The fine "Aplicar multa" charges each rejected debit: the price of the
    // penalty product (kPenaltyProductCode); aFound false when the company
    // has none enabled (the server then says so).
    static inline const QString kPenaltyProductCode = QStringLiteral("MULTADD");
    void PenaltyPrice(std::function<void(bool aFound, double aPrice)> aDone, TFailed aFailed);
    // The question before the fines, with their amount.
    static inline const QString PenaltyTitle = QStringLiteral("Aplicar multa?");
    static inline const QString PenaltyYes = QStringLiteral("Sim, aplicar multa");
    static inline const QString PenaltyNo = QStringLiteral("Não, cancelar");
    static QString PenaltyQuestion(int aDebits, double aPrice, const QString& aCurrency);
    void SendPayLinkForDebItm(const QList<int>& aIdList, qint32 aClubId, TCommunicationChannels aChannel, TAnswer aDone, TFailed aFailed);
    void CheckPayLinkForDebItm(const QList<int>& aIdList, qint32 aClubId, TCommunicationChannels aChannel, TAnswer aDone, TFailed aFailed);
    void SetUncollectibleDirectDebit(const QList<int>& aIdList, TAnswer aDone, TFailed aFailed);
    void SendInvoiceEmail(qint32 aEntityId, qint32 aDocumentId, std::function<void(bool)> aDone, TFailed aFailed);
    // A step of the run ended (its answer, or the server's work it waited
    // for): the quotas and documents of its customers changed, and every
    // open screen that shows them is told.
    void AnnounceRunChanged();
    // Payment links of rejected debits were sent (the answer, or the
    // server's work it waited for): the online payments list shows them.
    void AnnouncePayLinksSent();

    // ---- files (each a job; aDone(false, text) on a failure)
    // The request file: entry 0 of the last export's archive, written to aFileName.
    void SaveExportRequestFile(const QString& aFileName, TAnswer aDone);
    // The return file generated last, written as the archive it is (an empty file without one).
    void SaveReturnFile(const QString& aFileName, TAnswer aDone);
    // An imported return file's content, as imported.
    void SaveImportFileToDisk(const QString& aFileName, qint32 aDebRespId, TAnswer aDone);

    // ---- rules
    // The answer of a step that the server goes on with in the background.
    static QString StillWorkingText();
    // The ids of the selected rows of a shown list, each once, in list order.
    static QList<qint64> SelectedIds(const QList<TDebItmDViewDecor*>& aRows);
    // "SEPA<id>D<ddmmyyyy>" and "RET_<id>.zip".
    static QString RequestFileName(qint64 aDebitId, const QDateTime& aRequestedCollection);
    static QString ReturnFileName(qint64 aDebitId);
    // "RET_<id>.xml": the entry an imported return file is sent in.
    static QString ReturnEntryName(qint64 aDebitId);
    // The upload's bound: a bigger file is refused before anything is sent.
    static constexpr qint64 MaxImportBytes = qint64(16) * 1024 * 1024;
    // A text folded for matching: leading controls and blanks dropped, accents removed, lower case.
    static QString Fold(const QString& aText);
    // Whether a folded filter matches one of the folded candidates ("%" splits ordered parts).
    static bool Matches(const QString& aFoldedFilter, const QStringList& aFoldedCandidates);

signals:
    // The run, its summary or the lists were bound again.
    void DebitChanged();

private:
    struct TQuotaList {
        TDebItmDListModel* Model = nullptr;
        QList<TDebItmDViewDecor*> Full;
        QList<TDebItmDViewDecor*> Shown;
    };
    struct TSortState {
        QString Column;
        bool Ascending = true;
    };
    bool SortQuotaList(TQuotaList& aList, TSortState& aState, const QString& aColumn, bool aInternalCall, bool aDocumentKeys);
    int ChangeIsSelected(TQuotaList& aList, bool aIsSelected);
    void Bind(const std::shared_ptr<TDebitLoaded>& aLoaded);
    void EmptyRun();
    void RunStep(const QString& aChannel, std::function<std::pair<bool, QString>(qint32 aDebitId, std::shared_ptr<TDebitLoaded>& aReload)> aWork,
                 TAnswer aDone, TFailed aFailed);
    void LoadProdGrps(std::function<void()> aDone, TFailed aFailed);

    std::shared_ptr<TDebitLoaded> FLoaded;
    // Loads whose records earlier decorators in the collector still point at.
    std::vector<std::shared_ptr<TDebitLoaded>> FKept;
    std::shared_ptr<class TDebitNewRun> FNew;
    TDebit* FDebit = nullptr;
    TDebitDecor* FDebitDecor = nullptr;
    TDebitSummaryDecor* FDebitSummaryDecor = nullptr;
    TDebRespDecor* FDebRespDecor = nullptr;
    std::shared_ptr<struct TDebitFileAnswer> FRequestFile;
    std::shared_ptr<struct TDebitFileAnswer> FReturnFile;
    std::shared_ptr<struct TDebitRespHolder> FImported;

    TQuotaList FQuotas;
    TQuotaList FAccepted;
    TQuotaList FRevoked;
    TSortState FQuotaSort{QStringLiteral("MemberName"), true};
    TSortState FDocumentSort{QString(), true};
    TSortState FIssuedSort{QString(), true};
    TEnumForBinding FDebItmDFilter;
    TEnumForBinding FDebItmDStatusFilter;
    TEnumForBinding FDebItmDFilterForDocument;
    std::unique_ptr<TClub> FDebItmDClubFilter;
    std::unique_ptr<TClub> FDebItmDClubFilterForDoc;

    TIssuedDocListModel* FIssuedModel;
    QList<TInvoiceView*> FIssuedShown;
    TDebItemListModel* FDebItemModel;
    QList<TDebItemViewDecor*> FDebItems;
    TDebRespListModel* FDebRespModel;

    std::shared_ptr<struct TProdGrpHolder> FProdGrpHolder;
    QList<TProdGrp*> FProdGrps;
    std::vector<std::unique_ptr<TProdGrpDecor>> FProdGrpDecors;
};
