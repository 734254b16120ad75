#pragma once
// The report server's inventory (TSMReportInventory.GetInventory): the
// company, the inventory's date and cost basis, a line per product with its
// stock, unit cost and value, and the totals. A4 pages.

#include "Server.Call.h"

#include <QByteArray>
#include <QList>

#include <optional>

// None when the request cannot be read (the generic listing answers then).
std::optional<QByteArray> InventoryReportPdf(const QList<TArg>& aArgs);
