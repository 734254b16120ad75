#pragma once
// The PT-session picker inside the appointment editor: the member's
// sessions still to book with the trainer, "%d Sessões", and a click on a
// session's link hands it over. After each load it tells its host whether
// there is anything to pick ("Não existem dados." when not).

#include "Frame.h"

class QLabel;
class QToolButton;
class TDataGrid;
class TSessioX;
class TViewModelPTSessionsSearch;

class TFramePTSessionsSearch : public TfrFrame {
    Q_OBJECT
public:
    explicit TFramePTSessionsSearch(QWidget* aParent);
    ~TFramePTSessionsSearch() override;

    TViewModelPTSessionsSearch* ViewModel() const { return FVMPTSessionsSearch; }
    // Loads the sessions; a load still running is replaced.
    void RefreshFrame(qint64 aMemberId, qint64 aEntityIdOw);

    QLabel* lblTitle = nullptr;
    QToolButton* btnClose = nullptr;
    TDataGrid* grdData = nullptr;

signals:
    // After a load: empty when there are sessions to show, else the text to tell.
    void ShowFrame(const QString& aText);
    // The picked session (valid until the next load).
    void SessionChosen(const TSessioX* aSessioX);
    void CloseRequested();

private:
    void grdDataCellAnchorClick(int aSourceRow, const QString& aField);
    TViewModelPTSessionsSearch* FVMPTSessionsSearch;
};
