/*
 * Turns the task views of a server query into flat rows of ready texts and markup, and serves them
 * cell by cell to a grid. GetTaskXDashboardDetailed fetches a load without touching the view
 * model, SetLoaded keeps that load and makes one row per view with MakeRow, and the model reads
 * the rows through a pointer to the view model's own vector. Rows point back into the load, so
 * rows are always dropped before the load they came from. The link colour is written into the
 * markup when a row is made, so it has to be known before the first load.
 */
#include "ViewModel.TaskX.Search.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.IdArgument.h"
#include "Sys.VarSettingsVantor.h"

#include <QPainter>

namespace {

const QString kTaskXRedDate = QStringLiteral("#C70039");

// Server texts placed in rich-text cells go through here; a less-than sign in a title would
// otherwise be read as the start of a tag and swallow what follows.
QString TaskXEscaped(const QString& aText) { return aText.toHtmlEscaped(); }

}  // namespace

// ---------------------------------------------------------------- rows

namespace TaskXRows {

// The row keeps the view's address in FObjData, so the view must outlive it. A link that is null
// leaves the row's defaults standing: without a linked person, for example, the id stays 0 and the
// type stays -1. The tick also starts off, so a new load forgets earlier ticks.
TObjGenericTaskXData MakeRow(const TTaskXView& aView, const QString& aLinkColor) {
    TObjGenericTaskXData r;
    r.FObjData = &aView;
    r.FId = aView.Id();
    r.FCreated = aView.Created();
    r.FDeadline = aView.Deadline();
    // FDone is filled only when there is a value; read FHasDone before trusting it.
    r.FHasDone = aView.Done().HasValue();
    if (r.FHasDone) r.FDone = aView.Done().Value();
    r.FTaskXColor = DefaultColor;
    if (const TEventTp* tp = aView.EventTpId()) {
        // A type with a blank colour keeps the default one set above, so the row has a colour in
        // either case.
        if (!tp->EventColor().trimmed().isEmpty()) r.FTaskXColor = tp->EventColor().trimmed();
        r.FEventTpId = tp->Id();
        r.FEventCategoryId = tp->EventCategoryId().ValueOr(0);
        // The column reads "Categoria": the type's title, never the task's
        // description (which the task editor shows), whatever its category.
        r.FEventTpIdDesc = tp->Title();
    }
    if (const TEntityView2* rb = aView.EntityIdRB()) {
        r.FEntityIdRB = rb->Id();
        r.FEntityIdRBType = rb->EntityTypeId();
        r.FEntityIdRBName = rb->Name();
        r.FEntityIdRBCellPhone = rb->CellPhone().ValueOrDefault();
        if (rb->EntityTypeId() == 0) {
            // The code is on the member's own view class. If the view is of another class, the id
            // serves as the link's text. The target is the bare id, which ParseEntityAnchor reads
            // as a member.
            const auto* member = dynamic_cast<const TCustomView2*>(rb);
            r.FEntityIdRBCod = QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3  </font></a>")
                                   .arg(rb->Id())
                                   .arg(aLinkColor, TaskXEscaped(member ? member->CustomCod() : QString::number(rb->Id())));
        } else if (rb->EntityTypeId() == 2) {
            // The prefix and the id form both target and text: prospect 57 gives "PRS57" twice.
            // The prefix is what tells ParseEntityAnchor it is no member. A person of any other
            // type gets no link at all.
            r.FEntityIdRBCod = QStringLiteral("<a href=\"%1%2\"><font color=\"%3\">%1%2</font></a>")
                                   .arg(QStringLiteral("PRS"))
                                   .arg(rb->Id())
                                   .arg(aLinkColor);
        }
    }
    if (const TEntityView2* at = aView.EntityIdAT()) {
        r.FEntityIdAT = at->Id();
        r.FEntityIdATName = at->Name();
    }
    if (const TClubView* club = aView.ClubId()) r.FClubDesc = club->Name();
    r.FTaskStatusId = aView.TaskStatusId();
    r.FTaskStatusIdDesc = TEnumTranslator::Translate(TTaskStatusFilter(r.FTaskStatusId));
    // The substatus is kept beside the state because the picture and the state grouping are built
    // from it, not from FTaskStatusId.
    r.FTaskXSubstatusId = aView.TaskXSubstatusId();
    r.FTaskXSubstatusIdDesc = TEnumTranslator::Translate(TTaskXSubstatus(r.FTaskXSubstatusId));
    return r;
}

// Only the days are compared: a deadline at 18:00 today is already red at 09:00, one at 00:30
// tomorrow is not.
QString DeadlineCalc(const TObjGenericTaskXData& aRow, const TDateTime& aNow) {
    const QString date = aRow.FDeadline.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  ");
    // Due: the deadline's day ends no later than today does.
    const bool due = aRow.FDeadline.DatePart() <= aNow.DatePart() && !aRow.FHasDone;
    return due ? QStringLiteral("<font color=\"%1\">%2</font>").arg(kTaskXRedDate, date) : date;
}

QString IdLink(const TObjGenericTaskXData& aRow, const QString& aLinkColor) {
    // Task 42 gets the target "42" and the text "TAR42", so whoever handles the click reads the id
    // without stripping a prefix.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(QString::number(aRow.FId), aLinkColor, QStringLiteral("TAR"));
}

QString TaskStatusIcon(const TObjGenericTaskXData& aRow) {
    // An expired state is the plain one plus 100: 3 is "Scheduled", 103 is "ScheduledExp". The
    // names have to match those in StatusPictureNames, which StatusPicture draws.
    static const QHash<int, QString> pictures{{0, QStringLiteral("New")},         {1, QStringLiteral("Done")},
                                              {2, QStringLiteral("Canceled")},    {3, QStringLiteral("Scheduled")},
                                              {100, QStringLiteral("NewExp")},    {101, QStringLiteral("DoneExp")},
                                              {102, QStringLiteral("CanceledExp")}, {103, QStringLiteral("ScheduledExp")}};
    const auto it = pictures.constFind(aRow.FTaskXSubstatusId);
    if (it == pictures.constEnd()) return QString();
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(*it, TaskXEscaped(aRow.FTaskXSubstatusIdDesc));
}

// Trimming, dropping the "#" and upper-casing give one name per colour text: " #ff43a047" and
// "#FF43A047" both become "dot-FF43A047". The cell refers to its dot by this name, so the picture
// has to be supplied under the same one.
QString ColorDotName(const QString& aColor) {
    QString name = aColor.trimmed();
    name.remove(QLatin1Char('#'));
    return QStringLiteral("dot-") + name.toUpper();
}

QImage ColorDotImage(const QString& aColor) {
    QColor c(aColor.trimmed());
    // A text that is no colour, an empty one included, draws the default dot instead of none.
    if (!c.isValid()) c = QColor(DefaultColor);
    // The text may carry an alpha, as in "#0043A047", which would draw an invisible dot.
    c.setAlpha(255);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill the corners around the circle would
    // show them.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(0, 0, 10, 10));
    return image;
}

QString TaskTypeIdDescWithColor(const TObjGenericTaskXData& aRow) {
    // The dot and the text on one line (a paragraph would break it).
    return QStringLiteral("<IMG src=\"%1\">&nbsp;&nbsp;%2").arg(ColorDotName(aRow.FTaskXColor), TaskXEscaped(aRow.FEventTpIdDesc));
}

QStringList StatusPictureNames() {
    return {QStringLiteral("New"),         QStringLiteral("Done"),    QStringLiteral("Canceled"),
            QStringLiteral("Scheduled"),   QStringLiteral("NewExp"),  QStringLiteral("DoneExp"),
            QStringLiteral("CanceledExp"), QStringLiteral("ScheduledExp")};
}

// The "Exp" ending is cut off to find the fill and only adds the red outline: "DoneExp" is the
// green of "Done" with a red ring. A name that matches none of the bases gets the open state's
// blue.
QImage StatusPicture(const QString& aName) {
    const bool expired = aName.endsWith(QStringLiteral("Exp"));
    const QString base = expired ? aName.chopped(3) : aName;
    QColor fill(0x1E, 0x88, 0xE5);  // open
    if (base == QStringLiteral("Done")) fill = QColor(0x43, 0xA0, 0x47);
    else if (base == QStringLiteral("Canceled")) fill = QColor(0x9E, 0x9E, 0x9E);
    else if (base == QStringLiteral("Scheduled")) fill = QColor(0xFB, 0x8C, 0x00);
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(expired ? QPen(QColor(0xC7, 0x00, 0x39), 2) : Qt::NoPen);
    // The 2-pixel pen straddles the edge, so the ring reaches from 0.5 to 13.5 and still fits the
    // 14-pixel image.
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return image;
}

// "PRS57" gives a prospect with id 57, "57" a member with id 57; "PRS0", "-5" and "abc" are
// refused. Both outputs are written even on a refusal, so use them only when the result is true.
bool ParseEntityAnchor(const QString& aAnchor, bool& aProspect, qint64& aId) {
    QString text = aAnchor.trimmed();
    aProspect = text.startsWith(QStringLiteral("PRS"));
    if (aProspect) text = text.mid(3);
    bool ok = false;
    aId = text.toLongLong(&ok);
    return ok && aId > 0;
}

}  // namespace TaskXRows

