// The cash desk and the account editors in the gallery: the day's panel on
// today (after a few movements recorded through the stand-in) and on a past
// day of the demo's movements, its movement form, its print options and a
// failed load; the period summary loaded and refused for a period too long;
// the bank account editor new, loaded and for an account that no longer
// exists; the cash account editor new and loaded. The editors are built by
// the program's own screen factory.

#include "DB.Client.AccBank.h"
#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "DB.Client.Club.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "Frame.CashMovements.h"
#include "Frame.CashResume.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.CashMovements.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The demo's movements end on the seed's day.
const QDate kGalleryCashSeedDay(2026, 1, 5);

// The demo company and its first club in the settings, as the program's
// sign-in leaves them.
void GalleryCashClub() {
    // Leaves the settings alone when both keys are already positive, so a club chosen earlier
    // stays in force. If either is missing, the first club of the list supplies them; a failed or
    // empty list changes nothing.
    auto& s = TSysVarSettingsVantor::GetInstance();
    if (s.ClubId() > 0 && s.CompanyId() > 0) return;
    TDBClientClub clubs;
    const auto all = clubs.GetAll(true);
    if (!all || all->IsEmpty()) return;
    // The club belongs to the list, so only its numbers are copied into the settings before the
    // list goes out of scope.
    const TClub* first = all->At(0);
    s.SetClubId(int(first->Id()));
    if (first->CompanyId()) s.SetCompanyId(int(first->CompanyId()->Id()));
}

// A few of today's movements of the signed-in user, once per gallery run.
void GalleryCashToday() {
    // Has to come first: the till lookup below reads the company and club from the settings.
    GalleryCashClub();
    // Several shots come through here in one run; without the flag each would add the same four
    // rows again. It is raised before the lookups, so a run that finds no till or no enabled
    // mechanism is not tried a second time.
    static bool done = false;
    if (done) return;
    done = true;
    TDBClientAccCash tills;
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const TAccCash* till = tills.GetAccCash(s.CompanyId(), qint32(TSysConnection::GetInstance().UserXId()), s.ClubId());
    TDBClientPayMech mechs;
    const auto list = mechs.GetEnabled();
    if (!till || !list || list->IsEmpty()) return;
    // Amount is written without a sign, since the movement type decides the side it goes to. Mech
    // is a position in the list of enabled mechanisms, not an id.
    struct TRow {
        TAccMovType Type;
        double Amount;
        const char* Text;
        int Mech;
    };
    const TRow rows[] = {{TAccMovType::amtCashierOpening, 150.0, "Fundo de maneio", 0},
                         {TAccMovType::amtMoneyDeposit, 42.5, "Venda de toalhas", 0},
                         {TAccMovType::amtMoneyDeposit, 30.0, "Aula experimental", 1},
                         {TAccMovType::amtCashOutflow, 18.9, "Material de escritório", 0}};
    for (const TRow& r : rows) {
        // Declared before the movement and therefore destroyed after it: the account, user and
        // mechanism handed over as pointers stay alive through the save and until the movement
        // itself is gone.
        TGarbageCollector links;
        TAccMov m;
        m.SetMovement(TDateTime::Now());
        m.SetAccMovTypeId(int(r.Type));
        m.SetDescription(QString::fromUtf8(r.Text));
        // The pair comes back as credit first, debit second. Using the view model's own rule keeps
        // these rows on the same sides as movements typed in the form.
        const auto cd = TViewModelCashMovements::CreditDebit(r.Type, r.Amount);
        m.SetCredit(cd.first);
        m.SetDebit(cd.second);
        // The three linked records carry an id and nothing else; they only say which account, user
        // and mechanism the movement refers to.
        auto* a = links.Add(std::make_unique<TAccount>());
        a->SetId(till->Id());
        m.SetAccountId(a);
        auto* u = links.Add(std::make_unique<TUserX>());
        u->SetId(TSysConnection::GetInstance().UserXId());
        m.SetUserXId(u);
        auto* p = links.Add(std::make_unique<TPayMech>());
        // Clamps the position to the last enabled mechanism. Mech 1 with a single mechanism gives
        // min(1, 0) = 0, with two or more it stays 1. The list is known not to be empty here, so
        // the index cannot become negative.
        p->SetId(list->At(qMin<qsizetype>(r.Mech, list->Count() - 1))->Id());
        m.SetPayMechId(p);
        TDBClientAccMov client;
        client.SaveUpdate(&m);
    }
}

// Signs in before recording today's rows, because those need the user's id, and returns null when
// the sign-in fails. An invalid date means "keep the day the panel opens with", which is how the
// shots of today call it; a valid one is set before the refresh so that the load uses it.
TFrameCashMovements* GalleryCashPanel(TGalleryContext& c, const QDate& aDay) {
    if (!c.SignIn()) return nullptr;
    GalleryCashToday();
    auto* f = new TFrameCashMovements(nullptr, {}, {});
    f->resize(TGallery::ShotSize);
    if (aDay.isValid()) f->deDate->setDate(aDay);
    f->RefreshFrame();
    return f;
}

// Returns null both when the sign-in fails and when the screen name is not registered, the second
// also reported as a failure of the shot. The record is passed on by pointer, which is why the
// callers keep theirs in static variables.
QWidget* GalleryAccountEditor(TGalleryContext& c, const QString& aScreen, TDBObject* aRecord) {
    if (!c.SignIn()) return nullptr;
    GalleryCashClub();
    const TScreenEntry* entry = TScreenFactory::Find(aScreen);
    if (!entry) {
        c.Fail(QStringLiteral("%1 não está registado").arg(aScreen));
        return nullptr;
    }
    TScreenHost host;
    TScreenArgs args;
    args.SetRecord(aRecord);
    TfrFrame* frame = entry->Make(host, args);
    frame->resize(TGallery::ShotSize);
    return frame;
}

