/*
 * Draws a member's status rows as a vertical timeline inside a scroll area. RefreshFrame deletes
 * the old entries and makes one for each row, with the dot from DotColor and the text from
 * EntryHtml. InitFrame must have built the scroll area first, which the constructor sees to. The
 * entries are not kept in a list: Entries finds them among the direct children of the content
 * widget.
 */
#include "Frame.MbrStatList.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.TimeLine.h"
#include "Members.Layout.h"
#include "SysMisc.h"
#include "Ui.Style.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace MembersLayout;

namespace {

QString Dt(const TDateTime& aValue, const char* aFormat) { return aValue.ToQDateTime().toString(QLatin1String(aFormat)); }

QString Line(const char* aColor, const QString& aText) {
    return QStringLiteral("<font color=\"%1\">%2<br></font>").arg(QLatin1String(aColor), aText);
}

}  // namespace

TFrameMbrStatList::TFrameMbrStatList(QWidget* aParent) : TfrFrame(aParent) { InitFrame(); }

void TFrameMbrStatList::InitFrame() {
    // FScroll doubles as the sign that the frame is built, so a host may call InitFrame again
    // without getting a second layout.
    if (FScroll) return;
    PaintFrame(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(Title(QStringLiteral("Histórico de Estados"), this));
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("vsbBackground"));
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::StyledPanel);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FContent = new QWidget(FScroll);
    FEntries = new QVBoxLayout(FContent);
    FEntries->setContentsMargins(4, 8, 4, 8);
    FEntries->setSpacing(0);
    // This stretch stays the last item and pushes the entries to the top; RefreshFrame inserts
    // each entry just before it.
    FEntries->addStretch();
    FScroll->setWidget(FContent);
    box->addWidget(FScroll, 1);
}

quint32 TFrameMbrStatList::DotColor(int aMemberStatusId) {
    if (aMemberStatusId == 4) return CancelledColor;
    if (aMemberStatusId == 1) return ActiveColor;
    return OtherColor;
}

QString TFrameMbrStatList::EntryHtml(const TMbrStat& aRow) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<font color=\"#232B31\"><b>%1</b><br></font>").arg(Dt(aRow.StartStatus(), "dd-MM-yyyy"));
    html += Line("#232B31", TEnumTranslator::Translate(TMemberStatus(aRow.MemberStatusId())).toHtmlEscaped());
    const TStatusR* reason = aRow.StatusRId();
    html += reason ? Line("#7F7F7F", reason->Title().toHtmlEscaped()) : QStringLiteral("<br>");
    const TUserX* user = aRow.UserXId();
    const QString created = Dt(aRow.Created(), "dd-MM-yyyy  hh:mm     ");
    html += Line("#7F7F7F", (user ? user->UserName().toHtmlEscaped() : QStringLiteral("...")) + QLatin1Char('@') + created.toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

void TFrameMbrStatList::RefreshFrame(const TDBList<TMbrStat>* aMbrStatList) {
    FContent->setUpdatesEnabled(false);
    // Entries returns a list of its own, so deleting children while looping over it is fine, and a
    // deleted widget leaves its layout by itself.
    for (TFrameTimeLine* entry : Entries()) delete entry;
    if (aMbrStatList) {
        const int count = int(aMbrStatList->Count());
        int i = 0;
        for (const TMbrStat* row : *aMbrStatList) {
            // The line goes down to the next entry; a history that ends
            // cancelled ends there.
            const bool last = i == count - 1;
            // With two rows ending in status 4, i is 1 and count is 2, so the last entry gets no
            // line. A single row with status 4 keeps its line, because count is below 2.
            const bool showLine = !(last && count >= 2 && row->MemberStatusId() == 4);
            auto* entry = new TFrameTimeLine(FContent, DotColor(row->MemberStatusId()), EntryHtml(*row), showLine);
            entry->setObjectName(TSysMisc::RandomComponentName());
            entry->setMinimumHeight(EntryHeight);
            entry->setFixedHeight(EntryHeight);
            FEntries->insertWidget(FEntries->count() - 1, entry);
            entry->show();
            ++i;
        }
    }
    FContent->setUpdatesEnabled(true);
}

QList<TFrameTimeLine*> TFrameMbrStatList::Entries() const {
    return FContent->findChildren<TFrameTimeLine*>(QString(), Qt::FindDirectChildrenOnly);
}
