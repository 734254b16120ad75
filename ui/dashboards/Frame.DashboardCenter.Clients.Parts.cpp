/*
 * Draws the panels of the clients dashboard: count tiles, the breakdown of active members, the
 * monthly history, retention and debt bars, age groups and gender. Apart from the history panel,
 * which loads through its own view model, the panels are handed their figures through a refresh
 * method together with the filter record in force. A panel keeps that record, because a later
 * click builds the detail record from it and passes it to the TClientsOpen callback given at
 * construction. So a refresh has to come before the first click, or the detail is built from the
 * filter the panel started with.
 */
#include "Frame.DashboardCenter.Clients.Parts.h"

#include "Dashboard.Clients.Rules.h"
#include "Dashboard.Kit.h"
#include "Dashboard.Sales.Rules.h"
#include "Frame.DonutChart.h"
#include "Grid.View.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Module.Loader.h"
#include "Sys.Deployment.h"
#include "Ui.Widgets.h"
#include "ViewModel.DashboardCenter.Clients.Graph.h"
#include "Ui.NumberBox.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace R = ClientsDashboardRules;
using TMsf = TMembersStatusFilter;
using TGrp = TGroupColumnsDashboardClientsMemberStatus;

namespace {

// Shared by the active tile's text and the breakdown rows, labels and separator, so changing it
// recolours both tiles.
const QString kClientsBlue = QStringLiteral("#266BA6");

// The training site's pages are deployment settings: a module is a link
// only when its setting is an http or https address.
QString ClientsTrainingLink(const char* aKey) { return TSysDeployment::GetInstance().Value(QString::fromLatin1(aKey)).trimmed(); }

// Builds the closing paragraph of a help text. The module name goes through UTF-8 because it holds
// accented letters, while the setting's key is plain Latin-1. With no setting, or one that
// IsSafeLink refuses, the module still appears, but as plain text.
QString ClientsAcademy(const char* aModule, const char* aKey) {
    const QString link = ClientsTrainingLink(aKey);
    const QString module = QString::fromUtf8(aModule);
    // The address is HTML-escaped because it lands inside a quoted href: a quote or ampersand in
    // the setting would otherwise break the tag. Both markers are filled by one arg call, so a
    // percent sequence in the address is not mistaken for the second marker.
    const QString shown = IsSafeLink(link) ? QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), module) : module;
    return QStringLiteral("<p><b>QEN ACADEMY</b><br>Formação online relacionada:<br>%1</p>").arg(shown);
}

// The three help texts: their colours are the four "%1".
QString ClientsActiveHelp() {
    // The colour markers stay open here and are filled by ClientsFilled when the help is shown.
    // ClientsAcademy fills its own marker before the two parts are joined, so the two
    // substitutions do not meet. The limits quoted (60 days, 30 days, 1 to 4 visits) are wording
    // only: the counts reach the tile ready made, so a changed limit has to be changed in this
    // text as well.
    return QStringLiteral(
               "<p><font color=\"%1\"><b>Ativos</b> - todos os clientes com inscrição ativa.</font></p>"
               "<p><font color=\"%1\"><b>Regularizados</b> - clientes ativos sem qualquer quota em dívida.</font></p>"
               "<p><font color=\"%1\"><b>Com Pendentes</b> - clientes ativos com pelo menos uma quota em dívida/pendente.</font></p>"
               "<p><font color=\"%1\"><b>Sem Quotas</b> - clientes ativos sem qualquer quota lançada para o período atual.</font></p>"
               "<p><font color=\"%1\"><b>Live Members</b> - clientes ativos que acederam ao clube nos últimos 60 dias. "
               "<b>Sleepers</b> - clientes ativos que não acederam ao clube nos últimos 60 dias. "
               "<b>Low Users</b> - clientes ativos, inscritos ou ativos há mais de 30 dias, que acederam ao clube entre 1 a 4 vezes "
               "nos últimos 30 dias.</font></p>") +
           ClientsAcademy("Módulo 16", "TrainingModule16Url");
}

// Used for the tile of temporary suspensions. The second paragraph sends the user elsewhere for
// members whose fees alone are suspended, since the text describes this tile as counting suspended
// enrolments.
QString ClientsSuspendHelp() {
    return QStringLiteral(
               "<p><font color=\"%1\">Número de clientes com a inscrição suspensa temporariamente.</font></p>"
               "<p><font color=\"%1\">Uma suspensão só das quotas (sem suspender a inscrição) vê-se em "
               "\"Dashboard > Quotas > Suspensas\".</font></p>") +
           ClientsAcademy("Módulo 3", "TrainingModule3Url");
}

// The tile that uses this text shows no number, so the help explains the list behind it: active
// members grouped by preferred plan.
QString ClientsPlanHelp() {
    return QStringLiteral(
               "<p><font color=\"%1\">Lista de clientes agrupados pelo plano preferido.</font></p>"
               "<p><font color=\"%1\">O plano preferido vê-se e edita-se em \"Entidades > Clientes > (escolher cliente) > Quotas \"; "
               "o sistema preenche-o sozinho quando o plano está configurado para controlar as entradas.</font></p>") +
           ClientsAcademy("Módulo 3", "TrainingModule3Url");
}

// Both variants explain that the groups overlap. A member enrolled for 30 months is counted in the
// groups of 24, 12, 6, 3 and 2 months, so the bars must not be added up to get a number of
// members.
QString ClientsBarsHelp(bool aRetention) {
    return (aRetention ? QStringLiteral(
                             "<p><font color=\"%1\">Nº de clientes com inscrição ativa há pelo menos (x) meses.</font></p>"
                             "<p><font color=\"%1\">Um cliente do grupo de pelo menos 24 meses está também nos grupos de 12, 6, 3 e 2 meses.</font></p>")
                       : QStringLiteral(
                             "<p><font color=\"%1\">Nº de clientes com dívidas há mais de (x) meses.</font></p>"
                             "<p><font color=\"%1\">Um cliente do grupo de mais de 4 meses está também nos grupos de 3, 2 e 1 meses.</font></p>")) +
           ClientsAcademy("Módulo 16", "TrainingModule16Url");
}

// Works on a copy, so the text stored in a tile keeps its markers and can be filled again on the
// next click. The replacement covers each occurrence, so a help text may have as many coloured
// paragraphs as it needs.
QString ClientsFilled(const QString& aHelp) { return QString(aHelp).replace(QStringLiteral("%1"), QStringLiteral("#232B31")); }

