// The agenda as the program opens it: the screen "TFrameCalendarV2" of the
// shell's openers (top bar "Agenda" and "Tarefas", the dashboards' links),
// the member editor's "Novo Agendamento" (member mode), and the searches and
// card of lower areas the classes screens embed; the agenda over the
// trainer's page and the nutrition record.
#include "Agenda.Overlay.h"
#include "Classes.Pickers.h"
#include "Classes.Placeholder.h"
#include "DB.Client.CalendarEvent.h"
#include "DB.JsonSerializer.h"
#include "Frame.CalendarV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MemberDetail.h"
#include "Frame.MemberSearch.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.SearchParts.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.IdArgument.h"
#include "Screen.Unbuilt.h"
#include "Sys.TaskRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Makes the agenda and opens it with the caller's parameters at once. A later opening of the same
// frame goes through the refresh function registered at the end with VANTOR_SCREEN, which leaves
// these callbacks as they were set here.
TfrFrame* MakeAgenda(const TScreenHost& h, const TScreenArgs& a) {
    TFrameCalendarV2::TCallbacks callbacks;
    callbacks.SetTitle = h.SetTitle;
    callbacks.ShortcutCredits = h.CreditsShortcut;
    callbacks.Shortcut = h.FrameShortcut;
    // The callbacks go in with the constructor, so they are in place before the first RefreshFrame
    // can want to set a title.
    auto* f = new TFrameCalendarV2(h.Container, std::move(callbacks));
    f->RefreshFrame(a.Params());
    return f;
}

// The member search of the members area as the classes screens' picker.
class TAgendaMemberPicker : public iClassesPicker {
public:
    // The adapter is no QObject and deletes itself when the search widget is destroyed. So it must
    // be made with new, its holder must not delete it, and the holder's pointer is worthless once
    // the widget has gone.
    TAgendaMemberPicker(QWidget* aParent, TClassesPickerHost aHost) : FHost(std::move(aHost)) {
        FSearch = new TFrameMemberSearch(
            aParent, nullptr, QStringLiteral("TMemberView"),
            [this](std::shared_ptr<TCustomView> aRecord) {
                // Kept before the host is called, because the host gets only a bare pointer. That
                // pointer holds until the next pick or until the adapter goes.
                FPicked = std::move(aRecord);
                if (FHost.Picked) FHost.Picked(FPicked.get());
            },
            [this](const QString& aText) {
                if (FHost.ShowOrError) FHost.ShowOrError(aText);
            },
            true, false);
        // The random suffix, 32 hex digits without braces or dashes, gives each search a name of
        // its own when several stand in one window. A lookup by the bare prefix finds none of
        // them.
        FSearch->setObjectName(QStringLiteral("ffrmMemberSearch") + QUuid::createUuid().toString(QUuid::Id128));
        FSearch->SetShowError([this](const QString&, const QString& aText) {
            // An error without text still reaches the host as "Erro", so it differs from the empty
            // text that the prospect picker passes to the same callback.
            if (FHost.ShowOrError) FHost.ShowOrError(aText.isEmpty() ? QStringLiteral("Erro") : aText);
        });
        // The search is the agenda's child; this adapter goes with it.
        QObject::connect(FSearch, &QObject::destroyed, [this] { delete this; });
    }
    QWidget* PickerWidget() override { return FSearch; }
    void RefreshPicker(const QString& aText, int aSearchColumn) override {
        // A local whose address is lent to RefreshFrame: the pointer is good only until that call
        // returns.
        TEnumForBinding column(aSearchColumn, QString());
        FSearch->RefreshFrame(aText, &column);
    }

private:
    TClassesPickerHost FHost;
    // Owned by its Qt parent. When destroyed arrives, the search's own part has already been torn
    // down, so a destructor added to this adapter must not call it.
    TFrameMemberSearch* FSearch;
    // Holds the last picked record for the host, which sees it only as a bare pointer.
    std::shared_ptr<TCustomView> FPicked;
};

