/*
 * Shows the details of a member or a prospect on three stacked pages: a card, the entries of a
 * month and a colour legend. Each RefreshFrame overload resets the card before filling it, and the
 * member one also remembers the id and the last entry date. ShowEntries opens the calendar on that
 * date and RefreshAccessEntry asks the view model for the entries, as does each later change of
 * month. FillEntries turns the answer into the day counts in FBadges, which the calendar paints,
 * and into the lines of the list.
 */
#include "Frame.MemberDetail.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.Photo.h"
#include "Members.Layout.h"
#include "SysMisc.h"
#include "Ui.Style.h"
#include "ViewModel.MemberDetail.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace MembersLayout;

namespace {

QString DetailDate(const TDateTime& aValue, const char* aFormat) { return aValue.ToQDateTime().toString(QLatin1String(aFormat)); }

// Serves as the neutral colour of the last entry dot as well, when the absence is too short for a
// warning.
QColor FontColor() { return TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31)); }

QLabel* Dot(quint32 aColor, QWidget* aParent) {
    auto* l = new QLabel(QStringLiteral("●"), aParent);
    // The colour is written with its alpha first, the form a Qt style sheet reads: 0xFFFFA500
    // becomes #ffffa500.
    l->setStyleSheet(QStringLiteral("color: %1").arg(QColor::fromRgba(aColor).name(QColor::HexArgb)));
    return l;
}

// The month calendar with the number of a day's entries in a dark badge.
class TEntryCalendar : public QCalendarWidget {
public:
    TEntryCalendar(const QMap<QDate, int>& aBadges, QWidget* aParent) : QCalendarWidget(aParent), FBadges(aBadges) {}

protected:
    // The base class paints the day first, so the badge lies on top of it. A date without entries
    // yields 0 from value() and gets no badge.
    void paintCell(QPainter* aPainter, const QRect& aRect, QDate aDate) const override {
        QCalendarWidget::paintCell(aPainter, aRect, aDate);
        const int n = FBadges.value(aDate);
        if (n <= 0) return;
        aPainter->save();
        aPainter->setRenderHint(QPainter::Antialiasing);
        // An 18 pixel circle in the top right corner: for a cell with right() 99 and top 0 it
        // covers x 77 to 95 and y 4 to 22.
        const QRectF badge(aRect.right() - 22, aRect.top() + 4, 18, 18);
        aPainter->setPen(Qt::NoPen);
        aPainter->setBrush(QColor::fromRgba(0xFF232B31));
        aPainter->drawEllipse(badge);
        aPainter->setPen(TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), Qt::white));
        QFont f = aPainter->font();
        // A size in pixels keeps the number in proportion to the badge, whose size is in pixels
        // too.
        f.setPixelSize(11);
        f.setBold(true);
        aPainter->setFont(f);
        aPainter->drawText(badge, Qt::AlignCenter, QString::number(n));
        // The same painter goes on to draw other cells, so the pen, brush and font must be put
        // back.
        aPainter->restore();
    }

private:
    // A reference to the frame's own map, not a copy: counts changed there show at the next
    // repaint. The map must exist whenever the calendar paints.
    const QMap<QDate, int>& FBadges;
};

}  // namespace

