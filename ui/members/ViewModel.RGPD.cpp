/*
 * Loads what the server keeps about one person together with the log of such actions, shows both
 * through two grid models, anonymises the person and prints the loaded data. Server work goes
 * through Tasks() under the keys "data" and "anonymize"; the worker lambdas capture plain values,
 * and the view model's members change only in the callbacks that capture this. The lists hold bare
 * pointers into records owned by clients, so FKeep must live as long as the lists, and FOwnEntity
 * as long as a re-read FEntity. The report prints the current FEntity and FExport, so a load has
 * to succeed before it has any rows.
 */
#include "ViewModel.RGPD.h"

#include "DB.Client.GDPRExport.h"
#include "DB.Client.GDPRLog.h"
#include "DB.Client.Manager.h"
#include "DB.Client.Member.h"
#include "DB.Client.Nutrio.h"
#include "DB.Client.Trainer.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Record.Changes.h"
#include "Sys.Response.Test.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

// A null record gives an empty name, which KindOf then turns into None.
QString Kind(const TDBObject* aObject) { return aObject ? aObject->ClassMeta().Name : QString(); }

// The photo of a person of any kind; empty when none.
QByteArray PhotoBytesOf(const TEntity* aEntity) {
    // The concrete class is tried first and the entity's own photo is the fallback, so a member
    // without a PhotoId can still show an EntityPhotoId. A null entity gives empty bytes, which
    // both report methods answer with the placeholder.
    if (!aEntity) return {};
    const TPhoto* photo = nullptr;
    if (auto* m = dynamic_cast<const TMember*>(aEntity)) photo = m->PhotoId();
    else if (auto* t = dynamic_cast<const TTrainer*>(aEntity)) photo = t->PhotoId();
    else if (auto* n = dynamic_cast<const TNutrio*>(aEntity)) photo = n->PhotoId();
    else if (auto* g = dynamic_cast<const TManager*>(aEntity)) photo = g->PhotoId();
    if (!photo) photo = aEntity->EntityPhotoId();
    return photo ? photo->Photo() : QByteArray();
}

QString CodeOf(const TEntity* aEntity) {
    // Customers are known by their customer code; a person of another class falls back to the
    // record id, and null gives an empty text.
    if (auto* c = dynamic_cast<const TCustom*>(aEntity)) return c->CustomCod();
    return aEntity ? QString::number(aEntity->Id()) : QString();
}

// A grey silhouette for a person without a photo.
QByteArray PlaceholderPng() {
    QImage img(96, 96, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the background must be filled before anything is
    // drawn.
    img.fill(QColor(235, 235, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 170, 170));
    p.drawEllipse(QPointF(48, 36), 18, 18);
    // The shoulders: centre 100 and radius 36 span y 64 to 136, so the 96-pixel edge cuts the
    // circle and only its top 32 rows show below the head, which ends at 54.
    p.drawEllipse(QPointF(48, 100), 36, 36);
    // The painter has to let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

}  // namespace

// Shows the export list without copying it: FList is a reference to the view model's FExport, so
// whoever changes that list must call Reload() for the grid to follow. Value's case numbers are
// the positions of the fields in the constructor, so moving a column means changing both.
class TViewModelRGPD::TDataRows : public TGridModel {
public:
    TDataRows(const QList<TGDPRExport*>& aList, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("TableDescription"), QStringLiteral("Origem"), 110),
                      TGridField(QStringLiteral("FieldDescription"), QStringLiteral("Descrição"), 256),
                      TGridField(QStringLiteral("FieldValue"), QStringLiteral("Valor"), 420),
                      TGridField(QStringLiteral("PurposeOfUse"), QStringLiteral("Finalidade"), 300)},
                     aParent),
          FList(aList) {}
    int RowCount() const override { return int(FList.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TGDPRExport* r = FList.at(aRow);
        switch (aField) {
        case 0: return r->TableDescription();
        case 1: return r->FieldDescription();
        case 2: return r->FieldValue();
        default: return r->PurposeOfUse();
        }
    }

private:
    const QList<TGDPRExport*>& FList;
};

