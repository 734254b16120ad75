#pragma once
// What a document does to stock on the stand-in, in the caller's
// transaction: a line of a product that moves stock, in a document type that
// moves stock, changes the stock of the line's warehouse; an entry of a
// supplier type that updates cost prices sets the product's last and average
// cost. Called by the save and the cancellation of documents, sales included.

#include <QString>
#include <QtGlobal>

class TDocSett;
class TInvoice;
class TObjectArena;
class TServerStore;

namespace ServerStock {

// The supplier check of a supplier document before anything is written: a
// type that moves the supplier's account needs a supplier ("Selecione um
// fornecedor."); a stock document takes none (its entity is dropped).
// Empty when the document may be saved.
QString SupplierRefusal(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType);

// Sets each line's MoveStock from its product and the type (the stored value
// is what a cancellation undoes) and its warehouse (the line's, else the
// series'), before the document is saved: the lines are written with them.
void PlaceLines(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TObjectArena& aArena);
// Moves the stock and the costs of the lines PlaceLines set to move. The
// document is already saved (its lines have their keys).
void EnterDocument(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType);

// Undoes the stock a saved document moved, as its stored lines say. The
// costs stay as they are (later entries were averaged over them).
void CancelDocument(TServerStore& aStore, qint64 aInvoiceId);

// The average cost after an entry: weighted over the stock on hand (none or
// less than none: the entry's price), to cents, ties to even.
double AverageCost(double aStockOnHand, double aAverage, double aQuantity, double aUnitPrice);

}  // namespace ServerStock
