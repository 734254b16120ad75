#pragma once
// "Arquivo Digital": the company's SAF-T periods with the state of each
// one's digital archive; "Extrair arquivo" asks the server to prepare it
// (after a question), "Descarregar" saves the ready archive where the user
// chooses, in the download panel (its address, the progress, the result);
// an address that cannot be fetched here is shown there to be copied.

#include "Frame.h"

#include <functional>

class QLabel;
class TDataGrid;
class TFrameArchiveDownload;
class TSaft;
class TViewModelDigitalArchiveSearch;
class iDestroyFrame;

class TFrameDigitalArchiveSearch : public TfrFrame {
    Q_OBJECT
public:
    TFrameDigitalArchiveSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame);
    ~TFrameDigitalArchiveSearch() override;

    TViewModelDigitalArchiveSearch* ViewModel() const { return FVMDigitalArchiveSearch; }
    // The save dialog (the program's own by default; tests put theirs): the
    // chosen file, or empty when cancelled.
    using TSaveDialog = std::function<QString(QWidget* aParent, const QString& aSuggested)>;
    void SetSaveDialog(TSaveDialog aDialog) { FSaveDialog = std::move(aDialog); }
    TFrameArchiveDownload* DownloadPanel() const { return FDownload; }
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
    void Download(const TSaft& aSaft);
    TViewModelDigitalArchiveSearch* FVMDigitalArchiveSearch;
    TSaveDialog FSaveDialog;
    TFrameArchiveDownload* FDownload;
    qint64 FQuestionSaftId = 0;
};
