// The company's document series as the tax authority knows them. One series
// per numbering (type, series and counter year) of the signed sales types
// and the receipt types (customer series) and of the purchase and supplier
// payment types (supplier series); the numbering's validation code lives in
// DocSeq.ATCUD (printing and SAF-T read it), the rest of the series' state
// in a table of this server's own beside it. The current year's pairs not yet
// numbered are listed as pending. docs/documents.md holds the mapping.

#include "Server.AreaKit.h"
#include "Server.AtSeries.h"
#include "Server.Generic.h"
#include "Server.Methods.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "EnumHelper.h"
#include "Sys.Response.Test.h"

#include <QDate>
#include <algorithm>
#include <QRandomGenerator>
#include <QSqlQuery>

using namespace ServerKit;

namespace {

// The four methods registered at the end share this one screen number.
constexpr quint16 kATSeriesScreen = 1011;

using TATPair = ServerAtSeries::TSeriesPair;

// The numbering of a pair and year, and its series state (either may be missing).
struct TATRow {
    // Key of the ATSeries row. It goes out as the view's id, and RegisterSupplierSerie finds the
    // series again by it.
    qint64 StateId = 0;
    int Status = -1;  // -1: no state row
    TDateTime Start, StateDate, PlannedStart;
    QString Estado, Motivo, Justification, Nif;
    // 0 means there is no DocSeq row yet; ATSetNumbering then inserts one instead of updating.
    qint64 SeqId = 0;
    int LastNumber = 0;
    bool Closed = false;
    // "0" stands for "no validation code". ATDefaultStatus and UpdateATSeries both test for this
    // exact text.
    QString Code = QStringLiteral("0");
    TDateTime SeqStart;
};

// A NULL column and a zero date stand for each other: this function reads NULL as a zero date, and
// ATMsValue writes a zero date back as NULL.
TDateTime ATMs(const QVariant& aValue) { return aValue.isNull() ? TDateTime() : TDateTime::FromMs(aValue.toLongLong()); }
QVariant ATMsValue(const TDateTime& aDate) { return aDate.IsZero() ? QVariant() : QVariant(aDate.Ms()); }

// Reads the two tables one after the other instead of joining them, since either row can exist
// without the other. What is not found keeps the defaults of TATRow, so Status -1 and SeqId 0 tell
// the callers which row is missing.
TATRow ATRowOf(TServerStore& aStore, const TATPair& aPair, int aYear) {
    TATRow r;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"Status\", \"DataInicio\", \"DataEstado\", \"DataInicioPrevUtiliz\", "
                                                 "\"Estado\", \"MotivoEstado\", \"Justificacao\", \"NifComunicou\" FROM \"ATSeries\" "
                                                 "WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                                  {aPair.TypeId, aPair.SeriesId, aYear});
        if (q.next()) {
            r.StateId = q.value(0).toLongLong();
            r.Status = q.value(1).toInt();
            r.Start = ATMs(q.value(2));
            r.StateDate = ATMs(q.value(3));
            r.PlannedStart = ATMs(q.value(4));
            r.Estado = q.value(5).toString();
            r.Motivo = q.value(6).toString();
            r.Justification = q.value(7).toString();
            r.Nif = q.value(8).toString();
        }
        q.finish();
    }
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"DocumentNr\", \"Closed\", \"ATCUD\", \"StartDate\" FROM \"DocSeq\" "
                                             "WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                              {aPair.TypeId, aPair.SeriesId, aYear});
    if (q.next()) {
        r.SeqId = q.value(0).toLongLong();
        r.LastNumber = q.value(1).toInt();
        r.Closed = q.value(2).toInt() != 0;
        // A NULL or empty code is turned into "0", so later tests need to know only one form of
        // "none".
        r.Code = q.value(3).toString().isEmpty() ? QStringLiteral("0") : q.value(3).toString();
        r.SeqStart = ATMs(q.value(4));
    }
    q.finish();
    return r;
}

