#pragma once
// The videos as the class videos screen lists them: check box, "VID" link,
// category, date, the two descriptions and the address (as link text;
// nothing is opened from it).

#include "ArchiveDecor.h"
#include "VideoLists.Rows.h"
#include "ViewModel.Base.h"

class TArchive;
class TGridModel;

class TViewModelArchiveSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelArchiveSearch(QObject* aParent = nullptr);
    ~TViewModelArchiveSearch() override;

    TGridModel* Model() const { return FModel; }
    void GetAllArchive(std::function<void(const QString& aError)> aDone);
    // The rows of an answer (none: an empty list), shown at once.
    void ShowRows(std::shared_ptr<TDBList<TArchive>> aList, std::shared_ptr<void> aOwner);
    void DeleteSelected(std::function<void(int aDeleted, const QString& aError)> aDone);
    int ArchiveListCount() const { return FRows.Count(); }
    int GetCountSelected() const { return FRows.CountSelected(); }
    TArchive* ArchiveAt(int aRow) const;
    TArchive* CreateNewObjectTArchive();

    static QString IdLink(qint64 aId, const QString& aLinkColor);
    static QString LinkCalc(const QString& aLink, const QString& aLinkColor);

private:
    VideoLists::TRows<TArchive, TArchiveDecor> FRows;
    TGridModel* FModel;
    std::unique_ptr<TArchive> FNew;
};
