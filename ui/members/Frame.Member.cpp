/*
 * Builds the form for a member's birthday, gender, civil status, title, job and identity card, and
 * ties it to the decorator held by TViewModelMember. InitFrame has to run first, since the other
 * methods use FVMMember and the widgets without checking them. RefreshFrame then sets the member,
 * and the bind source moves values between the decorator and the controls. Gender clicks and
 * lookup choices are written by this frame's own methods instead, and come back to the screen
 * through the bindings.
 */
#include "Frame.Member.h"

#include "DB.Client.CivilSt.h"
#include "DB.Client.Job.h"
#include "DB.Client.Title.h"
#include "DB.Schema.h"
#include "Frame.DateBox.h"
#include "MemberDecor.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.BindSource.h"
#include "SysMisc.h"
#include "Ui.Style.h"
#include "ViewModel.Member.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace MembersLayout;

// Leaves the frame empty. The caller must run InitFrame before using any other method.
TFrameMember::TFrameMember(QWidget* aParent) : TfrFrame(aParent) {}

TFrameMember::TFrameMember(QWidget* aOwner, iObserver* aObserver) : TfrFrame(aOwner) { InitFrame(aObserver); }

TFrameMember::~TFrameMember() = default;

void TFrameMember::InitFrame(iObserver* aObserver) {
    // A second call does nothing at all, so the observer passed with it is not taken over.
    if (FVMMember) return;
    // A name given by the host before this call is kept.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("frmMember"));
    PaintFrame(this);
    FVMMember = new TViewModelMember(this);
    FVMMember->SetObserver(aObserver);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    grid->addWidget(Title(QStringLiteral("Outros dados"), this), 0, 0, 1, 3);
    grid->addWidget(Label(QStringLiteral("Data de nascimento"), this), 1, 0);
    grid->addWidget(Label(QStringLiteral("Género"), this), 1, 1, 1, 2);

    auto* birthdayRow = new QWidget(this);
    auto* birthdayLine = new QHBoxLayout(birthdayRow);
    birthdayLine->setContentsMargins(0, 0, 0, 0);
    FAge = new QLabel(QStringLiteral("0 anos"), birthdayRow);
    FAge->setObjectName(QStringLiteral("lblAge"));
    FAge->setMinimumWidth(64);
    FBirthday = NewBlankableDateBox(birthdayRow, QStringLiteral("deBirthday"));
    birthdayLine->addWidget(FAge);
    birthdayLine->addWidget(FBirthday, 1);
    grid->addWidget(birthdayRow, 2, 0);

    auto* genderRow = new QWidget(this);
    auto* genderLine = new QHBoxLayout(genderRow);
    genderLine->setContentsMargins(0, 0, 0, 0);
    // A group of this frame's own: two member frames never share one.
    FGender = new QButtonGroup(this);
    FFemale = new QRadioButton(QStringLiteral("Feminino"), genderRow);
    FFemale->setObjectName(QStringLiteral("rdbFemale"));
    FMale = new QRadioButton(QStringLiteral("Masculino"), genderRow);
    FMale->setObjectName(QStringLiteral("rdbMale"));
    FOther = new QRadioButton(QStringLiteral("Outro"), genderRow);
    FOther->setObjectName(QStringLiteral("rdbOther"));
    // No default is passed, so the colour can be invalid when the setting gives none; the buttons
    // then keep their normal text colour.
    const QColor text = TAppStyle::SettingColor(QStringLiteral("FormFontColor"));
    for (QRadioButton* r : {FFemale, FMale, FOther}) {
        FGender->addButton(r);
        genderLine->addWidget(r);
        if (text.isValid()) TAppStyle::SetTextColor(r, text);
    }
    genderLine->addStretch(1);
    grid->addWidget(genderRow, 2, 1, 1, 2);

    grid->addWidget(Label(QStringLiteral("Estado civil"), this), 3, 0);
    grid->addWidget(Label(QStringLiteral("Título"), this), 3, 1);
    grid->addWidget(Label(QStringLiteral("Profissão"), this), 3, 2);
    FCivilSt = new TLookupButton(QStringLiteral("frmSmallSearchCivilSt"), this, this);
    FTitle = new TLookupButton(QStringLiteral("ffrmSmallSearchTitle"), this, this);
    FJob = new TLookupButton(QStringLiteral("frmSmallSearchJob"), this, this);
    grid->addWidget(FCivilSt, 4, 0);
    grid->addWidget(FTitle, 4, 1);
    grid->addWidget(FJob, 4, 2);

    grid->addWidget(Label(QStringLiteral("Nº de cartão de cidadão"), this), 5, 0);
    grid->addWidget(Label(QStringLiteral("Válido até"), this), 5, 1);
    FIdentityCard = Edit(QStringLiteral("edIdentityCard"), 15, this);
    FCardExpires = NewBlankableDateBox(this, QStringLiteral("dteIdentityCardExpires"));
    grid->addWidget(FIdentityCard, 6, 0);
    grid->addWidget(FCardExpires, 6, 1);
    grid->setRowStretch(7, 1);

    // Each lookup gets a blank extra row that stands for "no choice", backed by an object whose id
    // is NoId. SetExtraRow receives a bare pointer, so the frame keeps these objects in its own
    // fields. SearchObject recognises the id and clears the value.
    FNoJob = std::make_unique<TJob>();
    FNoJob->SetId(NoId);
    FNoTitle = std::make_unique<TTitle>();
    FNoTitle->SetId(NoId);
    FNoCivilSt = std::make_unique<TCivilSt>();
    FNoCivilSt->SetId(NoId);
    FJob->SetExtraRow(NoId, QString(), FNoJob.get());
    FTitle->SetExtraRow(NoId, QString(), FNoTitle.get());
    FCivilSt->SetExtraRow(NoId, QString(), FNoCivilSt.get());
    FJob->SetLoad(LookupLoad<TDBClientJob>([](TDBClientJob& c) { return c.GetAll(); }, [](const TJob& r) { return r.Description(); }));
    FTitle->SetLoad(
        LookupLoad<TDBClientTitle>([](TDBClientTitle& c) { return c.GetAll(); }, [](const TTitle& r) { return r.Description(); }));
    FCivilSt->SetLoad(LookupLoad<TDBClientCivilSt>([](TDBClientCivilSt& c) { return c.GetAll(); },
                                                   [](const TCivilSt& r) { return r.Description(); }));
    // The current id is read at the click, not when the button is wired, so the search starts from
    // the member shown at that moment.
    connect(FJob->btnObjctId(), &QPushButton::clicked, this, [this] { FJob->StartSearch(FVMMember->GetJobId()); });
    connect(FTitle->btnObjctId(), &QPushButton::clicked, this, [this] { FTitle->StartSearch(FVMMember->GetTitleId()); });
    connect(FCivilSt->btnObjctId(), &QPushButton::clicked, this, [this] { FCivilSt->StartSearch(FVMMember->GetCivilStId()); });

    TBindSource* bind = FVMMember->pbsMemberDecor();
    bind->Bind(FIdentityCard, "IdentityCard");
    bind->Bind(FCardExpires, "IdentityCardExpires");
    bind->Bind(FBirthday, "Birthday");
    // This binding only shows the value. A user's choice goes back through GenderChosen, because
    // three buttons together stand for one number.
    bind->BindCustom(genderRow, "GenderId", {QMetaType::fromType<int>(), [this](const QVariant& v) { ShowGender(v.toInt()); }, {}});
    auto showText = [](QPushButton* aButton) {
        return TBindSource::TCustomBinding{QMetaType::fromType<QString>(), [aButton](const QVariant& v) { aButton->setText(v.toString()); },
                                           {}};
    };
    // The lookup buttons show the description as their caption. Their values change through
    // SetJob, SetTitle and SetCivilSt, not through the binding.
    bind->BindCustom(FJob->btnObjctId(), "JobDescription", showText(FJob->btnObjctId()));
    bind->BindCustom(FTitle->btnObjctId(), "TitleDescription", showText(FTitle->btnObjctId()));
    bind->BindCustom(FCivilSt->btnObjctId(), "CivilStDescription", showText(FCivilSt->btnObjctId()));
    // A second binding on Birthday, beside the date box. It ignores the value it is given, as
    // ShowAge reads the date from the decorator itself.
    bind->BindCustom(FAge, "Birthday", {QMetaType(), [this](const QVariant&) { ShowAge(); }, {}});
    // textEdited fires for typing but not for setText, so filling the box from a member does not
    // report a change to the observer.
    connect(FIdentityCard, &QLineEdit::textEdited, this, [this] { Update(TStateObj::Modified); });
    // Connected after Bind on the same box, since deBirthdayChange takes the date from the
    // decorator and not from the box, and Qt runs direct slots in the order they were connected.
    connect(FBirthday, &QDateEdit::dateChanged, this, [this] { deBirthdayChange(); });
    // clicked comes from the user and not from setChecked, so ShowGender cannot set off a write.
    // The numbers must match those in ShowGender: 0 male, 1 female, 2 other.
    connect(FFemale, &QRadioButton::clicked, this, [this] { GenderChosen(1); });
    connect(FMale, &QRadioButton::clicked, this, [this] { GenderChosen(0); });
    connect(FOther, &QRadioButton::clicked, this, [this] { GenderChosen(2); });
    // The calendar's Show event is the sign that the picker is opening; eventFilter waits for it.
    FBirthday->calendarWidget()->installEventFilter(this);
    WatchTasks(&FVMMember->Tasks());
}

