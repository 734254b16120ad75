#pragma once
// The cash desk panel ("MOVIMENTOS DE CAIXA"): one day of the user's till
// with its totals per user, movement type and payment mechanism; on today's
// date the movement menu (opening, deposit, outflow, closing) and its form;
// the print menu (period summary through the host, the day's summary, the
// day's detail). The sales screen hosts it in an overlay: it assigns the
// close button and "Resumo entre datas", calls RefreshFrame before showing
// it and gives the two previews of PDF files.

#include "DB.SchemaEnum.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <QStyledItemDelegate>

#include <functional>

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TAnchoredPopup;
class TFrameSearchWithButtonAndPopup;
class TFramePrintDocumen;
class TFrameSmallSearchForPopup;
class TPrinterFilter;
class TViewModelCashMovements;

// The parts the day's and the period's panels are built of, top to bottom.
namespace CashPanelParts {
// The background (aName) filling the frame; its column layout.
QVBoxLayout* Background(QWidget* aFrame, const QString& aName, QWidget*& aBackground);
// The title bar with its close button, then the "TOTAL" line; the bar.
QWidget* HeaderAndTotal(QWidget* aBackground, QVBoxLayout* aLayout, const QString& aTitle, QLabel*& aHeaderTitle,
                        QToolButton*& aClose, QLabel*& aTotalTitle, QLabel*& aTotal);
// The list of the movements (grows with the panel).
QListView* List(QWidget* aBackground, QVBoxLayout* aLayout);
// The bottom row: the drawer button (hidden) and "Imprimir".
void Bottom(QWidget* aBackground, QVBoxLayout* aLayout, QToolButton*& aOpenCash, QPushButton*& aPrint);
// A date field of the filter row.
QDateEdit* DateEdit(const QString& aName, QWidget* aParent);
}  // namespace CashPanelParts

// Draws the cash list's items by their style (header, group captions,
// details, footers), the text at the left and the total at the right.
class TCashListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
};

class TFrameCashMovements : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TPreview = std::function<void(const QString& aPdfPath)>;
    TFrameCashMovements(QWidget* aOwner, TPreview aReportPreviewShortcut, TPreview aReportPreviewShortcutHistory);
    ~TFrameCashMovements() override;

    TViewModelCashMovements* ViewModel() const { return FVMCashMovements; }
    void RefreshFrame();

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // Handlers (the widgets' signals call them).
    void btnAddClick();
    void MovementMenuClick(TAccMovType aType);
    void btnConfirmClick();
    void btnCancelClick();
    void btnPrintClick();
    void lbiCashierResumeClick();
    void lbiCashierHistoryClick();
    // The print options' choice.
    void PrintSummary(const TPrinterFilter& aOptions);

    QWidget* gplBackground = nullptr;
    QLabel* lblHeaderTitle = nullptr;
    QToolButton* btnClose = nullptr;
    QLabel* lblTotalTitle = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblHeld = nullptr;
    QPushButton* btnAdd = nullptr;
    QDateEdit* deDate = nullptr;
    QListView* lbCashMov = nullptr;
    QPushButton* btnPrint = nullptr;
    QToolButton* btnOpenCash = nullptr;
    TAnchoredPopup* pppAddMovement = nullptr;
    TAnchoredPopup* pppOptionsMenu = nullptr;
    QPushButton* lbiCashierOpening = nullptr;
    QPushButton* lbiMoneyDeposit = nullptr;
    QPushButton* lbiCashOutflow = nullptr;
    QPushButton* lbiCashierClasp = nullptr;
    QPushButton* lbiCashierDates = nullptr;
    QPushButton* lbiCashierResume = nullptr;
    QPushButton* lbiCashierHistory = nullptr;
    QWidget* gplAccMovCrudBck = nullptr;
    QLabel* lblTitle = nullptr;
    // A closing's form: what each mechanism holds.
    QLabel* lblFormHeld = nullptr;
    QLabel* lblValue = nullptr;
    QDoubleSpinBox* nmbAccMovValue = nullptr;
    QLineEdit* edAccMovDescription = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchPayMech = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchPayMechOS = nullptr;
    QCheckBox* chkPrinter = nullptr;
    QPushButton* btnConfirm = nullptr;
    QPushButton* btnCancel = nullptr;
    QWidget* gplPrintOpt = nullptr;
    TFramePrintDocumen* frmPrintDocumen = nullptr;

    TAccMovType FormType() const { return FFormType; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Init();
    void Load();
    void ShowForm(bool aShow);
    void ShowPrintOptions(bool aShow);
    void PlaceOverlays();
    TViewModelCashMovements* FVMCashMovements = nullptr;
    TPreview FReportPreviewShortcut;
    TPreview FReportPreviewShortcutHistory;
    TAccMovType FFormType = TAccMovType::amtMoneyDeposit;
};
