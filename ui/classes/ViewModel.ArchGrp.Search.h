#pragma once
// The video categories as the class videos screen lists them: every
// category with its check box, its "CAT" link and its name behind a dot of
// its colour.

#include "ArchGrpDecor.h"
#include "VideoLists.Rows.h"
#include "ViewModel.Base.h"

class TArchGrp;
class TGridModel;

class TViewModelArchGrpSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelArchGrpSearch(QObject* aParent = nullptr);
    ~TViewModelArchGrpSearch() override;

    TGridModel* Model() const { return FModel; }
    // Reads every category; aDone(error text, empty when it went well).
    void GetAllArchGrp(std::function<void(const QString& aError)> aDone);
    // Deletes the ticked categories as they are now; aDone(deleted, error).
    // The rows of an answer (none: an empty list), shown at once.
    void ShowRows(std::shared_ptr<TDBList<TArchGrp>> aList, std::shared_ptr<void> aOwner);
    void DeleteSelected(std::function<void(int aDeleted, const QString& aError)> aDone);
    int ArchGrpListCount() const { return FRows.Count(); }
    int GetCountSelected() const { return FRows.CountSelected(); }
    TArchGrp* ArchGrpAt(int aRow) const;
    // A new category for the editor (id 0), kept by the view model.
    TArchGrp* CreateNewObjectTArchGrp();

    // The cells of a category's row.
    static QString IdLink(qint64 aId, int aOrder, const QString& aLinkColor);
    static QString TitleWithColor(const QString& aPicture, const QString& aTitle);
    // The name of the dot picture of a colour, drawn once per colour.
    static QString ColorPicture(const QColor& aColor);

private:
    VideoLists::TRows<TArchGrp, TArchGrpDecor> FRows;
    TGridModel* FModel;
    std::unique_ptr<TArchGrp> FNew;
};
