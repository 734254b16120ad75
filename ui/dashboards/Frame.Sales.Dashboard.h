/*
 * Declares three list frames that share one pattern: Query() says what to load, LoadRefusal()
 * judges the period beforehand, and further overrides shape the grid. The input widgets are
 * public, so code outside can read or set them, while the handlers that accept a chosen person
 * stay private.
 */
#pragma once
// "Pagamentos por Aulas", "Produtos Pendentes" and "Recibos de Clientes" on
// the dashboard list kit: the period in the drawer, a member or customer
// chosen in a layer (class payments, receipts), the grouping and product
// pickers (pending products), the toggle of cancelled receipts.

#include "Frame.DashboardMemberList.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFrameMemberSearch;
class TViewModelPaymentCustomDashboard;
class TViewModelPenProdDashboard;
class TViewModelSpecific;

// Needs no grouping override, because its groups are set once in the look given to the base.
class TFrameSpecific : public TDashboardMemberListFrame {
    Q_OBJECT
public:
    TFrameSpecific(QWidget* aOwner, TFrameShortcut aFrameShortcut);
    TViewModelSpecific* ViewModel() const { return FVM; }
    TFrameMemberSearch* MemberSearch() const { return frmMemberSearch; }

    // These pointers are null until the constructor body fills them, which it does before Start().
    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QLineEdit* edtMember = nullptr;
    QToolButton* btnSearchMember = nullptr;
    QToolButton* btnClearMember = nullptr;
    QFrame* gplMember = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;

private:
    void MemberChosen(const TDBObject* aMember);

    // The same object the base received, kept under its own type to spare a cast at each use.
    TViewModelSpecific* FVM;
    TFrameMemberSearch* frmMemberSearch = nullptr;
};

// Built on the plain list base, having no person to search for.
class TFramePenProdDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    TFramePenProdDashboard(QWidget* aOwner, TFrameShortcut aShowFrameOrReopenMember);
    TViewModelPenProdDashboard* ViewModel() const { return FVM; }
    // Lets outside code load again with the drawer as it stands.
    void RefreshFrame() { LoadData(); }

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;
    // Returns no value when the view model is not grouped.
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void AfterLoad() override;

private:
    TViewModelPenProdDashboard* FVM;
};

class TFramePaymentCustomDashboard : public TDashboardMemberListFrame {
    Q_OBJECT
public:
    TFramePaymentCustomDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    TViewModelPaymentCustomDashboard* ViewModel() const { return FVM; }
    TFrameMemberSearch* MemberSearch() const { return ffrmMemberSearch; }
    // The magnifier or Enter in the box: the customer search.
    void SearchEntity();
    // Empties the box and the view model's customer together.
    void ClearEntity();

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QLineEdit* edtEntity = nullptr;
    QToolButton* btnSearchEntity = nullptr;
    QToolButton* btnClearEntity = nullptr;
    // Read by Query() at load time; unchecked at first.
    QPushButton* btnIncludeCanceled = nullptr;
    QFrame* gplCustomer = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;
    void AfterLoad() override;

private:
    void EntityChosen(const TDBObject* aEntity);

    TViewModelPaymentCustomDashboard* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameMemberSearch* ffrmMemberSearch = nullptr;
};
