#pragma once
// The period summary panel ("RESUMO DE CAIXA"): the till's totals between
// two dates (31 days at most), per user, movement type and payment
// mechanism, and their A4 PDF. Read-only; it searches on "Pesquisar" or when
// the host refreshes it. The sales screen hosts it in an overlay, opened
// from the cash desk's "Resumo entre datas".

#include "Frame.h"

#include <functional>

class QDateEdit;
class QLabel;
class QListView;
class QPushButton;
class QToolButton;
class TViewModelCashResume;

class TFrameCashResume : public TfrFrame {
    Q_OBJECT
public:
    using TPreview = std::function<void(const QString& aPdfPath)>;
    TFrameCashResume(QWidget* aOwner, TPreview aReportPreviewShortcut, TPreview aReportPreviewShortcutHistory);
    ~TFrameCashResume() override;

    TViewModelCashResume* ViewModel() const { return FVMCashResume; }
    void RefreshFrame();
    void btnSearchClick() { RefreshFrame(); }
    void btnPrintClick();

    QWidget* gplBackground = nullptr;
    QLabel* lblHeaderTitle = nullptr;
    QToolButton* btnClose = nullptr;
    QLabel* lblTotalTitle = nullptr;
    QLabel* lblTotal = nullptr;
    QDateEdit* deDate = nullptr;
    QDateEdit* deDate2 = nullptr;
    QPushButton* btnSearch = nullptr;
    QListView* lbCashMov = nullptr;
    QPushButton* btnPrint = nullptr;
    QToolButton* btnOpenCash = nullptr;

private:
    void Init();
    TViewModelCashResume* FVMCashResume = nullptr;
    TPreview FReportPreviewShortcut;
    TPreview FReportPreviewShortcutHistory;
};
