#pragma once
// Sales and supplier documents on the stand-in server. A saved document is
// numbered per document type, series and year (per type and series when the
// series does not restart every year) in the order of saving, without gaps:
// the number is taken in the transaction that writes the document, so two
// clients saving at once never get the same one and a failed save uses
// none. The server fills what it owns (number, reference, year, entry time,
// signature) and keeps the lines, tax and withholding rows and the cash
// movements. An issued document is never changed or deleted; it can be
// cancelled with a reason. docs/documents.md holds the rules.

#include "Server.Filter.h"

#include <QByteArray>
#include <QList>

class TServerStore;

// One call of a documents method: its values in the method's order and the
// signed-in user who makes it.
struct TDocumentsCall {
    TServerStore& Store;
    qint64 UserXId;
    const QList<TFilterArg>& Args;
};

using TDocumentsHandler = QByteArray (*)(const TDocumentsCall&);

// The handler of "Class.Method"; nullptr when the documents do not serve it.
TDocumentsHandler FindDocumentsHandler(const QByteArray& aKey);