// A panel's header: title, description and a "more" button.
QToolButton* ClientsPanelHeader(QWidget* aPanel, QVBoxLayout* aLayout, const QString& aTitle, const QString& aDescription,
                                QToolButton** aInfo = nullptr) {
    // The layouts are created without a parent and get one when they are added below; the labels
    // and buttons belong to the panel from the start, so Qt deletes them with it.
    auto* row = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(aTitle, aPanel);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: #232B31;"));
    auto* description = new QLabel(aDescription, aPanel);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    description->setStyleSheet(QStringLiteral("color: #7F7F7F;"));
    texts->addWidget(title);
    texts->addWidget(description);
    row->addLayout(texts, 1);
    // The help button is optional. A caller that passes a pointer gets the button back through it
    // and must connect it; the bar panels do so, while the age and gender panels pass nothing and
    // have no help.
    if (aInfo) {
        *aInfo = new QToolButton(aPanel);
        (*aInfo)->setObjectName(QStringLiteral("rcInfo"));
        (*aInfo)->setText(QStringLiteral("?"));
        (*aInfo)->setAutoRaise(true);
        row->addWidget(*aInfo, 0, Qt::AlignTop);
    }
    auto* more = new QToolButton(aPanel);
    more->setObjectName(QStringLiteral("btnMore1"));
    more->setText(QStringLiteral("⋮"));
    more->setAutoRaise(true);
    more->setToolTip(QStringLiteral("Mais"));
    row->addWidget(more, 0, Qt::AlignTop);
    // Adding the row hands it to the panel's layout. Callers must have created that layout
    // already, and since they call this before adding their content, the header ends up on top.
    aLayout->addLayout(row);
    // The returned button has no action yet. The caller decides what it does: the bar panels open
    // a menu of groups, the age and gender panels go straight to the detail.
    return more;
}

// The style is tied to the object name, so the white background and rounded corners apply to the
// panel and do not spread to its child widgets. WA_StyledBackground is needed because a custom
// QWidget subclass does not otherwise paint a style sheet background.
void ClientsPanelLook(QWidget* aPanel, const QString& aName) {
    aPanel->setObjectName(aName);
    aPanel->setAttribute(Qt::WA_StyledBackground);
    aPanel->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: 8px; }").arg(aName));
}

// Opens the members behind a figure; a failure building the record or in
// the opening shows in the clicked panel's "Informação".
void ClientsOpenDetail(TfrFrame& aPanel, const TClientsOpen& aOpen, const std::function<TFrameFilterParams()>& aRecord) {
    // The record is built inside the try and only when a callback is set, so a panel without one
    // does no work. The callers' lambdas capture by reference, which is fine because aRecord runs
    // before this function returns. Exceptions not derived from std::exception pass through to the
    // caller.
    try {
        if (aOpen) aOpen(aRecord());
    } catch (const std::exception& e) {
        aPanel.ShowBaseInfoMessage(QString::fromUtf8(e.what()));
    }
}

// A small arrow or equal sign for the history grid's cells.
QImage ClientsArrow(const QString& aName) {
    // A new QImage holds undefined pixels, so it is cleared to transparent before anything is
    // drawn; otherwise the area around the shape would show noise in the cell.
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The name carries both shape and colour: the prefix gives the direction and the suffix the
    // judgement. UpRed is an upward triangle in the bad colour, for a figure whose rise is
    // unwelcome, and DownGreen the reverse. A name that is neither Equal nor ends in Green comes
    // out in the bad colour.
    const bool equal = aName == QLatin1String("Equal");
    const bool up = aName.startsWith(QLatin1String("Up"));
    const QColor color(equal ? R::Unchanged : aName.endsWith(QLatin1String("Green")) ? R::Good : R::Bad);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    if (equal) {
        p.drawRect(2, 3, 8, 2);
        p.drawRect(2, 7, 8, 2);
    } else {
        // Points are in the 12 by 12 pixel space of the image: the upward triangle has its tip at
        // (6, 1), the downward one at (6, 11).
        const QPolygonF tri = up ? QPolygonF({QPointF(6, 1), QPointF(11, 10), QPointF(1, 10)})
                                 : QPolygonF({QPointF(1, 2), QPointF(11, 2), QPointF(6, 11)});
        p.drawPolygon(tri);
    }
    return image;
}

}  // namespace

// ---------------------------------------------------------------- count tile

TFrameDashboardCenterClientsHeader::TFrameDashboardCenterClientsHeader(QWidget* aOwner, TClientsOpen aOpen, const TFrameFilterParams&,
                                                                       TFramesResumeHeaderDashboardClients aKind)
    : TfrFrame(aOwner), FKind(aKind), FOpen(std::move(aOpen)) {
    using K = TFramesResumeHeaderDashboardClients;
    struct TLookOf {
        QString Value, Description, Background, Text;
    };
    // Holds the starting texts and colours of the chosen kind. For kinds that count, the value
    // text "0" is a placeholder until RefreshFrame; for the other two it is a fixed title that
    // stays.
    TLookOf look;
    // The kinds for cancelled members and average stay leave FHelpInfo empty, and that is what
    // hides the help button further down. The default branch serves the tile by plan, and would
    // also take a newly added kind that has no case of its own.
    switch (aKind) {
    case K::tfrhdcActive: look = {QStringLiteral("0"), QStringLiteral("Ativos"), QStringLiteral("#E3EAF0"), kClientsBlue}; FHelpInfo = ClientsActiveHelp(); break;
    case K::tfrhdcSuspensionTemp:
        look = {QStringLiteral("0"), QStringLiteral("Suspensos temporariamente"), QStringLiteral("#F9F3DF"), QStringLiteral("#FFC50A")};
        FHelpInfo = ClientsSuspendHelp();
        break;
    case K::tfrhdcCanceled: look = {QStringLiteral("0"), QStringLiteral("Cancelados"), QStringLiteral("#E2E2E2"), QStringLiteral("#2F2E2F")}; break;
    case K::tfrhdcAverageStay:
        look = {QStringLiteral("Permanência Média"), QStringLiteral("Permanênvia Média"), QStringLiteral("#FFFFFF"), QStringLiteral("#2F2E2F")};
        break;
    default:
        look = {QStringLiteral("Clientes por Plano"), QStringLiteral("Divisão pelo Plano Preferido"), QStringLiteral("#FFFFFF"),
                QStringLiteral("#2F2E2F")};
        FHelpInfo = ClientsPlanHelp();
        break;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FTile = new TDashboardTile(this, look.Value, look.Description, TDashboardTile::TLook{QColor(look.Text), QColor(look.Background), QString()}, false);
    // The tile's own labels are renamed to the names used in these panels, so a lookup by object
    // name or a style rule finds lblValue and lblDescription here.
    FTile->lblTitle()->setObjectName(QStringLiteral("lblValue"));
    // The two kinds that show a title instead of a number get 17 pixel text, while the numbers get
    // 26. RefreshFrame makes the same distinction, so a new kind without a number must be excluded
    // in both places.
    const bool counts = aKind != K::tfrhdcAverageStay && aKind != K::tfrhdcCustomersByPlan;
    FTile->lblTitle()->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: %2px;").arg(look.Text).arg(counts ? 26 : 17));
    FTile->lblSubtitle()->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(FTile);
    FInfo = new QToolButton(FTile);
    FInfo->setObjectName(QStringLiteral("rcInfo"));
    FInfo->setText(QStringLiteral("?"));
    FInfo->setAutoRaise(true);
    FInfo->setStyleSheet(QStringLiteral("color: %1;").arg(look.Text));
    // The help button is put into the layout the tile already has, so it sits inside the coloured
    // area rather than beside it.
    FTile->layout()->addWidget(FInfo);
    FInfo->setVisible(!FHelpInfo.isEmpty());
    // Choosing the tile runs the same action as its "more" button is named for, so both ways in
    // share the rules of btnMoreClick.
    connect(FTile, &TDashboardTile::Chosen, this, [this] { btnMoreClick(); });
    connect(FInfo, &QToolButton::clicked, this, [this] { rcInfoClick(); });
}

QString TFrameDashboardCenterClientsHeader::ValueText() const { return FTile->lblTitle()->text(); }
QToolButton* TFrameDashboardCenterClientsHeader::btnMore() const { return FTile->btnMore(); }

// The constructor ignores the filter record it is given, so this call is what first supplies one.
// The record is stored for all kinds, even those that ignore aValue, because the tile by plan
// needs it to open its list.
void TFrameDashboardCenterClientsHeader::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aValue) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    using K = TFramesResumeHeaderDashboardClients;
    if (FKind != K::tfrhdcAverageStay && FKind != K::tfrhdcCustomersByPlan) FTile->lblTitle()->setText(QString::number(aValue));
}

