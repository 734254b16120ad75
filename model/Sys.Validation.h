#pragma once
// The check an editor runs before it posts an entity: every required text
// column must be filled. The message lists the missing fields by their
// Portuguese labels, one per line, in the order of the mapping.

#include "DB.Object.h"
#include "Sys.Validation.State.h"

#include <QString>

class TSysValidation {
public:
    // True when every required text column (and every required eager link)
    // of the entity is filled; otherwise false, with aErrorInfo holding the
    // message. Numbers, dates, Booleans, nullable values, lazy links and blobs
    // are not checked, nor is the row version.
    static bool ValidateRequiredColunms(TDBObject* aObject, QString& aErrorInfo);
    // The label of a column; the column name itself when it has none.
    static QString GetErrorMessage(const QString& aColumnName);
};
