// The studio view: one day, a column per studio of the club ("Sem Espaço"
// first); appointments move in time, to another studio, and resize.
#include "Frame.CalendarV2.h"

#include "Planner.Model.h"
#include "Planner.View.h"
#include "SysMisc.h"

// The description goes in twice, escaped for the header and plain as the name. Columns must exist
// before FillStudioEvents looks them up.
void TFrameCalendarV2::FillStudioColumns() {
    QList<TPlannerPosition> columns;
    for (const TStudio* s : FVMCalendar->StudioList())
        columns << TPlannerPosition(QString::number(s->Id()), s->Description().toHtmlEscaped(), s->Description());
    FStudioModel->BeginUpdate();
    FStudioModel->ClearItems();
    FStudioModel->SetResources(columns);
    FStudioModel->SetDay(FBeginDateFilter.DatePart());
    FStudioModel->EndUpdate();
    // Up to six studios share the width of the view; from the seventh on each column is 180 px
    // wide.
    FStudioView->SetStretchColumns(columns.size() <= 6);
    FStudioView->SetColumnWidth(180);
}

// Places each typed appointment in its studio's column and leaves availability out.
void TFrameCalendarV2::FillStudioEvents() {
    FStudioModel->BeginUpdate();
    FStudioModel->ClearItems();
    const auto& events = FVMCalendar->CalendarEvents();
    for (int row = 0; row < events.size(); ++row) {
        const TEventView& e = *events.at(row);
        if (!e.EventTpId()) continue;
        const int category = FVMCalendar->CategoryOf(e);
        if (category == CalendarIds::CatAvailable) continue;
        // Without a studio the event looks for the column whose id is None; if there is no such
        // column it is skipped, like an event of a studio not listed.
        const qint64 studio = e.StudioId() ? e.StudioId()->Id() : qint64(CalendarIds::None);
        const int pos = FStudioModel->FindPosition(QString::number(studio));
        if (pos < 0) continue;
        TPlannerItem item = EventItem(row, e, pos);
        const QString owner = e.EntityIdOw() ? TSysMisc::GetFirstLastName(e.EntityIdOw()->Name()) : QString();
        // The title is the owner's short name. Without an owner a group class reads "Aula" and
        // anything else "Sem responsável"; the event's own title goes into the text below.
        if (category == CalendarIds::CatGroupClass) item.Title = owner.isEmpty() ? QStringLiteral("Aula") : owner;
        else item.Title = owner.isEmpty() ? QStringLiteral("Sem responsável") : owner;
        item.Text = e.Title().ValueOr(QString()).toHtmlEscaped();
        FStudioModel->AddItem(item);
    }
    FStudioModel->EndUpdate();
    FStudioView->update();
    MovePlannerToCurrentHour(FStudioView);
}
