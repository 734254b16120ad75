#pragma once
// The exercise catalogue list: the filter values (club, exercise type,
// muscle group), one page of exercises as grid rows (check, link, photo and
// HTML cells), the number of matches, the photos of the exercise last
// previewed and the delete of one exercise. Loads run on a worker; the
// newest load wins.
//
// Two configurations share it: browse (the library screen) and selection
// (the picker the plan editors embed: the add icon instead of the check box
// and the id link).

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TClub;
class TDBClientWkt;
class TWktPhot;
class TWktView;
template <typename T>
class TDBList;

// The arguments of one page, as the screen gathers them.
struct TWktSearchArgs {
    static constexpr int AllId = -9999999;
    QString Description;
    int WktTypeId = AllId;
    int MuscGrpId = AllId;
    int NumberOfRecords = 20;
    int PageIndex = 0;  // 0-based
    int SortBy = 1;     // TSortTypeForWkt: 0 id, 1 description
    int SortDirection = 0;
    QString TagNames;
    int TagOperator = 1;  // every chosen tag
    int ClubId = AllId;
};

// One page as a worker fetched it: the client keeps the rows alive.
struct TWktSearchPage {
    std::shared_ptr<TDBClientWkt> Client;
    std::shared_ptr<TDBList<TWktView>> Rows;
    int Total = 0;
};

// The grid's rows: the page's TWktView records.
class TWktSearchModel : public TGridModel {
    Q_OBJECT
public:
    // Field indexes, in the grid's order.
    enum TField { fIsSelected, fId, fIdLink, fPhotoName, fDescription, fWktTypeDesc, fMuscGrpDesc, fWorkoutBasedOnDesc, fShortDesc, fAddWkt };

    explicit TWktSearchModel(QObject* aParent = nullptr);
    // Browse: check box and id link; selection: id and add icon.
    void Configure(bool aForSelection);
    void SetRows(QList<TWktView*> aRows);
    const QList<TWktView*>& Rows() const { return FRows; }
    TWktView* Row(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    QList<TWktView*> FRows;
};

// Cell texts (pure).
namespace WktSearchText {
QString Id(qint64 aId);                 // "EXE15"
QString IdLink(qint64 aId);             // the link in the setting's colour
QString PhotoName(const TWktView& aRow);  // empty without a photo
QString PhotoFileName(const TWktView& aRow);  // the photo cache's name; empty without a photo
QString AddWkt(qint64 aId);
QString Title(int aTotal);              // "%d Exercícios"
// The selection button: browse "(n) Selecionados" (enabled above 0),
// selection "Selecionar" (enabled for exactly one).
QString CounterText(int aCount, bool aForSelection);
bool CounterEnabled(int aCount, bool aForSelection);
// Rows and their photos.
constexpr int RowHeight = 48;
constexpr int PhotoSide = 44;
// A photo as the row shows it: filling PhotoSide x PhotoSide, centred, not stretched.
QImage RowPhoto(const QImage& aPhoto);
}  // namespace WktSearchText

class TViewModelWktSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;
    static constexpr int AllId = TWktSearchArgs::AllId;
    static constexpr int PageSize = 20;
    // The permission to create and delete exercises.
    static constexpr int EditPermission = 710;
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString NeedOneTicked = QStringLiteral("Para remover deverá selecionar apenas um registo.");
    static inline const QString Deleted = QStringLiteral("O exercício foi eliminado.");

    explicit TViewModelWktSearch(bool aForSelection, QObject* aParent = nullptr);
    ~TViewModelWktSearch() override;

    bool ForSelection() const { return FForSelection; }
    TWktSearchModel* adsWkt() const { return FData; }
    int ListTotal() const { return FListTotal; }

    // --- Load --------------------------------------------------------------
    // One page; aDone on the GUI thread once the rows are shown. A failure
    // leaves an empty page and total 0.
    void GetWktViewList(const TWktSearchArgs& aArgs, std::function<void()> aDone, TFailed aFailed);
    // The worker's part (also for the benchmark).
    static TWktSearchPage Search(const TWktSearchArgs& aArgs);
    // The filter values over the arguments the screen gives (text, paging,
    // sort, tags).
    TWktSearchArgs ArgsWithFilters(TWktSearchArgs aArgs) const;

    // --- Checks -------------------------------------------------------------
    int GetCountSelected() const;
    void SetAllSelected(bool aSelected);
    // The one ticked row; nullptr when none or several are ticked.
    TWktView* SingleSelected() const;

    // --- Photos ---------------------------------------------------------------
    // The photos of one exercise (FWktPhotList replaced); aDone with the list.
    void LoadWktPhotList(qint64 aWktId, std::function<void(TDBList<TWktPhot>*)> aDone, TFailed aFailed);
    TDBList<TWktPhot>* WktPhotList() const { return FWktPhotList.get(); }

    // --- Delete ---------------------------------------------------------------
    // Whether "Remover" may ask (permission and exactly one ticked row); the
    // refusal text otherwise.
    bool CanDelete(QString& aRefusal) const;
    // Deletes one exercise; aDone(success, server message).
    void Delete(qint64 aWktId, std::function<void(bool, const QString&)> aDone, TFailed aFailed);

    // --- New -----------------------------------------------------------------
    static bool CanCreate();
    // An empty row with Id 0 (kept by the view model).
    TWktView* CreateNewWktView();

    // --- Filters ----------------------------------------------------------
    const TEnumForBinding& Club() const { return FClub; }
    const TEnumForBinding& WktTyp() const { return FWktTypEnum; }
    const TEnumForBinding& MuscGrp() const { return FMuscGrpEnum; }
    // nullptr changes nothing; the club's Name is its description.
    void SetClub(const TClub* aClub);
    void SetClub(qint64 aId, const QString& aName);
    void SetWktTyp(const TEnumForBinding* aWktTyp);
    void SetMuscGrp(const TEnumForBinding* aMuscGrp);
    // The type and group lists with "Todos" first.
    static QList<TEnumForBinding> WktTypItems();
    static QList<TEnumForBinding> MuscGrpItems();

signals:
    void BindingChanged();

private:
    bool FForSelection;
    TWktSearchModel* FData;
    TWktSearchPage FPage;
    int FListTotal = 0;
    std::shared_ptr<TDBClientWkt> FPhotoClient;
    std::shared_ptr<TDBList<TWktPhot>> FWktPhotList;
    TEnumForBinding FClub;
    TEnumForBinding FWktTypEnum;
    TEnumForBinding FMuscGrpEnum;
};
