/*
 * Builds three panels in code and fills them with texts and colours worked out by the profile view
 * model. The profile block lays out its labels, lists and shortcut buttons once, in its
 * constructor; later refreshes change their contents and leave the layout alone. RefreshFrame
 * clears everything, then copies the card, events, tasks and dashboard counts from FVM, which may
 * be null. The reload methods ask the view model for one list and refill it when the job reports
 * back. Clicks leave as signals, and the two smaller panels are handed ready texts through
 * ShowPlans and SetLine.
 */
#include "Frame.MemberProfile.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Members.Layout.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.MemberProfile.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace MembersLayout;

namespace {

using TVM = TViewModelMemberProfile;

// Name is the object name of the value label and the key for ValueLabel. Caption holds accented
// letters, so it is decoded as UTF-8.
struct TProfileFact {
    const char* Name;
    const char* Caption;
};
// The order here is the order of the grid rows and of FValues. RefreshFrame looks labels up by
// these names and uses the result directly, so a name changed here must change there too.
constexpr TProfileFact kProfileFacts[] = {{"txtBirthday", "Data de nascimento"}, {"txtGender", "Género"},
                                          {"txtLastEntry", "Última entrada"},   {"txtCellPhone", "Telemóvel"},
                                          {"txtEmail", "E-mail"},               {"txtJob", "Profissão"},
                                          {"txtNutrio", "Nutricionista"},       {"txtTrainer", "Professor"},
                                          {"txtSaleMan", "Comercial"}};

// The HexArgb form keeps the alpha and is accepted by Qt style sheets. Opaque black, for example,
// becomes "#ff000000".
QString profileColourName(const QString& aSetting, const QColor& aDefault) {
    return TVM::ColourOf(aSetting, aDefault).name(QColor::HexArgb);
}

// The size is set on the font and the colour through the style sheet, so neither overrides the
// other. Plain text makes a name or description that contains markup characters appear literally.
QLabel* profileText(QWidget* aParent, const char* aName, const QString& aText, int aPixelSize, const QString& aColour) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QLatin1String(aName));
    QFont f = l->font();
    f.setPixelSize(aPixelSize);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1").arg(aColour));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// One list row (48 high): the dot, the small first line and the larger second.
void profileRow(QListWidget* aList, qint64 aRecordId, const QColor& aDot, const char* aFirstName, const QString& aFirst,
                const char* aSecondName, const QString& aSecond) {
    const QString font = profileColourName(TSysVarSettingsVantor::GetInstance().FormFontColor(), Qt::black);
    auto* w = new QWidget(aList);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(4, 0, 4, 0);
    QLabel* dot = profileText(w, "txtColor", QStringLiteral("•"), 32, aDot.name(QColor::HexArgb));
    dot->setFixedWidth(22);
    h->addWidget(dot);
    auto* v = new QVBoxLayout;
    v->setSpacing(0);
    v->addWidget(profileText(w, aFirstName, aFirst, 12, font));
    v->addWidget(profileText(w, aSecondName, aSecond, 14, font));
    h->addLayout(v, 1);
    auto* item = new QListWidgetItem(aList);
    // The record id travels with the item, so a row can be traced back to its event or task
    // without keeping the view model's pointer.
    item->setData(Qt::UserRole, aRecordId);
    // The height must be given here because the item has no text of its own to size it. The lists'
    // minimum height counts on the same 48: 2 * 48 + 4 = 100 pixels for two rows.
    item->setSizeHint(QSize(0, 48));
    // The item must already be in the list for this call, which its constructor took care of. The
    // list then owns the widget and deletes it with the row, so clear() is enough to drop both.
    aList->setItemWidget(item, w);
}

}  // namespace

