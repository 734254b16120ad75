/*
 * Decides what the sale screen allows and which texts it shows, from the arguments alone and
 * without stored state. The refusal methods answer with the reason, or with an empty text when the
 * action may go on. Amounts are judged in whole cents, so remainders of floating-point sums do not
 * count.
 */
#include "ViewModel.SalesCRUD.h"
#include "Sys.FormatSettings.h"

#include <QtMath>

// Both NotSet and 0 mean no choice, and one of them in either value is enough for false.
bool TSalesCRUDRules::IsSalesDocumentSet(int aDocumenSector, int aDocumenSetting) {
    return aDocumenSector != NotSet && aDocumenSetting != NotSet && aDocumenSector != 0 && aDocumenSetting != 0;
}

QString TSalesCRUDRules::InertMessage() {
    return QStringLiteral("O documento de %1 ainda não foi definido. Para o definir, aceda a <b>Configurações > Opções Locais</b>.")
        .arg(QStringLiteral("venda"));
}

QString TSalesCRUDRules::ProposedDocumentMessage(const QString& aSeries, const QString& aType) {
    return QStringLiteral("O documento de venda deste computador ainda não foi definido: esta venda é emitida na série <b>%1</b> "
                          "como <b>%2</b>. Para definir outro, aceda a <b>Configurações > Opções Locais</b>.")
        .arg(aSeries.toHtmlEscaped(), aType.toHtmlEscaped());
}

QString TSalesCRUDRules::NoDocumentMessage() {
    return InertMessage() + QStringLiteral("<br>Pode também escolher a <b>Série</b> e o <b>Tipo de Documento</b> desta venda no "
                                           "botão de configuração do documento, à direita.");
}

// A total of 0.004 rounds to 0 cents and is refused, 0.006 rounds to 1 and passes; negative totals
// are refused.
QString TSalesCRUDRules::ReceiveRefusal(double aGrossTotal) {
    // In cents: a total that rounds to nothing is nothing to receive.
    return qRound64(aGrossTotal * 100.0) > 0 ? QString() : QStringLiteral("O Documento não poder ter valor zero.");
}

QString TSalesCRUDRules::PayTermRefusal(bool aHasEntity) {
    return aHasEntity ? QString() : QStringLiteral("Não é possível alterar Condições de Pagamento para vendas a Consumidor Final.");
}

bool TSalesCRUDRules::IsPreviewModel(TDocPrintModelType aModel) {
    return aModel == TDocPrintModelType::dpmtA4 || aModel == TDocPrintModelType::dpmtA5;
}

// Empty when the document was printed in a model other than POS or e-mail, such as A4 or A5.
QString TSalesCRUDRules::SavedMessage(bool aPrinted, TDocPrintModelType aModel) {
    if (!aPrinted || aModel == TDocPrintModelType::dpmtPOS) return QStringLiteral("Fatura emitida com sucesso!");
    if (aModel == TDocPrintModelType::dpmtEmail) return QStringLiteral("Fatura enviada com sucesso!");
    return {};
}

// Only a sale really printed in a preview model holds the refresh back; an A4 sale that was not
// printed still refreshes.
bool TSalesCRUDRules::RefreshCustomerAfterSave(bool aHasCallback, bool aHasCustomer, bool aPrinted, TDocPrintModelType aModel) {
    return aHasCallback && aHasCustomer && !(aPrinted && IsPreviewModel(aModel));
}

QString TSalesCRUDRules::PrintFailedMessage(const QString& aDocumentNo, const QString& aCause) {
    QString text = QStringLiteral("O documento %1 foi emitido mas não foi impresso.").arg(aDocumentNo);
    if (!aCause.trimmed().isEmpty()) text += QLatin1Char('\n') + aCause.trimmed();
    return text;
}

// Either sign warns: -0.01 does, -0.004 rounds to 0 and does not.
bool TSalesCRUDRules::ShowBalanceWarning(double aBalance) { return qRound64(aBalance * 100.0) != 0; }

QString TSalesCRUDRules::BalanceWarningHtml(double aBalance, const QString& aCurrencyCode) {
    return QStringLiteral("<html><body><font color=\"%1\">O cliente tem <font color=\"%2\"> <b>%3</b> </font> %4 de saldo pendente "
                          "na sua Conta Corrente.<br><span> </span><br>Aceda ao separador <b>Conta Corrente </b> na ficha de "
                          "cliente para mais detalhes.<br></font></body></html>")
        .arg(QStringLiteral("#232B31"), QStringLiteral("#C70039"), TFormatSettings::FixedText(aBalance), aCurrencyCode.toHtmlEscaped());
}

// Only an empty count hides the brackets; a count of "0" is shown.
QString TSalesCRUDRules::TabCaption(const QString& aCaption, const QString& aCount) {
    return aCount.isEmpty() ? aCaption : QStringLiteral("%1 (%2)").arg(aCaption, aCount);
}
