// The files area's shots: the document preview (a PDF, a text page, the
// notice of a saved copy), the member's cloud folder against the
// cloud-storage stand-in that scripts/gallery.sh starts (loaded, a club
// without an account, another club's file refused, the delete question, an
// upload), and the club's contract templates (the list, a template in the
// editing layer, a system row).

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.Attach.h"
#include "Frame.Dropbox.h"
#include "Frame.ReportPreview.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.Dropbox.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Attach.h"
#include "ViewModel.Dropbox.h"
#include "iClubContractsTab.h"
#include "iDropboxPanel.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QString FilesGalleryPdf(const QString& aName) {
    const QString path = QDir::temp().filePath(aName);
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Mapa de Vendas"));
    QPainter p(&writer);
    QFont f = p.font();
    f.setPointSize(18);
    p.setFont(f);
    p.drawText(QRect(0, 0, writer.width(), 800), Qt::AlignCenter, QStringLiteral("Mapa de Vendas — Janeiro"));
    f.setPointSize(10);
    p.setFont(f);
    for (int i = 0; i < 12; ++i)
        p.drawText(400, 1400 + i * 300, QStringLiteral("Documento FT 2026/%1    %2,00 €").arg(i + 1).arg(25 * (i + 1)));
    p.end();
    return path;
}

// The settings' club: the first (connected) or the second (no account) of the demo.
qint32 FilesGalleryClub(int aIndex) {
    TDBClientClub clubs;
    auto list = clubs.GetAll(true);
    if (!list) return 0;
    int i = 0;
    for (TClub* c : *list)
        if (i++ == aIndex) return qint32(c->Id());
    return 0;
}

void FilesGalleryUseClub(QWidget* aOwner, int aIndex) {
    TSysVarSettingsVantor& s = TSysVarSettingsVantor::GetInstance();
    const int before = s.ClubId();
    if (const qint32 club = FilesGalleryClub(aIndex)) s.SetClubId(club);
    QObject::connect(aOwner, &QObject::destroyed, [before] { TSysVarSettingsVantor::GetInstance().SetClubId(before); });
}

// The member's files put in the stand-in's account once (uploads never replace).
void FilesGallerySeed(qint32 aClub) {
    static bool seeded = false;
    if (seeded) return;
    seeded = true;
    std::unique_ptr<TDropboxAPI> api = TDropboxAPI::ForClub(aClub);
    QTemporaryDir dir;
    const auto put = [&](const QString& aFolder, const QString& aName, int aKb) {
        const QString local = dir.filePath(aName);
        QFile f(local);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(QByteArray("%PDF-1.4\n") + QByteArray(aKb * 1024, 'x'));
        f.close();
        QString msg;
        bool noConfig = false;
        api->UploadFile(local, aFolder, aFolder + u'/' + aName, msg, noConfig);
    };
    const QString own = QStringLiteral("/QENDropbox/Club%1/1-S00001/Comercial").arg(aClub);
    put(own, QStringLiteral("Ficha de inscrição.pdf"), 180);
    put(own, QStringLiteral("Declaração médica.pdf"), 1400);
    put(own, QStringLiteral("Contrato assinado.pdf"), 3);
    put(QStringLiteral("/QENDropbox/Club99999/1-S00001/Comercial"), QStringLiteral("Outro clube.pdf"), 12);
}

TFrameDropbox* FilesGalleryCloud(TGalleryContext& c, int aClubIndex) {
    if (!c.SignIn()) return nullptr;
    // The clubs of the session, as the main window loads them after a sign-in.
    if (!TSysConnection::GetInstance().ClubList()) {
        TSysConnection::GetInstance().LoadClubList();
        // The company signed in to, as the sign-in sets it (the manager has no denied clubs).
        TDBClientClub clubs;
        TClub* first = clubs.Get(FilesGalleryClub(0), false);
        if (first && first->CompanyId()) TSysConnection::GetInstance().SetDeniedClubsUI(QString(), qint32(first->CompanyId()->Id()));
    }
    auto* panel = dynamic_cast<TFrameDropbox*>(DropboxPanel::Make(nullptr, DropboxPanel::CommercialFolder));
    if (!panel) {
        c.Fail(QStringLiteral("sem o painel de anexos"));
        return nullptr;
    }
    FilesGalleryUseClub(panel, aClubIndex);
    if (aClubIndex == 0) FilesGallerySeed(TSysVarSettingsVantor::GetInstance().ClubId());
    panel->resize(TGallery::ShotSize);
    panel->RefreshFrame(QStringLiteral("1"), QStringLiteral("S00001"));
    return panel;
}

bool FilesGalleryCloudIdle(QWidget* w) {
    auto* p = static_cast<TFrameDropbox*>(w);
    return !p->ViewModel()->Tasks().IsBusy() && !p->IsCursorRunning();
}