// Two equal columns sit inside a scroll area: the facts on the left, the lists and counters on the
// right. The view model is not needed yet; the block starts in its cleared state and waits for
// SetViewModel and RefreshFrame.
TFrameMemberProfile::TFrameMemberProfile(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("frmMemberProfile"));
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const QString font = profileColourName(s.FormFontColor(), Qt::black);
    const QString emptyColour = profileColourName(s.FormTextHeader2Color(), Qt::gray);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(16, 12, 16, 12);
    columns->setSpacing(24);
    scroll->setWidget(page);
    outer->addWidget(scroll);

    // Left: the facts and the payment line.
    auto* facts = new QWidget(page);
    auto* grid = new QGridLayout(facts);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const TProfileFact& f : kProfileFacts) {
        QLabel* caption = profileText(facts, "", QString::fromUtf8(f.Caption), 12, emptyColour);
        grid->addWidget(caption, row, 0);
        QLabel* value = profileText(facts, f.Name, QString(), 14, font);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, row, 1);
        FValues << value;
        ++row;
    }
    FPayment = new QLabel(facts);
    FPayment->setObjectName(QStringLiteral("lblPayment"));
    // The payment text comes as HTML with a link. Without rich text and mouse access to links,
    // linkActivated would not fire; the link's target is ignored, as the click itself is the
    // request.
    FPayment->setTextFormat(Qt::RichText);
    FPayment->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(FPayment, &QLabel::linkActivated, this, [this] { emit ContractedPlansRequested(); });
    // After the loop row is one past the last fact: nine facts fill rows 0 to 8, the payment line
    // takes row 9 across both columns, and row 10 absorbs the spare height.
    grid->addWidget(FPayment, row, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
    columns->addWidget(facts, 1);

    // Right: the lists and the last 30 days.
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    // The tag is both the index into FOpen and the value sent with OpenRequested, so it must stay
    // within 0 to 3. The click handler copies it, because it runs long after this constructor's
    // locals are gone.
    auto openButton = [&](QWidget* aParent, int aTag, const char* aName, const QString& aText) {
        auto* b = new QPushButton(aText, aParent);
        b->setObjectName(QLatin1String(aName));
        b->setProperty("Tag", aTag);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, aTag] { emit OpenRequested(aTag); });
        FOpen[aTag] = b;
        return b;
    };
    // Adds one section to the right column: title with its shortcut, empty text, then list. The
    // list and label pointers come by reference so that the members themselves are set.
    auto list = [&](const QString& aTitle, const QString& aEmpty, QListWidget*& aList, QLabel*& aNone, int aTag, const char* aButton,
                    const char* aListName, const char* aNoneName) {
        auto* head = new QHBoxLayout;
        head->addWidget(Title(aTitle, page), 1);
        QPushButton* open = openButton(page, aTag, aButton, QStringLiteral("[ver+]"));
        open->setFlat(true);
        head->addWidget(open);
        right->addLayout(head);
        aNone = profileText(page, aNoneName, aEmpty, 12, emptyColour);
        right->addWidget(aNone);
        aList = new QListWidget(page);
        aList->setObjectName(QLatin1String(aListName));
        aList->setSelectionMode(QAbstractItemView::NoSelection);
        // Two rows at least: the column must fit the smallest window
        // (1366x768) with "Nos últimos 30 dias" in sight; more rows scroll.
        aList->setMinimumHeight(2 * 48 + 4);
        aList->setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; }")
                                 .arg(profileColourName(s.FormBackgroundColor(), Qt::white)));
        right->addWidget(aList, 1);
    };
    list(QStringLiteral("Próximos agendamentos"), TVM::NoEvents, FEvents, FNoEvents, otEvents, "btnOpenEvent", "lvEvent", "lblNoEvent");
    list(QStringLiteral("Tarefas em aberto"), TVM::NoTasks, FTasks, FNoTasks, otTasks, "btnOpenTaxkX", "lvTaskX", "lblNoTaskX");
    right->addWidget(Title(QStringLiteral("Nos últimos 30 dias"), page));
    auto* counters = new QHBoxLayout;
    QPushButton* entries = openButton(page, otEntries, "btnEntries", QStringLiteral("Entradas"));
    QPushButton* classes = openButton(page, otGroupClasses, "btnGroupClasses", QStringLiteral("Aulas de Grupo"));
    for (QPushButton* b : {entries, classes}) {
        b->setStyleSheet(QStringLiteral("QPushButton { min-height: 46px; padding: 4px; text-align: left; }"));
        counters->addWidget(b);
    }
    right->addLayout(counters);
    columns->addLayout(right, 1);
    // Must come last: it uses the lists, the empty labels and both counter buttons, which have to
    // exist by now.
    ClearValues();
}

TFrameMemberProfile::~TFrameMemberProfile() = default;