// ---------------------------------------------------------------- model

TTaskXRowsModel::TTaskXRowsModel(QList<TGridField> aFields, QObject* aParent) : TGridModel(std::move(aFields), aParent) {}

// Value finds a cell by these names, not by position: columns can change places, but a renamed one
// would come out empty. The tick and the group fields that Value also answers are not here; a list
// that needs them passes its own fields to the constructor.
QList<TGridField> TTaskXRowsModel::PopupFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("IdLink"), QStringLiteral("ID"), 96, left, TGridFieldKind::Html},
        {QStringLiteral("DeadlineCalc"), QStringLiteral("Data (Prazo)"), 100, left, TGridFieldKind::Html},
        {QStringLiteral("TaskXColor"), QString(), 1, left, TGridFieldKind::Text, false},
        {QStringLiteral("TaskTypeIdDescWithColor"), QStringLiteral("Categoria"), 213, left, TGridFieldKind::Html},
        {QStringLiteral("EntityIdATName"), QStringLiteral("Responsável"), 140, left},
        {QStringLiteral("EntityIdRBCod"), QStringLiteral("ID/Código"), 96, left, TGridFieldKind::Html},
        {QStringLiteral("EntityIdRBName"), QStringLiteral("Entidade"), 160, left},
        {QStringLiteral("EntityIdRBCellPhone"), QStringLiteral("Contacto"), 90, left},
        {QStringLiteral("Created"), QStringLiteral("Data Criação"), 100, left, TGridFieldKind::Date},
        {QStringLiteral("ClubDesc"), QStringLiteral("Clube"), 160, left},
        {QStringLiteral("TaskStatusIcon"), QStringLiteral("Estado"), 131, Qt::AlignCenter, TGridFieldKind::Html},
    };
}