// The prospect search of the CRM area.
class TAgendaProspecPicker : public iClassesPicker {
public:
    // Works like the member picker and has the same self-deletion, but the search hands over a
    // bare object here and the adapter keeps no hold on it. How long the picked object lives is
    // thus up to the search, not to this class.
    TAgendaProspecPicker(QWidget* aParent, TClassesPickerHost aHost) : FHost(std::move(aHost)) {
        FSearch = new TFrameProspecSearchV2(
            aParent,
            [this](TDBObject* aObject) {
                if (FHost.Picked) FHost.Picked(aObject);
            },
            {}, true,
            [this] {
                if (FHost.ShowOrError) FHost.ShowOrError(QString());
            },
            false);
        FSearch->setObjectName(QStringLiteral("ffrmProspecSearch") + QUuid::createUuid().toString(QUuid::Id128));
        QObject::connect(FSearch, &QObject::destroyed, [this] { delete this; });
    }
    QWidget* PickerWidget() override { return FSearch; }
    void RefreshPicker(const QString& aText, int aSearchColumn) override {
        TEnumForBinding column(aSearchColumn, QString());
        FSearch->RefreshFrame(aText, &column);
        // Reports to the host straight after the refresh with an empty text. The member picker has
        // no such line and leaves the report to its search's own callback.
        if (FHost.ShowOrError) FHost.ShowOrError(QString());
    }

private:
    TClassesPickerHost FHost;
    TFrameProspecSearchV2* FSearch;
};

// The member or prospect card, read in the background.
class TAgendaQuickView : public QWidget, public iClassesQuickView {
public:
    // The task runner is made as a child of this view, so it is destroyed with the view whose
    // pointer its result functions capture.
    TAgendaQuickView(QWidget* aParent, std::function<void()> aClosed) : QWidget(aParent), FTasks(new TTaskRunner(this)) {
        setObjectName(QStringLiteral("ffrmMemberDetailHost"));
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        FCard = new TFrameMemberDetail(this, false, false);
        FCard->setObjectName(QStringLiteral("ffrmMemberDetail"));
        box->addWidget(FCard);
        // The card can come without a close button, so it is tested first. With this as the
        // context object the connection ends with the view.
        if (FCard->btnClientClose())
            QObject::connect(FCard->btnClientClose(), &QPushButton::clicked, this, [aClosed] {
                if (aClosed) aClosed();
            });
    }
    QWidget* QuickViewWidget() override { return this; }
    void ShowMember(qint64 aMemberId) override {
        // Member and prospect reads run under the same task name, since both fill the one card.
        FTasks->Run(
            QStringLiteral("card"),
            [aMemberId] {
                // The client is made inside the task and shared. GetMemberDetail returns a bare
                // pointer, so the client travels in the pair next to it and is not destroyed when
                // this function ends.
                auto client = std::make_shared<TDBClientCalendarEvent>();
                TMemberDetailView* v = client->GetMemberDetail(IdArgument32(aMemberId));
                return std::make_pair(client, v);
            },
            [this](std::pair<std::shared_ptr<TDBClientCalendarEvent>, TMemberDetailView*>&& a) {
                // Taking the client over keeps it alive while the card shows what it read, until
                // the next answer puts another client in its place.
                FClient = a.first;
                FCard->RefreshFrame(a.second);
            },
            [this](const QString& aError) { FCard->ShowBaseErrorMessage(aError); });
    }
    // Takes the same path as ShowMember with the prospect's read. The result is a TProspecView
    // pointer, and that type picks the other RefreshFrame of the card.
    void ShowProspec(qint64 aProspecId) override {
        FTasks->Run(
            QStringLiteral("card"),
            [aProspecId] {
                auto client = std::make_shared<TDBClientCalendarEvent>();
                TProspecView* v = client->GetProspecDetail(IdArgument32(aProspecId));
                return std::make_pair(client, v);
            },
            [this](std::pair<std::shared_ptr<TDBClientCalendarEvent>, TProspecView*>&& a) {
                FClient = a.first;
                FCard->RefreshFrame(a.second);
            },
            [this](const QString& aError) { FCard->ShowBaseErrorMessage(aError); });
    }

private:
    TTaskRunner* FTasks;
    TFrameMemberDetail* FCard;
    // Empty until the first answer arrives; a failed read leaves the client of the last good one
    // in place.
    std::shared_ptr<TDBClientCalendarEvent> FClient;
};

