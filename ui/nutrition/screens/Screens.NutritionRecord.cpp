// The member's nutrition record as the program opens it, and the editors of
// this area that it hosts in its tabs (the meal plan and the
// recommendations).

#include "DB.Schema.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutTMbr.CRUD.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Nutrition.Profile.h"
#include "NutritionRecord.Tabs.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "Shell.Callbacks.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"

namespace {

// Gives this editor two callbacks the recommendations editor lacks: CheckSave, which returns the
// answer of CheckBeforeSave, and OpenRecord, which takes a plan id. The lambdas keep the raw frame
// pointer, so they must not outlive the frame.
TNutritionTabEditor MakeNutPMbrTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutPMbrCRUD(aContext.Page, aContext.Observer, aContext.ParentForSearch, aContext.ParentRefresh,
                                    aContext.ReportPreview);
    f->setObjectName(QStringLiteral("frmNutPMbrCRUD"));
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool aSendNotify) { f->SaveNutPMbr(aSendNotify); };
    e.CheckSave = [f] { return f->CheckBeforeSave(); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    e.OpenRecord = [f](qint64 aPlanId) { f->OpenPlan(aPlanId); };
    return e;
}

TNutritionTabEditor MakeNutTMbrTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutTMbrCRUD(aContext.Page, aContext.Observer, aContext.ReportPreview);
    f->setObjectName(QStringLiteral("frmNutTMbrCRUD"));
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    // The notify flag is dropped because SaveNutTMbr takes no argument, so asking for a notice has
    // no effect on this tab.
    e.Save = [f](bool) { f->SaveNutTMbr(); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

const bool gNutritionRecordInstalled = [] {
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::MealPlan, &MakeNutPMbrTab);
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::Recommendations, &MakeNutTMbrTab);
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- the record

namespace {


// Without an opener the result is empty. Otherwise the returned function keeps the raw opener
// pointer, which must stay valid for as long as the record can call it.
TFrameNutritionCRUD::TOpenDashboarDetail NutritionRecordDashboardDetail(iScreenOpener* aOpener) {
    if (!aOpener) return {};
    return [aOpener](TMember* aMember, TDateTime aStart, TDateTime aEnd, int aOpenType) {
        if (!aMember) return;
        TDetailMember member;
        member.Id = aMember->Id();
        member.Name = aMember->Name();
        member.CustomCod = aMember->CustomCod();
        // The result holds either a screen to open or a text to show. A request wins over the
        // text, and with neither the call ends without any visible effect.
        const TOpenerResult r = TShellOpeners::MemberDashboardDetail(member, aStart, aEnd, aOpenType, TShellMenu::SettingsContext());
        if (r.Request) aOpener->OpenScreen(*r.Request);
        else if (!r.Info.isEmpty()) aOpener->ShowInfo(r.Info);
    };
}

TfrFrame* MakeNutritionRecord(const TScreenHost& aHost, const TScreenArgs& aArgs) {
    // Copied because the lambda below runs after this call has returned, when the host passed by
    // reference may be gone.
    auto setTitle = aHost.SetTitle;
    return new TFrameNutritionCRUD(
        aHost.Container, aArgs.Record(), aHost.DestroyFrame,
        [setTitle](const QString& aCustomCod) {
            // The host may offer no title function, hence the test. A custom code of 1024 gives
            // the title "N-Cliente: 1024".
            if (setTitle) setTitle(QStringLiteral("N-Cliente: ") + aCustomCod);
        },
        NutritionRecordDashboardDetail(aHost.Opener), aHost.CreditsShortcut);
}

// What the record still shows as a placeholder: tabs whose editor nobody
// installed, the notes, and the frames of the areas not built yet that its
// shortcuts open.
QList<TUnbuiltPlace> NutritionRecordPlaces() {
    using R = TFrameNutritionCRUD;
    QList<TUnbuiltPlace> places;
    // The index is cast straight to the enum, so the tab values must run without gaps from 0 to
    // NutritionRecordTabCount - 1.
    for (int i = 0; i < NutritionRecordTabCount; ++i) {
        const auto tab = TNutritionRecordTab(i);
        if (!NutritionRecordTabs::HasTabMaker(tab)) places << R::TabPlace(tab);
    }
    if (!R::HasNotesMaker()) places << R::UnbuiltPlace(R::NotesPlaceName, R::NotesPlaceWhere);
    for (const TFrameNutritionProfile::TLayerDescription& l : TFrameNutritionProfile::PlaceholderLayers())
        places << TFrameNutritionProfile::LayerPlace(l);
    // The client choice stands in the member search until the nutritionist's wallet takes it.
    if (!R::HasMemberChoiceMaker())
        places << R::UnbuiltPlace(QStringLiteral("TFrameNutritionCRUD.TFrameNutrioMemberWallet"),
                                  QStringLiteral("SELECIONE UM CLIENTE (a pesquisa de clientes por agora)"));
    // The message panel's credits shortcut is the main window's (the record's maker hands it on).
    TCallbackSink sink;
    // The credits callbacks run here against a sink that only collects the screen requests, so
    // nothing opens. A result without a request is ignored.
    QList<TScreenRequest> credits;
    sink.Open = [&credits](const TOpenerResult& aResult) {
        if (aResult.Request) credits << *aResult.Request;
    };
    sink.Context = [] { return TShellMenu::SettingsContext(); };
    // Runs the callback once for each of the three types. If two of them ask for screens the
    // factory does not know, two places are added, even when both name the same screen.
    for (int type : {1, 2, 3}) TShellCallbacks::Credits(sink)(type);
    for (const TScreenRequest& r : std::as_const(credits))
        if (!TScreenFactory::Find(r.Screen)) places << R::UnbuiltPlace(r.Screen, QStringLiteral("painel de mensagens, créditos"));
    return places;
}

}  // namespace

// The two empty arguments leave out the refresh functions that the list screens supply. The last
// two functions read the member id and move an existing record to another member. Their
// static_cast holds only for frames made by MakeNutritionRecord.
VANTOR_SCREEN(
    QStringLiteral("TFrameNutritionCRUD"), &MakeNutritionRecord, {}, {},
    [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameNutritionCRUD&>(f).MemberId(); },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameNutritionCRUD&>(f).OpenOn(a.Record()); })

namespace {
// Registers the function itself and not its result. The order in which source files run their
// initialisers is not fixed, so working out the list here could report tabs whose makers are
// installed a moment later.
const bool gNutritionRecordReporter = [] {
    TUnbuilt::AddReporter(QStringLiteral("nutrition.record"), &NutritionRecordPlaces);
    return true;
}();
}  // namespace