// The state a numbering without a state row stands in.
int ATDefaultStatus(const TATRow& aRow) {
    // Closed is tested first, so a closed numbering is finished even if it has a code. An open one
    // with a code is active; an open one with "0", or no numbering at all, is pending.
    if (aRow.Closed) return int(TATSeriesStatus::atssFinished);
    if (aRow.SeqId && aRow.Code != QLatin1String("0")) return int(TATSeriesStatus::atssActive);
    return int(TATSeriesStatus::atssPending);
}

// Writes the state columns only; code, last number and closed flag belong to DocSeq and go through
// ATSetNumbering. The conflict clause needs a unique index on type, series and year. On a conflict
// the row is updated in place, so its Id, which clients hold, stays the same.
void ATSaveState(TServerStore& aStore, const TATPair& aPair, int aYear, const TATRow& aRow) {
    aStore.Run(QStringLiteral("INSERT INTO main.\"ATSeries\" (\"DocSettId\", \"DocSctId\", \"DocumentYear\", \"Status\", \"DataInicio\", "
                              "\"DataEstado\", \"DataInicioPrevUtiliz\", \"Estado\", \"MotivoEstado\", \"Justificacao\", \"NifComunicou\") "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (\"DocSettId\", \"DocSctId\", \"DocumentYear\") DO UPDATE "
                              "SET \"Status\" = excluded.\"Status\", \"DataInicio\" = excluded.\"DataInicio\", "
                              "\"DataEstado\" = excluded.\"DataEstado\", \"DataInicioPrevUtiliz\" = excluded.\"DataInicioPrevUtiliz\", "
                              "\"Estado\" = excluded.\"Estado\", \"MotivoEstado\" = excluded.\"MotivoEstado\", "
                              "\"Justificacao\" = excluded.\"Justificacao\", \"NifComunicou\" = excluded.\"NifComunicou\""),
               {aPair.TypeId, aPair.SeriesId, aYear, aRow.Status, ATMsValue(aRow.Start), ATMsValue(aRow.StateDate),
                ATMsValue(aRow.PlannedStart), aRow.Estado, aRow.Motivo, aRow.Justification, aRow.Nif})
        .finish();
}

// The numbering's validation code and whether it is closed; a numbering
// not made yet is made (no document yet, number 0).
void ATSetNumbering(TServerStore& aStore, const TATPair& aPair, int aYear, const TATRow& aRow, const QString& aCode, bool aClosed) {
    const TDateTime now = NowOf(aStore);
    if (aRow.SeqId) {
        // The document number and start date are left alone. CloseDate is emptied when the
        // numbering is open, so a reopened one keeps no old closing date.
        aStore.Run(QStringLiteral("UPDATE main.\"DocSeq\" SET \"ATCUD\" = ?, \"Closed\" = ?, \"CloseDate\" = ? WHERE \"Id\" = ?"),
                   {aCode, aClosed ? 1 : 0, aClosed ? QVariant(now.Ms()) : QVariant(), aRow.SeqId})
            .finish();
        return;
    }
    TObjectArena arena;
    auto* seq = arena.Make<TDocSeq>();
    seq->SetDocumentYear(aYear);
    seq->SetDocumentNr(0);
    seq->SetDocumentDate(now);
    seq->SetStartDate(now);
    seq->SetClosed(aClosed ? 1 : 0);
    if (aClosed) seq->SetCloseDate(now);
    seq->SetATCUD(aCode);
    seq->SetRecVersion(now);
    // Standard types have negative keys: the stored rows are linked.
    seq->SetDocSettId(dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, aPair.TypeId, arena)));
    seq->SetDocSctId(LoadAs<TDocSct>(aStore, aPair.SeriesId, arena));
    // Either link is null when its row could not be loaded. Stopping here keeps a numbering
    // without type or series out of DocSeq.
    if (!seq->DocSettId() || !seq->DocSctId()) throw EServerReply(409, QStringLiteral("O tipo ou a série da numeração não existe."));
    aStore.Save(seq);
}