// A copy of a member for the agenda to point at: the owner frees it.
struct TAgendaMemberCopy {
    std::shared_ptr<TDBJsonSerializer> Owner;
    // Null when there was no member to copy. It is valid only while Owner lives and must never be
    // deleted by hand.
    TMember* Member = nullptr;
};

// Copies by a round trip through JSON: one serializer writes the member, another reads it back
// using the member's own class description. The copy is therefore independent of the original, and
// holds what the serializer writes out and reads in, nothing more.
TAgendaMemberCopy AgendaMemberCopy(const TMember* aMember) {
    TAgendaMemberCopy copy;
    // Without a member both fields stay null; callers test Member before they use the copy.
    if (!aMember) return copy;
    copy.Owner = std::make_shared<TDBJsonSerializer>(true);
    // The writer is a local, as only its text is needed. The reader is the one kept in Owner,
    // because the object it made goes with it.
    TDBJsonSerializer encoder(true);
    copy.Member = static_cast<TMember*>(copy.Owner->FromJson(encoder.ToJson(aMember), aMember->ClassMeta()));
    return copy;
}

// The agenda over another area's member page: member mode, the page's
// header and save callbacks, a copy of the page's member.
class TAgendaPageOverlay : public iAgendaOverlay {
public:
    // Only the title and the save callback are wired. Shortcut stays empty, so a prospect's link
    // in the agenda's lists opens the prospect card and not the editor, whatever the user's
    // permissions (see AgendaListHost in the lists' file).
    TAgendaPageOverlay(QWidget* aParent, TAgendaOverlayHost aHost) {
        TFrameCalendarV2::TCallbacks callbacks;
        callbacks.SetTitle = std::move(aHost.SetTitle);
        callbacks.RefreshParent = std::move(aHost.Saved);
        FAgenda = new TFrameCalendarV2(aParent, std::move(callbacks));
        FAgenda->setObjectName(QStringLiteral("ffrmCalendarV2"));
        // The agenda is its parent's child; this adapter goes with it.
        QObject::connect(FAgenda, &QObject::destroyed, [this] { delete this; });
    }
    QWidget* AgendaWidget() override { return FAgenda; }
    void Open(const TFrameFilterParams& aParams, const TMember* aMember) override {
        TAgendaMemberCopy copy = AgendaMemberCopy(aMember);
        // The agenda widget is reused from one opening to the next, so a filter drawer left open
        // for the last member is closed before the new one is shown. It is looked up by object
        // name and may be absent.
        if (auto* drawer = FAgenda->findChild<TFilterDrawer*>(QStringLiteral("mtvFilter"))) drawer->Close();
        // Without a copy the agenda opens on the parameters alone, and the assignment below then
        // lets the earlier member go as well.
        if (copy.Member) FAgenda->RefreshFrame(aParams, copy.Member);
        else FAgenda->RefreshFrame(aParams);
        // The agenda now points at the new copy: the old one may go.
        FMember = std::move(copy);
    }

private:
    TFrameCalendarV2* FAgenda;
    // The copy the agenda currently points at. It may be replaced only after a RefreshFrame has
    // moved the agenda off it.
    TAgendaMemberCopy FMember;
};

