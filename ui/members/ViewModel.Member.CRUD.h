#pragma once
// The view model of the member editor: the member being edited and every
// server conversation about it. Loading, a new member with its defaults, a
// prospect copied into it, the save (subscribe for a new member, save-update
// otherwise) and the reload, the changes of state, the quotas and the NPS
// survey, the citizen card, the two status reasons the status panels bind
// to, and the contract and documents printed or sent by e-mail.
//
// Every server call runs on the view model's task runner; its outcome comes
// back on the GUI thread through the callback given, only while the view
// model lives. What a job sends is a copy of the member taken on the GUI
// thread, so the screen may go on while it runs.
//
// The member shown is replaced by SetMember: MemberChanged tells the editor
// (which binds its frames to the new one) before the old member is freed.

#include "Record.Changes.h"
#include "Record.RefusedSave.h"
#include "Sys.DateTime.h"
#include "Sys.PrintedFile.h"
#include "ViewModel.Base.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <memory>

class QTemporaryDir;
class TBindSource;
class TDBClientAttach;
class TDBClientMember;
class TEnt_Pro;
class TEventView;
class TMember;
class TMemberFavoritePerProdView;
class TProspecView;
class TStatusR;
class TSysResponseTest;
class TTaskX;
class TAttach;
template <typename T>
class TDBList;

// A status reason as its panel binds it.
class TStatusRBinding : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
public:
    using QObject::QObject;
    int Id() const { return FId; }
    void SetId(int aValue) { FId = aValue; }
    QString Description() const { return FDescription; }
    void SetDescription(const QString& aValue) { FDescription = aValue; }

private:
    int FId = 0;
    QString FDescription;
};

// The four actions of the header's state menu, and what one does for the
// member's state and its scheduled change (1 or 2 nothing, 3 a suspension,
// 4 a cancellation): open a popup or dialog, or say why not.
enum class TMemberStatusAction { ReEnrol, Cancel, StandBy, Undo };
struct TMemberStatusStep {
    enum class TKind { Refuse, OpenReEnrol, OpenCancel, OpenStandBy, UndoStandBy, UndoCancel };
    TKind Kind = TKind::Refuse;
    QString Text;  // the refusal's
};

class TViewModelMemberCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int NoGender = -9999997;
    static inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");
    static inline const QString NoEmail = QStringLiteral("Entidade sem email!");
    static inline const QString BadEmail = QStringLiteral("Email com formato inválido!");
    static inline const QString NoBankAccount =
        QStringLiteral("Não tem nenhuma conta bancária definida. Contacte o suporte técnico.");

    // The outcome of an operation: success, and the server's message (or
    // the failure's text).
    using TDone = std::function<void(bool aSuccess, const QString& aMessage)>;
    // A document to show: the preview keeps the file while it shows it.
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile> aFile)>;

    explicit TViewModelMemberCRUD(QObject* aParent = nullptr);
    ~TViewModelMemberCRUD() override;

    TMember* Member() const { return FMember; }
    // The record of aMember's payer (a member or a company) for its editor;
    // none when she pays her own invoices or the payer's kind is not known.
    static std::unique_ptr<TDBObject> PayerRecord(const TMember* aMember);
    // Shows aMember (owned by aOwner, or by the caller when none). The
    // records made for the previous member are freed after MemberChanged.
    void SetMember(TMember* aMember, std::unique_ptr<TDBClientMember> aOwner = {});
    qint32 ProspecId() const { return FProspecId; }
    qint32 PenProdCount() const { return FPenProdCount; }
    // A photo came from a citizen card since the member was shown: the save
    // sends it whatever the editor says.
    bool PhotoFromCard() const { return FPhotoFromCard; }

    // Work of a hosted frame that runs inside the member's load and save
    // jobs: made on the GUI thread, run on the job's worker with the
    // member's Id once it was read or saved; what it returns runs on the GUI
    // thread after the member is shown and gives the text to show ("" none,
    // read with TakePartText).
    using TPartWork = std::function<std::function<QString()>(qint32 aMemberId)>;
    QString TakePartText() { return std::exchange(FPartText, QString()); }

    // --- loading and new members ---------------------------------------
    // Reads the member (and its prospect link) and shows it.
    void GetMember(qint32 aId, bool aDetail, TDone aDone, TPartWork aPart = {});
    void NewMember();
    // Reads the prospect and copies it into the member shown.
    void CopyFromProspec(qint32 aProspecId, TDone aDone);
    TProspecView* GetProspecForOpen();

    // --- saving and changes of state --------------------------------------
    // Normalises the member (IBAN and BIC to letters and digits, zero dates
    // and no gender to null), subscribes a new one (Id 0) or save-updates
    // it, and reloads it. A failed reload after a save keeps the Id the
    // server gave and still counts as saved.
    void SaveUpdateAndReload(TDateTime aSubscribe, const TDBList<TEnt_Pro>* aEntProList, qint32 aStatusRId, qint32 aProspecId,
                             bool aUpdatePhoto, TDone aDone, TPartWork aPart = {});
    // What a save announces once it succeeded (0 for the member saved): a
    // new member, and the prospect it was made of.
    static QList<TRecordChange> SaveChanges(bool aSubscribe, qint64 aProspecId);
    // What the editor does after the server refused a save of a stored
    // member (aMessage: the refusal's text): keep the edits for another try,
    // or read the stored member again, because the copy edited is no longer
    // the record (another save changed it since it was read, or the member
    // was anonymised meanwhile).
    using TRefusedSave = RefusedSave::TAfter;
    static TRefusedSave AfterRefusedSave(qint64 aMemberId, const QString& aMessage);
    // The part of the member whose field a refusal of the server names: the
    // personal data (name, code, e-mail, cell phone, NIF), the payment data
    // (invoice holder, mandate, IBAN), or neither.
    enum class TRefusedPart { None, Personal, Payment };
    static TRefusedPart RefusedPartOf(const QString& aMessage);
    // How the server's refusal of an anonymised member's personal data begins.
    static inline const QString AnonymisedRefusal = QStringLiteral("O cliente foi anonimizado");
    static void Normalise(TMember* aMember);
    void Cancel(qint32 aMemberId, TDateTime aCancellation, qint32 aStatusRId, TDone aDone);
    void Enable(qint32 aMemberId, TDateTime aEnable, qint32 aStatusRId, TDone aDone);
    void RevertCancel(qint32 aMemberId, TDone aDone);
    void StandBy(qint32 aMemberId, TDateTime aBeginStandBy, TDateTime aEndStandBy, qint32 aStatusRId, TDone aDone);
    void RemoveStandBy(qint32 aMemberId, TDone aDone);
    // The state menu's rule. A pending member (2) is cancelled and suspended
    // as an active one; it becomes active by its first quota, not by hand.
    // A member with no state (0) may be enrolled; a staff record (99) has
    // no registration to change.
    static TMemberStatusStep StatusStep(TMemberStatusAction aAction, int aStatus, int aScheduled);
    // The state a suspension returns the member to, as her history holds it:
    // the state in effect on aToday (its own column without a history; a
    // member with no state yet returns as active), as the server does.
    static int StandByReturnState(const TMember& aMember, const TDateTime& aToday);
    // The suspension popup's warning, naming that state ("... ao estado Pendente ...").
    static QString StandByHint(int aReturnState);
    void BatchSaveUpdateByMemberId(qint32 aMemberId, TDone aDone);
    void SendNPS(qint32 aMemberId, TDone aDone);
    // Reads the citizen card into the member; on success aDone's message is
    // the address warning, if any; on failure why it failed.
    void ReadCitizenData(const QString& aAddressPIN, TDone aDone);

    // --- status reasons ----------------------------------------------------
    TBindSource* pbsStatusR() const { return FPbsStatusR; }
    TBindSource* psbStatusRSuspense() const { return FPbsStatusRSuspense; }
    TStatusRBinding* StatusR() const { return FStatusR; }
    TStatusRBinding* StatusRSuspense() const { return FStatusRSuspense; }
    void SetStatusR(const TStatusR* aStatusR);
    void SetStatusRSuspense(const TStatusR* aStatusR);
    void ResetStatusR();
    void ResetStatusRSuspense();
    int GetStatusRId() const;
    int GetStatusRSuspenseId() const;
    void RefreshBinding();

    // --- other ----------------------------------------------------------------
    void UpdateMemberPerProdIdA(const TMemberFavoritePerProdView* aMemberFavoritePerProdView);
    // The member's pending products (0 on any failure); aDone after.
    void GetPenProdCount(std::function<void()> aDone = {});
    void IsMemberFromCompany(qint32 aCompanyID, std::function<void(bool)> aAnswer);
    TEventView* NewEventForInsert();
    TTaskX* NewTaskXForInsert();

    // --- documents ----------------------------------------------------------
    void GetAttach(qint32 aAttachId, TDone aDone);
    TAttach* PersonalizedDoc() const { return FPersonalizedDoc; }
    // The personalised document into aFolderLocation (under its own bare
    // name; an existing file only with aOverwrite: otherwise aDone(false)
    // with FileExists) or, without a folder, into a private file shown by
    // aReportPreviewShortcut.
    static inline const QString FileExists = QStringLiteral("O ficheiro já existe.");
    void PrintClubRG(TReportPreview aReportPreviewShortcut, const QString& aFolderLocation, bool aOverwrite, TDone aDone);
    void SendClubRGByEmail(TDone aDone);
    void PrintAdhesionContract(TReportPreview aReportPreviewShortcut, bool aSendByEMail, TDone aDone);
    void PrintDDAutorization(TReportPreview aReportPreviewShortcut, bool aSendByEMail, TDone aDone);

    // The member's e-mail as a document sent by e-mail needs it: empty text
    // when it will do, else NoEmail or BadEmail.
    static QString EmailProblem(const TMember* aMember);
    // A name from the server as a bare file name (no folders, no "..").
    static QString BareFileName(const QString& aName);

