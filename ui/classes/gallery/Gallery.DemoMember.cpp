// The classes screens a member's editor shows once the demo company's own
// settings are read, as after a sign-in: the enrolments tab ("Turmas") and
// the member's agenda behind "Novo Agendamento". The clock stands at Monday
// 5 January 2026, 10:15 (the seed's week) while a shot's page lives.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.CalendarV2.h"
#include "Frame.Member.CRUD.h"
#include "Gallery.h"
#include "Sys.VarSettingsVantor.h"
#include "../../members/gallery/Gallery.Members.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

class TDemoMemberPage : public QWidget {
public:
    TDemoMemberPage() {
        TDateTime::SetClock([] { return TDateTime::FromDate(2026, 1, 5).AddHours(10).AddMinutes(15); });
        resize(TGallery::ShotSize);
    }
    ~TDemoMemberPage() override {
        delete Editor;  // before the clock goes back
        TDateTime::SetClock({});
    }
    TFrameMemberCRUD* Editor = nullptr;
    TMember Record;
};

QWidget* DemoMember(TGalleryContext& c) {
    auto page = std::make_unique<TDemoMemberPage>();
    if (!c.SignInWithServerSettings(page.get())) return nullptr;
    GalleryUseDemoClub(false);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    if (!settings.UseSchCEnt() || !settings.NewCalendarEnabled()) {
        c.Fail(QStringLiteral("the demo company does not turn on class enrolments and the new agenda"));
        return nullptr;
    }
    TDBClientMember client;
    const TMember* found = client.GetByCustomerCode(QStringLiteral("S00002"), false);
    if (!found) {
        c.Fail(QStringLiteral("sem o sócio S00002"));
        return nullptr;
    }
    page->Record.SetId(found->Id());
    page->Editor = new TFrameMemberCRUD(page.get(), &page->Record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
    auto* box = new QVBoxLayout(page.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page->Editor);
    return page.release();
}

TFrameMemberCRUD* DemoEditor(QWidget* w) { return static_cast<TDemoMemberPage*>(w)->Editor; }
bool DemoReady(QWidget* w) { return !DemoEditor(w)->IsLoadingData(); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-demo-member-enrolments-tab"), &DemoMember, &DemoReady,
                    [](QWidget* w) { DemoEditor(w)->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiSchCEnt); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-demo-member-agenda"), &DemoMember, &DemoReady, [](QWidget* w) {
    if (auto* add = w->findChild<QAbstractButton*>(QStringLiteral("lbiNewEvent"))) add->click();
})
