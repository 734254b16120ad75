#pragma once
// The class catalogue's suites against the stand-in server: the editors as
// the program's factory makes them, a list that records the broadcasts, an
// opener that records its closes, and the permissions of the session.

#include "../ScreenStandIn.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CatalogueTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

using TCatalogueListSpy = ScreenTest::TListSpy;
using TCatalogueCloser = ScreenTest::TCloser;

class TCatalogueStandIn : public ScreenTest::TScreenStandIn {
protected:
    // The screen as the program makes it, shown, its first jobs back.
    template <typename TFrame>
    TFrame* Open(const char* aScreen, TDBObject* aRecord = nullptr) {
        TScreenArgs args;
        args.SetRecord(aRecord);
        return OpenScreen<TFrame>(aScreen, TScreenHost(), args, QSize(1100, 720));
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static QString Text(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toString(); }
};

using FrameworkTest::PopupText;

// Types into a line edit as a user would (the binder writes on textEdited).
template <typename TEdit>
void TypeInto(TEdit* aEdit, const QString& aText) {
    aEdit->setText(aText);
    emit aEdit->textEdited(aText);
}

}  // namespace CatalogueTest