signals:
    // The member shown was replaced (the previous one is still alive).
    void MemberChanged(TMember* aMember);

private:
    struct THistory;
    static std::unique_ptr<THistory> ReadHistory(TMember* aMember);
    void KeepHistory(std::unique_ptr<THistory> aHistory);
    void SetMember(TMember* aMember, std::unique_ptr<TDBClientMember> aOwner, std::unique_ptr<THistory> aHistory);
    struct TWriteAnswer;
    static TWriteAnswer AnswerOf(const TSysResponseTest* aResponse);
    // aAnnounce: told to every open screen once the write succeeded (an id
    // 0 among its customers is the member the answer names).
    void RunWrite(const QString& aChannel, std::function<TWriteAnswer()> aWrite, bool aReload, TDone aDone, TPartWork aPart = {},
                  QList<TRecordChange> aAnnounce = {});
    // A part's work on the worker; its failure becomes its text.
    static std::function<QString()> RunPart(const TPartWork& aPart, qint32 aMemberId);
    QString FPartText;
    void Print(bool aContract, TReportPreview aPreview, bool aSendByEMail, TDone aDone);
    QString PrintFolder();
    void ShowPrinted(const QString& aPath, const TReportPreview& aPreview);
    TGarbageCollector& Records() { return *FRecords; }
    static void Rebind(TBindSource* aSource, QObject* aValue);

    std::unique_ptr<TGarbageCollector> FRecords;
    std::unique_ptr<TDBClientMember> FDBClientMember;
    std::unique_ptr<TDBClientAttach> FDBClientAttach;
    TMember* FMember = nullptr;
    TAttach* FPersonalizedDoc = nullptr;
    TStatusRBinding* FStatusR;
    TStatusRBinding* FStatusRSuspense;
    TBindSource* FPbsStatusR;
    TBindSource* FPbsStatusRSuspense;
    qint32 FProspecId = 0;
    qint32 FPenProdCount = 0;
    bool FPhotoFromCard = false;
    std::unique_ptr<QTemporaryDir> FPrintFolder;
};
