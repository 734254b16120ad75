#pragma once
// The agenda as other areas' pages embed it over themselves (the trainer's
// page, the nutrition record): the classes area installs the maker at start;
// a page without one shows a placeholder naming the frame. Also the filter
// records those pages and the shell open the agenda with.

#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <QString>

#include <functional>

class QWidget;
class TMember;

class iAgendaOverlay {
public:
    virtual ~iAgendaOverlay() = default;
    // The agenda's widget, parented by the host's overlay body.
    virtual QWidget* AgendaWidget() = 0;
    // Applies the filter with the member (copied: the host's record may be
    // replaced), closes the filter drawer and shows the filter's view.
    virtual void Open(const TFrameFilterParams& aParams, const TMember* aMember) = 0;
};

// What the agenda tells its host.
struct TAgendaOverlayHost {
    std::function<void(const QString&)> SetTitle;
    // An appointment or a task of the member was saved.
    std::function<void()> Saved;
};

namespace AgendaOverlay {
using TMaker = std::function<iAgendaOverlay*(QWidget* aParent, TAgendaOverlayHost aHost)>;
void SetMaker(TMaker aMaker);
bool HasMaker();
// nullptr without a maker; the agenda belongs to aParent.
iAgendaOverlay* Make(QWidget* aParent, TAgendaOverlayHost aHost);
inline const QString PlaceholderName = QStringLiteral("TFrameCalendarV2");
inline const QString OverlayTitle = QStringLiteral("Agendar Sessão");
// What "Novo Agendamento" / "Nova Tarefa" say while the company runs without
// the new agenda (a system setting only support changes).
inline const QString NotEnabledText =
    QStringLiteral("A agenda não está ativa nesta empresa. Peça ao suporte para ativar a nova agenda.");

// The week of aNow, Monday 0:00 to the end of Sunday, on the club, for one
// staff member (the agenda button of the main window), group classes shown.
TFrameFilterParams CurrentWeek(const TDateTime& aNow, int aClubId, const QString& aClubName, qint64 aEntityId,
                               const QString& aEntityName, int aEntityTypeId);
// "Nova Tarefa" / "Novo Agendamento" of a member's page: the current week of
// the signed-in staff member, open tasks of every type, no member filter.
TFrameFilterParams NewEntry(const TDateTime& aNow, int aClubId, const QString& aClubName, qint64 aStaffEntityId,
                            const QString& aStaffName, int aStaffEntityTypeId);
// A member page's "[ver+]" of the next appointments (aTasks false: the
// appointments list) or of the open tasks (the task list): the current week,
// every staff member, the member as the entity filter, group classes hidden.
TFrameFilterParams MemberLists(const TDateTime& aNow, int aClubId, const QString& aClubName, qint64 aMemberId,
                               const QString& aMemberName, const QString& aMemberCode, bool aTasks);
}  // namespace AgendaOverlay