// Counting 0 without a vector keeps callers away from Value and GroupKey, which read FRows
// directly and need a row below this count.
int TTaskXRowsModel::RowCount() const { return FRows ? int(FRows->size()) : 0; }

QVariant TTaskXRowsModel::Value(int aRow, int aField) const {
    const TObjGenericTaskXData& r = (*FRows)[std::size_t(aRow)];
    const QString& name = Field(aField).Name;
    if (name == QLatin1String("IsSelected")) return r.FIsSelected;
    if (name == QLatin1String("IdLink")) return TaskXRows::IdLink(r, FLinkColor);
    // Worked out at each call: while no clock is set, a deadline turns red when the day changes,
    // without a new load.
    if (name == QLatin1String("DeadlineCalc")) return TaskXRows::DeadlineCalc(r, FNow.IsZero() ? TDateTime::Now() : FNow);
    if (name == QLatin1String("TaskXColor")) return r.FTaskXColor;
    if (name == QLatin1String("TaskTypeIdDescWithColor")) return TaskXRows::TaskTypeIdDescWithColor(r);
    if (name == QLatin1String("EntityIdATName")) return r.FEntityIdATName;
    if (name == QLatin1String("EntityIdRBCod")) return r.FEntityIdRBCod;
    if (name == QLatin1String("EntityIdRBName")) return r.FEntityIdRBName;
    if (name == QLatin1String("EntityIdRBCellPhone")) return r.FEntityIdRBCellPhone;
    if (name == QLatin1String("Created")) return r.FCreated.ToQDateTime();
    if (name == QLatin1String("DoneCalc"))
        return r.FHasDone ? r.FDone.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
    if (name == QLatin1String("ClubDesc")) return r.FClubDesc;
    if (name == QLatin1String("TaskStatusIcon")) return TaskXRows::TaskStatusIcon(r);
    if (name == QLatin1String("NoGroup")) return QString();
    if (name == QLatin1String("TaskStatusGroup")) return r.FTaskXSubstatusIdDesc;
    // Id 0 means the task has no type, so the group gets a heading of its own rather than an empty
    // one.
    if (name == QLatin1String("TaskTypeGroup")) return r.FEventTpId ? r.FEventTpIdDesc : QStringLiteral("Sem categoria");
    if (name == QLatin1String("EntityIdATNameGroup")) return r.FEntityIdAT ? r.FEntityIdATName : QStringLiteral("Sem responsável");
    return QVariant();
}

