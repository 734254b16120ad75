#pragma once
// The birthday list screen: the period (today and the week after by
// default), the club and member-status filters, the count of members found,
// their grid with a selection box per row and a box that selects them all.

#include "Frame.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TDataGrid;
class TViewModelBirthdayMember;

class TFrameBirthdayMember : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameBirthdayMember(QWidget* aParent = nullptr, bool aLoadOnCreate = true);
    ~TFrameBirthdayMember() override;

    void LoadData();
    TViewModelBirthdayMember* ViewModel() const { return FVM; }
    QDateEdit* deStart() const { return FStart; }
    QDateEdit* deEnd() const { return FEnd; }
    QComboBox* cbMemberStatus() const { return FStatus; }
    QLabel* lblCount() const { return FCount; }
    QLabel* lblSelected() const { return FSelected; }
    QCheckBox* chkSelectAll() const { return FSelectAll; }
    TDataGrid* grdData() const { return FGrid; }

private:
    void ShowCounts();
    TViewModelBirthdayMember* FVM;
    QDateEdit* FStart;
    QDateEdit* FEnd;
    QLabel* FClub;
    QComboBox* FStatus;
    QPushButton* FSearch;
    QLabel* FCount;
    QLabel* FSelected;
    QCheckBox* FSelectAll;
    TDataGrid* FGrid;
};