// Only looks at the event and always passes it on to the base class, so the calendar opens as
// usual.
bool TFrameMember::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FBirthday->calendarWidget() && aEvent->type() == QEvent::Show) deBirthdayOpenPicker();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// A null decorator after SetMember ends the call early. Otherwise the method records whether the
// member came without a birthday, which deBirthdayOpenPicker checks later, and then shows the age.
void TFrameMember::RefreshFrame(TMember* aMember) {
    FVMMember->SetMember(aMember);
    TMemberDecor* decor = FVMMember->MemberDecor();
    if (!decor) return;
    decor->SetIsEmptyBirthday(decor->Birthday().IsZero());
    ShowAge();
}

bool TFrameMember::ValidateFrame(QString& aErrorInfo) { return FVMMember->ValidateRequiredColunms(aErrorInfo); }

// Passes the state on to the view model's observer, and does nothing when there is none.
void TFrameMember::Update(TStateObj aStateObj) {
    if (iObserver* o = FVMMember->Observer()) o->Update(aStateObj);
}

// Takes the row picked in a lookup and finds the field from the object's type. A null object or
// one of another type matches no branch and changes nothing.
void TFrameMember::SearchObject(TSearchedObject& aObject) {
    TDBObject* o = aObject.Object;
    if (auto* job = dynamic_cast<TJob*>(o)) {
        // The blank row carries NoId and is stored as null, so picking it clears the job. Title
        // and civil status work the same way.
        FVMMember->SetJob(job->Id() == NoId ? nullptr : job);
        FJob->EndSearch();
    } else if (auto* title = dynamic_cast<TTitle*>(o)) {
        FVMMember->SetTitle(title->Id() == NoId ? nullptr : title);
        FTitle->EndSearch();
    } else if (auto* civil = dynamic_cast<TCivilSt*>(o)) {
        FVMMember->SetCivilSt(civil->Id() == NoId ? nullptr : civil);
        FCivilSt->EndSearch();
    }
}