bool TTaskXRowsModel::SetChecked(int aRow, int aField, bool aChecked) {
    // The tick is the only cell that can be changed. It is written into the owner's vector, where
    // the view model's Rows() shows it too.
    if (!FRows || Field(aField).Name != QLatin1String("IsSelected")) return false;
    (*FRows)[std::size_t(aRow)].FIsSelected = aChecked;
    return true;
}

QString TTaskXRowsModel::GroupKey(int aRow, int aField) const {
    // Groups by id, so that two staff of one name or two types of one title
    // stay apart.
    const TObjGenericTaskXData& r = (*FRows)[std::size_t(aRow)];
    const QString& name = Field(aField).Name;
    // The substatus separates 3 from 103, so expired tasks form a group apart from the others of
    // their state.
    if (name == QLatin1String("TaskStatusGroup")) return QString::number(r.FTaskXSubstatusId);
    if (name == QLatin1String("TaskTypeGroup")) return QString::number(r.FEventTpId);
    if (name == QLatin1String("EntityIdATNameGroup")) return QString::number(r.FEntityIdAT);
    return TGridModel::GroupKey(aRow, aField);
}

// ---------------------------------------------------------------- view model

TViewModelTaskXSearch::TViewModelTaskXSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TTaskXRowsModel(TTaskXRowsModel::PopupFields(), this)) {
    FLinkColor = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    // Settled here, before any row exists, because MakeRow writes the colour into the person's
    // link.
    if (FLinkColor.isEmpty()) FLinkColor = QStringLiteral("#266BA6");
    FModel->SetLinkColor(FLinkColor);
    // The model holds the address of the vector, not a copy. Later loads refill the same vector,
    // so a Reload is enough to show them.
    FModel->SetRows(&FRows);
}

TViewModelTaskXSearch::~TViewModelTaskXSearch() = default;

TViewModelTaskXSearch::TLoaded TViewModelTaskXSearch::GetTaskXDashboardDetailed(const TQuery& aQuery) {
    TLoaded loaded;
    loaded.Client = std::make_shared<TDBClientDashBoard>();
    // The list receives bare pointers, so this vector keeps the ids alive until the call is over;
    // declared before the list, it is also destroyed after it.
    std::vector<std::unique_ptr<TId>> ids;
    TDBList<TId> list;
    for (qint64 id : aQuery.EventTypeIds) {
        ids.push_back(std::make_unique<TId>());
        ids.back()->SetId(IdArgument32(id));
        list.AddObject(ids.back().get());
    }
    std::unique_ptr<TDBList<TTaskXView>> views = loaded.Client->GetTaskXDashboardDetailed_V2(
        aQuery.CompanyId, aQuery.ClubId, aQuery.DashboardTaskXDate, aQuery.StartDate, aQuery.EndDate, aQuery.EntityIdAT,
        aQuery.EntityTypeId, aQuery.TaskStatusId, aQuery.EntityIdRB, list, aQuery.TaskXOrderBy);
    loaded.Views = std::shared_ptr<TDBList<TTaskXView>>(views.release());
    return loaded;
}

void TViewModelTaskXSearch::Clear() {
    // The rows point into the load, so they go before it is released.
    FRows.clear();
    FLoaded = TLoaded();
    FModel->Reload();
}

void TViewModelTaskXSearch::SetLoaded(TLoaded aLoaded) {
    // Same order as in Clear: the old rows must be gone before the assignment below lets go of the
    // views they point to.
    FRows.clear();
    FLoaded = std::move(aLoaded);
    if (FLoaded.Views) {
        // Null views are skipped, so there may be fewer rows than this count, and a row's index
        // need not be its view's index.
        FRows.reserve(std::size_t(FLoaded.Views->Count()));
        for (const TTaskXView* v : *FLoaded.Views)
            if (v) FRows.push_back(TaskXRows::MakeRow(*v, FLinkColor));
    }
    // Reached without views as well, so that an empty load also empties the grid.
    FModel->Reload();
}
