#pragma once
// A stored sales document laid out as the report server prints it, for the
// server's own archives (the print is not counted as an issue), in the
// batch prints' typeface (Server.PrintFont.h).

#include <QByteArray>
#include <QtGlobal>

class TServerStore;

namespace ServerDocumentPrint {
// The PDF of the document; empty when it is not a stored sales document.
QByteArray InvoicePdf(TServerStore& aStore, qint64 aDocumentId);
}  // namespace ServerDocumentPrint
