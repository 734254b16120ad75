/*
 * Decides what the direct debit wizard shows and allows, from a run's state and a few facts the
 * caller passes in. PlanOf turns the state into the condition of the eight steps and the page to
 * open, and NextOf and BackOf and their companions then decide where a button leads. Other
 * functions answer with a refusal text, a permission gate, a recipient list or a label. The
 * functions keep no data between calls, so the caller must ask again with fresh values whenever
 * the run changes.
 */
#include "ViewModel.Debit.Wizard.h"
#include "Sys.FormatSettings.h"
#include "Sys.SepaCalendar.h"

#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebitSummaryDecor.h"
#include "ViewModel.Debit.CRUD.h"

namespace DebitWizard {

namespace {

using N = TNavigationItemStatus;

// The digit follows the status: 0 incomplete, 1 completed, 2 completed with a warning, 3
// cancelled. PlanOf's rows are built from these, so one change here shows in many states.
const TStepState kYes0{true, N::nisIncompleted};
const TStepState kYes1{true, N::nisCompleted};
const TStepState kYes2{true, N::nisCompletedWithWarning};
const TStepState kYes3{true, N::nisCanceled};
const TStepState kNo0{false, N::nisIncompleted};

// A warning changes only the status; the step stays as open as a completed one.
TStepState Warned(bool aWarning) { return aWarning ? kYes2 : kYes1; }

QString Day(const QDateTime& aDate) { return aDate.toString(QStringLiteral("dd-MM-yyyy")); }

// A valid date can still stand for no date: everything up to 31-12-1900 counts as missing, and
// 01-01-1901 is the first accepted.
bool HasDate(const QDateTime& aDate) { return aDate.isValid() && aDate.date().year() > 1900; }

}  // namespace

QString StepTitle(int aStep) {
    // Position is the step number, so the order must follow the step constants. The size is fixed
    // by kStepCount: an extra title does not compile, while a forgotten one leaves a null pointer
    // that reads as an empty title.
    static const char* const titles[kStepCount] = {"Início",
                                                   "Preparação do ficheiro",
                                                   "Envio do Ficheiro",
                                                   "Retorno do(s) Ficheiro(s)",
                                                   "Faturação Pendente",
                                                   "Faturas Emitidas",
                                                   "Cobranças Rejeitadas",
                                                   "Devoluções/ Reembolsos"};
    return aStep >= 0 && aStep < kStepCount ? QString::fromUtf8(titles[aStep]) : QString();
}

// Each case fills all eight steps and the page to show. Up to dtsWaitingReturn the rows form a
// staircase: completed steps, one open and incomplete, the rest closed. The facts matter only from
// dtsWaitingInvoice on. A state without a case gives no plan, which the caller must test for
// before reading it.
std::optional<TStepPlan> PlanOf(TDebitState aState, const TRunFacts& aFacts) {
    TStepPlan p;
    using S = TDebitState;
    // Warnings for the last two steps, worked out once because three states use them.
    const TStepState w7 = Warned(aFacts.HasNotProcessed), w8 = Warned(aFacts.HasRevokedForIssue);
    switch (aState) {
    case S::dtsNone:
        p.Steps = {kYes0, kNo0, kNo0, kNo0, kNo0, kNo0, kNo0, kNo0};
        p.Shown = stFilter;
        // Only a run in dtsNone sets this flag; the other plans keep the struct's default.
        p.SetUpEditable = true;
        break;
    case S::dtsPrepare:
        p.Steps = {kYes1, kYes0, kNo0, kNo0, kNo0, kNo0, kNo0, kNo0};
        p.Shown = stPerPay;
        break;
    case S::dtsExportReady:
        p.Steps = {kYes1, kYes1, kYes0, kNo0, kNo0, kNo0, kNo0, kNo0};
        p.Shown = stFileExport;
        break;
    case S::dtsWaitingReturn:
        p.Steps = {kYes1, kYes1, kYes1, kYes0, kNo0, kNo0, kNo0, kNo0};
        p.Shown = stFileImport;
        break;
    case S::dtsWaitingInvoice:
        // The fifth and sixth steps depend on separate facts. With invoices still to issue and
        // none issued, the fifth is open with a warning and the sixth closed; once one is issued
        // while others wait, both are open.
        p.Steps = {kYes1, kYes1, kYes1, kYes1, Warned(aFacts.HasInvoiceForIssue), aFacts.HasIssueInvoice ? kYes1 : kNo0, w7, w8};
        p.Shown = stDoc;
        break;
    case S::dtsDone:
        p.Steps = {kYes1, kYes1, kYes1, kYes1, kYes1, kYes1, w7, w8};
        p.Shown = stRevoked;
        break;
    case S::dtsCanceled:
        // Cancelled steps keep their flag on, so the pages of a cancelled run can still be looked
        // at.
        p.Steps = {kYes3, kYes3, kYes3, kYes3, kYes3, kYes3, kYes3, kYes3};
        p.Shown = stFilter;
        break;
    case S::dtsDoneWithUnlocked:
        // The fifth step carries its warning whatever the facts say, and the wizard opens there;
        // dtsDone opens on the returns instead.
        p.Steps = {kYes1, kYes1, kYes1, kYes1, kYes2, kYes1, w7, w8};
        p.Shown = stDoc;
        break;
    default:
        return std::nullopt;
    }
    return p;
}

// Id 0 marks a run not yet saved, as CreateNewDebit makes it, and hides any date. Run 42 collected
// on 5 March 2025 reads "SEPA: 42 | 05-03-2025".
QString TitleOf(qint64 aDebitId, const QDateTime& aRequestedCollection) {
    if (aDebitId == 0) return QStringLiteral("SEPA:...");
    if (!HasDate(aRequestedCollection)) return QStringLiteral("SEPA: %1 ").arg(aDebitId);
    return QStringLiteral("SEPA: %1 | %2").arg(aDebitId).arg(Day(aRequestedCollection));
}

// Needs the id alone, so it can be shown before the run's date is known.
QString LoadingTitle(qint64 aDebitId) {
    return aDebitId != 0 ? QStringLiteral("SEPA: %1").arg(aDebitId) : QStringLiteral("Novo Processamento SEPA");
}

// The new-run test comes first, so the state does not matter for one. Both flags are off for a new
// run, only the first is on for a cancelled run, and both are on otherwise.
TCancelLabel CancelLabelOf(bool aNewRun, TDebitState aState) {
    if (aNewRun) return {QStringLiteral("Cancelar processamento"), false, false};
    if (aState == TDebitState::dtsCanceled) return {QStringLiteral("Processamento cancelado"), true, false};
    return {QStringLiteral("Cancelar processamento"), true, true};
}

bool InPeakHours(const QDateTime& aNow) {
    const int day = aNow.date().dayOfWeek();
    const int hour = aNow.time().hour();
    // The whole hour of 20 counts: Friday 20:59 is inside, Friday 21:00 and any time on Saturday
    // are outside. An invalid date has day 0 and gives false.
    return day >= Qt::Monday && day <= Qt::Friday && hour >= 17 && hour <= 20;
}

// The last two texts are two lines of one sentence, so they have to be changed together.
TPeakWarning PeakWarningTexts() {
    return {QStringLiteral("AVISO"), QStringLiteral("Atenção!"),
            QStringLiteral("Recomendamos que o processamento de débitos não seja feito entre as 17 e as 20 horas"),
            QStringLiteral("(horas de maior tráfego) de forma a garantirmos uma melhor qualidade de serviço.")};
}

namespace {
// "1 transação", "2 transações": the noun agrees with the count.
QString Counted(const QString& aCount, const char* aOne, const char* aMany) {
    // Spaces are trimmed only for the comparison; the count is shown as received. "0" takes the
    // plural.
    return aCount + QLatin1Char(' ') + QString::fromUtf8(aCount.trimmed() == QLatin1String("1") ? aOne : aMany);
}
}  // namespace

// Pairs each label name with its text. DesignSummaryTexts returns the same names in the same
// order, so a label added to one belongs in the other too. Amounts and counts arrive as text
// already formatted by the decorator.
QList<TSummaryText> SummaryTexts(const TDebitSummaryDecor& s, qint64 aDebitId, const QDateTime& aRequestedCollection,
                                 const QString& aCurrency) {
    const bool dated = HasDate(aRequestedCollection);
    const QString& c = aCurrency;
    // Run 42 collected in 2025 gets the batch number 42/2025/RCUR. The amount and currency go into
    // one arg call, which fills both places at once, so a percent sign in a value is not taken for
    // a placeholder.
    return {
        {"lblPerPayOptionsTotal", QStringLiteral("Valor a enviar para cobrança: %1 %2").arg(s.Amount(), c)},
        {"lblPerPayOptionsDetail", Counted(s.MemberCount(), "cliente", "clientes")},
        {"lblFileExportDescription3", dated ? QStringLiteral("Nº de Lote: %1/%2/RCUR").arg(aDebitId).arg(aRequestedCollection.date().year())
                                            : QStringLiteral("Nº de Lote:...")},
        {"lblFileExportDescription4", dated ? QStringLiteral("Data de cobrança: %1").arg(Day(aRequestedCollection))
                                            : QStringLiteral("Data de cobrança:...")},
        {"lblFileExportOptionsTotal", QStringLiteral("Valor a enviar para cobrança: %1 %2").arg(s.Amount(), c)},
        {"lblFileExportOptionsDetail", QStringLiteral("%1 (%2)").arg(Counted(s.DebItemCount(), "transação", "transações"), Counted(s.MemberCount(), "cliente", "clientes"))},
        {"lblFileImportOptionsTotal", QStringLiteral("Cobrado: %1 %2 (%3)").arg(s.AcceptedAmount(), c, Counted(s.AcceptedTransactions(), "transação", "transações"))},
        {"lblFileImportOptionsDetail",
         QStringLiteral("Não cobrado: %1 %2 (%3)").arg(s.RejectedAmount(), c, Counted(s.RejectedTransactions(), "transação", "transações"))},
        {"lblDebItemOptionsTotal", QStringLiteral("Faturação pendente: %1 %2").arg(s.WatingInvoiceAmount(), c)},
        {"lblDebItemOptionsDetail", Counted(s.InvoiceCount(), "fatura emitida", "faturas emitidas")},
        {"lblIssuedDocOptionsTotal", QStringLiteral("Total faturado: %1 %2").arg(s.InvoiceAmount(), c)},
        {"lblIssuedDocOptionsDetail", Counted(s.InvoiceCount(), "fatura emitida", "faturas emitidas")},
        {"lblDebItemNotProcessedOptionsTotal", QStringLiteral("Valor Não Cobrado: %1 %2").arg(s.RejectedAmount(), c)},
        {"lblDebItmDRevokedOptionsTotal", QStringLiteral("Total de devoluções/reembolsos: %1 %2").arg(s.RevokedAmount(), c)},
        {"lblDebItmDRevokedOptionsDetail", QStringLiteral("Notas de Crédito emitidas através deste processamento: %1 %2 (%3)")
                                               .arg(s.CreditNoteAmount(), c, Counted(s.CreditNoteCount(), "documento", "documentos"))},
    };
}

// Zero values for when there is no summary to read. The currency is written as EUR here, while
// SummaryTexts takes it from its caller.
QList<TSummaryText> DesignSummaryTexts() {
    return {
        {"lblPerPayOptionsTotal", QStringLiteral("Valor a enviar para cobrança: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
        {"lblPerPayOptionsDetail", QStringLiteral("0 clientes")},
        {"lblFileExportDescription3", QStringLiteral("Nº de Lote:...")},
        {"lblFileExportDescription4", QStringLiteral("Data de Cobrança:...")},
        {"lblFileExportOptionsTotal", QStringLiteral("Valor a enviar para cobrança: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
        {"lblFileExportOptionsDetail", QStringLiteral("0 transações (0 clientes)")},
        {"lblFileImportOptionsTotal", QStringLiteral("Cobrado: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR (0 transações)")},
        {"lblFileImportOptionsDetail", QStringLiteral("Não cobrado: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR (0 transações)")},
        {"lblDebItemOptionsTotal", QStringLiteral("Faturação pendente: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
        {"lblDebItemOptionsDetail", QStringLiteral("0 faturas emitidas")},
        {"lblIssuedDocOptionsTotal", QStringLiteral("Total faturado: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
        {"lblIssuedDocOptionsDetail", QStringLiteral("0 faturas emitidas")},
        {"lblDebItemNotProcessedOptionsTotal", QStringLiteral("Valor Não Cobrado: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
        {"lblDebItmDRevokedOptionsTotal", QStringLiteral("Total de devoluções/reembolsos: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
        {"lblDebItmDRevokedOptionsDetail", QStringLiteral("Notas de Crédito já emitidas: ") + TFormatSettings::FixedText(0) + QStringLiteral(" EUR")},
    };
}

// Asks whether the step's own work is still due. If the state shows it is, the answer is to run
// the operation or to refuse with a reason; if not, the next page is simply shown. A finished or
// cancelled run can therefore be paged through without starting anything.
TMove NextOf(int aStep, TDebitState aState, bool aStep5Reachable) {
    using S = TDebitState;
    switch (aStep) {
    case stFilter: return aState == S::dtsNone ? TMove::Operation() : TMove::Show(stPerPay);
    case stPerPay: return aState == S::dtsPrepare ? TMove::Operation() : TMove::Show(stFileExport);
    case stFileExport:
        return aState == S::dtsExportReady ? TMove::Refuse(QStringLiteral("Para avançar é necessário criar o ficheiro")) : TMove::Show(stFileImport);
    case stFileImport:
        if (aState == S::dtsWaitingReturn) return TMove::Refuse(QStringLiteral("Para avançar é necessário importar pelo menos um ficheiro"));
        // With the fifth step closed the move jumps over it to the issued invoices.
        return TMove::Show(aStep5Reachable ? stDoc : stIssuedDoc);
    // The last step leads to itself, so the result never passes the end of the titles.
    default: return TMove::Show(aStep + 1 < kStepCount ? aStep + 1 : aStep);
    }
}

// Stops at the first step; zero and negative numbers both give 0.
TMove BackOf(int aStep) { return TMove::Show(aStep > 0 ? aStep - 1 : 0); }

// No value means the change is allowed. In PlanOf the third step is closed only for dtsNone and
// dtsPrepare, so by that plan the list can be edited until the file is ready to export.
std::optional<QString> StatusChangeRefusal(bool aStep3Reachable) {
    if (!aStep3Reachable) return std::nullopt;
    return QStringLiteral("Já não é possível fazer alterações a esta lista uma vez que já avançou para o passo 3 (Envio do Ficheiro).");
}

// Importing is free until an invoice has been issued. After that the text depends on what remains:
// pending invoicing sends the user to step 5, otherwise returns are to be imported in step 8.
std::optional<QString> ImportRefusal(bool aHasIssueInvoice, bool aHasInvoiceForIssueIgnoreUnlocked) {
    if (!aHasIssueInvoice) return std::nullopt;
    if (aHasInvoiceForIssueIgnoreUnlocked) return QStringLiteral("Existe faturação pendente.\r\nFinalize esse processo (passo 5).");
    return QStringLiteral("O processo de faturação está concluído.\r\nPara importar Devoluções/Reembolsos, siga para o passo 8.");
}

// Three answers: no value allows the import, a text refuses with a reason, and an empty text
// refuses silently. The caller must therefore test whether there is a value, not whether the text
// is empty.
std::optional<QString> ImportFileRefusal(bool aHasRun, TDebitState aState) {
    if (!aHasRun) return QString();
    if (aState == TDebitState::dtsCanceled) return QStringLiteral("Processamento cancelado");
    return std::nullopt;
}

// An import begun on the return-file step moves on to invoicing; one begun on any other page ends
// on the returns.
int PageAfterImport(int aStartedOn) { return aStartedOn == stFileImport ? stDoc : stRevoked; }

QString Step2ExportName(const QString& aDescription, qint64 aDebitId) {
    if (aDescription.isEmpty()) return QStringLiteral("Debito_%1_passo2").arg(aDebitId);
    // A slash would split the name into folders, so "Quotas 03/2025" becomes "Quotas
    // 03-2025_passo2". The description is copied first and stays unchanged.
    return QString(aDescription).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral("_passo2");
}

// Keeps the run's own date while the calendar still allows it, and otherwise offers the first
// possible one. The answer depends on today, so it can change for a run left waiting.
QDate ProposedCollectionDate(const QDate& aToday, const QDateTime& aRequestedCollection) {
    const QDate own = HasDate(aRequestedCollection) ? aRequestedCollection.date() : QDate();
    return SepaCalendar::CollectionDateAllowed(aToday, own) ? own : SepaCalendar::FirstCollectionDate(aToday);
}

// Uses the same calendar test as the proposal, so a run's own date that was proposed is not
// refused on the same day.
std::optional<QString> CollectionDateRefusal(const QDate& aToday, const QDate& aCollection) {
    if (SepaCalendar::CollectionDateAllowed(aToday, aCollection)) return std::nullopt;
    return CollectionDateRefused;
}

// The name comes from the CRUD view model, so the suggestion follows any change made to the naming
// there.
QString RequestFileSuggestion(qint64 aDebitId, const QDateTime& aRequestedCollection) {
    return TViewModelDebitCRUD::RequestFileName(aDebitId, aRequestedCollection);
}

QString ReturnFileSuggestion(qint64 aDebitId) { return TViewModelDebitCRUD::ReturnFileName(aDebitId); }

// SMS needs aHas801, marketing needs aHas802, and push messages need no permission. A refused gate
// still carries the mailing type beside its reason.
TMessageGate GateOf(TMessageItem aItem, bool aHas801, bool aHas802, bool aEnableBrevo) {
    const QString denied = QStringLiteral("Utilizador sem permissões para esta operação.");
    const auto permission = [&](bool aHas, int aType) { return aHas ? TMessageGate{true, aType, {}} : TMessageGate{false, aType, denied}; };
    switch (aItem) {
    case TMessageItem::SmsFileExport:
    case TMessageItem::SmsNotProcessed:
    case TMessageItem::SmsRevoked: return permission(aHas801, smtSms);
    case TMessageItem::PushFileExport:
    case TMessageItem::PushNotProcessed: return {true, smtAppNotification, {}};
    case TMessageItem::EmailMarketing:
    case TMessageItem::WhatsAppMarketing: {
        const int type = aItem == TMessageItem::EmailMarketing ? smtEmailMarketing : smtWhatsApp;
        // Tested before the permission, so a user without the right also reads that the feature is
        // still to come.
        if (!aEnableBrevo) return {false, type, QStringLiteral("Brevemente disponível!")};
        return permission(aHas802, type);
    }
    }
    return {};
}

// The page picks which of the three lists is read, and the mailing type picks email or phone as
// the contact. A page without a case returns the result untouched, with no recipients. The rows
// are only read and stay with the caller.
TRecipients RecipientsOf(int aPage, int aMailingType, const QList<TDebItmDViewDecor*>& aQuotas, const QList<TDebItemViewDecor*>& aRejected,
                         const QList<TDebItmDViewDecor*>& aRevoked) {
    TRecipients r;
    const bool email = aMailingType == smtEmailMarketing;
    const auto make = [&](qint64 aId, const QString& aCode, const QString& aName, const QString& aEmail, const QString& aPhone, bool aConsent,
                          bool aEmailContact) {
        TSendRecipient s;
        s.Id = aId;
        s.Code = aCode;
        s.Name = aName;
        // The flag on the next line must match this choice, since it tells the reader of Contact
        // which kind of value it holds.
        s.Contact = aEmailContact ? aEmail : aPhone;
        s.ContactIsCellphone = !aEmailContact;
        s.MarketingPromotionsAuth = aConsent;
        // The consent copied above comes from the row as loaded; this records that it has not been
        // confirmed yet.
        s.ConsentVerified = false;
        return s;
    };
    switch (aPage) {
    case stNotProcessed:
        r.Reset = true;
        // Only the two marketing channels ask for consent; other types on this page leave the flag
        // at its default.
        r.ConsentOnly = aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp;
        for (const TDebItemViewDecor* d : aRejected)
            if (d->IsSelected())
                r.List << make(d->CustomId(), d->CustomCod(), d->Name(), d->Email(), d->CellPhone(), d->MarketingPromotionsAuth(), email);
        break;
    case stRevoked:
        r.Reset = true;
        r.ConsentOnly = aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp;
        for (const TDebItmDViewDecor* d : aRevoked)
            if (d->IsSelected())
                r.List << make(d->MemberId(), d->MemberCode(), d->MemberName(), d->Email(), d->CellPhone(), d->MarketingPromotionsAuth(), email);
        break;
    // The last argument is a fixed false, so the contact here is the cellphone whatever the
    // mailing type, and ConsentOnly is left alone.
    case stFileExport:
        r.Reset = true;
        // Every quota to charge, selected or not: a member may come once per quota.
        for (const TDebItmDViewDecor* d : aQuotas)
            if (d->DebItmDStatusId() == int(TDebItmDStatus::didsChargeIt))
                r.List << make(d->MemberId(), d->MemberCode(), d->MemberName(), d->Email(), d->CellPhone(), d->MarketingPromotionsAuth(), false);
        break;
    default: break;
    }
    return r;
}

// Ids keep the order of the list; with nothing selected the result is empty.
QList<int> SelectedDebItemIds(const QList<TDebItemViewDecor*>& aRejected) {
    QList<int> ids;
    for (const TDebItemViewDecor* d : aRejected)
        if (d->IsSelected()) ids << d->Id();
    return ids;
}

TPayLinkDialog PayLinkDialogOf(bool aCanSend, const QString& aServerMessage) {
    // The server's words go into markup: escaped, line breaks kept.
    QString html = aServerMessage.toHtmlEscaped();
    // Escaping has to come before this, or the <br> tags would be escaped as well. The pair \r\n
    // goes first, so "a\r\nb" becomes "a<br>b" without a stray \r.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (aCanSend) return {QStringLiteral("Aviso"), html, true, QStringLiteral("Não, voltar atrás")};
    return {QStringLiteral("Aviso"), html, false, QStringLiteral("Voltar atrás")};
}

// Without a selection the button turns into a counter at zero: the first flag goes off and the
// second stays on. Negative counts are treated as zero.
TCountButton InvoiceButtonOf(int aCount) {
    if (aCount <= 0) return {QStringLiteral("(0) Selecionados"), false, true};
    return {QStringLiteral("Faturar (%1) registos").arg(aCount), true, true};
}

TCountButton AuthorizeButtonOf(int aCount) {
    if (aCount <= 0) return {QStringLiteral("(0) Selecionados"), false, true};
    return {QStringLiteral("Autorizar (%1) registos").arg(aCount), true, true};
}

// Here both flags follow the count, unlike the invoice and authorise buttons, which keep the
// second one on.
TCountButton RemoveUnlockedButtonOf(int aCount) { return {QStringLiteral("Remover desbloqueados"), aCount > 0, aCount > 0}; }

// A negative count is shown as 0, so the text agrees with the flag.
TCountButton SelectionButtonOf(int aCount) { return {QStringLiteral("(%1) Selecionados").arg(qMax(aCount, 0)), aCount > 0, true}; }

// Passes over the issued invoices while that step is closed, where NextOf would simply add one.
int NextOfDoc(bool aIssuedDocOpen) { return aIssuedDocOpen ? stIssuedDoc : stNotProcessed; }

// The way back for NextOfDoc: without an issued invoice PlanOf closes the sixth step in
// dtsWaitingInvoice, so going back one page would land on it.
int BackOfNotProcessed(bool aHasIssueInvoice) { return aHasIssueInvoice ? stIssuedDoc : stDoc; }

QString RemoveRefusalText(const QString& aServerMessage) {
    // A message of nothing but spaces counts as missing and gets the general text; any other is
    // passed on untrimmed.
    return aServerMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aServerMessage;
}

// The list of failed codes is the only sign of failure: empty means that everything was scheduled.
QString EmailResultText(const QString& aFailedCodes) {
    if (aFailedCodes.isEmpty()) return QStringLiteral("E-Mails agendados com sucesso.");
    return QStringLiteral("Ocorreram erros nos seguintes clientes\r\n") + aFailedCodes;
}

QString NotProcessedExportName(qint64 aDebitId) { return QStringLiteral("Debito_%1_naocobrados").arg(aDebitId); }

QString ReturnCodeTitle(const QString& aReturnCode) { return QStringLiteral("Cód. Retorno - ") + aReturnCode; }

namespace {
// Gives both help pages the same frame and text colour; the content is inserted as markup, without
// escaping.
QString WizardHelpPage(const QString& aContent) {
    return QStringLiteral("<html><body><font color=\"#232B31\">") + aContent + QStringLiteral("</font></body></html>");
}
}  // namespace

QString UnlockedHelpHtml() {
    // The pieces are joined into one literal with nothing between them, so a sentence running over
    // a break needs its space inside the quotes.
    return WizardHelpPage(QStringLiteral(
        "Se alguma quota nesta lista estiver <b>sinalizada com aviso</b>, quer dizer que a quota foi <b>desbloqueada manualmente</b> após o envio "
        "do ficheiro para o Banco.<br><span> </span><br>Quando uma quota é desbloqueada manualmente (diretamente no detalhe da quota, na ficha "
        "de cliente), esta deixa de estar ligada ao processamento de débito direto e <b>impossibilita a sua faturação de forma "
        "automática<b>.<br><span> </span><br>Desta forma, <b>deve ser emitida fatura, de forma manual</b>, ao balcão.<br><span> "
        "</span><br><b>Nota</b>:<br> Se a quota que mostra na lista já estiver liquidada, cancelada, apagada, deve ser liquidada outra quota "
        "seguinte ou outro produto do mesmo valor para justificar a entrada de dinheiro."));
}

// The 8 weeks and 13 months are wording for the user only; no function here checks a date against
// them.
QString RevokedHelpHtml() {
    return WizardHelpPage(QStringLiteral(
        "As devoluções podem ocorrer mesmo depois de ter concluído o processamento e emitido as respetivas faturas.<br>Estas podem ser "
        "definidas pelo Banco ou a pedido do Devedor.<br><span> </span><br>No caso das devoluções/reembolsos a pedido do Devedor, existem 2 "
        "tipos:<br><span> </span><br><b>Reembolso com Autorização de Débito válida:</b><br>Corresponde ao pedido de reembolso de fundos pelo "
        "Devedor (por qualquer razão) de uma cobrança após a liquidação e sempre dentro das <b>8 semanas subsequentes à data do "
        "débito</b>.<br>O Devedor tem o direito de requerer o reembolso de uma cobrança quando não concorda com o pagamento, dentro dos prazos "
        "estabelecidos.<br>Este reembolso não liberta o Devedor da responsabilidade de resolver cobranças em disputa com o respetivo Credor, "
        "nem o pagamento do reembolso deve prejudicar o resultado dessa disputa.<br><span> </span><br><b>Reembolso sem Autorização de Débito "
        "válida:</b><br>Corresponde ao pedido de reembolso de fundos pelo Devedor de uma cobrança após a liquidação e dentro dos <b>13 meses "
        "subsequentes à data do débito</b> invocando a inexistência de uma Autorização válida.<br><span> </span><br><i>Informação obtida "
        "através do manual de registo normalizado (XML) SEPA.<br>Para mais informações, consulte o seu Banco.</i>"));
}

}  // namespace DebitWizard