// The member's agenda over the member editor: a header with its close button
// and the agenda in member mode, on a copy of the member that lives with it.
TfrFrame* MakeMemberAgenda(QWidget* aParent, TFrameMemberCRUD&, TMember* aMember, const TFrameFilterParams& aParams,
                           std::function<void()> aClose) {
    const TAgendaMemberCopy copy = AgendaMemberCopy(aMember);
    const std::shared_ptr<TDBJsonSerializer> owner = copy.Owner;
    TMember* member = copy.Member;
    // Tested before any widget is made, so a null return leaves nothing behind in aParent.
    if (!member) return nullptr;
    auto* host = new TfrFrame(aParent);
    host->setObjectName(QStringLiteral("frmMemberCalendar"));
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(host);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 6, 8, 6);
    auto* title = new QLabel(QStringLiteral("Agenda - %1").arg(member->Name()), bar);
    title->setObjectName(QStringLiteral("lblCalendarTitle"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    row->addWidget(title, 1);
    auto* close = new QPushButton(QStringLiteral("Fechar"), bar);
    close->setObjectName(QStringLiteral("btnCloseCalendar"));
    // host is the context object, so the connection ends with the host. aClose is captured by
    // value because the click comes after this function has returned.
    QObject::connect(close, &QPushButton::clicked, host, [aClose] {
        if (aClose) aClose();
    });
    row->addWidget(close);
    box->addWidget(bar);
    // No callbacks at all: the agenda cannot set a title from here, and the label in the bar above
    // names the member instead.
    auto* agenda = new TFrameCalendarV2(host, TFrameCalendarV2::TCallbacks{});
    box->addWidget(agenda, 1);
    // The copy lives as long as the agenda that points at it.
    QObject::connect(host, &QObject::destroyed, [owner] {});
    agenda->RefreshFrame(aParams, member);
    return host;
}

// The bool exists only for its initialiser, which installs the makers at program start, before any
// screen is asked for. No widget may be made at this point, since the application object does not
// exist yet; the lambdas make theirs when they are called. This source must be linked in for that
// to happen, as no other code refers to the constant.
const bool gAgendaInstalled = [] {
    TClassesPickers::SetMemberPickerMaker(
        [](QWidget* aParent, TClassesPickerHost aHost) -> iClassesPicker* { return new TAgendaMemberPicker(aParent, std::move(aHost)); });
    TClassesPickers::SetProspecPickerMaker(
        [](QWidget* aParent, TClassesPickerHost aHost) -> iClassesPicker* { return new TAgendaProspecPicker(aParent, std::move(aHost)); });
    TClassesPickers::SetQuickViewMaker(
        [](QWidget* aParent, std::function<void()> aClosed) -> iClassesQuickView* { return new TAgendaQuickView(aParent, std::move(aClosed)); });
    // Given by address; the editor calls it with itself, the member and a close function, and has
    // to cope with the null it returns without a member.
    TFrameMemberCRUD::SetCalendarMaker(&MakeMemberAgenda);
    AgendaOverlay::SetMaker([](QWidget* aParent, TAgendaOverlayHost aHost) -> iAgendaOverlay* {
        return new TAgendaPageOverlay(aParent, std::move(aHost));
    });
    return true;
}();

// The stand-ins of the agenda and of the classes screens whose maker nobody installed.
QList<TUnbuiltPlace> AgendaPlaces() {
    QList<TUnbuiltPlace> places;
    // Adds a place only for a maker that is not there. With everything installed the list stays
    // empty; with just the task editor's maker lacking it holds one place, the one for
    // "TFrameTaskXCRUDV2".
    const auto missing = [&places](bool aInstalled, const QString& aFrameClass) {
        if (!aInstalled) places << ClassesPlaceholder::Place(aFrameClass);
    };
    missing(TClassesPickers::HasMemberPickerMaker(), TClassesPickers::MemberPickerClass);
    missing(TClassesPickers::HasProspecPickerMaker(), TClassesPickers::ProspecPickerClass);
    missing(TClassesPickers::HasQuickViewMaker(), TClassesPickers::QuickViewClass);
    missing(TFrameCalendarV2::HasEventEditorMaker(), QStringLiteral("TFrameEventCRUDV2"));
    missing(TFrameCalendarV2::HasTaskEditorMaker(), QStringLiteral("TFrameTaskXCRUDV2"));
    missing(TFrameCalendarV2::HasTaskSearchMaker(), QStringLiteral("TFrameTaskXSearch"));
    // List makers are kept by kind, so the events list and the tasks list are asked about
    // separately.
    missing(TFrameCalendarV2::HasListViewMaker(TCalendarList::Events), QStringLiteral("TFrameCalendarEventList"));
    missing(TFrameCalendarV2::HasListViewMaker(TCalendarList::Tasks), QStringLiteral("TFrameCalendarTaskList"));
    return places;
}

const bool gAgendaUnbuilt = [] {
    // AgendaPlaces is passed by address and must not be called here: the start-up order of source
    // files is not fixed, so makers that other files install may still be on their way.
    TUnbuilt::AddReporter(QStringLiteral("classes.agenda"), &AgendaPlaces);
    return true;
}();

}  // namespace

// The cast in the refresh function is unchecked and holds because MakeAgenda, registered under the
// same name, makes exactly that type.
VANTOR_SCREEN(QStringLiteral("TFrameCalendarV2"), &MakeAgenda,
              [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameCalendarV2&>(f).RefreshFrame(a.Params()); })