void TFrameDashboardCenterClientsHeader::btnMoreClick() {
    using K = TFramesResumeHeaderDashboardClients;
    // Average stay has no list behind it, so the click ends in a message and never reaches the
    // detail callback.
    if (FKind == K::tfrhdcAverageStay) {
        ShowBaseInfoMessage(QStringLiteral("BREVEMENTE DISPONIVEL"));
        return;
    }
    // The starting pair, active members without grouping, is what the active tile opens. The
    // suspended and cancelled tiles change the filter alone, and the plan tile changes the
    // grouping alone, so it lists the same members as the active tile but grouped by plan.
    TMsf filter = TMsf::msfTotalActiveMembers;
    TGrp grouping = TGrp::gcdcmsNonAgroup;
    if (FKind == K::tfrhdcSuspensionTemp) filter = TMsf::msfAllStandbyMembers;
    if (FKind == K::tfrhdcCanceled) filter = TMsf::msfAllCanceledMembersSince;
    if (FKind == K::tfrhdcCustomersByPlan) grouping = TGrp::gcdcmsPlan;
    // The time is read at the click and not at the last refresh, so a dashboard left open for
    // hours still builds its detail from the current moment.
    ClientsOpenDetail(*this, FOpen, [&] { return R::TileDetail(FFrameFilterParamsGlobalUnit, TDateTime::Now(), filter, grouping); });
}

void TFrameDashboardCenterClientsHeader::rcInfoClick() {
    if (FHelpInfo.isEmpty()) return;
    // A host that has connected to HelpRequested shows the help itself; without a listener the
    // tile falls back to its own message. Doing one or the other keeps the text from appearing
    // twice.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFrameDashboardCenterClientsHeader::HelpRequested)))
        Q_EMIT HelpRequested(ClientsFilled(FHelpInfo));
    else
        ShowBaseHelpHtmlMessage(ClientsFilled(FHelpInfo));
}

// ---------------------------------------------------------------- breakdown tile

TFrameDashboardCenterClientsHeaderDetail::TFrameDashboardCenterClientsHeaderDetail(QWidget* aOwner, TClientsOpen aOpen,
                                                                                   const TFrameFilterParams& aFrameFilterParams)
    : TfrFrame(aOwner), FOpen(std::move(aOpen)), FFrameFilterParamsGlobal(aFrameFilterParams) {
    ClientsPanelLook(this, QStringLiteral("frmHeaderDetailActive"));
    // Replaces the whole style sheet that ClientsPanelLook has just set, so the order of the two
    // calls matters: swapped, the tile would end up white. The selector must match the object name
    // given in the call above.
    setStyleSheet(QStringLiteral("#frmHeaderDetailActive { background: #E3EAF0; border-radius: 8px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);
    // One entry per line of the tile, in display order. An entry with a null Name stands for the
    // separator; its Filter is not used and it gets no entry in FRows. Warning says whether the
    // row may show its sign, which then depends on the count.
    struct TDef {
        const char* Name;
        QString Title;
        TMsf Filter;
        bool Warning;
    };
    // These two titles mix the blue font tag with italics for the English term, and the label
    // detects the markup by itself. The colour goes in as %1 and the ready-made text as %2, in one
    // call.
    const QString live = QStringLiteral("<font color=\"%1\">%2</font>").arg(kClientsBlue, QStringLiteral("<i>Live Members</i> (Utilizadores)"));
    const QString sleepers = QStringLiteral("<font color=\"%1\">%2</font>").arg(kClientsBlue, QStringLiteral("<i>Sleepers</i> (Não utilizadores)"));
    const TDef defs[] = {
        {"btnPaid", QStringLiteral("Regularizados"), TMsf::msfPaidActiveMembers, false},
        {"btnUnpaid", QStringLiteral("Com pendentes"), TMsf::msfUnpaidActiveMembers, true},
        {"btnNoPerPay", QStringLiteral("Sem quotas"), TMsf::msfActiveMembersWithoutAgreem, true},
        {"btnLiveMembers", live, TMsf::msfLiveActiveMembers, false},
        {"btnSleepers", sleepers, TMsf::msfSleepersActiveMembers, false},
        {"btnLowUsers", QStringLiteral("<i>Low Users</i> (Pouca  utilização)"), TMsf::msfLowActiveMembers, false},
        {nullptr, QString(), TMsf::msfTotalActiveMembers, false},
        {"btnNPSPromoters", QStringLiteral("Promotores"), TMsf::msfNPSActiveMembersPromoters, false},
        {"btnNPSPassives", QStringLiteral("Passivos"), TMsf::msfNPSActiveMembersPassives, true},
        {"btnNPSDetractors", QStringLiteral("Detratores"), TMsf::msfNPSActiveMembersDetractors, true},
        {"btnNPSNone", QStringLiteral("Sem classificação"), TMsf::msfNPSActiveMembersNone, false},
    };
    for (const TDef& d : defs) {
        if (!d.Name) {
            auto* line = new QFrame(this);
            line->setObjectName(QStringLiteral("lnSeparator"));
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: %1;").arg(kClientsBlue));
            layout->addWidget(line);
            continue;
        }
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(d.Name));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        // The filter travels on the button as an integer and is read back at the click, so one
        // handler serves the rows. The cast back in btnOpenDetailClick relies on this being a
        // valid filter value.
        b->setProperty("Tag", int(d.Filter));
        b->setMinimumHeight(26);
        b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        auto* row = new QHBoxLayout(b);
        row->setContentsMargins(0, 0, 0, 0);
        auto* title = new QLabel(d.Title, b);
        title->setObjectName(QStringLiteral("lblTitle"));
        title->setStyleSheet(QStringLiteral("color: %1;").arg(kClientsBlue));
        // The labels cover most of the button's surface. Letting mouse events through them makes a
        // click on the text reach the button; without it, parts of the row could swallow the
        // click.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        // An ignored horizontal size keeps a long title from forcing the tile wider. The title
        // takes what the sign, help and value leave over, and is cut when that is too little.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(title, 1);
        auto* warning = new QLabel(QStringLiteral("⚠"), b);
        warning->setObjectName(QStringLiteral("imgWarning"));
        // The passives' sign uses an alpha of 51 out of 255, a fifth of full strength, so it reads
        // as milder than the full colour used for the other rows.
        warning->setStyleSheet(QStringLiteral("color: %1;").arg(d.Filter == TMsf::msfNPSActiveMembersPassives ? QStringLiteral("rgba(199,0,57,51)")
                                                                                                               : R::Bad));
        warning->setVisible(false);
        warning->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(warning);
        // The help button does not let mouse events through, unlike the labels around it, so
        // clicking it opens the help page and does not also open the row's member list.
        if (d.Filter == TMsf::msfNPSActiveMembersNone) {
            auto* help = new QToolButton(b);
            help->setObjectName(QStringLiteral("rcHelp"));
            help->setText(QStringLiteral("?"));
            help->setAutoRaise(true);
            help->setStyleSheet(QStringLiteral("color: %1;").arg(kClientsBlue));
            row->addWidget(help);
            connect(help, &QToolButton::clicked, this, [] { rcHelpClick(); });
        }
        auto* value = new QLabel(QStringLiteral("0"), b);
        value->setObjectName(QStringLiteral("lblValue"));
        value->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(kClientsBlue));
        value->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The fixed minimum width and right alignment line the numbers up in a column across the
        // rows.
        value->setMinimumWidth(56);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(value);
        layout->addWidget(b);
        // The sign's label is created on each row but remembered only where Warning is set. In the
        // other rows the pointer is null, so RefreshFrame never shows it, however high the count.
        FRows << TRow{d.Filter, b, value, d.Warning ? warning : nullptr};
        connect(b, &QPushButton::clicked, this, [this, b] { btnOpenDetailClick(b->property("Tag").toInt()); });
    }
}

