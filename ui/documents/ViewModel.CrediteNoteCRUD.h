#pragma once
// The credit note of an issued sales document: which of its lines go back
// (whole lines), the reason, and how the money goes back (a payment
// mechanism, or kept as credit in the customer's current account). The
// server numbers, totals and signs it; the total shown here is the sum of
// the chosen lines. The issue is a job of Tasks().

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <memory>

class TCreditNoteView;
class TInvoiceView;

// The lines with their check boxes.
class TCreditNoteLineModel : public TGridModel {
    Q_OBJECT
public:
    explicit TCreditNoteLineModel(QObject* aParent = nullptr);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    void SetRequest(TCreditNoteView* aRequest);

signals:
    void SelectionChanged();

private:
    TCreditNoteView* FRequest = nullptr;
};

class TViewModelCrediteNoteCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 kNone = -9999997;
    static constexpr int kReasonLength = 50;

    explicit TViewModelCrediteNoteCRUD(QObject* aParent = nullptr);
    ~TViewModelCrediteNoteCRUD() override;

    // A new request from the invoice (not kept): every line chosen, cash as the refund.
    void SetInvoice(const TInvoiceView* aInvoiceView);
    TCreditNoteView* CreditNoteView() const { return FCreditNoteView.get(); }
    TCreditNoteLineModel* LineModel() const { return FLineModel; }
    qint32 CreditNoteId() const { return FCreditNoteId; }

    // A mechanism (id > 0 or the standard ones' negative keys); kNone: none.
    void SetPayMech(qint32 aId, const QString& aDescription);
    void SetReason(const QString& aReason);
    void CalcCrediteNoteGrossTotal();
    void MarkAllRows(bool aIsSelect);
    int SelectedCount() const;
    double GrossTotal() const;
    // As the lines show their amounts.
    QString GrossTotalText() const;

    // Why the request cannot go yet; empty when it can.
    static QString Refusal(int aSelectedCount, const QString& aReason, bool aKeepAsCredit, qint32 aPayMechId);
    QString Refusal(bool aKeepAsCredit) const;
    // "TOTAL A DEVOLVER (EUR)" or, kept as credit, "VALOR PARA CRÉDITO (EUR)".
    static QString TotalTitle(bool aKeepAsCredit, const QString& aCurrency);
    static QString CreditHint();

    // The mechanisms of the point of sale (a job): PayMechsLoaded follows.
    struct TPayMechOption {
        qint32 Id = 0;
        QString Description;
    };
    void LoadPayMechs();
    const QList<TPayMechOption>& PayMechs() const { return FPayMechs; }

    // Issues it (a job): Issued(success, server message) or IssueFailed(text).
    void ConvertToCredit(qint32 aCompanyId);

signals:
    void Changed();
    void PayMechsLoaded();
    void Issued(bool aSuccess, const QString& aMessage);
    void IssueFailed(const QString& aText);

private:
    std::unique_ptr<TCreditNoteView> FCreditNoteView;
    TCreditNoteLineModel* FLineModel;
    QString FMoneyFormat;
    qint32 FCreditNoteId = kNone;
    // The invoice's customer (0: none).
    qint64 FCustomerId = 0;
    QList<TPayMechOption> FPayMechs;
};
