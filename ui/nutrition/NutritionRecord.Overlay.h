#pragma once
// A panel of the member's nutrition record shown over the whole record (the
// client choice, the charts, the tables, the contracted plans, the
// preview): a header with its title and a close button, and a body. It
// follows its host's size while shown; closing only hides it.

#include <QFrame>

class QLabel;
class QToolButton;
class QVBoxLayout;

class TNutritionRecordOverlay : public QFrame {
    Q_OBJECT
public:
    // aMargin: the room left around it inside the host.
    TNutritionRecordOverlay(QWidget* aHost, const QString& aName, const QString& aTitle, int aMargin = 16);

    void ShowInFront();
    void SetTitle(const QString& aTitle);
    QString Title() const;
    QWidget* Body() const { return FBody; }
    QVBoxLayout* BodyLayout() const { return FBodyLayout; }
    QToolButton* btnClose() const { return FClose; }
    // Without a close button (the client choice cannot be left).
    void SetClosable(bool aValue);
    // Without the header at all (a body that has its own).
    void SetHeaderShown(bool aValue);

signals:
    void Closed();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Place();
    int FMargin;
    QLabel* FTitle;
    QToolButton* FClose;
    QWidget* FBody;
    QVBoxLayout* FBodyLayout;
};