// Returns null for a name that is not in kProfileFacts.
QLabel* TFrameMemberProfile::ValueLabel(const QString& aName) const {
    for (QLabel* l : FValues)
        if (l->objectName() == aName) return l;
    return nullptr;
}

// Brings the block to the state without a card, with both empty texts in sight.
void TFrameMemberProfile::ClearValues() {
    for (QLabel* l : FValues) l->clear();
    FPayment->clear();
    FEvents->clear();
    FTasks->clear();
    FNoEvents->show();
    FNoTasks->show();
    // RefreshFrame adds a second line with the count to these two captions, so a count from the
    // previous member has to be removed here.
    FOpen[otEntries]->setText(QStringLiteral("Entradas"));
    FOpen[otGroupClasses]->setText(QStringLiteral("Aulas de Grupo"));
}

// Safe to call repeatedly, since it starts from ClearValues and nothing of the former member stays
// behind. Painting of the lists is held back meanwhile, so the cleared state does not flash; there
// is no early return, because updates must be switched on again on every path.
void TFrameMemberProfile::RefreshFrame() {
    FEvents->setUpdatesEnabled(false);
    FTasks->setUpdatesEnabled(false);
    ClearValues();
    const TMemberDetailView* card = FVM ? FVM->Card() : nullptr;
    if (card) {
        auto set = [this](const char* aName, const QString& aText) { ValueLabel(QLatin1String(aName))->setText(aText); };
        set("txtBirthday", TVM::BirthdayText(card->Birthday(), TDateTime::Today()));
        set("txtGender", TVM::GenderText(card->GenderId()));
        set("txtLastEntry", TVM::LastEntryText(card->LastEntryDate()));
        set("txtCellPhone", card->CellPhone());
        set("txtEmail", card->Email());
        set("txtNutrio", card->NutrioName());
        set("txtTrainer", card->TrainerName());
        set("txtSaleMan", card->SaleManName());
        // The text and its colour are derived from the same flag, so they must be set together.
        FPayment->setText(TVM::PaymentHtml(card->PaymentOk()));
        FPayment->setStyleSheet(QStringLiteral("color: %1").arg(TVM::PaymentColour(card->PaymentOk()).name(QColor::HexArgb)));
        FillEvents();
        FillTasks();
        // The dashboard may be missing while the card is there; the two buttons then keep their
        // plain captions.
        if (const TMemberDashboardView* d = FVM->Dashboard()) {
            FOpen[otEntries]->setText(QStringLiteral("Entradas\n") + TVM::EntriesText(d->AccReqCount()));
            FOpen[otGroupClasses]->setText(QStringLiteral("Aulas de Grupo\n") + TVM::ClassesText(d->DaiClaPCount()));
        }
    }
    FEvents->setUpdatesEnabled(true);
    FTasks->setUpdatesEnabled(true);
}

// Rebuilds the rows from what the view model holds now, without loading anything. The event
// pointers are used just inside the loop, as a row keeps the id and the finished texts. Without a
// view model the list is empty and the empty text shows.
void TFrameMemberProfile::FillEvents() {
    FEvents->clear();
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    const QList<const TEventView*> events = FVM ? FVM->EventViewList() : QList<const TEventView*>();
    for (const TEventView* e : events)
        profileRow(FEvents, e->Id(), FVM->EventDotColour(*e, newCalendar), "txtEntityOwDesc", TVM::EventOwnerText(*e), "txtEventDate",
                   TVM::EventDateText(*e));
    FNoEvents->setVisible(events.isEmpty());
}

// Works like FillEvents, but the dot colour is computed from the category and the task's own
// colour.
void TFrameMemberProfile::FillTasks() {
    FTasks->clear();
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    const QList<const TTaskXShortView*> tasks = FVM ? FVM->TaskXList() : QList<const TTaskXShortView*>();
    for (const TTaskXShortView* t : tasks)
        profileRow(FTasks, t->Id(), TVM::TaskDotColour(t->EventCategoryId(), t->EventColor(), newCalendar), "txtEntityATDesc",
                   TVM::TaskOwnerText(*t), "txtTaskXDate", TVM::TaskLineText(*t));
    FNoTasks->setVisible(tasks.isEmpty());
}

