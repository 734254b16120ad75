#include "ViewModel.SendMailing.h"

#include "DB.Client.Email.h"
#include "SMS.Client.System.h"
#include "Sys.Deployment.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

#include <QRegularExpression>

#include <memory>

namespace {

enum TPriceField { pfChosen, pfCredits, pfPrice, pfTotal };

QList<TGridField> CreditPriceFields() {
    using K = TGridFieldKind;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {TGridField(QStringLiteral("Chosen"), QStringLiteral(" "), 30, Qt::AlignCenter, K::Check, true, gftNone, false),
            TGridField(QStringLiteral("Credits"), QStringLiteral("Nº de Créditos"), 75, Qt::AlignLeft | Qt::AlignVCenter, K::Text, true,
                       gftNone, false),
            TGridField(QStringLiteral("Price"), QStringLiteral("Preço por SMS"), 150, right, K::Text, true, gftNone, false),
            TGridField(QStringLiteral("Total"), QStringLiteral("Valor Total"), 150, right, K::Text, true, gftNone, false)};
}

// A decimal text as an integer and its number of decimals ("45,00" -> 4500, 2).
bool CreditDecimal(const QString& aText, QChar aSeparator, qint64& aDigits, int& aDecimals) {
    static const QRegularExpression number(QStringLiteral("^(\\d{1,12})(?:X(\\d{1,6}))?$"));
    QString t = aText.trimmed();
    if (t.contains(aSeparator == u',' ? u'.' : u',')) return false;
    t.replace(aSeparator, u'X');
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch()) return false;
    const QString decimals = m.captured(2);
    aDigits = (m.captured(1) + decimals).toLongLong();
    aDecimals = int(decimals.size());
    return true;
}

}  // namespace

TCreditPriceModel::TCreditPriceModel(QObject* aParent) : TGridModel(CreditPriceFields(), aParent) {}

QVariant TCreditPriceModel::Value(int aRow, int aField) const {
    const TRow& r = FRows.at(aRow);
    switch (aField) {
    case pfChosen: return aRow == FChosen;
    case pfCredits: return r.Credits;
    case pfPrice: return r.Price;
    case pfTotal: return r.Total;
    default: return {};
    }
}

bool TCreditPriceModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (aField != pfChosen || aRow < 0 || aRow >= RowCount()) return false;
    if (!aChecked) return aRow != FChosen;  // a radio button is not cleared by a click
    const int was = FChosen;
    FChosen = aRow;
    if (was >= 0 && was != aRow) RowsChanged(was, was);
    emit Chosen(aRow);
    return true;
}

void TCreditPriceModel::SetRows(QList<TRow> aRows) {
    FRows = std::move(aRows);
    FChosen = -1;
    Reload();
}

TViewModelSendMailing::TViewModelSendMailing(QObject* aParent) : TViewModelBase(aParent), FPrices(new TCreditPriceModel(this)) {}

TViewModelSendMailing::~TViewModelSendMailing() = default;

TCreditPriceModel::TRow TViewModelSendMailing::PriceRow(const QString& aLine, QChar aDecimalSeparator, const QString& aCurrency) {
    const QStringList parts = aLine.split(u';');
    auto money = [&](int i) {
        QString v = parts.value(i).trimmed();
        v.replace(u',', aDecimalSeparator).replace(u'.', aDecimalSeparator);
        return v + u' ' + aCurrency;
    };
    return {parts.value(0).trimmed(), money(1), money(2)};
}

std::optional<QString> TViewModelSendMailing::ValueWithTax(const QString& aTotalCell, QChar aDecimalSeparator, const QString& aCurrency) {
    QString text = aTotalCell.trimmed();
    const QString suffix = u' ' + aCurrency;
    if (!aCurrency.isEmpty() && text.endsWith(suffix)) text.chop(suffix.size());
    qint64 digits = 0;
    int decimals = 0;
    if (!CreditDecimal(text, aDecimalSeparator, digits, decimals)) return std::nullopt;
    // cents = value x 1.23 x 100 = digits x 123 / 10^decimals, ties to even.
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const qint64 product = digits * 123;
    qint64 cents = product / scale;
    const qint64 rest = product % scale;
    if (rest * 2 > scale || (rest * 2 == scale && (cents % 2) != 0)) ++cents;
    return QString::number(cents / 100) + aDecimalSeparator + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString TViewModelSendMailing::OrderCode(const QString& aAccount, const QDateTime& aWhen) {
    return aAccount + aWhen.toString(QStringLiteral("yyMMddhhmmss"));
}

QString TViewModelSendMailing::PurchaseSteps() {
    return QStringLiteral("<p>1 - Escolher o Nº de créditos da tabela acima;</p>"
                          "<p>2 - Clicar em <B>Comprar.</B> Será apresentado um resumo do pedido, o valor a pagar e os respetivos dados "
                          "para pagamento;</p>"
                          "<p>3 - Após pagamento confirmado pela QEN, os créditos demoram <B>até 48H</B> (dias úteis) a ficarem "
                          "disponíveis.</p>");
}

QString TViewModelSendMailing::SellerTransferDetails() {
    const QString v = TSysDeployment::GetInstance().Value(QStringLiteral("SellerBankTransfer")).trimmed();
    if (!v.isEmpty()) return v;
    return QStringLiteral("Vantor Software, Lda.\nIBAN: PT50 0000 0000 0000 0000 0000 0\nBIC/SWIFT: DEMOPTPL");
}

void TViewModelSendMailing::Load(qint32 aClubId) {
    Tasks().Run(
        QStringLiteral("balance"), [aClubId] { return TSMSClientSystem().GetCredits(aClubId); },
        [this](QString&& aCredits) { emit BalanceLoaded(BalanceText(aCredits)); },
        [this](const QString& aError) { emit BalanceLoaded(BalanceText(aError)); });
    const QChar sep = TFormatSettings::Global().DecimalSeparator;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    Tasks().Run(
        QStringLiteral("prices"),
        [sep, currency] {
            QList<TCreditPriceModel::TRow> rows;
            for (const QString& line : TSMSClientSystem().GetPriceList()) rows << PriceRow(line, sep, currency);
            return rows;
        },
        [this](QList<TCreditPriceModel::TRow>&& aRows) {
            FPrices->SetRows(std::move(aRows));
            emit PricesLoaded(QString());
        },
        [this](const QString& aError) {
            FPrices->SetRows({});
            emit PricesLoaded(aError);
        });
}

void TViewModelSendMailing::ScheduleSMSCreditEmail(qint32 aClubId, const QString& aOrderBy, const QString& aEmailTo,
                                                   const QString& aSubject, const QString& aBody, const QString& aOrderNote,
                                                   const QString& aOrderCode, const QString& aOrderValue) {
    Tasks().Run(
        QStringLiteral("order"),
        [=] {
            const auto r = TDBClientEmail().ScheduleSMSCreditEmail(aClubId, aOrderBy, aEmailTo, aSubject, aBody, aOrderNote,
                                                                   aOrderCode, aOrderValue);
            return std::make_pair(r && r->Success(), r ? r->MessageX() : QString());
        },
        [this](std::pair<bool, QString>&& r) { emit Ordered(r.first, r.second); },
        [this](const QString& aError) { emit OrderFailed(aError); });
}