// Returns null for a filter that has no row, such as msfTotalActiveMembers, so the caller has to
// check before using the button.
QPushButton* TFrameDashboardCenterClientsHeaderDetail::Row(TMembersStatusFilter aFilter) const {
    for (const TRow& r : FRows)
        if (r.Filter == aFilter) return r.Button;
    return nullptr;
}

// Gives the text as displayed. After a refresh it ends in a blank ("12 "), while before the first
// one it is "0", so trim it before comparing.
QString TFrameDashboardCenterClientsHeaderDetail::RowValue(TMembersStatusFilter aFilter) const {
    for (const TRow& r : FRows)
        if (r.Filter == aFilter) return r.Value->text();
    return QString();
}

// Asks isHidden and not isVisible, so the answer reflects the row's own state even while the
// dashboard is on a tab that is not showing. A row without a remembered sign answers false.
bool TFrameDashboardCenterClientsHeaderDetail::WarningShown(TMembersStatusFilter aFilter) const {
    for (const TRow& r : FRows)
        if (r.Filter == aFilter) return r.Warning && !r.Warning->isHidden();
    return false;
}

void TFrameDashboardCenterClientsHeaderDetail::RefreshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                            const TViewModelDashboardCenterClients::TCounts& n) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    // Matches counts to rows by filter and not by position, so the rows can be reordered freely.
    // The last case takes any filter not named above it, so a new row without its own case would
    // show the number of members without an NPS rating.
    for (TRow& r : FRows) {
        int v = 0;
        switch (r.Filter) {
        case TMsf::msfPaidActiveMembers: v = n.Paid; break;
        case TMsf::msfUnpaidActiveMembers: v = n.Unpaid; break;
        case TMsf::msfActiveMembersWithoutAgreem: v = n.WithoutAgreem; break;
        case TMsf::msfLiveActiveMembers: v = n.Live; break;
        case TMsf::msfSleepersActiveMembers: v = n.Sleepers; break;
        case TMsf::msfLowActiveMembers: v = n.Low; break;
        case TMsf::msfNPSActiveMembersPromoters: v = n.NPSPromoters; break;
        case TMsf::msfNPSActiveMembersPassives: v = n.NPSPassives; break;
        case TMsf::msfNPSActiveMembersDetractors: v = n.NPSDetractors; break;
        default: v = n.NPSNone; break;
        }
        r.Value->setText(QString::asprintf("%d ", v));
        // With Unpaid at 3 the sign appears, and at 0 it goes away again, so a row clears its
        // warning once the count drops.
        if (r.Warning) r.Warning->setVisible(v > 0);
    }
}

// Needs no instance, which is why the help button's lambda captures nothing. The result is false
// when the setting is empty or refused, and also when the desktop could not open the page.
bool TFrameDashboardCenterClientsHeaderDetail::rcHelpClick() {
    const QString link = ClientsTrainingLink("TrainingModule19Url");
    if (!IsSafeLink(link)) return false;
    return QDesktopServices::openUrl(QUrl(link));
}

// Uses the same record builder as the count tiles, always without grouping, so a row and a tile
// with the same filter open the same list.
void TFrameDashboardCenterClientsHeaderDetail::btnOpenDetailClick(int aFilter) {
    ClientsOpenDetail(*this, FOpen, [&] { return R::TileDetail(FFrameFilterParamsGlobal, TDateTime::Now(), TMsf(aFilter), TGrp::gcdcmsNonAgroup); });
}

// ---------------------------------------------------------------- history