// Gives the id of an account to open, or 0 when the list fails or is empty. The choice is made at
// compile time because the two clients load differently: the cash one needs the company. The bank
// branch prefers one account by its description, so the shot does not depend on the list's order,
// and falls back to the first.
template <typename T>
qint64 GalleryFirstAccount() {
    GalleryCashClub();
    if constexpr (std::is_same_v<T, TAccBank>) {
        TDBClientAccBank client;
        const auto all = client.GetAll();
        if (all)
            for (const TAccBank* a : *all)
                if (a->Description() == QStringLiteral("Conta Norte")) return a->Id();
        return all && !all->IsEmpty() ? all->At(0)->Id() : 0;
    } else {
        TDBClientAccCash client;
        const auto all = client.GetAll(TSysVarSettingsVantor::GetInstance().CompanyId());
        return all && !all->IsEmpty() ? all->At(0)->Id() : 0;
    }
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("sales-cashmovements-today"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryCashPanel(c, QDate()); })

VANTOR_GALLERY_SHOT(QStringLiteral("sales-cashmovements-pastday"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryCashPanel(c, kGalleryCashSeedDay); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-cashmovements-form"), [](TGalleryContext& c) -> QWidget* { return GalleryCashPanel(c, QDate()); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameCashMovements*>(w);
        // The click opens the form, so it precedes the filling of its fields.
        f->lbiMoneyDeposit->click();
        f->nmbAccMovValue->setValue(25);
        f->edAccMovDescription->setText(QStringLiteral("Venda de garrafas de água"));
    })

// "Saídas de Caixa" open, nothing typed yet.
VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-cashmovements-cashout"), [](TGalleryContext& c) -> QWidget* { return GalleryCashPanel(c, QDate()); }, {},
    [](QWidget* w) { static_cast<TFrameCashMovements*>(w)->lbiCashOutflow->click(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-cashmovements-printoptions"), [](TGalleryContext& c) -> QWidget* { return GalleryCashPanel(c, QDate()); },
    {}, [](QWidget* w) { static_cast<TFrameCashMovements*>(w)->lbiCashierResume->click(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-cashmovements-error"), [](TGalleryContext& c) -> QWidget* { return GalleryCashPanel(c, QDate()); }, {},
    [](QWidget* w) {
        // A movement the stand-in refuses (a description of blanks only):
        // its message in the information popup, the form still open.
        auto* f = static_cast<TFrameCashMovements*>(w);
        // Amount and mechanism are filled in properly, which leaves the blank description as the
        // reason for the refusal.
        f->lbiCashOutflow->click();
        f->nmbAccMovValue->setValue(10);
        f->edAccMovDescription->setText(QStringLiteral("   "));
        // Static because the view model receives its address and the form stays open after this
        // step returns. The id and description are copied out since the list ends with the step.
        static TPayMech cash;
        TDBClientPayMech mechs;
        const auto list = mechs.GetEnabled();
        if (list && !list->IsEmpty()) {
            cash.SetId(list->At(0)->Id());
            cash.SetDescription(list->At(0)->Description());
        }
        f->ViewModel()->SetPayMech(&cash);
        f->btnConfirm->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("sales-cashresume-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryCashClub();
    auto* f = new TFrameCashResume(nullptr, {}, {});
    f->resize(TGallery::ShotSize);
    // From 2 to 5 January 2026, four days counting both ends, and therefore within the demo's
    // movements.
    f->deDate->setDate(kGalleryCashSeedDay.addDays(-3));
    f->deDate2->setDate(kGalleryCashSeedDay);
    f->RefreshFrame();
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("sales-cashresume-toolong"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryCashClub();
    auto* f = new TFrameCashResume(nullptr, {}, {});
    f->resize(TGallery::ShotSize);
    // 1 January to 2 February is 33 days counting both ends. The search goes through the button,
    // as a user would start it, so the refusal appears on the screen.
    f->deDate->setDate(QDate(2025, 1, 1));
    f->deDate2->setDate(QDate(2025, 2, 2));
    f->btnSearch->click();
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("sales-accbank-new"), [](TGalleryContext& c) -> QWidget* {
    static TAccBank fresh;
    return GalleryAccountEditor(c, QStringLiteral("TFrameAccBankCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("sales-accbank-loaded"), [](TGalleryContext& c) -> QWidget* {
    // The sign-in is needed here already: the account is looked up before the shared builder gets
    // to its own.
    if (!c.SignIn()) return nullptr;
    static TAccBank existing;
    existing.SetId(GalleryFirstAccount<TAccBank>());
    return GalleryAccountEditor(c, QStringLiteral("TFrameAccBankCRUD"), &existing);
})

VANTOR_GALLERY_SHOT(QStringLiteral("sales-accbank-missing"), [](TGalleryContext& c) -> QWidget* {
    static TAccBank gone;
    gone.SetId(987654);
    return GalleryAccountEditor(c, QStringLiteral("TFrameAccBankCRUD"), &gone);
})

VANTOR_GALLERY_SHOT(QStringLiteral("sales-acccash-new"), [](TGalleryContext& c) -> QWidget* {
    static TAccCash fresh;
    return GalleryAccountEditor(c, QStringLiteral("TFrameAccCashCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("sales-acccash-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    static TAccCash existing;
    existing.SetId(GalleryFirstAccount<TAccCash>());
    return GalleryAccountEditor(c, QStringLiteral("TFrameAccCashCRUD"), &existing);
})