int FilesGalleryRow(TFrameDropbox* aPanel, bool aPermitted) {
    for (int i = 0; i < aPanel->ViewModel()->FileCount(); ++i)
        if (aPanel->ViewModel()->File(i)->HasPermitions() == aPermitted) return i;
    return -1;
}

TFrameAttach* FilesGalleryContracts(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    auto* panel = dynamic_cast<TFrameAttach*>(ClubContractsTab::Make(nullptr, FilesGalleryClub(0)));
    if (!panel) {
        c.Fail(QStringLiteral("sem o painel de contratos"));
        return nullptr;
    }
    panel->resize(TGallery::ShotSize);
    return panel;
}

bool FilesGalleryContractsIdle(QWidget* w) {
    auto* p = static_cast<TFrameAttach*>(w);
    return !p->ViewModel()->Tasks().IsBusy() && p->ViewModel()->RowCount() > 2;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("files-preview-pdf"), [](TGalleryContext&) -> QWidget* {
    auto* f = new TFrameReportPreview(nullptr);
    f->resize(TGallery::ShotSize);
    f->RefreshFrame(FilesGalleryPdf(QStringLiteral("vantor-gallery-mapa.pdf")), QStringLiteral("Mapa de Vendas"));
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("files-preview-html"), [](TGalleryContext&) -> QWidget* {
    auto* f = new TFrameReportPreview(nullptr);
    f->resize(TGallery::ShotSize);
    f->ShowHtml(QStringLiteral("<h2>Aviso aos sócios</h2><p>A piscina estará fechada no dia <b>15 de agosto</b> para manutenção.</p>"
                               "<p>Obrigado pela compreensão.</p>"),
                QStringLiteral("Mensagem"));
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("files-preview-saved"),
    [](TGalleryContext&) -> QWidget* {
        auto* f = new TFrameReportPreview(nullptr);
        f->resize(TGallery::ShotSize);
        f->RefreshFrame(FilesGalleryPdf(QStringLiteral("vantor-gallery-recibo.pdf")), QStringLiteral("Recibo"));
        f->SetSavePicker([](const QString&) { return QDir::temp().filePath(QStringLiteral("vantor-gallery-recibo-copia.pdf")); });
        return f;
    },
    {}, [](QWidget* w) { static_cast<TFrameReportPreview*>(w)->btnSave()->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("files-cloud-loaded"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryCloud(c, 0); },
                    &FilesGalleryCloudIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-cloud-noaccount"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryCloud(c, 1); },
                    &FilesGalleryCloudIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-cloud-denied"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryCloud(c, 0); },
    &FilesGalleryCloudIdle,
    [](QWidget* w) {
        auto* p = static_cast<TFrameDropbox*>(w);
        const int row = FilesGalleryRow(p, false);
        if (row >= 0) p->grdData()->ClickLink(row, QStringLiteral("download"));
    })

VANTOR_GALLERY_SHOT(QStringLiteral("files-cloud-delete"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryCloud(c, 0); },
    &FilesGalleryCloudIdle,
    [](QWidget* w) {
        auto* p = static_cast<TFrameDropbox*>(w);
        const int row = FilesGalleryRow(p, true);
        if (row >= 0) p->grdData()->ClickLink(row, QStringLiteral("delete"));
    })

VANTOR_GALLERY_SHOT(QStringLiteral("files-cloud-upload"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryCloud(c, 0); },
    &FilesGalleryCloudIdle,
    [](QWidget* w) {
        auto* p = static_cast<TFrameDropbox*>(w);
        const QString local = QDir::temp().filePath(QStringLiteral("Plano de pagamento.pdf"));
        QFile f(local);
        if (f.open(QIODevice::WriteOnly)) f.write("%PDF-1.4\n");
        f.close();
        p->SetOpenPicker([local] { return local; });
        p->btnAdd()->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("files-contracts-list"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryContracts(c); },
                    &FilesGalleryContractsIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-contracts-edit"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryContracts(c); },
    &FilesGalleryContractsIdle,
    [](QWidget* w) {
        auto* p = static_cast<TFrameAttach*>(w);
        for (int i = 0; i < p->ViewModel()->RowCount(); ++i)
            if (!p->ViewModel()->Row(i)->IsSystem()) {
                p->grdData()->ClickLink(i, QStringLiteral("IdLink"));
                break;
            }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("files-contracts-system"), [](TGalleryContext& c) -> QWidget* { return FilesGalleryContracts(c); },
    &FilesGalleryContractsIdle,
    [](QWidget* w) { static_cast<TFrameAttach*>(w)->grdData()->ClickLink(1, QStringLiteral("IdLink")); })
