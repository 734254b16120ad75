// The SAF-T screen in the gallery: the demo company's files, an empty
// period, the new-file form, the confirmation of a file that reaches today,
// the waiting layer, the peak-hours warning, and the support login's send
// form and its result. The clock is fixed so that every run shows the same.

#include "Frame.Saft.Search.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.Saft.Search.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>

namespace {

TFrameSaftSearch* SaftScreenAt(TGalleryContext& c, int aHour) {
    if (!c.SignIn()) return nullptr;
    // The demo company, as the sign-in of the program leaves it.
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    return new TFrameSaftSearch(nullptr, {}, [aHour] { return QDateTime(QDate(2026, 3, 10), QTime(aHour, 0)); });
}

TFrameSaftSearch* SaftOf(QWidget* w) { return static_cast<TFrameSaftSearch*>(w); }

// Runs aStep once the new-file form is shown (after "Novo" came back).
void SaftWhenFormShown(TFrameSaftSearch* f, std::function<void()> aStep) {
    auto* poll = new QTimer(f);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, f, [f, poll, aStep] {
        if (!f->gplSaftExportCrudBck->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        aStep();
    });
    poll->start();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("documents-saft-loaded"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); },
                    [](QWidget* w) { return SaftOf(w)->grdData->HasDataRows(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-saft-empty"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); }, {},
    [](QWidget* w) {
        TFrameSaftSearch* f = SaftOf(w);
        f->deBeginDate->setDate(QDate(2010, 1, 1));
        f->deEndDate->setDate(QDate(2010, 12, 31));
        f->Reload();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-saft-new"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); },
    [](QWidget* w) { return SaftOf(w)->grdData->HasDataRows(); }, [](QWidget* w) { SaftOf(w)->btnAdd->click(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-saft-confirm"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); },
    [](QWidget* w) { return SaftOf(w)->grdData->HasDataRows() && (!SaftOf(w)->gplSaftExportCrudBck->isVisible() || SaftOf(w)->IsQuestionOpen()); },
    [](QWidget* w) {
        TFrameSaftSearch* f = SaftOf(w);
        f->btnAdd->click();
        SaftWhenFormShown(f, [f] {
            f->deStartPeriod->setDate(QDate(2026, 3, 1));
            f->deEndPeriod->setDate(QDate(2026, 3, 31));
            f->btnConfirm->click();
        });
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-saft-waiting"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); },
    [](QWidget* w) { return SaftOf(w)->grdData->HasDataRows(); }, [](QWidget* w) { SaftOf(w)->ShowWaiting(); })

VANTOR_GALLERY_SHOT(QStringLiteral("documents-saft-peak-warning"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 18); },
                    [](QWidget* w) { return SaftOf(w)->gplWarnigBck->isVisible(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-saft-send"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); },
    [](QWidget* w) { return SaftOf(w)->grdData->HasDataRows(); },
    [](QWidget* w) {
        // As the support login sees it.
        TFrameSaftSearch* f = SaftOf(w);
        f->ViewModel()->SaftModel()->SetFieldVisible(QStringLiteral("SendSaft"), true);
        f->grdData->ClickLink(0, QStringLiteral("SendSaft"));
        f->edUsername->setText(QStringLiteral("509999990/1"));
        f->edPassword->setText(QStringLiteral("********"));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-saft-send-result"), [](TGalleryContext& c) -> QWidget* { return SaftScreenAt(c, 10); },
    [](QWidget* w) { return SaftOf(w)->grdData->HasDataRows(); },
    [](QWidget* w) { SaftOf(w)->ShowSendResult(QStringLiteral("Ficheiro validado sem erros.")); })