// The log's counterpart of TDataRows, bound to FLog by reference under the same rule of reloading
// after a change.
class TViewModelRGPD::TLogRows : public TGridModel {
public:
    TLogRows(const QList<TGDPRLog*>& aList, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("RecVersion"), QStringLiteral("Data"), 110, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Date),
                      TGridField(QStringLiteral("UserXId.UserEmail"), QStringLiteral("Utilizador"), 220),
                      TGridField(QStringLiteral("GDPRLogInfo"), QStringLiteral("Tipo"), 255),
                      TGridField(QStringLiteral("UserReason"), QStringLiteral("Justificação"), 302)},
                     aParent),
          FList(aList) {}
    int RowCount() const override { return int(FList.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TGDPRLog* r = FList.at(aRow);
        switch (aField) {
        // Handed over as a QDateTime for the column declared with the Date kind.
        case 0: return r->RecVersion().ToQDateTime();
        // A log row may have no user; its cell is then empty.
        case 1: return r->UserXId() ? r->UserXId()->UserEmail() : QString();
        case 2: return r->GDPRLogInfo();
        default: return r->UserReason().ValueOrDefault();
        }
    }

private:
    const QList<TGDPRLog*>& FList;
};

// FExport and FLog are declared before the two models, so they already exist when the models bind
// to them.
TViewModelRGPD::TViewModelRGPD(QObject* aParent)
    : TViewModelBase(aParent), FDataRows(new TDataRows(FExport, this)), FLogRows(new TLogRows(FLog, this)) {}

TViewModelRGPD::~TViewModelRGPD() = default;

// The match is exact and case-sensitive, so the name of a derived class gives None, as an empty
// name does.
TRGPDKind TViewModelRGPD::KindOf(const QString& aClassName) {
    if (aClassName == QLatin1String("TMember")) return TRGPDKind::Member;
    if (aClassName == QLatin1String("TTrainer")) return TRGPDKind::Trainer;
    if (aClassName == QLatin1String("TNutrio")) return TRGPDKind::Nutrio;
    if (aClassName == QLatin1String("TManager")) return TRGPDKind::Manager;
    return TRGPDKind::None;
}

TRGPDKind TViewModelRGPD::KindOf(const TDBObject* aObject) { return KindOf(Kind(aObject)); }

TGridModel* TViewModelRGPD::Data() const { return FDataRows; }
TGridModel* TViewModelRGPD::Log() const { return FLogRows; }

void TViewModelRGPD::SetEntity(TEntity* aEntity) {
    FEntity = aEntity;
    // Releases the client of a person re-read after an earlier anonymisation; pointers to that
    // record must not be used after this call.
    FOwnEntity.reset();
}

// The pointer lists are emptied before FKeep lets go of the records, so neither list holds a
// pointer to a freed record. The reloads come last, when both models count zero rows.
void TViewModelRGPD::ClearData() {
    FExport.clear();
    FLog.clear();
    FKeep.reset();
    FDataRows->Reload();
    FLogRows->Reload();
}

// The result of one load. Members are destroyed in reverse order, so the record lists go before
// the clients they came from.
struct TViewModelRGPD::TLoaded {
    std::shared_ptr<TDBClientGDPRExport> ExportClient;
    std::shared_ptr<TDBClientGDPRLog> LogClient;
    std::unique_ptr<TDBList<TGDPRExport>> Export;
    std::unique_ptr<TDBList<TGDPRLog>> Log;
};