// Builds the three pages once. The two flags decide whether the confirm button and the link to the
// entries are shown.
TFrameMemberDetail::TFrameMemberDetail(QWidget* aParent, bool aShowConfirm, bool aShowOpenAccReq)
    : TfrFrame(aParent), FVM(new TViewModelMemberDetail(this)) {
    PaintFrame(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(12, 8, 12, 12);
    auto* header = new QHBoxLayout;
    FBack = new QPushButton(QStringLiteral("‹"), this);
    FBack->setObjectName(QStringLiteral("btnBack"));
    FBack->setFlat(true);
    FBack->hide();
    header->addWidget(FBack);
    header->addStretch();
    FClose = new QPushButton(QStringLiteral("✕"), this);
    FClose->setObjectName(QStringLiteral("btnClientClose"));
    FClose->setFlat(true);
    header->addWidget(FClose);
    box->addLayout(header);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("tcMemberDetail"));
    box->addWidget(FPages, 1);

    // The card.
    auto* card = new QWidget(FPages);
    auto* cv = new QVBoxLayout(card);
    cv->setContentsMargins(0, 8, 0, 0);
    FPhoto = new TFramePhoto(card, nullptr, TPhotoKind::User, TPhotoShape::Circle, true);
    FPhoto->setFixedSize(120, 120);
    cv->addWidget(FPhoto, 0, Qt::AlignHCenter);
    FName = new QLabel(QStringLiteral("Cliente"), card);
    FName->setObjectName(QStringLiteral("lblCodName"));
    QFont big = FName->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    FName->setFont(big);
    FName->setAlignment(Qt::AlignCenter);
    FName->setWordWrap(true);
    cv->addWidget(FName);
    FStatus = new QLabel(card);
    FStatus->setObjectName(QStringLiteral("lblStatusAndCod"));
    FStatus->setAlignment(Qt::AlignCenter);
    cv->addWidget(FStatus);
    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(10);
    FLastEntryGlyph = new QLabel(QStringLiteral("●"), card);
    rows->addWidget(FLastEntryGlyph, 0, 0);
    FLastEntry = new QLabel(card);
    FLastEntry->setObjectName(QStringLiteral("lbiLastEntry"));
    rows->addWidget(FLastEntry, 0, 1);
    FShowAll = new QPushButton(QStringLiteral("Ver todas"), card);
    FShowAll->setFlat(true);
    FShowAll->setProperty("link", true);
    FShowAll->setVisible(aShowOpenAccReq);
    rows->addWidget(FShowAll, 0, 2);
    const char* const glyph[] = {"€", "☎", "✉"};
    // Addresses of the label fields, so one loop can create each label and store it. The three
    // arrays must keep the same order. Rows start at 1 because row 0 holds the last entry.
    QLabel** targets[] = {&FPayment, &FCellPhone, &FEmail};
    const char* const names[] = {"lbiPayment", "lbiCellPhone", "lbiEmail"};
    for (int i = 0; i < 3; ++i) {
        rows->addWidget(new QLabel(QString::fromUtf8(glyph[i]), card), i + 1, 0);
        *targets[i] = new QLabel(card);
        (*targets[i])->setObjectName(QLatin1String(names[i]));
        rows->addWidget(*targets[i], i + 1, 1, 1, 2);
    }
    rows->setColumnStretch(1, 1);
    cv->addLayout(rows);
    cv->addStretch();
    FLegend = new QPushButton(QStringLiteral("Ver legenda"), card);
    FLegend->setFlat(true);
    FLegend->setProperty("link", true);
    cv->addWidget(FLegend, 0, Qt::AlignHCenter);
    FConfirm = new QPushButton(QStringLiteral("Confirmar"), card);
    FConfirm->setObjectName(QStringLiteral("btnClientConfirm"));
    FConfirm->setMinimumHeight(EditHeight);
    FConfirm->setVisible(aShowConfirm);
    // Disabled as well as hidden, since click() still works on a button that is merely hidden.
    FConfirm->setEnabled(aShowConfirm);
    cv->addWidget(FConfirm);
    FPages->addWidget(card);

    // The entries.
    FAccess = new QTabWidget(FPages);
    FAccess->setObjectName(QStringLiteral("tcAccess"));
    // The calendar keeps a reference to FBadges, so RefreshAccessEntry and FillEntries only change
    // the map and ask for a repaint.
    FCalendar = new TEntryCalendar(FBadges, FAccess);
    FCalendar->setObjectName(QStringLiteral("clEntry"));
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FCalendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Portugal));
    FCalendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // Portugal's short day names are whole words ("domingo", "segunda"),
    // wider than a day's column: the header reads the usual three letters
    // ("dom.", "seg."), the rest of the calendar keeps Portugal's locale.
    if (auto* days = FCalendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        days->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FAccess->addTab(FCalendar, QStringLiteral("Calendário"));
    FEntries = new QListWidget(FAccess);
    FEntries->setObjectName(QStringLiteral("lstEntry"));
    FAccess->addTab(FEntries, QStringLiteral("Detalhe"));
    FPages->addWidget(FAccess);

    // The legend.
    auto* legend = new QWidget(FPages);
    auto* lg = new QGridLayout(legend);
    // Both helpers below share this row counter. A section takes a whole row; an entry puts its
    // dot and text in one row and only then moves on. At the end r is the first free row, which
    // takes the stretch.
    int r = 0;
    auto section = [&](const QString& aTitle) { lg->addWidget(Title(aTitle, legend), r++, 0, 1, 2); };
    auto entry = [&](quint32 aColor, const QString& aText) {
        lg->addWidget(Dot(aColor, legend), r, 0);
        lg->addWidget(new QLabel(aText, legend), r++, 1);
    };
    section(QStringLiteral("Entradas"));
    // These two limits describe the thresholds in LastEntryColor, and the texts must change
    // together with them.
    entry(0xFFFFA500, QStringLiteral("Ausência > 7 dias"));
    entry(0xFFFF0000, QStringLiteral("Ausência > 14 dias"));
    section(QStringLiteral("Novo Cliente"));
    entry(0xFF16AAE5, QStringLiteral("Novo cliente há 1 mês"));
    entry(0xFF06BBAE, QStringLiteral("Novo cliente há 2 meses"));
    entry(0xFFFFC300, QStringLiteral("Novo cliente há 3 meses"));
    section(QStringLiteral("Estado do Cliente"));
    // The same colour constants RefreshFrame uses for the ring around the photo, so legend and
    // card agree.
    entry(ActiveColor, QStringLiteral("Cliente está Ativo"));
    entry(SuspendedColor, QStringLiteral("Cliente está Suspenso"));
    entry(CancelledColor, QStringLiteral("Cliente está Cancelado"));
    lg->setColumnStretch(1, 1);
    lg->setRowStretch(r, 1);
    FPages->addWidget(legend);

    connect(FShowAll, &QPushButton::clicked, this, &TFrameMemberDetail::ShowEntries);
    connect(FLegend, &QPushButton::clicked, this, &TFrameMemberDetail::ShowLegend);
    connect(FBack, &QPushButton::clicked, this, &TFrameMemberDetail::ShowCard);
    // Paging to another month loads that month, passing its first day as the date. ShowEntries
    // blocks this signal while it positions the calendar.
    connect(FCalendar, &QCalendarWidget::currentPageChanged, this,
            [this](int aYear, int aMonth) { RefreshAccessEntry(TDateTime::FromDate(aYear, aMonth, 1)); });
    WatchTasks(&FVM->Tasks());
    // Must come last, because it writes to widgets of all the parts built above.
    ClearData();
}