TFrameDashboardCenterClientsGraph::TFrameDashboardCenterClientsGraph(QWidget* aOwner, TClientsOpen aOpen)
    : TfrFrame(aOwner), FViewModel(new TViewModelDashboardCenterClientsGraph(this)), FOpen(std::move(aOpen)) {
    ClientsPanelLook(this, QStringLiteral("frmDashboardCenterClientsGraph"));
    // The pictures are registered by name on the grid class and not on one grid, so that cells can
    // refer to them by name. This happens before the grid is created below.
    for (const char* name : {"UpGreen", "UpRed", "DownGreen", "DownRed", "Equal"})
        TDataGrid::SetPicture(QString::fromLatin1(name), ClientsArrow(QString::fromLatin1(name)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Histórico de"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: #232B31;"));
    auto* subtitle = new QLabel(QStringLiteral("Análise Mensal / Anual"), this);
    subtitle->setObjectName(QStringLiteral("lblSubTitle"));
    subtitle->setStyleSheet(QStringLiteral("color: #7F7F7F;"));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles);
    // The view picker: the four views, the current one preselected.
    FViewList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FViewList->setObjectName(QStringLiteral("FfrmSmallSearchSelectViewEnumBindingOS"));
    FViewList->SetClassName(QStringLiteral("TSelectViewDashboardClients"));
    FViewButton = new TFrameSearchWithButtonAndPopup(this, true, true, 120, false, true, true);
    FViewButton->setObjectName(QStringLiteral("FfrmSmallSearchSelectViewEnumBinding"));
    FViewButton->ffrmObjectSearch = FViewList;
    FViewButton->Init();
    FViewButton->setMinimumWidth(200);
    FViewButton->btnObjctId->setText(FViewModel->ViewDescription());
    // The list is refilled on each opening and told the id of the view in use, so the preselected
    // entry follows earlier choices. NoYear is passed as the year because the picker chooses a
    // view alone.
    connect(FViewButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FViewButton->StartSearch();
        FViewList->RefreshFrame(TSmallSearchType::ByDescription, true, int(FViewModel->View()), TViewModelDashboardCenterClientsGraph::NoYear);
    });
    header->addWidget(FViewButton);
    header->addStretch();
    FYear = new TIntegerBox(this);
    FYear->setObjectName(QStringLiteral("spbYear"));
    FYear->setRange(2000, 2100);
    // The year is set before valueChanged is connected at the end of the constructor, so building
    // the panel starts no load. The first one comes with RefreshFrame, once a filter is known.
    FYear->setValue(TDateTime::Now().Year());
    header->addWidget(FYear);
    FCompare = new QPushButton(QStringLiteral("comparar com ano anterior"), this);
    FCompare->setObjectName(QStringLiteral("btnHomologYear"));
    FCompare->setCheckable(true);
    // Tag, 0 or 1, is the state LoadData reads for the comparison; the button's checked look only
    // mirrors it.
    FCompare->setProperty("Tag", 0);
    header->addWidget(FCompare);
    layout->addLayout(header);

    // Charts come from a module that may not be available. In that case the label shows the
    // loader's text, FChart is not created and BuildChart returns at once, while the grid goes on
    // working.
    QString missing;
    if (const TChartsModule* charts = TModuleLoader::Api<TChartsModule>(&missing)) {
        // One series per view and year; BuildChart shows the chosen view's.
        QList<QPair<QString, QString>> series;
        QList<QColor> colors;
        // The names and colours follow the order of ChartSeries. BuildChart fills the chart from
        // the same list, so that the series with index i is the same one in both places.
        for (const auto& s : TViewModelDashboardCenterClientsGraph::ChartSeries()) {
            series.append({s.Name, s.Text});
            colors << (s.Comparison ? QColor(R::Grey) : QColor(0x23, 0x2B, 0x31));
        }
        FChart = charts->Create(this, QStringLiteral("ChrtMemberStatus"), series, 260);
        FChart->SetLegendVisible(false);
        FChart->SetSeriesColors(colors);
        FChart->Style(QColor(0x23, 0x2B, 0x31), QColor(R::Grey), Qt::white, QColor(), 0, QColor(0xEE, 0xEE, 0xEE));
        layout->addWidget(FChart->Widget());
    } else {
        FChartMissing = new QLabel(missing, this);
        FChartMissing->setObjectName(QStringLiteral("lblChartsMissing"));
        layout->addWidget(FChartMissing);
    }
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Grid());
    FGrid->SetStretchField(QStringLiteral("MonthYear"));
    // Comes to 430 pixels: thirteen rows at the row height of 30 set below, plus 40 more.
    FGrid->setMinimumHeight(13 * 30 + 40);
    FGrid->SetRowHeight(30);
    ConfigGrid(FGrid);
    // The grid stays disabled until a load has brought rows, so its links cannot be clicked while
    // there is nothing behind them.
    FGrid->setEnabled(false);
    layout->addWidget(FGrid, 1);

    connect(FYear, &QSpinBox::valueChanged, this, [this] { LoadData(); });
    connect(FCompare, &QPushButton::clicked, this, [this] {
        // A click on a checkable button already flips its look. The handler flips Tag and then
        // sets the look from it, so the two agree even if they had drifted apart, and the load
        // that follows reads the new value.
        FCompare->setProperty("Tag", FCompare->property("Tag").toInt() == 1 ? 0 : 1);
        FCompare->setChecked(FCompare->property("Tag").toInt() == 1);
        LoadData();
    });
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { CellClicked(aRow, aField); });
    WatchTasks(&FViewModel->Tasks());
}

TFrameDashboardCenterClientsGraph::~TFrameDashboardCenterClientsGraph() = default;

// The dates of the record passed in do not survive: LoadData replaces them with the panel's own
// year, whichever period the dashboard is filtered on.
void TFrameDashboardCenterClientsGraph::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    LoadData();
}

void TFrameDashboardCenterClientsGraph::LoadData() {
    const int year = FYear->value();
    // The period is the whole calendar year. For 2024 it runs from the start of 1 January to one
    // millisecond before the end of 31 December. The dates are written into the stored record, so
    // a cell clicked later opens its detail from the same year.
    FFrameFilterParamsGlobalUnit.StartDate = TDateTime::FromDate(year, 1, 1);
    FFrameFilterParamsGlobalUnit.EndDate = TDateTime::FromDate(year, 12, 31).AddMs(TDateTime::MsPerDay - 1);
    FGrid->setEnabled(false);
    StartLoadingData();
    // The result arrives through the callback, which ends the loading state first, whether the
    // load worked or not. The grid was disabled beforehand, so no cell can be clicked while its
    // rows are being replaced.
    FViewModel->GetMembersDashboardSummary(FFrameFilterParamsGlobalUnit, year, FCompare->property("Tag").toInt() == 1,
                                           [this](bool aOk, const QString& aError) {
                                               StopLoadingData();
                                               // A failed load leaves the chart as it was.
                                               if (aOk) BuildChart();
                                               else ShowBaseInfoMessage(aError);
                                               FGrid->ApplyFieldSizes();
                                               // Depends on the rows the view model holds and not
                                               // on aOk, so an empty year leaves the grid disabled.
                                               FGrid->setEnabled(!FViewModel->Rows().isEmpty());
                                           });
}