// The rows on screen stay until the new ones arrive: nothing is cleared at the start, and an error
// only reports its text. With kind None no export is asked for, but the log is still read and the
// load counts as a success with an empty data list.
void TViewModelRGPD::LoadData(qint32 aEntityId, const QString& aConsultationPurpose, TRGPDKind aKind, TDone aDone) {
    Tasks().Run(
        QStringLiteral("data"),
        [aEntityId, aConsultationPurpose, aKind] {
            TLoaded r;
            r.ExportClient = std::make_shared<TDBClientGDPRExport>();
            switch (aKind) {
            case TRGPDKind::Member: r.Export = r.ExportClient->GetExportMemberData(aEntityId, aConsultationPurpose); break;
            case TRGPDKind::Trainer: r.Export = r.ExportClient->GetExportTrainerData(aEntityId, aConsultationPurpose); break;
            case TRGPDKind::Nutrio: r.Export = r.ExportClient->GetExportNutrioData(aEntityId, aConsultationPurpose); break;
            case TRGPDKind::Manager: r.Export = r.ExportClient->GetExportManagerData(aEntityId, aConsultationPurpose); break;
            case TRGPDKind::None: break;
            }
            r.LogClient = std::make_shared<TDBClientGDPRLog>();
            // Asked for after the export, because the export is itself an action the server logs.
            r.Log = r.LogClient->GetByEntity(aEntityId);
            // The user of each log row is read here, off the GUI thread.
            if (r.Log)
                for (TGDPRLog* l : *r.Log)
                    if (l->UserXId()) l->UserXId()->UserEmail();
            // TLoaded cannot be copied because of its unique_ptr members; the shared pointer lets
            // the callback pass the whole result on to FKeep.
            return std::make_shared<TLoaded>(std::move(r));
        },
        [this, aDone](std::shared_ptr<TLoaded>&& r) {
            // Drops the previous load first, so the rows of two people never mix.
            ClearData();
            if (r->Export)
                for (TGDPRExport* e : *r->Export) FExport << e;
            if (r->Log)
                for (TGDPRLog* l : *r->Log) FLog << l;
            // The lists now point into r's records; holding r here keeps them alive until the next
            // ClearData().
            FKeep = r;
            FDataRows->Reload();
            FLogRows->Reload();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelRGPD::CancelLoad() { Tasks().Cancel(QStringLiteral("data")); }

// Runs in two steps within one job: the server anonymises, then the person is read again with a
// new client. Only a successful first step leads to the second.
void TViewModelRGPD::AnonymizeData(qint32 aEntityId, const QString& aAnonymizeReason, TRGPDKind aKind, TDone aDone) {
    if (aKind == TRGPDKind::None) {
        // Refused without a server call and with an empty message, so the caller has to supply its
        // own text.
        if (aDone) aDone(false, QString());
        return;
    }
    struct TAnon {
        bool Success = false;
        QString Message;
        // Keeps the client that Entity came from alive on its way from the worker to FOwnEntity;
        // the void type lets one field hold any of the four client classes.
        std::shared_ptr<void> Client;
        TEntity* Entity = nullptr;
    };
    // Set before the job is started, so IsAnonymizing() is already true when this method returns;
    // the last callback given to Run resets it.
    FAnonymizing = true;
    Tasks().Run(
        QStringLiteral("anonymize"),
        [aEntityId, aAnonymizeReason, aKind] {
            TAnon a;
            TDBClientGDPRExport client;
            std::unique_ptr<TSysResponseTest> response;
            switch (aKind) {
            case TRGPDKind::Member: response = client.AnonymizeMemberData(aEntityId, aAnonymizeReason); break;
            case TRGPDKind::Trainer: response = client.AnonymizeTrainerData(aEntityId, aAnonymizeReason); break;
            case TRGPDKind::Nutrio: response = client.AnonymizeNutrioData(aEntityId, aAnonymizeReason); break;
            case TRGPDKind::Manager: response = client.AnonymizeManagerData(aEntityId, aAnonymizeReason); break;
            case TRGPDKind::None: break;
            }
            // A missing response counts as a failure with an empty message.
            a.Success = response && response->Success();
            a.Message = response ? response->MessageX() : QString();
            if (!a.Success) return a;
            switch (aKind) {
            case TRGPDKind::Member: {
                auto c = std::make_shared<TDBClientMember>();
                a.Entity = c->Get(aEntityId, false);
                a.Client = c;
                break;
            }
            case TRGPDKind::Trainer: {
                auto c = std::make_shared<TDBClientTrainer>();
                a.Entity = c->Get(aEntityId, false);
                a.Client = c;
                break;
            }
            case TRGPDKind::Nutrio: {
                auto c = std::make_shared<TDBClientNutrio>();
                a.Entity = c->Get(aEntityId, false);
                a.Client = c;
                break;
            }
            case TRGPDKind::Manager: {
                auto c = std::make_shared<TDBClientManager>();
                a.Entity = c->Get(aEntityId, false);
                a.Client = c;
                break;
            }
            case TRGPDKind::None: break;
            }
            return a;
        },
        [this, aDone, aEntityId](TAnon&& a) {
            // FEntity moves to the new record before FOwnEntity is replaced, since that assignment
            // may free the record FEntity pointed to. If the second read found nothing, the old
            // record stays, yet the success is still announced and reported.
            if (a.Success && a.Entity) {
                FEntity = a.Entity;
                FOwnEntity = a.Client;
            }
            // Every open screen that shows the person shows the anonymised record.
            if (a.Success) TRecordChanges::Announce(TRecordChangeKind::Anonymised, this, {aEntityId});
            if (aDone) aDone(a.Success, a.Message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        },
        [this] { FAnonymizing = false; });
}

// ---------------------------------------------------------------- report

QString TViewModelRGPD::ReportHtml() const {
    QByteArray photo = PhotoBytesOf(FEntity);
    if (photo.isEmpty() || QImage::fromData(photo).isNull()) photo = PlaceholderPng();
    // The picture's source is only the name "photo": whoever renders this HTML must register an
    // image under it, as WriteReportPdf does. Values are escaped, so a "<" in them stays text, and
    // the arg() overload taking several strings fills all places in one pass, so a value
    // containing "%2" is not replaced again.
    QString html = QStringLiteral("<table width=\"100%\"><tr><td width=\"110\"><img src=\"photo\" width=\"96\" height=\"96\"></td>"
                                  "<td><h2>%1</h2><p>%2</p></td></tr></table>"
                                  "<h3>Dados pessoais (RGPD)</h3>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
                                  "<tr><th>Origem</th><th>Descrição</th><th>Valor</th><th>Finalidade</th></tr>")
                       .arg(FEntity ? FEntity->Name().toHtmlEscaped() : QString(), CodeOf(FEntity).toHtmlEscaped());
    for (const TGDPRExport* r : FExport)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(r->TableDescription().toHtmlEscaped(), r->FieldDescription().toHtmlEscaped(),
                         r->FieldValue().toHtmlEscaped(), r->PurposeOfUse().toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

bool TViewModelRGPD::WriteReportPdf(QIODevice* aDevice, bool aA5) const {
    if (!aDevice || !aDevice->isWritable()) return false;
    QByteArray photo = PhotoBytesOf(FEntity);
    QImage image = QImage::fromData(photo);
    // Covers both a person without a photo and bytes that do not decode as an image.
    if (image.isNull()) image = QImage::fromData(PlaceholderPng());
    QPdfWriter writer(aDevice);
    writer.setPageSize(QPageSize(aA5 ? QPageSize::A5 : QPageSize::A4));
    // With 96 units to the inch, the 96-unit picture in the HTML prints one inch wide.
    writer.setResolution(96);
    writer.setTitle(QStringLiteral("RGPD"));
    QTextDocument doc;
    // Registered before setHtml under the same name the HTML uses, so the layout finds the
    // picture.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("photo")), image);
    QFont f = doc.defaultFont();
    f.setPointSizeF(aA5 ? 7 : 9);
    doc.setDefaultFont(f);
    doc.setHtml(ReportHtml());
    const QSizeF page(writer.width(), writer.height());
    // Giving the document the writer's page size makes it break into pages; pageCount() below
    // depends on it.
    doc.setPageSize(page);
    QPainter painter(&writer);
    // The painter stays inactive when the writer cannot start on the device.
    if (!painter.isActive()) return false;
    const int pages = doc.pageCount();
    for (int p = 0; p < pages; ++p) {
        // The writer already starts on its first page, so three pages need only two calls.
        if (p > 0) writer.newPage();
        painter.save();
        // Moves page p of the long document up to the top of the paper. With a page height of
        // 1000, page 2 covers 2000 to 3000 and is shifted by -2000 to land at 0 to 1000; restore()
        // undoes the shift so that shifts do not add up.
        painter.translate(0, -p * page.height());
        doc.drawContents(&painter, QRectF(0, p * page.height(), page.width(), page.height()));
        painter.restore();
    }
    return painter.end();
}
