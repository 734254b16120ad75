// The company editor and the reference-table editors in the gallery, as the
// program's screen factory makes them: new, read again, refused, their
// pickers open, the agenda palette and a locked system category, and the
// three kinds of status reason.

#include "DB.Client.Bank.h"
#include "DB.Client.Club.h"
#include "DB.Client.Company.h"
#include "DB.Client.Country.h"
#include "DB.Client.Currenc.h"
#include "DB.Client.StatusR.h"
#include "DB.Client.Tax.h"
#include "DB.Client.Title.h"
#include "DB.Client.Warning.h"
#include "DB.Schema.h"
#include "Frame.Club.CRUD.h"
#include "Frame.Company.CRUD.h"
#include "Frame.Country.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.Tax.CRUD.h"
#include "Gallery.h"
#include "Gallery.Screens.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTabWidget>

#include <memory>

namespace {

// The editor of a record (kept as long as the screen), on the seed's day.
template <typename TRecord>
QWidget* GalleryTablesEditor(TGalleryContext& c, const QString& aScreen, std::function<qint64()> aId,
                             std::function<void(TRecord&)> aFill = {}) {
    if (!c.SignIn()) return nullptr;
    auto record = std::make_shared<TRecord>();
    record->SetId(aId ? aId() : 0);
    if (aFill) aFill(*record);
    TScreenArgs args;
    args.SetRecord(record.get());
    QWidget* w = GalleryScreens::MakeOnSeedDay(c, aScreen, TScreenHost(), args);
    if (w) QObject::connect(w, &QObject::destroyed, [record] {});
    return w;
}

// The first record of a list that answers aWanted.
template <typename TList, typename TPred>
qint64 GalleryTablesFirst(const TList& aList, TPred aWanted) {
    if (!aList) return 0;
    for (const auto* r : *aList)
        if (aWanted(r)) return r->Id();
    return 0;
}

qint64 GalleryCompany(const char* aName) {
    TDBClientCompany client;
    return GalleryTablesFirst(client.GetAll(), [aName](const TCompany* c) { return c->Name() == QString::fromUtf8(aName); });
}

qint64 GalleryStatusR(int aKind) {
    TDBClientStatusR client;
    return GalleryTablesFirst(client.GetAll(aKind, false), [](const TStatusR*) { return true; });
}

void GalleryTablesSave(QWidget* w) { static_cast<TFrameRecordEditor*>(w)->frmMenuOptions->btnSave->click(); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("tables-company-new"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TCompany>(c, QStringLiteral("TFrameCompanyCRUD"), {});
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-company-loaded"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TCompany>(c, QStringLiteral("TFrameCompanyCRUD"), [] { return GalleryCompany("Vantor Demo, Lda"); });
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-company-other"),
    [](TGalleryContext& c) {
        return GalleryTablesEditor<TCompany>(c, QStringLiteral("TFrameCompanyCRUD"), [] { return GalleryCompany("Vantor Demo, Lda"); });
    },
    {}, [](QWidget* w) { static_cast<TFrameCompanyCRUD*>(w)->tcTabs->setCurrentIndex(1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-company-refused"),
    [](TGalleryContext& c) { return GalleryTablesEditor<TCompany>(c, QStringLiteral("TFrameCompanyCRUD"), {}); }, {},
    &GalleryTablesSave)

VANTOR_GALLERY_SHOT(QStringLiteral("tables-job-new"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TJob>(c, QStringLiteral("TFrameJobCRUD"), {});
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-title-loaded"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TTitle>(c, QStringLiteral("TFrameTitleCRUD"), [] {
        TDBClientTitle client;
        return GalleryTablesFirst(client.GetAll(), [](const TTitle*) { return true; });
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-warning-loaded"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TWarning>(c, QStringLiteral("TFrameWarningCRUD"), [] {
        TDBClientWarning client;
        return GalleryTablesFirst(client.GetAll(), [](const TWarning*) { return true; });
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-bank-loaded"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TBank>(c, QStringLiteral("TFrameBankCRUD"), [] {
        TDBClientBank client;
        return GalleryTablesFirst(client.GetAll(), [](const TBank* b) { return !b->BIC().ValueOrDefault().isEmpty(); });
    });
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-bank-missing"), [](TGalleryContext& c) { return GalleryTablesEditor<TBank>(c, QStringLiteral("TFrameBankCRUD"), {}); },
    {}, &GalleryTablesSave)

VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-country-currency-popup"),
    [](TGalleryContext& c) {
        return GalleryTablesEditor<TCountry>(c, QStringLiteral("TFrameCountryCRUD"), [] {
            TDBClientCountry client;
            return GalleryTablesFirst(client.GetAll(false), [](const TCountry* x) { return x->CountryCode() == QLatin1String("PT"); });
        });
    },
    {}, [](QWidget* w) { static_cast<TFrameCountryCRUD*>(w)->ffrmSmallSearchCurrenc->btnObjctId->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("tables-currency-loaded"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TCurrenc>(c, QStringLiteral("TFrameCurrencCRUD"), [] {
        TDBClientCurrenc client;
        return GalleryTablesFirst(client.GetAll(), [](const TCurrenc* x) { return x->CurrencyCode() == QLatin1String("EUR"); });
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-tax-loaded"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TTax>(c, QStringLiteral("TFrameTaxCRUD"), [] {
        TDBClientTax client;
        return GalleryTablesFirst(client.GetAll(true), [](const TTax* t) { return t->TaxExId() != nullptr; });
    });
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-tax-pickers"), [](TGalleryContext& c) { return GalleryTablesEditor<TTax>(c, QStringLiteral("TFrameTaxCRUD"), {}); },
    {}, [](QWidget* w) { static_cast<TFrameTaxCRUD*>(w)->ffrmSmallSearchTaxEx->btnObjctId->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("tables-eventtp-palette"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TEventTp>(c, QStringLiteral("TFrameEventTpCRUD"), {});
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-eventtp-locked"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TEventTp>(c, QStringLiteral("TFrameEventTpCRUD"), [] { return qint64(-2); });
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-statusr-source"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TStatusR>(c, QStringLiteral("TFrameStatusRCRUD"), [] { return GalleryStatusR(0); },
                                         [](TStatusR& r) { r.SetMemberStatusReasonId(0); });
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-statusr-cancellation"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TStatusR>(c, QStringLiteral("TFrameStatusRCRUD"), [] { return GalleryStatusR(1); },
                                         [](TStatusR& r) { r.SetMemberStatusReasonId(1); });
})

VANTOR_GALLERY_SHOT(QStringLiteral("tables-statusr-suspension"), [](TGalleryContext& c) {
    return GalleryTablesEditor<TStatusR>(c, QStringLiteral("TFrameStatusRCRUD"), {}, [](TStatusR& r) { r.SetMemberStatusReasonId(2); });
})

// ---- The club editor.
namespace {

qint64 GalleryClub(int aIndex) {
    TDBClientClub client;
    const auto clubs = client.GetAll(false);
    return clubs && clubs->Count() > aIndex ? clubs->At(aIndex)->Id() : 0;
}

// The club editor as the support login (a deployment file that names the
// signed-in login, for as long as the shot lives) or as another user.
QWidget* GalleryClubEditor(TGalleryContext& c, int aClub, bool aSupport) {
    if (!c.SignIn()) return nullptr;
    if (!aSupport) return GalleryTablesEditor<TClub>(c, QStringLiteral("TFrameClubCRUD"), [aClub] { return aClub < 0 ? 0 : GalleryClub(aClub); });
    auto dir = std::make_shared<QTemporaryDir>();
    TSysDeployment& deployment = TSysDeployment::GetInstance();
    const QString before = deployment.FileName();
    QFile in(before);
    QByteArray text = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("[Deployment]\n");
    if (!text.contains("[Deployment]")) text.prepend("[Deployment]\n");
    text.replace("[Deployment]\n", "[Deployment]\nSupportLogin=" + TSysConnection::GetInstance().Login().toUtf8() + "\n");
    QFile out(dir->filePath(QStringLiteral("deployment.ini")));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        c.Fail(QStringLiteral("não foi possível escrever o ficheiro de instalação"));
        return nullptr;
    }
    out.close();
    deployment.SetFileName(out.fileName());
    TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
    QWidget* w = GalleryTablesEditor<TClub>(c, QStringLiteral("TFrameClubCRUD"), [aClub] { return aClub < 0 ? 0 : GalleryClub(aClub); });
    // The editor read the login's rule when it was made.
    deployment.SetFileName(before);
    if (w) QObject::connect(w, &QObject::destroyed, [dir] {});
    return w;
}

TFrameClubCRUD* GalleryClubFrame(QWidget* w) { return static_cast<TFrameClubCRUD*>(w); }

void GalleryClubTab(QWidget* w, const char* aTab) {
    TFrameClubCRUD* f = GalleryClubFrame(w);
    for (int i = 0; i < f->tcTabs->count(); ++i)
        if (f->tcTabs->widget(i)->objectName() == QLatin1String(aTab)) f->tcTabs->setCurrentIndex(i);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("tables-club-general-support"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("tables-club-general-user"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("tables-club-new"), [](TGalleryContext& c) { return GalleryClubEditor(c, -1, true); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-contracts"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) { GalleryClubTab(w, "tiAttach"); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-others"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) { GalleryClubTab(w, "tiOthers"); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-colour-popup"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) {
        GalleryClubTab(w, "tiOthers");
        GalleryClubFrame(w)->btnEditColor->click();
    })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-docs-chooser"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) {
        GalleryClubTab(w, "tiOthers");
        GalleryClubFrame(w)->btnEditSalesDoc->click();
    })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-ai-options"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) { GalleryClubTab(w, "tiAISettings"); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-host"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) { GalleryClubTab(w, "tiHostConfig"); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-integrations"), [](TGalleryContext& c) { return GalleryClubEditor(c, 1, true); }, {},
    [](QWidget* w) { GalleryClubTab(w, "tiIntegrations"); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-integrations-ai-on"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) { GalleryClubTab(w, "tiIntegrations"); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-account-popup"), [](TGalleryContext& c) { return GalleryClubEditor(c, 0, true); }, {},
    [](QWidget* w) {
        GalleryClubTab(w, "tiOthers");
        GalleryClubFrame(w)->btnEasyPaySetCallback->click();
    })
VANTOR_GALLERY_SHOT(
    QStringLiteral("tables-club-refused"), [](TGalleryContext& c) { return GalleryClubEditor(c, -1, true); }, {},
    [](QWidget* w) { GalleryClubFrame(w)->SaveOption(); })
