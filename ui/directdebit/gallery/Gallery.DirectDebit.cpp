// The collection runs list in the gallery: the demo company's runs of the
// default period, the filter drawer, the cancelled runs shown, the wait
// layer of a running job, an empty period and an error.

#include "Frame.Debit.Search.h"
#include "Frame.FilterParams.h"
#include "Frame.SearchParts.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.Debit.Search.h"

#include <QDateEdit>

namespace {

// Builds the runs list shared by all the shots below, or returns nullptr when the sign-in fails.
TFrameDebitSearch* DebitRunsScreen(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    TFrameFilterParams p;
    // One year either side of today, so the period moves with the date on which the shots are
    // taken.
    p.StartDate = TDateTime::FromDate(QDate::currentDate().addYears(-1));
    p.EndDate = TDateTime::FromDate(QDate::currentDate().addYears(1));
    // The parameters are a local, so their address is good only until this function returns.
    return new TFrameDebitSearch(nullptr, nullptr, {}, &p);
}

// An unchecked cast, valid because these shots build their widget with DebitRunsScreen.
TFrameDebitSearch* DebitRunsOf(QWidget* w) { return static_cast<TFrameDebitSearch*>(w); }

// Loaded means that the grid has at least one data row, so a period without runs never passes this
// test.
bool DebitRunsLoaded(QWidget* w) { return DebitRunsOf(w)->grdData->HasDataRows(); }

}  // namespace

// The lambda states QWidget* as its return type because DebitRunsScreen returns the derived frame.
VANTOR_GALLERY_SHOT(QStringLiteral("directdebit-runs-loaded"), [](TGalleryContext& c) -> QWidget* { return DebitRunsScreen(c); },
                    &DebitRunsLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("directdebit-runs-filters"), [](TGalleryContext& c) -> QWidget* { return DebitRunsScreen(c); }, &DebitRunsLoaded,
    [](QWidget* w) { DebitRunsOf(w)->btnFilter->click(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("directdebit-runs-cancelled-shown"), [](TGalleryContext& c) -> QWidget* { return DebitRunsScreen(c); }, &DebitRunsLoaded,
    [](QWidget* w) {
        TFrameDebitSearch* f = DebitRunsOf(w);
        f->btnFilterCanceled->click();
        // The search is run again after the filter button is clicked, so the list is read with the
        // new choice.
        f->RefreshSearch();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("directdebit-runs-busy"), [](TGalleryContext& c) -> QWidget* { return DebitRunsScreen(c); }, &DebitRunsLoaded,
    [](QWidget* w) { DebitRunsOf(w)->ShowWaiting(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("directdebit-runs-empty"), [](TGalleryContext& c) -> QWidget* { return DebitRunsScreen(c); }, {},
    [](QWidget* w) {
        TFrameDebitSearch* f = DebitRunsOf(w);
        // Both ends of the period are set before the single refresh. This shot registers no loaded
        // test, since DebitRunsLoaded could not hold for the empty list it is after.
        f->deStartDate->setDate(QDate(2010, 1, 1));
        f->deEndDate->setDate(QDate(2010, 12, 31));
        f->RefreshSearch();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("directdebit-runs-error"), [](TGalleryContext& c) -> QWidget* { return DebitRunsScreen(c); }, &DebitRunsLoaded,
    [](QWidget* w) { DebitRunsOf(w)->ShowBaseErrorMessage(QStringLiteral("Não foi possível contactar o servidor.")); })
