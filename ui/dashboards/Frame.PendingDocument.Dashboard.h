#pragma once
// "Documentos Pendentes - Clientes" / "- Fornecedores": the pending
// documents list on the dashboard list kit, with the club picker, the
// customer (member search) or supplier (supplier list) chosen in a layer,
// and the switch for documents already due.

#include "Frame.DashboardMemberList.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFrameGenericEntitySearch;
class TFrameMemberSearch;
class TViewModelPendingDocumentDashboard;

class TFramePendingDocumentDashboard : public TDashboardMemberListFrame {
    Q_OBJECT
public:
    TFramePendingDocumentDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName, TFrameShortcut aFrameShortcut);
    ~TFramePendingDocumentDashboard() override;

    TViewModelPendingDocumentDashboard* ViewModel() const { return FVM; }
    QString TableName() const { return FTableName; }
    // The magnifier or Enter in the box: the member search, or the supplier list.
    void SearchEntity();
    // The clear button of the box.
    void ClearEntity();
    TFrameMemberSearch* MemberSearch() const { return ffrmMemberSearch; }
    TFrameGenericEntitySearch* SupplierSearch() const { return ffrmSearchSupplie; }

    QLabel* lblEntity = nullptr;
    QLineEdit* edtEntity = nullptr;
    QToolButton* btnSearchEntity = nullptr;
    QToolButton* btnClearEntity = nullptr;
    QPushButton* btnJustPendingDocs = nullptr;
    QFrame* gplCustomer = nullptr;
    QFrame* gplSupplier = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void AfterLoad() override;

private:
    void EntityChosen(const TDBObject* aEntity);

    TViewModelPendingDocumentDashboard* FVM;
    iDestroyFrame* FDestroyFrame;
    QString FTableName;
    TFrameMemberSearch* ffrmMemberSearch = nullptr;
    TFrameGenericEntitySearch* ffrmSearchSupplie = nullptr;
};
