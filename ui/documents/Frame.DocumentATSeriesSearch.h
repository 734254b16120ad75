#pragma once
// "Séries de Faturação": the company's document series as the tax authority
// knows them, for one club and state, customer and supplier series under a
// header row each. Opening synchronises with the tax authority through the
// outside series program; a customer series' link opens its editor (the
// host's frame shortcut), a supplier series' link asks and then starts or
// finishes it on the server.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QLabel;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelDocumentATSeriesSearch;
class iDestroyFrame;
struct TATSeriesLoadResult;

class TFrameDocumentATSeriesSearch : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    // Builds the screen and starts the first load with a synchronisation.
    TFrameDocumentATSeriesSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    ~TFrameDocumentATSeriesSearch() override;

    TViewModelDocumentATSeriesSearch* ViewModel() const { return FVM; }
    // Reloads; the main window's refresh broadcast passes false (no synchronisation).
    void RefreshFrame(bool aAskATAccess);
    void LoadData(bool aAskATAccess);
    // A click on the link of a row (as the grid reports it).
    void CellAnchorClick(int aRow);

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

signals:
    // A load came back (shown or refused); tests and the gallery wait for it.
    void Loaded();

private:
    void Build();
    void AfterLoad(const TATSeriesLoadResult& aResult);
    void RegisterSupplerSerie(int aRow, int aStatusId);
    void OpenClubPicker();
    void OpenStatusPicker();

    TViewModelDocumentATSeriesSearch* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;

public:
    // The parts, by the names the form gives them (tests find them too).
    QLabel* lblTitle;
    TColorButton* btnFilterMaster;
    TDataGrid* grdData;
    TFilterDrawer* mtvFilter;
    TFrameSearchWithButtonAndPopup* ffrmClub;
    TFrameSmallSearchForPopup* ffrmClubList;
    TFrameSearchWithButtonAndPopup* ffrmStatus;
    TFrameSmallSearchForPopup* ffrmStatusList;
};