// Holds copies of the pair and row as they were when listed. A later save does not change them.
struct TATListed {
    TATPair Pair;
    int Year = 0;
    TATRow Row;
};

// Every series of the company: each numbering of its pairs, and the
// current year's pairs not yet numbered. Every one gets its state row (its key).
QList<TATListed> ATListSeries(TServerStore& aStore, qint64 aCompanyId) {
    // Taken once, so that every pair of the list is judged by the same current year.
    const int thisYear = NowOf(aStore).Year();
    QList<TATListed> out;
    for (const TATPair& p : ServerAtSeries::SeriesPairs(aStore, aCompanyId)) {
        QList<int> years;
        {
            QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"DocumentYear\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? "
                                                     "ORDER BY \"DocumentYear\" DESC"),
                                      {p.TypeId, p.SeriesId});
            while (q.next()) years << q.value(0).toInt();
            q.finish();
        }
        // A numbering that does not restart each year is kept under year 0.
        const int current = p.Restarts ? thisYear : 0;
        // With 2025 as the current year, an enabled pair numbered in 2024 and 2023 lists 2025,
        // 2024, 2023. A disabled pair still lists the years it has but gains no new one.
        if (!years.contains(current) && p.Enabled) years.prepend(current);
        for (int year : years) {
            TATRow row = ATRowOf(aStore, p, year);
            // A status below zero means no state row was found, so this block runs once per series
            // and later listings read what it stored.
            if (row.Status < 0) {
                row.Status = ATDefaultStatus(row);
                // Only an active series has begun, so only it takes the numbering's start date; a
                // pending or finished one starts out with none.
                row.Start = row.Status == int(TATSeriesStatus::atssActive) ? row.SeqStart : TDateTime();
                // Year 2025 is planned from 1 January 2025. Year 0 has no such day, so it takes
                // the numbering's start, or the present time if there is none.
                row.PlannedStart = year ? TDateTime::FromDate(year, 1, 1) : (row.SeqStart.IsZero() ? NowOf(aStore) : row.SeqStart);
                ATSaveState(aStore, p, year, row);
                // Read again to pick up the Id the insert gave; the row in hand still has StateId
                // 0, and the client could not name the series by that.
                row = ATRowOf(aStore, p, year);
            }
            out << TATListed{p, year, row};
        }
    }
    return out;
}

void ATFillView(TDocATSeriesView& v, const TATListed& l, int aCertNumber) {
    const TATPair& p = l.Pair;
    const TATRow& r = l.Row;
    v.SetId(r.StateId);
    v.SetCompanyId(int(p.CompanyId));
    v.SetClubId(int(p.ClubId));
    v.SetClubName(p.ClubName);
    v.SetDocSctId(int(p.SeriesId));
    v.SetDocSctName(p.SeriesName);
    v.SetDocSettId(int(p.TypeId));
    v.SetDocSettName(p.TypeName);
    v.SetSerie(p.Serie(l.Year));
    v.SetTipoSerie(QStringLiteral("N"));
    v.SetTipoSerieDescription(QStringLiteral("Normal"));
    // Both tables are indexed by the pair's Kind, so it must lie in 0 to 3. A new kind needs an
    // entry in each, at the same position.
    static const char* const kClass[] = {"SI", "RG", "SI", "RG"};
    static const char* const kClassText[] = {"Faturação", "Recibos", "Faturação de fornecedores", "Pagamentos a fornecedores"};
    v.SetClasseDoc(QString::fromLatin1(kClass[p.Kind]));
    v.SetClasseDocDescription(QString::fromUtf8(kClassText[p.Kind]));
    v.SetTipoDoc(p.TypeCode);
    v.SetTipoDocDescription(p.TypeName);
    v.SetNumInicialSeq(1);
    // The range ends at the last number issued, so a series without documents shows 1 to 0.
    v.SetNumFinalSeq(r.LastNumber);
    v.SetSeqUltimoDocEmitido(r.LastNumber);
    v.SetDataInicioPrevUtiliz(r.PlannedStart);
    v.SetDataInicio(r.Start);
    v.SetMeioProcessamento(QStringLiteral("PI"));
    v.SetMeioProcessamentoDescription(QStringLiteral("Programa de faturação certificado"));
    v.SetNumCertSWFatur(aCertNumber);
    v.SetCodValidacaoSerie(r.Code);
    v.SetSeriesStatusId(r.Status);
    v.SetEstado(r.Estado);
    v.SetMotivoEstado(r.Motivo);
    v.SetJustificacao(r.Justification);
    v.SetDataEstado(r.StateDate);
    v.SetSerieClosed(r.Closed ? 1 : 0);
    v.SetDocSeqId(int(r.SeqId));
    v.SetNifComunicou(r.Nif);
    v.SetIsSupplierDoc(p.Supplier());
}