TFrameMemberDetail::~TFrameMemberDetail() = default;

// 0 is the card, 1 the entries and 2 the legend, from the order in which the pages were added.
int TFrameMemberDetail::PageIndex() const { return FPages->currentIndex(); }

// The range is checked before the cast to TGender, so an id outside 0 to 2 gives "..." and is not
// translated.
QString TFrameMemberDetail::GenderLetter(int aGenderId) {
    if (aGenderId < 0 || aGenderId > 2) return QStringLiteral("...");
    return TEnumTranslator::Translate(TGender(aGenderId)).left(1);
}

// Whole days: 7 or fewer stay neutral, 8 to 14 turn orange, 15 or more red. This matches the
// legend's "> 7" and "> 14".
QColor TFrameMemberDetail::LastEntryColor(int aDays) {
    if (aDays >= 15) return QColor::fromRgba(0xFFFF0000);
    if (aDays >= 8) return QColor::fromRgba(0xFFFFA500);
    return FontColor();
}

// The time is passed in, so the age depends only on the arguments. Code 12 with an unknown gender,
// no birthday and status 4 reads "Código: 12 | Género: ... | Idade:... (Cancelado)".
QString TFrameMemberDetail::StatusLine(const TMemberDetailView& aView, TDateTime aNow) {
    QString line = QStringLiteral("Código: ") + aView.CustomCod() + QStringLiteral(" | Género: ") + GenderLetter(aView.GenderId());
    line += aView.Birthday().IsZero() ? QStringLiteral(" | Idade:...")
                                      : QStringLiteral(" | Idade: ") + QString::number(TSysMisc::AgeOfAPerson(aView.Birthday(), aNow));
    if (aView.MemberStatus() == 4) line += QStringLiteral(" (") + QStringLiteral("Cancelado") + QStringLiteral(")");
    return line;
}

