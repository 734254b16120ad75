#pragma once
// "Arquivo Digital": the company's SAF-T periods with the state of each
// one's digital archive; "Extrair arquivo" asks the server to prepare it
// (after a question), "Descarregar" opens the ready archive's address in
// the system's browser.

#include "Frame.h"

#include <QUrl>

#include <functional>

class QLabel;
class TDataGrid;
class TViewModelDigitalArchiveSearch;
class iDestroyFrame;

class TFrameDigitalArchiveSearch : public TfrFrame {
    Q_OBJECT
public:
    TFrameDigitalArchiveSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame);
    ~TFrameDigitalArchiveSearch() override;

    TViewModelDigitalArchiveSearch* ViewModel() const { return FVMDigitalArchiveSearch; }
    // The browser that opens a ready archive (the system's by default; tests put their own).
    using TUrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(TUrlOpener aOpener) { FUrlOpener = std::move(aOpener); }
    void Load();
    // A click on the action of the row aRow, as the grid's link gives it.
    void ActionClick(int aRow);
    // The record the question asks about (0: none).
    qint64 QuestionSaftId() const { return FQuestionSaftId; }
    // "Sim, extrair".
    void ConfirmExtraction();

    QLabel* lblTitle = nullptr;
    TDataGrid* grdData = nullptr;

private:
    TViewModelDigitalArchiveSearch* FVMDigitalArchiveSearch;
    TUrlOpener FUrlOpener;
    qint64 FQuestionSaftId = 0;
};
