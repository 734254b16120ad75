#pragma once
// The popup of a schedule's class-group enrolments: one line per member
// (code and name, contacts) with a button that opens the member, and the
// total below.

#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class TOverlayPopup;
class TSchCEntDecor;
class TFrameSchClasCRUDV2;

class TFrameSchClasEnrolments : public QWidget {
    Q_OBJECT
public:
    TFrameSchClasEnrolments(QWidget* aHost, TFrameSchClasCRUDV2* aEditor);
    void Show(const QList<TSchCEntDecor*>& aEnrolments);
    void Close();
    bool IsOpen() const;
    QListWidget* lbSchCEnt() const { return FList; }
    QLabel* lblTotal() const { return FTotal; }
    // The open-member button of a row (as a click would).
    void OpenMember(int aRow);

private:
    TFrameSchClasCRUDV2* FEditor;
    TOverlayPopup* FPopup;
    QListWidget* FList;
    QLabel* FTotal;
    QList<qint64> FMembers;
};
