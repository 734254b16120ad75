#pragma once
// The till's totals over a period of up to 31 days, per user, movement type
// and payment mechanism (the cash desk's list), and their A4 PDF.

#include "ViewModel.CashMovements.h"

class TViewModelCashResume : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int MaxDays = 31;
    static inline const QString Title = QStringLiteral("RESUMO DE CAIXA");

    explicit TViewModelCashResume(QObject* aParent = nullptr);
    ~TViewModelCashResume() override;

    // The refusal of a period longer than MaxDays (whole days between the
    // dates, in either order), or empty.
    static QString CheckPeriod(TDateTime aStart, TDateTime aEnd);

    TCashMovListModel* ListModel() const { return FListModel; }
    const TAccCash* AccCash() const { return FAccCash; }
    const TDBList<TAccMovView>* AccMovViewList() const { return FAccMovViewList ? FAccMovViewList->get() : nullptr; }
    TCashListFill LastFill() const { return FLastFill; }

    // The period's extract (dates only, sent as given); aDone: empty or the error.
    void LoadPeriod(TDateTime aStart, TDateTime aEnd, std::function<void(const QString& aError)> aDone);
    // The period's summary as an A4 PDF to aPreview; aDone: empty or the error.
    void PrintCashMovementsA4A5(std::function<void(const QString&)> aPreview, std::function<void(const QString& aError)> aDone);
    QString PdfFolder();

private:
    TCashMovListModel* FListModel;
    std::shared_ptr<void> FAccCashOwner;
    TAccCash* FAccCash = nullptr;
    std::shared_ptr<TDBOwnedList<TAccMovView>> FAccMovViewList;
    TCashListFill FLastFill;
    std::unique_ptr<QTemporaryDir> FPdfFolder;
};
