// The tax-authority series in the gallery: the list loaded (the stand-in's
// demo series, synchronised through a stand-in of the series program that
// answers a portal login), one with supplier series only, an empty one, the
// supplier question; the editor in each state, its finish panel and its
// cancel question.

#include "DB.Schema.Views.h"
#include "Frame.DocumentATSeriesCRUD.h"
#include "Frame.DocumentATSeriesSearch.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.DocumentATSeriesSearch.h"

#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// A series program that only hands out a portal login (the shots never register).
QString GalleryATProgram() {
    // Static, so the directory and the program in it last until the process ends. A local one
    // would be deleted on return, and the path kept in the settings would point to nothing.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallyseal-gallery.sh"));
    // Written by the first call only; later shots find the file and just get its path back.
    if (!QFile::exists(path)) {
        QFile f(path);
        // The program writes two lines, a user and a password, to atcred. The name is relative, so
        // the file lands in whatever working directory the program is started from.
        if (f.open(QIODevice::WriteOnly)) f.write("#!/bin/sh\nprintf 'demo\\ndemo-pass\\n' > atcred\nexit 0\n");
        f.close();
        // setPermissions replaces the whole set, so read and write are named again beside the
        // execute bit, which a newly created file does not have and without which the script could
        // not be started directly.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

// Builds the list screen that all the list shots start from, or returns null when the sign-in
// fails. Company, club and program path go into the shared settings before the screen is
// constructed, so whatever it reads while starting up already finds them.
TFrameDocumentATSeriesSearch* GalleryATList(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetCompanyId(1);
    s.SetClubId(1);
    s.SetValue(s.ModuleSection(), QStringLiteral("TallysealProgram"), GalleryATProgram());
    return new TFrameDocumentATSeriesSearch(nullptr, nullptr, [](TDBObject*) {});
}

// The cast is unchecked, so it is valid only for a widget that came from GalleryATList.
TFrameDocumentATSeriesSearch* GalleryATListOf(QWidget* w) { return static_cast<TFrameDocumentATSeriesSearch*>(w); }

// A series as the list hands it to the editor.
std::unique_ptr<TDocATSeriesView> GalleryATRecord(int aStatus, int aLast, const QString& aCode) {
    auto r = std::make_unique<TDocATSeriesView>();
    // Taken from the real clock, so the pictures change with the year: in 2026 the series is
    // "C12026" and its planned start is 1 January 2026.
    const int year = QDate::currentDate().year();
    r->SetId(1);
    r->SetSerie(QStringLiteral("C1%1").arg(year));
    r->SetTipoSerie(QStringLiteral("N"));
    r->SetTipoSerieDescription(QStringLiteral("Normal"));
    r->SetClasseDoc(QStringLiteral("SI"));
    r->SetClasseDocDescription(QStringLiteral("Faturação"));
    r->SetTipoDoc(QStringLiteral("FR"));
    r->SetTipoDocDescription(QStringLiteral("Fatura-recibo"));
    r->SetNumInicialSeq(1);
    // aLast fills both the final number and the last number issued. With 57 the series runs from 1
    // to 57 and all of it is issued; with 0 the final number lies below the first, which stands
    // for a series not yet used.
    r->SetNumFinalSeq(aLast);
    r->SetSeqUltimoDocEmitido(aLast);
    r->SetDataInicioPrevUtiliz(TDateTime::FromDate(year, 1, 1));
    r->SetMeioProcessamento(QStringLiteral("PI"));
    r->SetMeioProcessamentoDescription(QStringLiteral("Programa de faturação certificado"));
    r->SetNumCertSWFatur(2999);
    r->SetCodValidacaoSerie(aCode);
    // The shots pass 0 for a pending series, 1 for an active one and 3 for a closed one; the list
    // shots filter with the same 3 as "Finalizada" and with 2 as "Anulada".
    r->SetSeriesStatusId(aStatus);
    return r;
}

// The record is freed when this function returns, while the editor lives on. The pointer is
// therefore good only during the constructor, which has to take what it needs from it.
QWidget* GalleryATEditor(TGalleryContext& c, int aStatus, int aLast, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    const auto record = GalleryATRecord(aStatus, aLast, aCode);
    return new TFrameDocumentATSeriesCRUD(nullptr, record.get());
}

// The two shots that click lblLink both use status 1 and the same code. They differ only in the
// last number: 57 leads to the finish panel, 0 to the cancel question.
TFrameDocumentATSeriesCRUD* GalleryATEditorOf(QWidget* w) { return static_cast<TFrameDocumentATSeriesCRUD*>(w); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("documents-atseries-loaded"), [](TGalleryContext& c) -> QWidget* { return GalleryATList(c); },
                    [](QWidget* w) { return GalleryATListOf(w)->grdData->HasDataRows(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-atseries-only-supplier"), [](TGalleryContext& c) -> QWidget* { return GalleryATList(c); }, {},
    [](QWidget* w) {
        auto* f = GalleryATListOf(w);
        // Club and status are changed before LoadData, so that this load already runs with them.
        f->ViewModel()->SetClub(2, QStringLiteral("Clube Norte"));
        f->ViewModel()->SetATSeriesStatus(3, QStringLiteral("Finalizada"));
        f->LoadData(false);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-atseries-empty"), [](TGalleryContext& c) -> QWidget* { return GalleryATList(c); }, {},
    [](QWidget* w) {
        auto* f = GalleryATListOf(w);
        f->ViewModel()->SetClub(2, QStringLiteral("Clube Norte"));
        // Same club as in the supplier-only shot; only the status differs, 2 in place of 3, and
        // that pair is the one used to get an empty list.
        f->ViewModel()->SetATSeriesStatus(2, QStringLiteral("Anulada"));
        f->LoadData(false);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-atseries-supplier-confirm"), [](TGalleryContext& c) -> QWidget* { return GalleryATList(c); },
    [](QWidget* w) { return GalleryATListOf(w)->grdData->HasDataRows(); },
    [](QWidget* w) {
        auto* f = GalleryATListOf(w);
        const auto& rows = f->ViewModel()->SeriesList();
        // The index into SeriesList is used as the grid row, so both must hold the same series in
        // the same order. When no supplier series with a status of 0 or more exists, nothing is
        // clicked and the plain list stays.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->IsSupplierDoc() && rows[i]->SeriesStatusId() >= 0) {
                f->grdData->ClickLink(int(i), QStringLiteral("Action"));
                // Stops at the first match, so that only one question is opened.
                return;
            }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("documents-atseries-edit-pending"),
                    [](TGalleryContext& c) { return GalleryATEditor(c, 0, 0, QStringLiteral("0")); })
VANTOR_GALLERY_SHOT(QStringLiteral("documents-atseries-edit-active"),
                    [](TGalleryContext& c) { return GalleryATEditor(c, 1, 57, QStringLiteral("JFJ3KS2M")); })
VANTOR_GALLERY_SHOT(QStringLiteral("documents-atseries-edit-active-unused"),
                    [](TGalleryContext& c) { return GalleryATEditor(c, 1, 0, QStringLiteral("JFJ3KS2M")); })
VANTOR_GALLERY_SHOT(QStringLiteral("documents-atseries-edit-closed"),
                    [](TGalleryContext& c) { return GalleryATEditor(c, 3, 57, QStringLiteral("KX4P9QTR")); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-atseries-edit-finish-panel"),
    [](TGalleryContext& c) { return GalleryATEditor(c, 1, 57, QStringLiteral("JFJ3KS2M")); }, {},
    [](QWidget* w) { GalleryATEditorOf(w)->lblLink->click(); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-atseries-edit-cancel-confirm"),
    [](TGalleryContext& c) { return GalleryATEditor(c, 1, 0, QStringLiteral("JFJ3KS2M")); }, {},
    [](QWidget* w) { GalleryATEditorOf(w)->lblLink->click(); })
