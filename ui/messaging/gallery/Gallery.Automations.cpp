// The automation screens over the demo company: both lists, the options
// menu and the stop question; the wizard on a running and on a stopped
// automation, its two pages for each kind, the cost popup (the gallery
// starts no gateway: the count fails and says so), an action read only and
// the remove question; the first-version editor and its panel.

#include "DB.Client.Cron.h"
#include "DB.Schema.h"
#include "Frame.Cron.CRUD.h"
#include "Frame.Cron.Search.h"
#include "Frame.MyDialog.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Ui.Widgets.h"
#include "ViewModel.Cron.CRUD.h"
#include "ViewModel.Cron.Search.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The id of the demo automation of that title; 0 when none.
qint64 GalleryCronId(const QString& aTitle) {
    TDBClientCron client;
    const auto all = client.GetAll();
    if (all)
        for (const TCron* c : *all)
            if (c && c->Title() == aTitle) return c->Id();
    return 0;
}

QWidget* GalleryCronListV2(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    return new TFrameCronSearchV2(nullptr, nullptr, [](qint64) {}, false);
}

// The row of an automation ticked, as a click on its box does.
void GalleryCronTick(TFrameCronSearchV2* aList, const QString& aTitle) {
    TCronRowsModel* rows = aList->ViewModel()->Rows();
    for (int r = 0; r < rows->RowCount(); ++r)
        if (rows->Rows()[size_t(r)].Title == aTitle) rows->setData(rows->index(r, 0), Qt::Checked, Qt::CheckStateRole);
}

QWidget* GalleryCronWizard(TGalleryContext& c, const char* aTitle) {
    if (!c.SignIn()) return nullptr;
    const qint64 id = GalleryCronId(QString::fromUtf8(aTitle));
    if (id == 0) {
        c.Fail(QStringLiteral("a automação de demonstração não existe"));
        return nullptr;
    }
    return new TFrameCronCRUDV2(nullptr, id, [](int) {});
}

void GalleryCronChoose(TFrameCronCRUDV2* aWizard, int aKind, const char* aText) {
    aWizard->btnAdd->click();
    const TEnumForBinding entry(aKind, QString::fromUtf8(aText), QString::number(aKind), QStringLiteral("TCronAction"));
    TSearchedObject o;
    o.Entry = &entry;
    aWizard->SearchObject(o);
}

QWidget* GalleryCronV1(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    const qint64 id = GalleryCronId(QStringLiteral("Parabéns por SMS"));
    return id ? new TFrameCronCRUD(nullptr, id) : nullptr;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automations-loaded"), &GalleryCronListV2)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automations-menu"), &GalleryCronListV2, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameCronSearchV2*>(w);
    GalleryCronTick(f, QStringLiteral("Parabéns por SMS"));
    f->btnOptions->click();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automations-stop-question"), &GalleryCronListV2, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameCronSearchV2*>(w);
    GalleryCronTick(f, QStringLiteral("Parabéns por SMS"));
    f->lbiStop->trigger();
})
// The demo always has automations: the empty state is the list's rows emptied as an empty answer leaves them.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automations-empty"), &GalleryCronListV2, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameCronSearchV2*>(w);
    f->ViewModel()->Rows()->SetRows({});
    f->grdData->setEnabled(false);
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automations-v1-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    return new TFrameCronSearch(nullptr, nullptr, [](qint64) {});
})

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-loaded"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 14 dias"); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-empty"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 28 dias"); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-step1"), [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 28 dias"); },
                    {}, [](QWidget* w) { GalleryCronChoose(static_cast<TFrameCronCRUDV2*>(w), 1, "SMS"); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-sms"), [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 28 dias"); },
                    {}, [](QWidget* w) {
                        auto* f = static_cast<TFrameCronCRUDV2*>(w);
                        GalleryCronChoose(f, 1, "SMS");
                        f->btnNext->click();
                        f->mmSmsMessage->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}, sentimos a sua falta! Volte esta semana."));
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-sms-cost"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 28 dias"); }, {}, [](QWidget* w) {
                        auto* f = static_cast<TFrameCronCRUDV2*>(w);
                        GalleryCronChoose(f, 1, "SMS");
                        f->btnNext->click();
                        f->mmSmsMessage->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}, sentimos a sua falta!"));
                        f->btnCostInfo->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-notify"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 28 dias"); }, {}, [](QWidget* w) {
                        auto* f = static_cast<TFrameCronCRUDV2*>(w);
                        GalleryCronChoose(f, 3, "Notificação");
                        f->btnNext->click();
                        f->mmNotifyMessage->setPlainText(QStringLiteral("Sentimos a sua falta! Marque a sua próxima aula na app."));
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-task"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 28 dias"); }, {}, [](QWidget* w) {
                        auto* f = static_cast<TFrameCronCRUDV2*>(w);
                        GalleryCronChoose(f, 4, "Tarefa");
                        f->btnNext->click();
                        f->nmbDeadLineTime->setValue(2);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-view"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 14 dias"); }, {}, [](QWidget* w) {
                        auto* f = static_cast<TFrameCronCRUDV2*>(w);
                        if (f->ViewModel()->ActionCount() > 0) f->grdCronActList->ClickLink(0, TCronActRowsModel::EditField);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-wizard-remove-question"),
                    [](TGalleryContext& c) { return GalleryCronWizard(c, "Ausência de 14 dias"); }, {}, [](QWidget* w) {
                        auto* f = static_cast<TFrameCronCRUDV2*>(w);
                        if (f->ViewModel()->ActionCount() > 0) f->grdCronActList->ClickLink(0, TCronActRowsModel::DeleteField);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-v1-loaded"), &GalleryCronV1)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-automation-v1-add-panel"), &GalleryCronV1, {},
                    [](QWidget* w) { static_cast<TFrameCronCRUD*>(w)->btnAdd->click(); })