void TFrameDashboardCenterClientsGraph::ChooseView(TSelectViewDashboardClients aView) {
    // The view model must change first, because both the button's text and BuildChart read the
    // current view from it.
    FViewModel->SetView(aView);
    FViewButton->btnObjctId->setText(FViewModel->ViewDescription());
    BuildChart();
}

void TFrameDashboardCenterClientsGraph::SearchObject(TSearchedObject& aObject) {
    // Only the views' own entries; a new view needs no server call.
    if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TSelectViewDashboardClients")) return;
    // The popup is closed before the view changes, so the chart is redrawn with the list out of
    // the way. The entry's id is used directly as the view's enum value, so the two have to stay
    // in step.
    FViewButton->EndSearch();
    ChooseView(TSelectViewDashboardClients(aObject.Entry->Id()));
}

void TFrameDashboardCenterClientsGraph::BuildChart() {
    if (!FChart) return;
    // The chart is emptied and built again from scratch on each call, so nothing of an earlier
    // year or view is left behind.
    FChart->Clear();
    TChartPlot plot;
    const QStringList labels = FViewModel->ChartLabels();
    for (int i = 0; i < labels.size(); ++i) {
        plot.XLabels << labels.at(i);
        plot.XLabelAt << i;
    }
    // Points sit at whole positions from 0, and half a step is added on both sides so the outer
    // ones are not cut. Twelve labels give a range from -0.5 to 11.5. With one label or none the
    // upper end stays at 1.5, so the axis never collapses.
    plot.XMin = -0.5;
    plot.XMax = std::max<qsizetype>(labels.size() - 1, 1) + 0.5;
    const R::TAxis axis = FViewModel->ChartAxis();
    plot.YMin = axis.Min;
    plot.YMax = axis.Max;
    // Anchoring the ticks at the axis minimum makes them start at its lower end. With a minimum of
    // 100 and a step of 50 they fall on 100, 150, 200 and so on.
    plot.TickAnchor = axis.Min;
    plot.TickInterval = axis.Step;
    plot.YLabelFormat = QStringLiteral("%.0f");
    // A value's index is its x position, the same numbering as the labels, so the values have to
    // come in label order. The points are white inside, with the line in the series' colour.
    auto series = [&](const QList<double>& aValues, const QColor& aColor) {
        TChartSeriesPlot s;
        s.Color = aColor;
        for (int i = 0; i < aValues.size(); ++i) {
            s.Points << QPointF(i, aValues.at(i));
            s.PointColors << Qt::white;
        }
        plot.Series.push_back(s);
    };
    const auto& all = TViewModelDashboardCenterClientsGraph::ChartSeries();
    // The series of the views not chosen are filled as well and merely hidden. Leaving them out
    // would shift the indexes that ChartSeriesShown works with and the order the chart was created
    // in.
    for (int i = 0; i < all.size(); ++i) {
        series(FViewModel->ChartValues(all.at(i).View, all.at(i).Comparison), all.at(i).Comparison ? QColor(R::Grey) : QColor(0x23, 0x2B, 0x31));
        plot.Series.back().Visible = FViewModel->ChartSeriesShown(i);
    }
    FChart->Fill(plot);
}

void TFrameDashboardCenterClientsGraph::CellClicked(int aRow, const QString& aField) {
    // The grid reports the clicked field by name, while the view model works with column
    // positions. DetailOf fills p and answers whether that cell has members behind it; when it
    // says no, the click does nothing.
    const int column = FViewModel->Grid()->FieldIndex(aField);
    TFrameFilterParams p;
    if (FViewModel->DetailOf(aRow, column, FFrameFilterParamsGlobalUnit, p) && FOpen) FOpen(p);
}

// ---------------------------------------------------------------- retention, debtors

TFrameDashboardCenterClientsBars::TFrameDashboardCenterClientsBars(QWidget* aOwner, TClientsOpen aOpen, TKind aKind)
    : TfrFrame(aOwner), FKind(aKind), FOpen(std::move(aOpen)) {
    // One class serves both bar panels. The kind decides the titles, the menu entries, the
    // direction of the bars and the filter of the detail.
    const bool retention = aKind == TKind::Retention;
    ClientsPanelLook(this, retention ? QStringLiteral("frmDashboardCenterClientsRetention") : QStringLiteral("frmDashboardCenterClientsDebtorByTime"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    QToolButton* more = ClientsPanelHeader(this, layout, retention ? QStringLiteral("Retenção") : QStringLiteral("Devedores por antiguidade"),
                                           retention ? QStringLiteral("Nº de clientes com inscrição ativa há pelo menos (x) meses")
                                                     : QStringLiteral("Nº de clientes com dívidas há mais de (x) meses"),
                                           &FInfo);
    FChart = new TDashboardBarChart(this, retention ? QStringLiteral("chrtRetention") : QStringLiteral("chrtDebtorByTime"));
    FChart->setMinimumHeight(220);
    layout->addWidget(FChart, 1);
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("pppMoreDetail"));
    FMenu->setStyleSheet(QStringLiteral("QMenu { background: #EFEFEF; border: 1px solid #7F7F7F; }"));
    // The order matters: an entry's position plus one is the group number sent to the detail. In
    // the retention menu "6 meses" is third and so means group 3; in the debt menu "4 meses" is
    // group 4. An entry inserted in the middle would renumber those after it.
    const QStringList items = retention ? QStringList{QStringLiteral("2 meses"), QStringLiteral("3 meses"), QStringLiteral("6 meses"),
                                                      QStringLiteral("12 meses"), QStringLiteral("24 meses")}
                                        : QStringList{QStringLiteral("1 mês"), QStringLiteral("2 meses"), QStringLiteral("3 meses"), QStringLiteral("4 meses")};
    for (int i = 0; i < items.size(); ++i) FMenu->addAction(items.at(i), this, [this, i] { ChooseGroup(i + 1); });
    // Places the menu to the left of the button, its right edge at the button's left side and 16
    // pixels below its top, so it opens into the panel instead of past its edge.
    connect(more, &QToolButton::clicked, this, [this, more] { FMenu->popup(more->mapToGlobal(QPoint(-FMenu->sizeHint().width(), 16))); });
    connect(FInfo, &QToolButton::clicked, this, [this] { rcInfoClick(); });
    // The bar widget may have no chart inside, so its events are connected only when there is one.
    // The groups can still be opened from the menu.
    if (FChart->Chart()) {
        FChart->Chart()->OnClicked([this](int, int aCategory) { Serie1Click(aCategory); });
        FChart->Chart()->OnHovered([this](int, int aCategory, bool aIn) { FChart->setToolTip(aIn ? HintText(aCategory) : QString()); });
    }
}

void TFrameDashboardCenterClientsBars::Draw(const QStringList& aLabels, const QList<double>& aValues, const QStringList& aColors) {
    // Kept for HintText, which needs the figure of the bar under the mouse after the drawing is
    // done.
    FValues = aValues;
    TBarPlot plot;
    plot.Categories = aLabels;
    plot.Horizontal = FKind == TKind::Retention;
    plot.ValueLabels = true;
    TBarSeriesPlot s;
    s.Name = QStringLiteral("Serie1");
    s.Values = aValues;
    for (const QString& c : aColors) s.BarColors << QColor(c);
    // The colour of the series as a whole, next to the colours of the single bars. It takes the
    // first of those, or grey when the list is empty, since first() must not be called on an empty
    // list.
    s.Color = aColors.isEmpty() ? QColor(R::Grey) : QColor(aColors.first());
    plot.Series.push_back(s);
    // Starting from 0 means an empty list, or one of zeros, leaves the greatest value at 0. The
    // axis then runs to 10, so the empty chart still has a scale.
    double greatest = 0;
    for (double v : aValues) greatest = std::max(greatest, v);
    const R::TAxis axis{0, greatest > 0 ? greatest : 10, R::AxisStep(greatest)};
    plot.ValueMin = 0;
    plot.ValueTicks = R::Ticks(axis);
    // The axis ends at its last tick, so the top gridline closes the chart. Without ticks it ends
    // at the greatest value, or at 10 when there is none.
    plot.ValueMax = plot.ValueTicks.isEmpty() ? axis.Max : plot.ValueTicks.last().second;
    FChart->Fill(plot);
}

void TFrameDashboardCenterClientsBars::RefeshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                   TViewModelDashboardCenterClients::TList<TRetentionDashboadView> aList) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    // The list is kept because the hint shows its percentages, which the drawing itself does not
    // use.
    FRetentionDashboadViewList = aList;
    // A null list means there is nothing new to draw: the bars stay as they were, while the new
    // filter record already applies to the next click. An empty list is different and does clear
    // the bars.
    if (!aList) return;
    QStringList labels;
    QList<double> values;
    QList<int> ids;
    for (const TRetentionDashboadView* r : *aList) {
        labels << r->RetentionGroupDescription();
        values << r->Total();
        ids << r->RetentionGroupId();
    }
    // The colours are looked up by group id and not by position, so a group keeps its colour
    // whichever groups the list contains.
    Draw(labels, values, R::RetentionColors(ids));
}

