#pragma once
// The plan wizard: plans or a pack with the date the quotas start from, or a
// discount on one quota. It writes nothing: the host gets the new records or
// the discount through its callbacks and hides the overlay it put it in.

#include "Frame.h"
#include "Sys.DateTime.h"
#include "iView.Refresh.h"

#include <QDate>
#include <functional>

class QButtonGroup;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TEnt_Pro;
class TFrameMenuOptions;
class TGlyphButton;
class TPerPay;
class TViewModelPerPayCRUD;
class TViewModelPerProdWizardSearchV2;
template <typename T>
class TDBList;

class TFramePerProdWizardSearchV2 : public TfrFrame, public iMenuOptions, public iDestroyFrame {
    Q_OBJECT
public:
    using TSelectObject = std::function<void(const TDBList<TEnt_Pro>*)>;
    using TCancelObject = std::function<void()>;
    using TDiscountProRata = std::function<void(TDateTime)>;
    using TDiscountNumber = std::function<void(double)>;
    // The steps, in tab order.
    enum TTab { tbiSearchPerProd, tbiSearchPack, tbiEntPro, tbiProRata, TabCount };

    TFramePerProdWizardSearchV2(QWidget* aOwner, TSelectObject aSelectObject, TCancelObject aCancelObject,
                                TDiscountProRata aDiscountProRataObject, TDiscountNumber aDiscountValueObject,
                                TDiscountNumber aDiscountPercentObject, iDestroyFrame* aDestroyFrame);
    ~TFramePerProdWizardSearchV2() override;

    void ConfigForInsertPerProd();
    void ConfigForInsertByPack();
    void ConfigForProRataPerPay();
    // The plans sold in aClubId (the member's club; 0: the desk's).
    void LoadWizardData(qint32 aEntityId, qint32 aClubId = 0);
    // The quota a discount is for (the host's; kept while the wizard shows it).
    void Set_PerPay(TPerPay* aPerPay);
    void SetStandBy(bool aStandBy);
    // The member's scheduled cancellation (invalid: none): said above every
    // step, and a start on or after it is refused at the last one.
    void SetScheduledCancellation(const QDate& aDay);
    void RefreshFrame() {}
    void DestroyFrame(QWidget*) override {}

    // iMenuOptions
    void NextOption() override;
    void BackOption() override;
    void SaveOption() override;
    void CancelEditOption() override;
    void NewOption() override {}
    void CancelNewOption() override {}
    void CancelDeleteOption() override {}
    void EditOption() override {}
    void DeleteOption() override {}
    void CloseOption() override {}

    TViewModelPerProdWizardSearchV2* ViewModel() const { return FVMPerProdWizardSearch; }
    TViewModelPerPayCRUD* PerPayViewModel() const { return FVMPerPay; }
    TTab CurrentTab() const;
    bool IsTabShown(TTab aTab) const { return FShown[aTab]; }
    QString Title() const;
    QString InfoHint() const { return FInfoHint; }

    QLabel* const lblTitle;
    TGlyphButton* const btnInfo;
    TGlyphButton* const btnClose;
    QStackedWidget* const tcWizard;
    QLineEdit* const edSearchPerProd;
    QListView* const lbPerProd;
    QLineEdit* const edSearchPack;
    QListView* const lbPack;
    QDateEdit* const dteStartDate;
    QDateEdit* const dteEndDate;
    QLabel* const lblSelectedName;
    QTreeWidget* const lbEntPro;
    QRadioButton* const rbDiscountValue;
    QRadioButton* const rbDiscountPercent;
    QRadioButton* const rbProRata;
    QDoubleSpinBox* const nmbDiscountValue;
    QDoubleSpinBox* const nmbDiscountPercent;
    QDateEdit* const dteProRata;
    QLabel* lblNotice = nullptr;
    TFrameMenuOptions* frmMenuOptions() const { return FMenuOptions; }

private:
    void ShowTabs(std::initializer_list<TTab> aTabs);
    void GoToTab(TTab aTab);
    void FillEntProList();
    void ShowEntProStep(const QString& aName);
    void DiscountOptionChanged();
    void btnInfoClick();
    void SetTitleBarColor(const QColor& aColor, const QColor& aText);

    TSelectObject FSelectObject;
    TCancelObject FCancelObject;
    TDiscountProRata FDiscountProRataObject;
    TDiscountNumber FDiscountValueObject;
    TDiscountNumber FDiscountPercentObject;
    iDestroyFrame* FDestroyFrame;
    TViewModelPerProdWizardSearchV2* FVMPerProdWizardSearch;
    TFrameMenuOptions* FMenuOptions;
    QWidget* FTitleBar;
    QButtonGroup* FDiscountGroup;
    TViewModelPerPayCRUD* FVMPerPay;
    bool FShown[TabCount] = {};
    QString FInfoHint;
    QDate FLeavesOn;
};
