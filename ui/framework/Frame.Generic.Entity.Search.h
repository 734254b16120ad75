#pragma once
// The list of one kind of person without a search screen of its own
// (companies, members, trainers, staff, nutritionists, salesmen, managers,
// suppliers): a grid with the code link, the name and the club, "Exportar",
// "Novo" and a filter drawer (club, name, "Incluir inativos"). The chosen
// record, or a new empty one, goes to the opener's open-record procedure.

#include "Frame.Generic.SearchBase.h"
#include "ViewModel.Generic.Entity.Search.h"

class QLineEdit;
class QToolButton;

class TFrameGenericEntitySearch : public TFrameGenericSearchBase {
    Q_OBJECT
public:
    TFrameGenericEntitySearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                              TSearchType aSearchType, TFrameShortcut aFrameShortcut, TFrameSetTitle aFrameSetTitle);
    ~TFrameGenericEntitySearch() override;

    TViewModelGenericEntitySearch* ViewModel() const { return FViewModel; }

    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;

    void LoadData() override;
    void SortColumn(const QString& aField) override;
    void NewRecord() override;
    void Export() override;

    QLabel* lblEntity() const { return FEntityLabel; }
    QLineEdit* edName() const { return FName; }
    QToolButton* btnInactive() const { return FInactive; }

protected:
    TDBObject* PinRecord(int aRow) override;
    void PickClub(TDBObject* aClub) override;

private:
    TViewModelGenericEntitySearch* FViewModel;
    QLabel* FEntityLabel;
    QLineEdit* FName;
    QToolButton* FInactive;
};
