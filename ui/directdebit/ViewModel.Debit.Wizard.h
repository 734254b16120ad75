#pragma once
// The run wizard's rules, apart from its widgets: which steps a run's state
// opens and how they are marked, the titles and summary texts, the
// peak-hours warning, where "Seguinte" and "Anterior" lead, the refusals of
// steps 3 and 4, the export names, the recipients handed to the sending
// panel and the payment-link dialog's texts. QtCore only.

#include "DB.SchemaEnum.h"
#include "Enum.Helper.Client.h"
#include "SendMailing.Recipient.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class TDebitDecor;
class TDebitSummaryDecor;
class TDebItemViewDecor;
class TDebItmDViewDecor;

namespace DebitWizard {

// The eight steps, as page indexes of the wizard.
enum TStep : int {
    stFilter = 0,        // "Início"
    stPerPay = 1,        // "Preparação do ficheiro"
    stFileExport = 2,    // "Envio do Ficheiro"
    stFileImport = 3,    // "Retorno do(s) Ficheiro(s)"
    stDoc = 4,           // "Faturação Pendente"
    stIssuedDoc = 5,     // "Faturas Emitidas"
    stNotProcessed = 6,  // "Cobranças Rejeitadas"
    stRevoked = 7,       // "Devoluções/ Reembolsos"
};
constexpr int kStepCount = 8;
QString StepTitle(int aStep);

// What the run's lists say, for the marks of steps 5 to 8.
struct TRunFacts {
    bool HasInvoiceForIssue = false;
    bool HasIssueInvoice = false;
    bool HasNotProcessed = false;
    bool HasRevokedForIssue = false;
};

struct TStepState {
    bool Enabled = false;
    TNavigationItemStatus Mark = TNavigationItemStatus::nisIncompleted;
};

struct TStepPlan {
    std::array<TStepState, kStepCount> Steps;
    int Shown = stFilter;
    // Step 1's set-up area may be edited (a new run).
    bool SetUpEditable = false;
};

// The pages of a state; none for a state outside the eight (the pages stay).
std::optional<TStepPlan> PlanOf(TDebitState aState, const TRunFacts& aFacts);

// The tab's title: "SEPA: %d " (trailing blank), "SEPA: %d | dd-mm-yyyy", "SEPA:...".
QString TitleOf(qint64 aDebitId, const QDateTime& aRequestedCollection);
// The title while an existing run loads, and the new run's.
QString LoadingTitle(qint64 aDebitId);

// "Cancelar processamento" on step 1.
struct TCancelLabel {
    QString Text;
    bool Visible = false;
    bool Enabled = false;
};
TCancelLabel CancelLabelOf(bool aNewRun, TDebitState aState);

// Monday to Friday, 17:00 to 20:59.
bool InPeakHours(const QDateTime& aNow);
struct TPeakWarning {
    QString Header, Title, Line1, Line2;
};
TPeakWarning PeakWarningTexts();

// Every step's summary label, by its object name.
struct TSummaryText {
    const char* Label;
    QString Text;
};
QList<TSummaryText> SummaryTexts(const TDebitSummaryDecor& aSummary, qint64 aDebitId, const QDateTime& aRequestedCollection,
                                 const QString& aCurrency);
// The design texts shown before the first refresh.
QList<TSummaryText> DesignSummaryTexts();

// Where a step's button leads.
struct TMove {
    enum class TKind { Show, Refuse, Operation };
    TKind Kind = TKind::Show;
    int Step = stFilter;  // Show: the page
    QString Text;         // Refuse: the message ("Informação")
    static TMove Show(int aStep) { return {TKind::Show, aStep, {}}; }
    static TMove Refuse(const QString& aText) { return {TKind::Refuse, -1, aText}; }
    static TMove Operation() { return {TKind::Operation, -1, {}}; }
    bool operator==(const TMove& aOther) const { return Kind == aOther.Kind && Step == aOther.Step && Text == aOther.Text; }
};
// "Seguinte" of steps 1 to 4 (an operation where the state asks for one);
// aStep5Reachable for step 4.
TMove NextOf(int aStep, TDebitState aState, bool aStep5Reachable);
TMove BackOf(int aStep);
// "Cobrar"/"Não cobrar" once step 3 is reachable: refused before any call.
std::optional<QString> StatusChangeRefusal(bool aStep3Reachable);
// "Importar" of step 4: refused once invoices were issued; a cancelled run
// (or none) refuses the import itself.
std::optional<QString> ImportRefusal(bool aHasIssueInvoice, bool aHasInvoiceForIssueIgnoreUnlocked);
std::optional<QString> ImportFileRefusal(bool aHasRun, TDebitState aState);
// The page after an import that ended the loop (started on step 4: step 5, else step 8).
int PageAfterImport(int aStartedOn);

// The date the collection-date popup proposes: the run's own when the rule
// ("mínimo 2 dias úteis") still allows it, else the first day it allows.
QDate ProposedCollectionDate(const QDate& aToday, const QDateTime& aRequestedCollection);
// The server's refusal of a collection date the rule does not allow (as the
// server words it): the date popup says it and stays open; none for a date
// it allows.
inline const QString CollectionDateRefused = QStringLiteral("A data de cobrança tem de ser, no mínimo, 2 dias úteis após a data de hoje.");
std::optional<QString> CollectionDateRefusal(const QDate& aToday, const QDate& aCollection);

// File names.
QString Step2ExportName(const QString& aDescription, qint64 aDebitId);
QString RequestFileSuggestion(qint64 aDebitId, const QDateTime& aRequestedCollection);
QString ReturnFileSuggestion(qint64 aDebitId);

// The sending panel's items and what they check.
enum class TMessageItem { SmsFileExport, PushFileExport, SmsNotProcessed, PushNotProcessed, EmailMarketing, WhatsAppMarketing, SmsRevoked };
struct TMessageGate {
    bool Open = false;
    int MailingType = 0;
    QString Refusal;  // "Informação" when not open
};
TMessageGate GateOf(TMessageItem aItem, bool aHas801, bool aHas802, bool aEnableBrevo);

// The recipients of the page shown, and whether the panel keeps to those with
// marketing consent.
struct TRecipients {
    bool Reset = false;  // a page without recipients resets nothing
    bool ConsentOnly = false;
    QList<TSendRecipient> List;
};
TRecipients RecipientsOf(int aPage, int aMailingType, const QList<TDebItmDViewDecor*>& aQuotas, const QList<TDebItemViewDecor*>& aRejected,
                         const QList<TDebItmDViewDecor*>& aRevoked);
// The ids of the selected rejected debits, in list order.
QList<int> SelectedDebItemIds(const QList<TDebItemViewDecor*>& aRejected);

// The payment-link confirmation after a check.
struct TPayLinkDialog {
    QString Title;
    QString Html;
    bool SendShown = false;
    QString Btn2;
};
TPayLinkDialog PayLinkDialogOf(bool aCanSend, const QString& aServerMessage);

// Steps 5 to 8: the selection buttons by the count N of selected rows.
struct TCountButton {
    QString Text;
    bool Enabled = false;
    bool Visible = true;
};
// "Faturar (%d) registos" / "(0) Selecionados".
TCountButton InvoiceButtonOf(int aCount);
// "Autorizar (%d) registos" / "(0) Selecionados".
TCountButton AuthorizeButtonOf(int aCount);
// "Remover desbloqueados": hidden and off without a selection.
TCountButton RemoveUnlockedButtonOf(int aCount);
// "(%d) Selecionados" of steps 6 to 8.
TCountButton SelectionButtonOf(int aCount);
// Step 5's "Seguinte" (step 6 when open, else 7) and step 7's "Anterior"
// (step 6 when the run issued invoices, else 5).
int NextOfDoc(bool aIssuedDocOpen);
int BackOfNotProcessed(bool aHasIssueInvoice);
// A refused removal: the server's words, or the save's when it gave none.
QString RemoveRefusalText(const QString& aServerMessage);
// The e-mails of step 6: each customer whose e-mail was refused, by code.
QString EmailResultText(const QString& aFailedCodes);
// Step 7's export and step 8's return-code popup.
QString NotProcessedExportName(qint64 aDebitId);
QString ReturnCodeTitle(const QString& aReturnCode);
// The help texts of step 5's "Avisos" and of step 8.
QString UnlockedHelpHtml();
QString RevokedHelpHtml();

// The polling of a timed-out step.
constexpr int kPollIntervalMs = 30000;

}  // namespace DebitWizard
