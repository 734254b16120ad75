// The physical assessment editor, the reference tables and the health
// questionnaire, each on a page as the training page would show it, with
// the demo's members (S00005 has four assessments and a nutrition one; the
// empty editor shows a member the shot saves, without any). The client clock
// is held at 5 January 2026, 10:15 while a shot lives.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.EarlierAsst.h"
#include "Frame.FAsst.CRUDV2.h"
#include "Frame.FAsstRefTables.h"
#include "Frame.FaQuest.CRUD.h"
#include "Frame.HistoryStrip.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.FAsst.CRUDV2.h"
#include "iView.Refresh.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The page: the member it shows and the edit states it hears.
class TAsstGalleryPage : public QWidget, public iObserver {
public:
    // The clock is held before the member is read and before any frame is built on the page, so
    // both see the same day; the destructor gives it back. With an empty code no client is made
    // and Member() stays null, which is enough for the reference tables.
    explicit TAsstGalleryPage(const QString& aCustomCod) {
        TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
        resize(1366, 768);
        new QVBoxLayout(this);
        layout()->setContentsMargins(0, 0, 0, 0);
        if (aCustomCod.isEmpty()) return;
        FClient = std::make_unique<TDBClientMember>();
        FMember = FClient->GetByCustomerCode(aCustomCod, true);
    }
    ~TAsstGalleryPage() override { TDateTime::SetClock({}); }
    // The frames need an observer and get the page; the states they send change nothing here.
    void Update(TStateObj) override {}
    TMember* Member() const { return FMember; }

private:
    // Kept beside the member it returned for as long as the page lives, since FMember is a plain
    // pointer that the page never deletes.
    std::unique_ptr<TDBClientMember> FClient;
    TMember* FMember = nullptr;
};

// Signs in first, because the page's constructor already asks for the member. The frame joins the
// layout before it is given the member to show.
QWidget* AsstGalleryEditor(TGalleryContext& c, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAsstGalleryPage(aCode);
    if (!page->Member()) {
        c.Fail(QStringLiteral("o sócio %1 não existe na demonstração").arg(aCode));
        // Deleting the page also releases the clock its constructor held, so a failed shot does
        // not leave later ones in January 2026.
        delete page;
        return nullptr;
    }
    auto* frame = new TFrameFAsstCRUDV2(page, nullptr, nullptr, page, page);
    frame->setObjectName(QStringLiteral("frmFAsstCRUDV2"));
    page->layout()->addWidget(frame);
    frame->RefreshFrame(page->Member());
    return page;
}

// A member without physical assessments that the editor accepts (birthday
// and gender set): the seeds give assessments to every such demo member, so
// the shot makes one through the stand-in's save, in the demo member's club.
QString AsstGalleryMemberWithout() {
    // Club, payment term, payment mechanism and country are copied from S00001, so the new member
    // refers to records that exist in the demo. An empty text returned from here means failure,
    // whichever step it was.
    TDBClientMember members;
    TMember* model = members.GetByCustomerCode(QStringLiteral("S00001"), true);
    if (!model) return QString();
    TMember m;
    m.SetName(QStringLiteral("Rita Sem Avaliações"));
    m.SetEntityTypeId(int(TEntityType::etMember));
    m.SetEntityCreatedDate(TDateTime::Now());
    m.SetClubId(model->ClubId());
    m.SetPayTermId(model->PayTermId());
    m.SetPayMechId(model->PayMechId());
    m.SetCountryId(model->CountryId());
    m.SetGenderId(2);
    m.SetBirthday(TDateTime::EncodeDateTime(1990, 3, 20));
    // Subscribed with an empty list of plans: the shot needs the member only.
    TDBList<TEnt_Pro> plans;
    const auto answer = members.Subscribe(&m, TDateTime::Today(), plans, 0, 0);
    // No answer, a refusal and an answer without a usable id all end the same way, and the caller
    // reports them with one message.
    if (!answer || !answer->Success() || answer->Id() <= 0) return QString();
    // The customer code was never set on the member sent, so it is read back from the saved record
    // by the id in the answer.
    const TMember* made = members.Get(qint32(answer->Id()), false);
    return made ? made->CustomCod() : QString();
}

// The member must be saved before the editor's page looks it up by code, hence the sign-in here
// ahead of the one in AsstGalleryEditor.
QWidget* AsstGalleryEmptyEditor(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    const QString code = AsstGalleryMemberWithout();
    if (code.isEmpty()) {
        c.Fail(QStringLiteral("o sócio sem avaliações não foi gravado"));
        return nullptr;
    }
    return AsstGalleryEditor(c, code);
}