// Colour 0 means no ring; any other value is switched on and kept in FRingColor.
void TFrameMemberDetail::SetRing(quint32 aColor, bool aDisabled) {
    FRingColor = aColor;
    if (aColor) FPhoto->SetStatusOn(aColor, aDisabled);
    else FPhoto->SetStatusOff();
}

// Brings the card back to its placeholder texts and to the front, so nothing of the previous
// person remains in fields the next one does not fill. The entries and their badges are left
// alone.
void TFrameMemberDetail::ClearCard() {
    FPages->setCurrentIndex(0);
    FBack->hide();
    FPhoto->RefreshFrame(false, nullptr, TIsNewMemberStatus::inmsNone);
    SetRing(0, false);
    FName->clear();
    FStatus->clear();
    FLastEntry->setText(QStringLiteral("Última entrada..."));
    FLastEntryColor = FontColor();
    FLastEntryGlyph->setStyleSheet(QStringLiteral("color: %1").arg(FLastEntryColor.name()));
    FPayment->setText(QStringLiteral("Pagamentos..."));
    FCellPhone->setText(QStringLiteral("Sem telemóvel"));
    FEmail->setText(QStringLiteral("Email"));
    // Needed after a prospect, whose RefreshFrame hides this button.
    FLegend->show();
}

void TFrameMemberDetail::ClearData() {
    ClearCard();
    FEntries->clear();
    FBadges.clear();
    FCalendar->update();
}

// A null view leaves the current card as it is.
void TFrameMemberDetail::RefreshFrame(const TMemberDetailView* aView) {
    if (!aView) return;
    FMemberId = aView->Id();
    const TDateTime now = TDateTime::Now();
    // For a member without entries this stays the date, so ShowEntries opens on the current month.
    FLastEntryDate = now;
    // Drops a load of entries still pending, so rows of the member shown before do not arrive
    // under this one.
    FVM->Tasks().Cancel(QStringLiteral("entries"));
    ClearCard();
    // A record with just the id and version of the photo, held by the frame because FPhoto gets a
    // raw pointer. ClearCard has already given FPhoto a null record before the old one is
    // destroyed here.
    FPhotoRecord = std::make_unique<TPhoto>();
    FPhotoRecord->SetId(aView->PhotoId());
    FPhotoRecord->SetRecVersion(aView->PhotoRecversion());
    FPhoto->RefreshFrame(false, aView->PhotoId() != 0 ? FPhotoRecord.get() : nullptr, TIsNewMemberStatus(aView->NewMemberStatus()));
    // Only statuses 1, 3 and 4 have a ring, and only 4 is drawn as disabled; StatusLine adds
    // "Cancelado" for that same value.
    switch (aView->MemberStatus()) {
    case 1: SetRing(ActiveColor, false); break;
    case 3: SetRing(SuspendedColor, false); break;
    case 4: SetRing(CancelledColor, true); break;
    default: SetRing(0, false); break;
    }
    FName->setText(aView->Name());
    FStatus->setText(StatusLine(*aView, now));
    if (aView->LastEntryDate().IsZero()) {
        FLastEntry->setText(QStringLiteral("Sem entradas"));
    } else {
        FLastEntry->setText(QStringLiteral("Última entrada: %1").arg(DetailDate(aView->LastEntryDate(), "dd-MM-yyyy")));
        FLastEntryDate = aView->LastEntryDate();
        // Counts calendar days and ignores the time: an entry at 23:50 yesterday is one day old
        // even just after midnight.
        FLastEntryColor = LastEntryColor(int(aView->LastEntryDate().Date().daysTo(now.Date())));
        FLastEntryGlyph->setStyleSheet(QStringLiteral("color: %1").arg(FLastEntryColor.name()));
    }
    FPayment->setText(aView->PaymentOk() ? QStringLiteral("Pagamentos em dia") : QStringLiteral("Pagamentos em atraso"));
    FCellPhone->setText(aView->CellPhone().isEmpty() ? QStringLiteral("Sem telemóvel") : aView->CellPhone());
    FEmail->setText(aView->Email().isEmpty() ? QStringLiteral("Sem e-mail") : aView->Email());
}