// The debt list is not kept: once the labels, values and colours are taken out, nothing reads it
// again. The debt panel's hint works from the stored values.
void TFrameDashboardCenterClientsBars::RefeshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                   TViewModelDashboardCenterClients::TList<TDebtDashboadView> aList) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    if (!aList) return;
    QStringList labels;
    QList<double> values;
    QList<int> ids;
    for (const TDebtDashboadView* r : *aList) {
        labels << r->DebtGroupDescription();
        values << r->Total();
        ids << r->DebtGroupId();
    }
    Draw(labels, values, R::DebtColors(ids));
}

QString TFrameDashboardCenterClientsBars::HintText(int aIndex) const {
    // An index outside the drawn bars counts as 0, so a hover that arrives before any data or
    // after the bars have changed reads nothing out of range.
    const int value = aIndex >= 0 && aIndex < FValues.size() ? int(FValues.at(aIndex)) : 0;
    // Stays empty for the debt panel and before the first retention list, so RetentionHint must
    // cope with having no percentage for the index.
    QList<double> percents;
    if (FKind == TKind::Retention && FRetentionDashboadViewList)
        for (const TRetentionDashboadView* r : *FRetentionDashboadViewList) percents << r->TotalPercent();
    return R::RetentionHint(value, percents, aIndex);
}

void TFrameDashboardCenterClientsBars::Serie1Click(int aIndex) {
    // Turns a bar position counted from 0 into a group number counted from 1: a click on the first
    // bar opens group 1. It relies on the bars arriving in the same order as the menu entries.
    FGroup = aIndex + 1;
    OpenDetail();
}

void TFrameDashboardCenterClientsBars::ChooseGroup(int aGroup) {
    FGroup = aGroup;
    // Hides the menu before the detail opens, so it does not stay on top of it.
    FMenu->hide();
    OpenDetail();
}

void TFrameDashboardCenterClientsBars::OpenDetail() {
    ClientsOpenDetail(*this, FOpen, [&] {
        const TDateTime now = TDateTime::Now();
        // The last two arguments are the debt group and the retention group, in that order. The
        // one that does not apply is 0, so a retention click on group 3 passes 0 and 3, and a debt
        // click passes 3 and 0.
        return FKind == TKind::Retention ? R::PanelDetail(FFrameFilterParamsGlobal, now, TMsf::msfRetentionActiveMembers, TGrp::gcdcmsNonAgroup, 0, FGroup)
                                         : R::PanelDetail(FFrameFilterParamsGlobal, now, TMsf::msfDebtActiveMembers, TGrp::gcdcmsNonAgroup, FGroup, 0);
    });
}

void TFrameDashboardCenterClientsBars::rcInfoClick() {
    // Unlike in the tiles, the text is put together at the click, so the training link reflects
    // the setting as it is at that moment.
    const QString help = ClientsFilled(ClientsBarsHelp(FKind == TKind::Retention));
    if (isSignalConnected(QMetaMethod::fromSignal(&TFrameDashboardCenterClientsBars::HelpRequested)))
        Q_EMIT HelpRequested(help);
    else
        ShowBaseHelpHtmlMessage(help);
}

// ---------------------------------------------------------------- age groups