// The old rows go at once, so stale appointments are not shown while the job runs. The list is
// refilled before aDone is called, on failure as well, so the caller finds it up to date. Without
// a view model the method ends early and aDone is not called.
void TFrameMemberProfile::RefreshEventList(std::function<void(const QString&)> aDone) {
    FEvents->clear();
    FNoEvents->show();
    if (!FVM) return;
    FVM->ReloadEventList([this, aDone](const QString& aError) {
        FillEvents();
        if (aDone) aDone(aError);
    });
}

// Follows the same sequence as RefreshEventList, including the early end without a call to aDone.
void TFrameMemberProfile::RefreshTaskXList(std::function<void(const QString&)> aDone) {
    FTasks->clear();
    FNoTasks->show();
    if (!FVM) return;
    FVM->ReloadTaskXList([this, aDone](const QString& aError) {
        FillTasks();
        if (aDone) aDone(aError);
    });
}

// ---------------------------------------------------------------- contracted plans

TFrameMemberContractedPlans::TFrameMemberContractedPlans(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("frmContractedPlans"));
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const QString font = profileColourName(s.FormFontColor(), Qt::black);
    setAutoFillBackground(true);
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the border and background on the panel itself; without it the child
    // labels and the list would inherit them. It has to match the object name set above.
    setStyleSheet(QStringLiteral("#frmContractedPlans { background: %1; border: 1px solid #C8C8C8; }").arg(profileColourName(s.FormBackgroundColor(), Qt::white)));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 8);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlContractedPlansHeader"));
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("#pnlContractedPlansHeader { background: %1; }")
                              .arg(profileColourName(s.FormBackground2Color(), Qt::lightGray)));
    auto* h = new QHBoxLayout(header);
    h->addWidget(profileText(header, "lblContractedPlansTitle", QStringLiteral("Planos Contratados"), 16, font), 1);
    FClose = new QPushButton(QStringLiteral("✕"), header);
    FClose->setObjectName(QStringLiteral("btnCloseContractedPlans"));
    FClose->setFlat(true);
    FClose->setFixedSize(36, 36);
    FClose->setCursor(Qt::PointingHandCursor);
    FClose->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; font-size: 18px; }").arg(font));
    // The panel does not hide itself; closing is left to the receiver of the signal.
    connect(FClose, &QPushButton::clicked, this, &TFrameMemberContractedPlans::CloseRequested);
    h->addWidget(FClose);
    v->addWidget(header);
    FEmpty = profileText(this, "lblNoContractedPlans", TVM::NoPlans, 12,
                         profileColourName(s.FormTextHeader2Color(), Qt::gray));
    FEmpty->setContentsMargins(12, 4, 12, 4);
    v->addWidget(FEmpty);
    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lvContractedPlans"));
    FList->setSelectionMode(QAbstractItemView::NoSelection);
    v->addWidget(FList, 1);
}

// Replaces the rows of an earlier call, so the panel can be reused for another member.
void TFrameMemberContractedPlans::ShowPlans(const QStringList& aPlans) {
    FList->clear();
    FList->addItems(aPlans);
    FEmpty->setVisible(aPlans.isEmpty());
}

// ---------------------------------------------------------------- last entry

TFrameMemberLastEntry::TFrameMemberLastEntry(QWidget* aParent) : QWidget(aParent) {
    setObjectName(QStringLiteral("frmLastEntry"));
    const QString font = profileColourName(TSysVarSettingsVantor::GetInstance().FormFontColor(), Qt::black);
    auto* v = new QVBoxLayout(this);
    // The colour strings have the alpha first: in "#ffffc407" the leading ff means opaque and
    // ffc407 is the colour.
    auto legend = [&](const char* aName, const QString& aText, const char* aColour) {
        auto* h = new QHBoxLayout;
        h->addWidget(profileText(this, "", QStringLiteral("•"), 24, QLatin1String(aColour)));
        h->addWidget(profileText(this, aName, aText, 12, font), 1);
        v->addLayout(h);
    };
    legend("lblAbsence7", QStringLiteral("Ausência > 7 dias"), "#ffffc407");
    legend("lblAbsence14", QStringLiteral("Ausência > 14 dias"), "#ffc8073e");
    FLine = profileText(this, "lblLastEntry", QString(), 14, font);
    v->addWidget(FLine);
}

void TFrameMemberLastEntry::SetLine(const QString& aText) { FLine->setText(aText); }
