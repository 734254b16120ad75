#pragma once
// The list of one kind of person without a search screen of its own
// (companies, members, trainers, staff, nutritionists, salesmen, managers,
// suppliers): a grid with the code link, the name and the club, "Exportar",
// "Novo" and a filter drawer (club, name, "Incluir inativos"). The chosen
// record, or a new empty one, goes to the opener's open-record procedure.

#include "Frame.h"
#include "ViewModel.Generic.Entity.Search.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class TClubPicker;
class TColorButton;
class TDataGrid;
class TFilterDrawer;

class TFrameGenericEntitySearch : public TfrFrame, public iRefreshGenericSearch, public iDestroyFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject* aObject)>;
    using TFrameSetTitle = std::function<void(const QString& aTitle)>;

    TFrameGenericEntitySearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                              TSearchType aSearchType, TFrameShortcut aFrameShortcut, TFrameSetTitle aFrameSetTitle);
    ~TFrameGenericEntitySearch() override;

    QString TableName() const { return FTableName; }
    TSearchType SearchType() const { return FSearchType; }
    TViewModelGenericEntitySearch* ViewModel() const { return FViewModel; }

    void RefreshFrame(const QString& aTableName, TSearchType aSearchType);
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;
    void DestroyFrame(QWidget* aContainer) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    void LoadData();
    void SortColumn(const QString& aField);
    void NewRecord();
    void Export();

    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblEntity() const { return FEntityLabel; }
    TDataGrid* Grid() const { return FGrid; }
    TColorButton* btnNew() const { return FNew; }
    TColorButton* btnExport() const { return FExport; }
    TColorButton* btnFilter() const { return FFilter; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    QLineEdit* edName() const { return FName; }
    QToolButton* btnInactive() const { return FInactive; }
    TClubPicker* ClubPicker() const { return FClubPicker; }

private:
    void SetTitle(int aCount);

    TViewModelGenericEntitySearch* FViewModel;
    iDestroyFrame* FDestroyFrame;
    QString FTableName;
    TSearchType FSearchType;
    TFrameShortcut FFrameShortcut;
    TFrameSetTitle FFrameSetTitle;
    bool FIsLoading = true;

    QWidget* FContent;
    QLabel* FTitle;
    TColorButton* FExport;
    TColorButton* FFilter;
    TDataGrid* FGrid;
    TColorButton* FNew;
    TFilterDrawer* FDrawer;
    TClubPicker* FClubPicker;
    QLabel* FEntityLabel;
    QLineEdit* FName;
    QToolButton* FInactive;
};
