#pragma once
// The task list popup's rules, and the task rows it shares with the agenda's
// task list: one row per task view with its texts, its links and the
// calculated cells (deadline in red when due, the category's colour dot, the
// state's picture), and the list model the grids show.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include "Sys.DateTime.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QString>

#include <memory>
#include <vector>

class TTaskXView;
class TDBClientDashBoard;
template <typename T>
class TDBList;

// One task of a list.
struct TObjGenericTaskXData {
    const TTaskXView* FObjData = nullptr;  // not owned
    qint64 FId = 0;
    QString FTaskXColor;                   // "#AARRGGBB"
    qint64 FEventTpId = 0;                 // 0 without a category type
    int FEventCategoryId = 0;              // the type's category, 0 without one
    QString FEventTpIdDesc;
    TDateTime FCreated;
    TDateTime FDeadline;
    bool FHasDone = false;
    TDateTime FDone;
    QString FEntityIdRBCod;                // markup: the link to the person
    qint64 FEntityIdRB = 0;
    int FEntityIdRBType = -1;              // 0 member, 2 prospect; -1 none
    QString FEntityIdRBName;
    QString FEntityIdRBCellPhone;
    qint64 FEntityIdAT = 0;
    QString FEntityIdATName;
    int FTaskStatusId = 0;
    QString FTaskStatusIdDesc;
    int FTaskXSubstatusId = 0;
    QString FTaskXSubstatusIdDesc;
    QString FClubDesc;
    bool FIsSelected = false;
};

namespace TaskXRows {
// The default colour of a task without a coloured category.
inline const QString DefaultColor = QStringLiteral("#FFC6C4C4");
// A row of a task view; aLinkColor is the settings' link colour.
TObjGenericTaskXData MakeRow(const TTaskXView& aView, const QString& aLinkColor);
// "dd-MM-yyyy  ", in red when the deadline's day is today or past and the
// task is not done.
QString DeadlineCalc(const TObjGenericTaskXData& aRow, const TDateTime& aNow);
QString IdLink(const TObjGenericTaskXData& aRow, const QString& aLinkColor);
// The state's picture and text (empty for an unknown state).
QString TaskStatusIcon(const TObjGenericTaskXData& aRow);
// The category's colour dot and its text.
QString TaskTypeIdDescWithColor(const TObjGenericTaskXData& aRow);
// The picture name of a colour's dot, and the dot (10 x 10, the colour
// opaque, no outline).
QString ColorDotName(const QString& aColor);
QImage ColorDotImage(const QString& aColor);
// The pictures of the states: New, Done, Canceled, Scheduled and their
// "Exp" versions.
QStringList StatusPictureNames();
QImage StatusPicture(const QString& aName);
// What the anchor of a participant's link opens: a prospect ("PRS" and its
// id), a member (a bare id); false for anything else.
bool ParseEntityAnchor(const QString& aAnchor, bool& aProspect, qint64& aId);
}  // namespace TaskXRows

// The rows as a grid list. The popup shows them read-only; the agenda's
// task list adds the tick and the group keys.
class TTaskXRowsModel : public TGridModel {
    Q_OBJECT
public:
    explicit TTaskXRowsModel(QList<TGridField> aFields, QObject* aParent = nullptr);
    void SetRows(std::vector<TObjGenericTaskXData>* aRows) { FRows = aRows; }
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    QString GroupKey(int aRow, int aField) const override;
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }
    // The clock the deadlines are judged against (the program's by default).
    void SetNow(const TDateTime& aNow) { FNow = aNow; }

    // The popup's columns.
    static QList<TGridField> PopupFields();

private:
    std::vector<TObjGenericTaskXData>* FRows = nullptr;
    QString FLinkColor;
    TDateTime FNow;
};

class TViewModelTaskXSearch : public TViewModelBase {
    Q_OBJECT
public:
    struct TQuery {
        qint32 CompanyId = 0;
        qint32 ClubId = 0;
        qint32 DashboardTaskXDate = 0;
        TDateTime StartDate;
        TDateTime EndDate;
        qint32 EntityIdAT = -9999999;
        qint32 EntityTypeId = -9999997;
        qint32 TaskStatusId = 0;
        qint32 EntityIdRB = -9999999;
        QList<qint64> EventTypeIds;
        qint32 TaskXOrderBy = 0;
    };
    // What a load brought: the views and what owns them.
    struct TLoaded {
        std::shared_ptr<TDBClientDashBoard> Client;
        std::shared_ptr<TDBList<TTaskXView>> Views;
    };

    explicit TViewModelTaskXSearch(QObject* aParent = nullptr);
    ~TViewModelTaskXSearch() override;

    // The server's list (a worker's call).
    static TLoaded GetTaskXDashboardDetailed(const TQuery& aQuery);
    // The rows of a load (an empty load clears them).
    void SetLoaded(TLoaded aLoaded);
    void Clear();

    const std::vector<TObjGenericTaskXData>& Rows() const { return FRows; }
    TTaskXRowsModel* Model() const { return FModel; }
    QString LinkColor() const { return FLinkColor; }

private:
    TLoaded FLoaded;
    std::vector<TObjGenericTaskXData> FRows;
    TTaskXRowsModel* FModel;
    QString FLinkColor;
};