// The prospect's card. Last entry and payments keep the placeholders from ClearCard, because
// nothing here fills them.
void TFrameMemberDetail::RefreshFrame(const TProspecView* aView) {
    if (!aView) return;
    // Id 0 makes RefreshAccessEntry stop after clearing, so no member's entries are requested for
    // a prospect.
    FMemberId = 0;
    FVM->Tasks().Cancel(QStringLiteral("entries"));
    ClearCard();
    FLegend->hide();
    FName->setText(aView->Name());
    const int status = aView->ProspectStatusId();
    QString text;
    // An open prospect shows its stage. Otherwise the status itself is shown, with the won colour
    // for psWin and the lost colour for every other value.
    if (status == int(TProspectStatus::psOpen)) {
        text = TEnumTranslator::Translate(TProspectStage(aView->ProspectStageId()));
        SetRing(ProspectOpenColor, false);
    } else {
        text = TEnumTranslator::Translate(TProspectStatus(status));
        SetRing(status == int(TProspectStatus::psWin) ? ProspectWonColor : ProspectLostColor, false);
    }
    FStatus->setText(QStringLiteral("PRS") + QString::number(aView->Id()) + QStringLiteral(" | Estado: ") + text);
    // A missing value and an empty text both end up as the "Sem ..." wording.
    const QString phone = aView->CellPhone().ValueOrDefault();
    const QString mail = aView->Email().ValueOrDefault();
    FCellPhone->setText(phone.isEmpty() ? QStringLiteral("Sem telemóvel") : phone);
    FEmail->setText(mail.isEmpty() ? QStringLiteral("Sem e-mail") : mail);
}

void TFrameMemberDetail::ShowEntries() {
    FPages->setCurrentIndex(1);
    FAccess->setCurrentIndex(0);
    FBack->show();
    {
        // Moving the calendar would emit currentPageChanged and start a load of its own. With the
        // signals blocked, the call after this block is the only load, and it also runs when the
        // month was already showing.
        const QSignalBlocker block(FCalendar);
        FCalendar->setSelectedDate(FLastEntryDate.Date());
        FCalendar->setCurrentPage(FLastEntryDate.Year(), FLastEntryDate.Month());
    }
    RefreshAccessEntry(FLastEntryDate);
}

void TFrameMemberDetail::ShowLegend() {
    FPages->setCurrentIndex(2);
    FBack->show();
}

// Only switches the page; the card keeps its contents and nothing is loaded again.
void TFrameMemberDetail::ShowCard() {
    FPages->setCurrentIndex(0);
    FBack->hide();
}

// Empties badges and list before asking, so the old month is not shown while the new one loads,
// nor when there is no member.
void TFrameMemberDetail::RefreshAccessEntry(TDateTime aDate) {
    FBadges.clear();
    FCalendar->update();
    FEntries->clear();
    if (FMemberId <= 0) return;
    FVM->GetAccessEntityDates(FMemberId, aDate, [this](const QString& aError) { FillEntries(aError); });
}

// An empty text means success. On an error the message is shown and the list stays empty, as
// RefreshAccessEntry left it.
void TFrameMemberDetail::FillEntries(const QString& aError) {
    if (!aError.isEmpty()) {
        ShowBaseErrorMessage(aError);
        return;
    }
    const QList<const TAccReq*> rows = FVM->AccReqList();
    // A day not yet in the map starts at 0, so three rows with the same check-in date give a badge
    // of 3.
    for (const TAccReq* r : rows) ++FBadges[r->CheckIn().Date()];
    FCalendar->update();
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    for (const TAccReq* r : rows) {
        const QDateTime at = r->CheckIn().ToQDateTime();
        // The date goes through the Portuguese locale for its month and day names; the time is
        // plain 24 hour text such as 09:05.
        QString text = pt.toString(at.date(), QStringLiteral("MMMM dd ddd")) + QStringLiteral("   ") + at.toString(QStringLiteral("hh:mm"));
        // An entry without a device simply ends after the time.
        if (const TAccDev* dev = r->AccDevIdIn()) text += QStringLiteral("   ") + dev->DeviceName();
        // Giving the list as parent both appends the item and hands over its ownership, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(text, FEntries);
        item->setSizeHint(QSize(0, 38));
    }
}
