#pragma once
// The supplier documents of a period ("Lista de documentos de fornecedores"):
// the five filters (club, series, type, supplier, user), the rows with their
// totals signed by the document's sign, and the stubs of new documents that
// the "Novo" menu hands to the editor. The search is a job: the newest wins,
// and the list it replaces is freed off the GUI thread.

#include "ViewModel.Base.h"

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TClub;
class TDBObject;
class TDocSct;
class TDocumen;
class TGridModel;
class TInvSeSu;
class TInvoice;
class TSupplieView;
class TUserX;

class TViewModelSupplieDocSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 All = -9999999;
    static constexpr qint32 NoId = -9999997;
    // The kinds of new document and the type ids the server answers for them.
    enum class TNewKind { Purchase, CreditNote, StockIn, StockOut };
    static qint32 TypeIdOf(TNewKind aKind);
    static QString MenuTextOf(TNewKind aKind);

    struct TFilterValue {
        qint32 Id = All;
        QString Text = QStringLiteral("Todos");
    };
    enum class TFilter { Club, DocSct, InvSeSu, Supplier, User };

    explicit TViewModelSupplieDocSearch(QObject* aParent = nullptr);
    ~TViewModelSupplieDocSearch() override;

    // --- rules (pure) ------------------------------------------------------
    static double NetTotalCalc(const TDocumen& aDoc);
    static double GrossTotalCalc(const TDocumen& aDoc);
    // "A" for a cancelled document, else empty.
    static QString StatusIdDesc(const TDocumen& aDoc);
    static QString DocumentNoLink(const TDocumen& aDoc, const QString& aLinkColor);
    static QString CountText(int aCount);

    // --- filters -----------------------------------------------------------
    void SetClub(const TClub* aClub);
    void SetDocSct(const TDocSct* aDocSct);
    void SetInvSeSu(const TInvSeSu* aInvSeSu);
    void SetEntity(const TSupplieView* aSupplie);
    void SetUser(const TUserX* aUserX);
    // A lookup's row as id and text ("Todos" is -9999999).
    void SetFilter(TFilter aFilter, qint32 aId, const QString& aText);
    const TFilterValue& Filter(TFilter aFilter) const;
    qint32 GetClubId() const { return Filter(TFilter::Club).Id; }
    qint32 GetDocSctId() const { return Filter(TFilter::DocSct).Id; }
    qint32 GetDocSetId() const { return Filter(TFilter::InvSeSu).Id; }
    qint32 GetEntityId() const { return Filter(TFilter::Supplier).Id; }
    qint32 GetUserXId() const { return Filter(TFilter::User).Id; }

    // --- rows --------------------------------------------------------------
    TGridModel* Rows() const;
    const QList<TDocumen*>& DocumenList() const { return FRows; }
    int GetCountDocumenList() const { return int(FRows.size()); }
    TDocumen* DocumenAt(int aRow) const;
    QString NetTotalLabel() const { return FNetLabel; }
    QString GrossTotalLabel() const { return FGrossLabel; }

    // --- new documents -----------------------------------------------------
    // A stub with id 0 whose type carries only the id and aDocSettName; both
    // live as long as the view model.
    TInvoice* NewDocument(TNewKind aKind, const QString& aDocSettName);
    TInvoice* NewSupplierInvoice(const QString& aDocSettName) { return NewDocument(TNewKind::Purchase, aDocSettName); }
    TInvoice* NewSupplierCreditNote(const QString& aDocSettName) { return NewDocument(TNewKind::CreditNote, aDocSettName); }
    TInvoice* NewStockIn(const QString& aDocSettName) { return NewDocument(TNewKind::StockIn, aDocSettName); }
    TInvoice* NewStockOut(const QString& aDocSettName) { return NewDocument(TNewKind::StockOut, aDocSettName); }

    // --- server ------------------------------------------------------------
    using TDone = std::function<void(bool aOk, const QString& aError)>;
    // The company's supplier documents from aBeginDate to aEndDate; aPaySett
    // adds the supplier payments. A failed search leaves an empty list.
    void SearchDocumen(TDateTime aBeginDate, TDateTime aEndDate, bool aPaySett, TDone aDone);
    // The filters of the last search as they were sent.
    struct TSent {
        qint32 CompanyId = 0, ClubId = 0, DocSettId = 0, DocSctId = 0, SupplierId = 0, UserXId = 0;
        TDateTime Begin, End;
        bool PaySett = false;
    };
    const TSent& LastSent() const { return FSent; }

    // What a search read (freed off the GUI thread).
    struct THolder;

signals:
    void FiltersChanged();

private:
    class TRowsModel;
    TFilterValue FFilters[5];
    std::shared_ptr<THolder> FHolder;
    QList<TDocumen*> FRows;
    TRowsModel* FModel;
    QString FNetLabel, FGrossLabel;
    TSent FSent;
};