QByteArray GetAllATSeries(TCallContext& c) {
    // Must come first: listing the series reads the ATSeries table and may add rows to it.
    ServerAtSeries::EnsureTables(c.Store);
    TObjectArena arena;
    QList<TDBObject*> views;
    // Read once for the whole list, as it is the same for every series.
    const int cert = ServerAtSeries::SoftwareCertificateNumber(c.Store);
    for (const TATListed& l : ATListSeries(c.Store, c.Arg(0).Int)) {
        auto* v = arena.Make<TDocATSeriesView>();
        ATFillView(*v, l, cert);
        views << v;
    }
    return JsonOfList(views);
}

// Spaces and case are ignored, so " a " is active. Any other letter or an empty text gives -1,
// which UpdateATSeries takes as "skip this entry".
int ATStatusOfEstado(const QString& aEstado) {
    const QString e = aEstado.trimmed().toUpper();
    if (e == QLatin1String("A")) return int(TATSeriesStatus::atssActive);
    if (e == QLatin1String("N")) return int(TATSeriesStatus::atssCanceled);
    if (e == QLatin1String("F")) return int(TATSeriesStatus::atssFinished);
    return -1;
}

// These two states also close the numbering: UpdateATSeries passes the result on as the closed
// flag.
bool ATClosedStatus(int aStatus) {
    return aStatus == int(TATSeriesStatus::atssCanceled) || aStatus == int(TATSeriesStatus::atssFinished);
}