void TFrameMember::CancelSearchObject() {
    // Ends all three searches without asking which one was open.
    for (TLookupButton* l : {FJob, FTitle, FCivilSt}) l->EndSearch();
}

// These three clear a field directly, with the same result as picking the blank row, but without
// ending a search.
void TFrameMember::clrJobIdClick() { FVMMember->SetJob(nullptr); }
void TFrameMember::clrTitleIdClick() { FVMMember->SetTitle(nullptr); }
void TFrameMember::clrCivilStIdClick() { FVMMember->SetCivilSt(nullptr); }

// Shows "0 anos" both for a member without a birthday and when there is no member. Otherwise the
// age is counted up to the present moment.
void TFrameMember::ShowAge() {
    const TMemberDecor* decor = FVMMember->MemberDecor();
    const TDateTime birthday = decor ? decor->Birthday() : TDateTime();
    FAge->setText(birthday.IsZero() ? QStringLiteral("0 anos")
                                    : QStringLiteral("%1 anos").arg(TSysMisc::AgeOfAPerson(birthday, TDateTime::Now())));
}

void TFrameMember::deBirthdayChange() {
    // The bind source has written the date (a user's edit); the age follows.
    ShowAge();
}

void TFrameMember::deBirthdayOpenPicker() {
    const TMemberDecor* decor = FVMMember->MemberDecor();
    if (decor && decor->IsEmptyBirthday()) {
        const QDate today = QDate::currentDate();
        // Turns the calendar to the current month without selecting a day, so opening the picker
        // does not fill in a birthday.
        FBirthday->calendarWidget()->setCurrentPage(today.year(), today.month());
    }
}

void TFrameMember::ShowGender(int aGender) {
    // Any number other than 0, 1 or 2 gives null, and the loop below then leaves all three buttons
    // unticked.
    QRadioButton* on = aGender == 0 ? FMale : aGender == 1 ? FFemale : aGender == 2 ? FOther : nullptr;
    // An exclusive group does not let its ticked button be unticked, so a member without a gender
    // would keep the previous member's choice. The rule is lifted for the loop and restored after
    // it.
    FGender->setExclusive(false);
    for (QRadioButton* r : {FFemale, FMale, FOther}) {
        // Each button is silent while it is set, so listeners to its toggled signal do not take a
        // refresh for a user's choice.
        const QSignalBlocker block(r);
        r->setChecked(r == on);
    }
    FGender->setExclusive(true);
}

void TFrameMember::GenderChosen(int aGender) {
    // Without a decorator the click is dropped, as there is no member to write to.
    if (TMemberDecor* decor = FVMMember->MemberDecor()) decor->SetGenderId(aGender);
}
