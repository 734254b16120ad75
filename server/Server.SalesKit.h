#pragma once
// What the point of sale needs of the stand-in beyond its generic reads: a
// product read whole (its group with the group's type, the clubs it is sold
// in, its associated products), the current account of a saved document and
// the balance of a customer's current account. docs/documents.md holds the
// rules.

#include <QtGlobal>

class TAccMov;
class TInvoice;
class TObjectArena;
class TProduct;
class TServerStore;
class TDocSett;
template <typename T>
class TDBList;

namespace SalesKit {

// Fills what a plain load leaves as descriptors: the group's type, the club
// list, the associated products and the stock rows (each read whole, one level).
void FillProduct(TServerStore& aStore, TProduct& aProduct, TObjectArena& aArena);

// The current-account entry of a document just saved (key set), when its
// type's CurrentAccountId is not 0: a debit (1) or a credit (-1) of its gross
// total less its withholding less what its own movements paid; the pending
// amount is the same figure. Nothing for a type without current account.
// aType: the document's type when the caller has it loaded (else read here).
void EnterCurrentAccount(TServerStore& aStore, TInvoice& aInvoice, const TDBList<TAccMov>* aMovements, const TDocSett* aType = nullptr);

// The customers a sale shows its billing rules with, once: "V00001" billed
// to the company "E0001" (with an open quota and a pending product), the
// family "V00002" with "V00003" and "V00004" billed to it, "V00005" with the
// family discount.
void SeedSaleCustomers(TServerStore& aStore);

// Pending debit less pending credit over the entity's documents that are not
// cancelled: positive when the customer owes.
double EntityBalance(TServerStore& aStore, qint64 aEntityId);

}  // namespace SalesKit