// Runs in two passes. The first matches each sent series to a known one and refuses the whole call
// at the first forbidden change; the second writes the state row and then the numbering of each
// accepted change.
QByteArray UpdateATSeries(TCallContext& c) {
    ServerAtSeries::EnsureTables(c.Store);
    const qint64 companyId = c.Arg(0).Int;
    if (companyId <= 0 || FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Company\" WHERE \"Id\" = ?"), {companyId}) <= 0)
        return Refused(QStringLiteral("Empresa não definida."));
    TDBJsonSerializer serializer(true);
    std::unique_ptr<TDBList<TDocATSeriesView>> list;
    try {
        // A null argument leaves the list unset and is answered below like an empty one. Text that
        // cannot be read becomes a 400 reply.
        if (!c.Arg(1).Null) list = serializer.FromJsonList<TDocATSeriesView>(TJSONValue(c.Arg(1).Json));
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    // Nothing to change is a success, not a refusal.
    if (!list || list->IsEmpty()) return ResponseRecord(true, TSysCRUDOperation::PNone, 0);
    // Each series the list names, by its identifier and document type; every
    // change is checked before the first is written.
    struct TChange {
        TATListed Target;
        // Points into the parsed list, which therefore has to live until the second pass is over.
        const TDocATSeriesView* From;
        int Status;
    };
    QList<TChange> changes;
    // Kept in a local for the whole loop because target points into it.
    const QList<TATListed> known = ATListSeries(c.Store, companyId);
    for (const TDocATSeriesView* s : *list) {
        const int status = ATStatusOfEstado(s->Estado());
        if (status < 0) continue;
        const TATListed* target = nullptr;
        // Matched by document type code and full series identifier, since the sent entry comes
        // with the authority's terms and not with this server's keys.
        for (const TATListed& l : known)
            if (l.Pair.TypeCode == s->TipoDoc() && l.Pair.Serie(l.Year) == s->Serie()) target = &l;
        if (!target) continue;  // a series of another program or company
        const QString name = QStringLiteral("%1 (%2)").arg(s->Serie(), s->TipoDoc());
        // Finished and cancelled are final here. Finishing or cancelling again is not stopped by
        // this test.
        if (ATClosedStatus(target->Row.Status) && status == int(TATSeriesStatus::atssActive))
            return Refused(QStringLiteral("A série %1 já foi finalizada ou anulada e não pode voltar a ser ativada.").arg(name));
        // "0" counts as no code, as in TATRow, so an entry carrying it cannot activate a series.
        if (status == int(TATSeriesStatus::atssActive) && (s->CodValidacaoSerie().trimmed().isEmpty() ||
                                                           s->CodValidacaoSerie().trimmed() == QLatin1String("0")))
            return Refused(QStringLiteral("A série %1 não tem código de validação.").arg(name));
        // With last number 12 the series can only be finished; with 0 it may be cancelled. One
        // already cancelled passes, so sending the same list twice is not refused.
        if (status == int(TATSeriesStatus::atssCanceled) && target->Row.LastNumber > 0 &&
            target->Row.Status != int(TATSeriesStatus::atssCanceled))
            return Refused(QStringLiteral("A série %1 tem documentos emitidos: não pode ser anulada, só finalizada.").arg(name));
        changes << TChange{*target, s, status};
    }
    const TDateTime now = NowOf(c.Store);
    for (const TChange& ch : changes) {
        TATRow row = ch.Target.Row;
        const TDocATSeriesView& s = *ch.From;
        // Has to be read before the next line overwrites the status; the start date below depends
        // on it.
        const bool wasActive = row.Status == int(TATSeriesStatus::atssActive);
        row.Status = ch.Status;
        row.Estado = s.Estado();
        row.Motivo = s.MotivoEstado();
        row.Justification = s.Justificacao();
        row.Nif = s.NifComunicou();
        // An entry without a planned date keeps the stored one.
        if (!s.DataInicioPrevUtiliz().IsZero()) row.PlannedStart = s.DataInicioPrevUtiliz();
        if (ch.Status == int(TATSeriesStatus::atssActive)) {
            // A series that was already active keeps its start date when it is sent again.
            // Otherwise it starts on the date of the sent state, or now if that is missing.
            if (!wasActive || row.Start.IsZero()) row.Start = s.DataEstado().IsZero() ? now : s.DataEstado();
        } else {
            // For a finished or cancelled series the same date goes to StateDate, and Start still
            // tells when it began.
            row.StateDate = s.DataEstado().IsZero() ? now : s.DataEstado();
        }
        ATSaveState(c.Store, ch.Target.Pair, ch.Target.Year, row);
        // An entry that closes a series may come without a code; the stored one then stays, so the
        // numbering does not lose it.
        const QString code = s.CodValidacaoSerie().trimmed().isEmpty() ? row.Code : s.CodValidacaoSerie().trimmed();
        ATSetNumbering(c.Store, ch.Target.Pair, ch.Target.Year, row, code, ATClosedStatus(ch.Status));
    }
    // Counts the accepted changes, not the entries sent: of five entries with two unknown series,
    // the answer says 3.
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0, QStringLiteral("%1 séries atualizadas.").arg(changes.size()));
}

QString ATNewCode() {
    static const char kChars[] = "BCDFGHJKLMNPQRSTVWXZ23456789";
    QString code;
    // The size counts the closing zero byte, hence the minus one: 28 characters, indexes 0 to 27.
    // The set has no 0, so a generated code can never equal the "0" that means none.
    for (int i = 0; i < 8; ++i) code += QLatin1Char(kChars[QRandomGenerator::system()->bounded(int(sizeof kChars - 1))]);
    return code;
}