// Scrolls the form to the section whose title is aTitle.
void AsstGalleryScrollTo(QWidget* aPage, const QString& aTitle) {
    auto* scroll = aPage->findChild<QScrollArea*>(QStringLiteral("sbFAsst"));
    if (!scroll) return;
    for (QLabel* l : scroll->widget()->findChildren<QLabel*>())
        if (l->text() == aTitle) {
            // Measured against the form and not the visible area, so the current scroll position
            // does not matter. A title at 640 scrolls to 632, leaving 8 pixels above it; the
            // scroll bar holds values outside its range at its ends, so a section near the bottom
            // may stay lower on the screen.
            const int y = l->mapTo(scroll->widget(), QPoint(0, 0)).y();
            scroll->verticalScrollBar()->setValue(y - 8);
            return;
        }
}

// Loaded, and the strip's chips shown.
bool AsstGalleryLoaded(QWidget* aPage) {
    // isVisible() is true only when the parents are shown too, so this cannot pass before the page
    // itself is on screen.
    auto* f = aPage->findChild<TFrameFAsstCRUDV2*>();
    auto* strip = aPage->findChild<TFrameHistoryStrip*>();
    return f && f->ViewModel()->Count() > 0 && strip && strip->Chip(0) && strip->Chip(0)->isVisible();
}

// The questionnaire's page has no TFrameFAsstCRUDV2, so AsstGalleryLoaded would never pass for it;
// the strip's first chip is the sign here.
bool AsstGalleryQuestLoaded(QWidget* aPage) {
    auto* strip = aPage->findChild<TFrameHistoryStrip*>();
    return strip && strip->Chip(0) && strip->Chip(0)->isVisible();
}

// Serves both questionnaire shots: the one for S00005 waits for the first chip, the one for S00004
// is registered without a test.
QWidget* AsstGalleryQuestionnaire(TGalleryContext& c, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAsstGalleryPage(aCode);
    auto* frame = new TFrameFaQuestCRUD(page, page);
    page->layout()->addWidget(frame);
    frame->RefreshFrame(page->Member());
    return page;
}

// Needs no sign-in, as the page is made without a member. The frame and Init get the same gender
// and the same 36, and aTab runs from 0 to 3 in the shots below.
QWidget* AsstGalleryRefTables(int aTab) {
    auto* page = new TAsstGalleryPage(QString());
    auto* frame = new TFrameFAsstRefTables(page, nullptr, TGender::Female, 36);
    page->layout()->addWidget(frame);
    frame->Init(TGender::Female, 36, aTab);
    return page;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-empty"), &AsstGalleryEmptyEditor)
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-loaded-composition"),
                    [](TGalleryContext& c) { return AsstGalleryEditor(c, QStringLiteral("S00005")); }, AsstGalleryLoaded)
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-loaded-analytic"),
                    [](TGalleryContext& c) { return AsstGalleryEditor(c, QStringLiteral("S00005")); }, AsstGalleryLoaded,
                    [](QWidget* w) { AsstGalleryScrollTo(w, QStringLiteral("Dados Analíticos")); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-loaded-perimeters"),
                    [](TGalleryContext& c) { return AsstGalleryEditor(c, QStringLiteral("S00005")); }, AsstGalleryLoaded,
                    [](QWidget* w) { AsstGalleryScrollTo(w, QStringLiteral("Perimetros")); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-loaded-tests"),
                    [](TGalleryContext& c) { return AsstGalleryEditor(c, QStringLiteral("S00005")); }, AsstGalleryLoaded,
                    [](QWidget* w) { AsstGalleryScrollTo(w, QStringLiteral("Testes")); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-new"),
                    [](TGalleryContext& c) { return AsstGalleryEditor(c, QStringLiteral("S00005")); }, AsstGalleryLoaded,
                    [](QWidget* w) {
                        // click() returns after its handlers have run, so the second button is
                        // looked up in the state the first click left. A missing or disabled
                        // button is passed over silently.
                        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btnNewFAsst"))) b->click();
                        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("lbiNewAsst"))) b->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-editor-copy-picker"),
                    [](TGalleryContext& c) { return AsstGalleryEditor(c, QStringLiteral("S00005")); }, AsstGalleryLoaded,
                    [](QWidget* w) {
                        // The same first click as for a new assessment; only the second button
                        // differs.
                        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btnNewFAsst"))) b->click();
                        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("lbiNewAsstImport"))) b->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-reftables-composition"), [](TGalleryContext&) { return AsstGalleryRefTables(0); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-reftables-analytic"), [](TGalleryContext&) { return AsstGalleryRefTables(1); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-reftables-perimeters"), [](TGalleryContext&) { return AsstGalleryRefTables(2); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-reftables-tests"), [](TGalleryContext&) { return AsstGalleryRefTables(3); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-questionnaire-empty"),
                    [](TGalleryContext& c) { return AsstGalleryQuestionnaire(c, QStringLiteral("S00004")); })
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-questionnaire-loaded"),
                    [](TGalleryContext& c) { return AsstGalleryQuestionnaire(c, QStringLiteral("S00005")); },
                    AsstGalleryQuestLoaded)
