#pragma once
// What the nine reference-table editors do differently, in one table: the
// record's class and screen, the workspace tab's title, the broadcast, how
// a refusal and the check before the save show, and the option-bar answers
// that differ. The editors read it; so do the tests, against the shell.

#include "Frame.RecordEditor.h"

#include <QList>
#include <QString>

// The client's check before the save: none, or the record's required
// columns, refused in the error or in the information popup.
enum class TReferenceCheck { None, RequiredInError, RequiredInInfo };

struct TReferenceMember {
    QString ClassName;
    QString Screen;
    // The workspace tab's title (the shell's container caption).
    QString Title;
    QString TabsName;
    TSearchType SearchType = TSearchType::Other;
    // The table the broadcast names.
    QString TableName;
    TRecordEditorSetup::TRefusal Refusal = TRecordEditorSetup::TRefusal::Info;
    TReferenceCheck Check = TReferenceCheck::None;
    // A new record keeps the header enabled (the status reasons).
    bool HeaderEnabledWhenNew = false;
    // "Editar" of a saved record switches the option bar to Modified.
    bool AnswersEdit = true;

    TRecordEditorSetup Setup() const;
};

namespace TablesMembers {

// The nine, in the settings menu's order of the tables.
const QList<TReferenceMember>& All();
// By record class ("TJob"); nullptr for another class.
const TReferenceMember* OfClass(const QString& aClassName);
// The status-reason member of a kind (0 lead source, 1 cancellation,
// 2 suspension; any other kind reads as 0).
TReferenceMember StatusR(int aMemberStatusReasonId);
// The kind's list and broadcast table, its tab title, its header code.
QString StatusRTableName(int aMemberStatusReasonId);
QString StatusRTitle(int aMemberStatusReasonId);
QString StatusRCode(int aMemberStatusReasonId);

}  // namespace TablesMembers
