#pragma once
// The SMS credits screen's rules and work (QtCore only): the balance and the
// price list read in jobs, the grid of the price list in the local format,
// the total with VAT, the order code, and the order sent to the server.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The price grid: a radio column and the three texts of each tier.
class TCreditPriceModel : public TGridModel {
    Q_OBJECT
public:
    struct TRow {
        QString Credits;
        QString Price;
        QString Total;
    };
    explicit TCreditPriceModel(QObject* aParent = nullptr);
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    // One tier at a time.
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    void SetRows(QList<TRow> aRows);
    const QList<TRow>& Rows() const { return FRows; }
    int ChosenRow() const { return FChosen; }

signals:
    void Chosen(int aRow);

private:
    QList<TRow> FRows;
    int FChosen = -1;
};

class TViewModelSendMailing : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelSendMailing(QObject* aParent = nullptr);
    ~TViewModelSendMailing() override;

    TCreditPriceModel* Prices() const { return FPrices; }

    // The balance and the price list, each in its job.
    void Load(qint32 aClubId);
    // The order e-mail, scheduled by the server.
    void ScheduleSMSCreditEmail(qint32 aClubId, const QString& aOrderBy, const QString& aEmailTo, const QString& aSubject,
                                const QString& aBody, const QString& aOrderNote, const QString& aOrderCode, const QString& aOrderValue);

    // ---------------------------------------------------------------- rules
    // A line "credits;price;total" of the price list in the local format.
    static TCreditPriceModel::TRow PriceRow(const QString& aLine, QChar aDecimalSeparator, const QString& aCurrency);
    // The total of a grid cell ("45,00 EUR") times 1.23, rounded half to
    // even to cents, in the local format without a forced leading zero;
    // none when the text is not a number of the local format.
    static std::optional<QString> ValueWithTax(const QString& aTotalCell, QChar aDecimalSeparator, const QString& aCurrency);
    // The account code followed by "yyMMddhhnnss" of the moment.
    static QString OrderCode(const QString& aAccount, const QDateTime& aWhen);
    static QString OrderSummary(const QString& aCredits) { return QStringLiteral("Compra de ") + aCredits + QStringLiteral(" Créditos SMS"); }
    static QString BalanceText(const QString& aCredits) { return QStringLiteral("Créditos disponíveis: ") + aCredits; }
    // The three steps of the purchase, as HTML.
    static QString PurchaseSteps();
    static QString OrderDoneText() {
        return QStringLiteral("Pedido efetuado com sucesso!\nResponderemos ao seu pedido assim que validarmos o pagamento.");
    }
    static QString OrderFailedText() { return QStringLiteral("Ocorreu um erro ao realizar o pedido de créditos"); }
    // The seller's bank-transfer details (a deployment setting).
    static QString SellerTransferDetails();

signals:
    void BalanceLoaded(const QString& aText);
    // The list was read (aError empty) or not.
    void PricesLoaded(const QString& aError);
    void Ordered(bool aSuccess, const QString& aMessage);
    void OrderFailed(const QString& aError);

private:
    TCreditPriceModel* FPrices;
};