TFrameDashboardCenterClientsAgeGroup::TFrameDashboardCenterClientsAgeGroup(QWidget* aOwner, TClientsOpen aOpen)
    : TfrFrame(aOwner), FOpen(std::move(aOpen)) {
    ClientsPanelLook(this, QStringLiteral("frmDashboardCenterClientsAgeGroup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    FMore = ClientsPanelHeader(this, layout, QStringLiteral("Faixa Etária"), QStringLiteral("Divisão por faixa etária"));
    auto* body = new QHBoxLayout;
    FDonut = new TFrameDonutChart(this);
    FDonut->setObjectName(QStringLiteral("frmDonutChart"));
    FDonut->setMinimumSize(130, 130);
    body->addWidget(FDonut, 1);
    auto* legend = new QVBoxLayout;
    for (int g = 0; g < 5; ++g) {
        auto* l = new QLabel(this);
        // The names count from 1 while the positions in FLegend, and so in LegendText, count from
        // 0: group 0 is lblAgeGroup1.
        l->setObjectName(QStringLiteral("lblAgeGroup%1").arg(g + 1));
        l->setTextFormat(Qt::RichText);
        legend->addWidget(l);
        FLegend << l;
    }
    body->addLayout(legend);
    layout->addLayout(body, 1);
    connect(FMore, &QToolButton::clicked, this, [this] { btnMore1Click(); });
    // Draws the panel once with an empty list, so the legend has its texts and the ring exists
    // before any data arrives. It has to come after the loop that fills FLegend, because the
    // refresh writes to all five labels.
    RefeshFrame(TFrameFilterParams(), std::make_shared<const TDBList<TAgeGroupDashboadView>>());
}

void TFrameDashboardCenterClientsAgeGroup::RefeshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                       TViewModelDashboardCenterClients::TList<TAgeGroupDashboadView> aList) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    if (!aList) return;
    QList<QPair<int, int>> counts;
    for (const TAgeGroupDashboadView* r : *aList) counts << qMakePair(r->AgeGroupId(), r->Total());
    // AgeDonut turns pairs of group id and total into slices, the count for each legend line and
    // the overall total. Working by id lets the rows come in any order.
    const R::TAgeDonut d = R::AgeDonut(counts);
    FDonut->InitChart(false);
    // The old slices are removed first, because AddPie adds to what is there and a refresh would
    // otherwise draw over the previous ring.
    FDonut->ClearChart();
    for (const R::TAgeSlice& s : d.Slices) FDonut->AddPie(s.Start, s.End, QColor(s.Color), QString(), s.Value);
    // The total goes in the donut's title, and the second text is left empty.
    FDonut->SetTitle(QString::number(d.Total), QString());
    for (int g = 0; g < 5; ++g)
        FLegend[g]->setText(QStringLiteral("<font color=\"%1\">●</font> %2 (%3)").arg(R::AgeColors.at(g), R::AgeLegend.at(g)).arg(d.Counts[g]));
}

// Reading through value() gives null for an index outside the list, so an unknown group answers
// with an empty text instead of failing.
QString TFrameDashboardCenterClientsAgeGroup::LegendText(int aGroup) const { return FLegend.value(aGroup) ? FLegend.value(aGroup)->text() : QString(); }

void TFrameDashboardCenterClientsAgeGroup::btnMore1Click() {
    // Opens the active members grouped by age. It is the same list whichever age group interests
    // the user, because the panel has a single "more" button and no click on a slice.
    ClientsOpenDetail(*this, FOpen, [&] { return R::PanelDetail(FFrameFilterParamsGlobal, TDateTime::Now(), TMsf::msfTotalActiveMembers, TGrp::gcdcmsAgeGroup); });
}

// ---------------------------------------------------------------- gender

TFrameDashboardCenterClientsGender::TFrameDashboardCenterClientsGender(QWidget* aOwner, TClientsOpen aOpen)
    : TfrFrame(aOwner), FOpen(std::move(aOpen)) {
    ClientsPanelLook(this, QStringLiteral("frmDashboardCenterClientsGender"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    FMore = ClientsPanelHeader(this, layout, QStringLiteral("Género"), QStringLiteral("Divisão por género"));
    FChart = new TDashboardBarChart(this, QStringLiteral("chrtGender"));
    FChart->setFixedHeight(60);
    layout->addWidget(FChart);
    auto* legend = new QHBoxLayout;
    // Both arrays are indexed by gender id: 0 male, 1 female, 2 other. RefeshFrame repeats the
    // colours for its bar in the same order, so a change here has to be made there too, or the
    // legend and the bar would disagree.
    static const char* const names[] = {"     Masculino", "     Feminino", "     Outros"};
    static const char* const colors[] = {"#0088B2", "#AD52A1", "#57565C"};
    // The legend's order: female, male, other.
    for (int g : {1, 0, 2}) {
        auto* box = new QVBoxLayout;
        auto* name = new QLabel(QStringLiteral("<font color=\"%1\">●</font>%2").arg(QString::fromLatin1(colors[g]), QString::fromUtf8(names[g])), this);
        // Stored by gender id and not by place in the legend, so the refresh and CountText can go
        // straight from an id to its label although the female count is shown first.
        FCounts[g] = new QLabel(QStringLiteral("(0)"), this);
        FCounts[g]->setObjectName(QStringLiteral("lblGenderCount%1").arg(g));
        box->addWidget(name);
        box->addWidget(FCounts[g]);
        legend->addLayout(box);
    }
    layout->addLayout(legend);
    connect(FMore, &QToolButton::clicked, this, [this] { btnMore1Click(); });
}

void TFrameDashboardCenterClientsGender::RefeshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                     TViewModelDashboardCenterClients::TList<TGenderDashboadView> aList) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    if (!aList) return;
    static const char* const colors[] = {"#0088B2", "#AD52A1", "#57565C"};
    static const char* const series[] = {"SerieMasculino", "SerieFeminino", "SerieOutros"};
    double values[3] = {};
    for (const TGenderDashboadView* r : *aList) {
        // Ids outside 0 to 2 are passed over. They have no label or slot in the arrays, and they
        // are also left out of the total that the shares are worked out from.
        if (r->GenderId() < 0 || r->GenderId() > 2) continue;
        values[r->GenderId()] = r->Total();
        FCounts[r->GenderId()]->setText(QStringLiteral("(%1)").arg(r->Total()));
    }
    const double total = values[0] + values[1] + values[2];
    TBarPlot plot;
    // A single unnamed category makes the three series stack into one horizontal bar, which is why
    // the chart can be as low as 60 pixels.
    plot.Categories = {QString()};
    plot.Horizontal = true;
    plot.Stacked = true;
    plot.BoldCategories = false;
    plot.ValueMin = 0;
    plot.ValueMax = 100;
    for (int g = 0; g < 3; ++g) {
        TBarSeriesPlot s;
        s.Name = QString::fromLatin1(series[g]);
        // The bar shows shares and the legend the counts. Totals of 3, 5 and 2 give 30, 50 and 20,
        // which fill the axis fixed at 0 to 100. With no members at all the shares are 0, which
        // avoids dividing by zero.
        s.Values = {total > 0 ? values[g] * 100.0 / total : 0.0};
        s.Color = QColor(QString::fromLatin1(colors[g]));
        plot.Series.push_back(s);
    }
    FChart->Fill(plot);
}

QString TFrameDashboardCenterClientsGender::CountText(int aGenderId) const {
    // An id outside 0 to 2 answers with an empty text, which differs from "(0)", the text of a
    // gender without members.
    return aGenderId >= 0 && aGenderId <= 2 ? FCounts[aGenderId]->text() : QString();
}

void TFrameDashboardCenterClientsGender::btnMore1Click() {
    // The panel's figures count towards one list: the active members, grouped by gender, with the
    // filter of the last refresh.
    ClientsOpenDetail(*this, FOpen, [&] { return R::PanelDetail(FFrameFilterParamsGlobal, TDateTime::Now(), TMsf::msfTotalActiveMembers, TGrp::gcdcmsGender); });
}
