// The payments lists in the gallery: the direct-debit items of the demo's
// customer "V00002" (and an empty period), and the online payment requests
// of the demo (the list, one request's detail, an empty period).

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.DebItemSearch.h"
#include "Frame.MBPaySearch.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.MBPaySearch.h"

#include <QDateEdit>

namespace {

// Opens the direct-debit list and the payment-request list over fixed periods, one with data and
// one without. Each shot names a factory that signs in and builds the frame. The loaded shots add
// a test that waits for grid rows, while the empty ones give no such test because no rows are
// expected. The detail shot adds a last step that opens one request once the rows are there.
QWidget* PayListsDebItems(TGalleryContext& c, bool aEmpty) {
    if (!c.SignIn()) return nullptr;
    TDBClientMember members;
    const TMember* m = members.GetByCustomerCode(QStringLiteral("V00002"), false);
    if (!m) {
        c.Fail(QStringLiteral("sem o cliente V00002 na demonstração"));
        return nullptr;
    }
    TFrameFilterParams p;
    // The member belongs to the local client, so the id and name are copied into the filter before
    // the client goes.
    p.EntityId = qint32(m->Id());
    p.EntityName = QStringLiteral("Débitos ") + m->Name();
    // The empty variant asks for 2010, a period without demo items; the loaded one spans 2024 to
    // 2026.
    p.StartDate = TDateTime::FromDate(aEmpty ? QDate(2010, 1, 1) : QDate(2024, 1, 1));
    p.EndDate = TDateTime::FromDate(aEmpty ? QDate(2010, 12, 31) : QDate(2026, 12, 31));
    return new TFrameDebItemSearch(nullptr, p);
}

TFrameMBPaySearch* PayListsMBPay(TGalleryContext& c, bool aEmpty) {
    if (!c.SignIn()) return nullptr;
    // The company is set before the frame is built, so the frame and its first read find it in the
    // settings.
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    auto* f = new TFrameMBPaySearch(nullptr, {});
    f->deBeginDate()->setDate(aEmpty ? QDate(2010, 1, 1) : QDate(2025, 9, 1));
    f->deEndDate()->setDate(aEmpty ? QDate(2010, 1, 31) : QDate(2026, 1, 31));
    // Both dates are in place before this read; a change of date after it would need another
    // Refresh.
    f->Refresh();
    return f;
}

TFrameMBPaySearch* PayListsMBPayOf(QWidget* w) { return static_cast<TFrameMBPaySearch*>(w); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("plans-debitem-loaded"), [](TGalleryContext& c) { return PayListsDebItems(c, false); },
                    [](QWidget* w) { return static_cast<TFrameDebItemSearch*>(w)->grdData()->HasDataRows(); })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-debitem-empty"), [](TGalleryContext& c) { return PayListsDebItems(c, true); })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-mbpay-loaded"), [](TGalleryContext& c) -> QWidget* { return PayListsMBPay(c, false); },
                    [](QWidget* w) { return PayListsMBPayOf(w)->grdData()->HasDataRows(); })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-mbpay-empty"), [](TGalleryContext& c) -> QWidget* { return PayListsMBPay(c, true); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-mbpay-detail"), [](TGalleryContext& c) -> QWidget* { return PayListsMBPay(c, false); },
    [](QWidget* w) { return PayListsMBPayOf(w)->grdData()->HasDataRows(); },
    [](QWidget* w) {
        TFrameMBPaySearch* f = PayListsMBPayOf(w);
        // The first paid request: it carries its invoice.
        int row = 0;
        // The row stays 0 when no request is paid, so the first row's detail opens instead. With
        // the statuses unpaid, paid, paid the loop stops at row 1.
        for (int r = 0; r < f->ViewModel()->MBPayList().size(); ++r)
            if (f->ViewModel()->MBPayList().at(r)->MBPayStatusId() == int(TMBPayStatus::mbpsPaid)) {
                row = r;
                break;
            }
        f->LinkClick(row, QStringLiteral("IdLink"));
    })
