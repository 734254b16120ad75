#pragma once
// Small widgets of the sales screens: an icon of this area's own pictures
// drawn in one colour, the stage and outcome badge of a prospect, a filled
// circle, a clickable link label, the entries of a popup menu and a grid
// delegate that draws HTML cells (with pictures named in them).
// And a record lookup on the framework's search button.

#include "Sys.TaskRunner.h"

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QToolButton;
class TDBObject;

// A bold title (of aPixels) and a bold caption of a field.
QLabel* CrmHeading(const QString& aText, QWidget* aParent, int aPixels = 18);
QLabel* CrmCaption(const QString& aText, QWidget* aParent);
// A close button (the cross of the dialogs) tinted in aColor.
QToolButton* CrmCloseButton(QWidget* aParent, const QColor& aColor);
// The header of a dialog layer: its title (made white on the header colour)
// and a close button that runs aClose.
QWidget* CrmLayerHeader(QWidget* aParent, QLabel* aTitle, const std::function<void()>& aClose);

// One of the area's SVG pictures (":/vantor/crm/icons/<name>.svg"), tinted.
QPixmap CrmPixmap(const QString& aName, const QSize& aSize, const QColor& aTint = QColor());
// The grid pictures of prospect lists, once: a badge with the stage's word
// for every stage and outcome ("psgNew" ... "psWin", "psLost") and the
// flames of a lead's warmth ("hlNone" ... "hlVeryHot").
void CrmRegisterProspectPictures();

class TCrmIcon : public QWidget {
    Q_OBJECT
public:
    TCrmIcon(const QString& aName, const QColor& aTint, QWidget* aParent = nullptr);
    void SetIcon(const QString& aName, const QColor& aTint);
    QString IconName() const { return FName; }
    QColor Tint() const { return FTint; }
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString FName;
    QColor FTint;
};

// A rounded badge with a short text: the picture of a stage or an outcome.
// PictureName() is the name the picture goes by ("psgNew", "psWin", ...);
// empty shows nothing.
class TStagePicture : public QWidget {
    Q_OBJECT
public:
    explicit TStagePicture(QWidget* aParent = nullptr);
    void SetPicture(const QString& aName);
    QString PictureName() const { return FName; }
    QString Caption() const { return FCaption; }
    QSize sizeHint() const override { return {104, 26}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString FName;
    QString FCaption;
    QColor FFill;
};

class TCircleMark : public QWidget {
    Q_OBJECT
public:
    TCircleMark(const QColor& aFill, int aDiameter, QWidget* aParent = nullptr);
    void SetFill(const QColor& aFill);
    QColor Fill() const { return FFill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor FFill;
};

// A label that reads as a link and says when it is clicked (not while disabled).
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& aText = QString(), QWidget* aParent = nullptr);
    // Free for the owner: what the entry or link stands for.
    int Tag = 0;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
};

// One entry of a popup menu: its text and, optionally, a coloured mark.
class TCrmMenuEntry : public QAbstractButton {
    Q_OBJECT
public:
    TCrmMenuEntry(const QString& aText, const QColor& aMark, QWidget* aParent = nullptr);
    int Tag = 0;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor FMark;
    bool FHover = false;
};

// Grid cells holding HTML: text, <b>, <font color>, and <IMG src="name">
// with a picture registered by name.
class THtmlDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit THtmlDelegate(QObject* aParent = nullptr);
    void AddPicture(const QString& aName, const QPixmap& aPicture);
    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;

private:
    void Prepare(class QTextDocument& aDocument, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const;
    QHash<QString, QPixmap> FPictures;
};

// ---------------------------------------------------------------- record lookup

// What a lookup lists: its rows' texts and records, and whatever keeps the
// records alive (the data client that decoded them).
struct TCrmLookupRows {
    std::shared_ptr<void> Keep;
    std::vector<std::pair<QString, TDBObject*>> Rows;
};

class TFrameSearchWithButtonAndPopup;
class TPopupLookupList;

// The framework's search button with a list of records: the list loads on
// every open through aLoad (on a worker of aTasks); a pick hands the record
// to aChosen, which closes the search when it takes it.
class TCrmLookup : public QWidget {
    Q_OBJECT
public:
    using TLoad = std::function<TCrmLookupRows()>;
    TCrmLookup(TTaskRunner* aTasks, const QString& aChannel, TLoad aLoad, std::function<void(TDBObject*)> aChosen,
               QWidget* aParent = nullptr);

    // The chosen item's text ("Selecionar" while there is none).
    void SetText(const QString& aText);
    QString Text() const;
    // The row with this key is marked when the list opens.
    void SetDefaultId(qint64 aId) { FDefaultId = aId; }
    void StartSearch();
    void EndSearch();
    bool IsOpen() const;
    // The rows of the open list, as shown (after the search text).
    QStringList ShownTexts() const;
    // Picks the row with the text, as a click would; false when none.
    bool Pick(const QString& aText);

    TFrameSearchWithButtonAndPopup* const Picker;
    // Runs before the list opens (to set the default id).
    std::function<void()> BeforeOpen;

signals:
    void Loaded();

private:
    void Fill();
    TTaskRunner* FTasks;
    QString FChannel;
    TLoad FLoad;
    std::function<void(TDBObject*)> FChosen;
    TPopupLookupList* FList;
    TCrmLookupRows FRows;
    qint64 FDefaultId = 0;
};
