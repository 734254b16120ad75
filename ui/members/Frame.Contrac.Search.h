#pragma once
// The digital contracts of one member as a workspace screen: the contracts
// with their document, dates and acceptance; the icon opens the document (a
// PDF in the preview, any other file saved into a folder the user picks).

#include "Frame.FilterParams.h"
#include "Frame.h"

#include <functional>
#include <memory>

class QLabel;
class QWidget;
class TDataGrid;
class TFrameReportPreview;
class TViewModelContracSearch;
class TViewModelMemberCRUD;

class TFrameContracSearch : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString SavedFiles = QStringLiteral("Ficheiros gravados com sucesso!");

    explicit TFrameContracSearch(QWidget* aParent = nullptr, const TFrameFilterParams& aParams = {});
    ~TFrameContracSearch() override;

    void RefreshFrame(const TFrameFilterParams& aParams);
    // The document of a row (the icon's click runs it).
    void OpenDocument(int aRow);
    void SetFolderPicker(std::function<QString()> aPicker) { FFolderPicker = std::move(aPicker); }
    // Writes the template aFiles holds into aFolder; a file of that name is
    // replaced only after the user agreed. The outcome in aFrame's popups.
    static void SaveTemplateInto(TfrFrame* aFrame, TViewModelMemberCRUD* aFiles, const QString& aFolder, bool aOverwrite);

    TViewModelContracSearch* ViewModel() const { return FViewModel; }
    TDataGrid* grdData() const { return FGrid; }
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblSummary() const { return FSummary; }
    TFrameReportPreview* frmReportPreviewAttach() const { return FPreview; }
    QWidget* gplPrintPreview() const { return FPreviewLayer; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    TViewModelContracSearch* FViewModel;
    TViewModelMemberCRUD* FFiles;  // fetches and writes the templates
    TFrameFilterParams FParams;
    QLabel* FTitle;
    QLabel* FSummary;
    TDataGrid* FGrid;
    QWidget* FPreviewLayer;
    TFrameReportPreview* FPreview;
    std::function<QString()> FFolderPicker;
};
