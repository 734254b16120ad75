#pragma once
// The tag catalogue as a list: every tag with its code ("TAG12") and its
// name after a dot of its colour; the marked tags can be deleted.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>
#include <vector>

class TDBClientTag;
class TTag;
class TTagDecor;
template <typename T>
class TDBList;

class TTagSearchModel : public TGridModel {
    Q_OBJECT
public:
    explicit TTagSearchModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TTagDecor*> aRows);
    TTagDecor* Row(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    std::vector<TTagDecor*> FRows;
};

class TViewModelTagSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelTagSearch(QObject* aParent = nullptr);
    ~TViewModelTagSearch() override;

    TTagSearchModel* adsData() const { return FData; }
    int TagListCount() const { return FData->RowCount(); }
    int GetCountSelected() const;
    TTag* CreateNewObjectTTag();

    // Loads every tag; aDone / aFailed on the GUI thread.
    void GetAllTags(std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // Deletes the marked tags in list order; stops at the first refusal
    // (aDone gets its message, or "Erro ao eliminar tag" when blank).
    void DeleteSelected(std::function<void(bool aAllDeleted, const QString& aError)> aDone,
                        std::function<void(const QString&)> aFailed);

    // The cells.
    static QString IdLink(qint64 aId);
    // The dot picture of a colour text (drawn once per colour) and the cell.
    static QString ColorDot(const QColor& aColor, const QString& aName);
    static QString TagNameWithColor(const QString& aColorText, const QString& aName);

private:
    TTagSearchModel* FData;
    std::shared_ptr<TDBClientTag> FDBClientTag;
    std::shared_ptr<TDBList<TTag>> FTagList;
    std::vector<std::unique_ptr<TTagDecor>> FTagDecorList;
};