// Turns a supplier series on or off with the same call, depending on its stored state. Only the id
// of the sent view is used; status, dates and code come from the stored row.
QByteArray RegisterSupplierSerie(TCallContext& c) {
    ServerAtSeries::EnsureTables(c.Store);
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TDocATSeriesView*>(DecodeEntity(c.Arg(0), TDocATSeriesView::StaticMeta, serializer));
    if (!sent) return Refused(QStringLiteral("A série não existe."));
    // The company is found from the state row through its series, because ATListSeries works per
    // company. An unknown id gives no company, an empty list and the refusal below.
    const qint64 company = FirstKey(c.Store, QStringLiteral("SELECT s.\"CompanyId\" FROM \"ATSeries\" a JOIN \"DocSct\" s ON "
                                                            "s.\"Id\" = a.\"DocSctId\" WHERE a.\"Id\" = ?"),
                                    {sent->Id()});
    const TATListed* target = nullptr;
    const QList<TATListed> known = company > 0 ? ATListSeries(c.Store, company) : QList<TATListed>();
    for (const TATListed& l : known)
        if (l.Row.StateId == sent->Id()) target = &l;
    if (!target) return Refused(QStringLiteral("A série não existe."));
    // Customer series are turned away because their code has to come from the tax authority, while
    // the one made below is generated here.
    if (!target->Pair.Supplier())
        return Refused(QStringLiteral("As séries de documentos a clientes são comunicadas à AT no editor da série."));
    TATRow row = target->Row;
    const TDateTime now = NowOf(c.Store);
    // An active series is finished; one in any other state is started.
    const bool finish = row.Status == int(TATSeriesStatus::atssActive);
    // Finishing keeps this code on the numbering; only a start replaces it.
    QString code = row.Code;
    if (finish) {
        row.Status = int(TATSeriesStatus::atssFinished);
        row.Estado = QStringLiteral("F");
        row.StateDate = now;
    } else {
        row.Status = int(TATSeriesStatus::atssActive);
        row.Estado = QStringLiteral("A");
        row.Start = now;
        // Clears the date left by an earlier finish, so that a running series shows no end.
        row.StateDate = TDateTime();
        code = ATNewCode();
    }
    ATSaveState(c.Store, target->Pair, target->Year, row);
    // The finish flag doubles as the closed flag: a start opens the numbering again and empties
    // its closing date. A series not numbered before gets its DocSeq row here.
    ATSetNumbering(c.Store, target->Pair, target->Year, row, code, finish);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, row.StateId,
                          finish ? QStringLiteral("Série finalizada.") : QStringLiteral("Série iniciada."));
}

QByteArray GetATCertificate(TCallContext& c) {
    ServerAtSeries::EnsureTables(c.Store);
    const QByteArray pkcs12 = ServerAtSeries::Certificate(c.Store);
    // Without a stored certificate the answer is a JSON null, not an object with an empty file.
    if (pkcs12.isEmpty()) return QByteArrayLiteral("null");
    TATCertificate cert;
    cert.SetId(1);
    cert.SetCertificateFile(pkcs12);
    return JsonOf(&cert);
}

}  // namespace

VANTOR_SERVER_METHODS(AtSeries) {
    using A = TAccessRule;
    // The list makes the state row of each series it shows (its key): a write.
    aMethods.Write("TSMDocumentATSeries.GetAllATSeries", A::Screen(kATSeriesScreen), &GetAllATSeries);
    // The three changes of state and the certificate read share the list's screen rule, so whoever
    // may see the series may also update them.
    aMethods.Write("TSMDocumentATSeries.UpdateATSeries", A::Screen(kATSeriesScreen), &UpdateATSeries);
    aMethods.Write("TSMDocumentATSeries.RegisterSupplierSerie", A::Screen(kATSeriesScreen), &RegisterSupplierSerie);
    aMethods.Write("TSMDocumentATSeries.GetATCertificate", A::Screen(kATSeriesScreen), &GetATCertificate);
}
