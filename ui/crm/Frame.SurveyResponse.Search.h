#pragma once
// The list of a member's answers to the satisfaction survey, shown by the
// member editor as a popup layer (with a header and a close button the host
// wires) or embedded without header.

#include "Frame.h"

class QLabel;
class QTableView;
class QToolButton;
class TViewModelSurveyResponseSearch;

class TFrameSurveyResponseSearch : public TfrFrame {
    Q_OBJECT
public:
    TFrameSurveyResponseSearch(QWidget* aParent, qint64 aMemberId, bool aForPopupConfig);

    // Loads the member's answers again.
    void RefreshFrame();
    qint64 MemberId() const { return FMemberId; }
    TViewModelSurveyResponseSearch* ViewModel() const { return FVMSurveyResponseSearch; }

    QWidget* const rcHeader;
    QLabel* const lblTitle;
    QToolButton* const btnClose;
    QTableView* const grdData;
    QTableView* const grdDataSummary;

    // Where "Ver mais aqui" of the empty list leads.
    static QString HelpAddress();

private:
    void LoadData();
    qint64 FMemberId;
    TViewModelSurveyResponseSearch* FVMSurveyResponseSearch;
};
