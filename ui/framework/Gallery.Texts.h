#pragma once
// What a screen shows, read as a user at the desk reads it: the texts that do
// not show whole (elided, or wider or taller than their room, or cut by what
// holds them), the sideways scroll bars, and numbers written with the other
// decimal separator. The gallery's fit check runs these on every state; a
// short allow-list names the few places that elide on purpose.
//
// Qt's own widgets are measured as Qt lays out their text. A widget that
// paints its caption itself declares `Q_INVOKABLE bool TextShownWhole()
// const` (false while it elides), the one rule its painting uses too, and,
// when it is no button, `Q_INVOKABLE QString ShownText() const`.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

struct TShownText {
    QString Widget;   // "objectName (Class)", with the part: "… section 2", "… cell 3,1", "… tab 0"
    QString Text;     // the text as the widget holds it (plain)
    QString Problem;  // what is wrong with it; empty in ShownTexts
};

class TGalleryTexts {
public:
    TGalleryTexts() = delete;

    // Labels, buttons, boxes, tabs, captions, cells and chart labels of the
    // visible widgets of aTop (and of its visible child windows) whose text
    // a user cannot read whole.
    static QList<TShownText> CutTexts(QWidget* aTop);
    // Of those, the captions of the lists' columns only: a list that fits
    // its columns to less room may cut its cells, never its captions.
    static QList<TShownText> CutCaptions(QWidget* aTop);
    // The sideways scroll bars aTop shows.
    static QList<TShownText> SidewaysScrollBars(QWidget* aTop);
    // Every text the visible widgets show, cells of every fetched row
    // included (markup as plain text).
    static QList<TShownText> ShownTexts(QWidget* aTop);
    // How the checks name a widget: "grdData (TDataGrid)", an unnamed one
    // under the nearest that has a name ("grdData/? (TGridHeader)").
    static QString NameOf(const QWidget* aWidget);

    // The numbers of aText written with the other decimal separator than
    // aDecimal: with ',', "239.40 EUR" gives "239.40"; versions ("4.1.161"),
    // addresses and names ("gpt-4.1") are not numbers.
    static QStringList ForeignNumbers(const QString& aText, QChar aDecimal);
    // The shown texts holding such numbers (Problem names them).
    static QList<TShownText> ForeignNumbers(QWidget* aTop, QChar aDecimal);
};

// The places where a screen elides or shows a text on purpose, one a line:
//   shot <TAB> widget <TAB> text <TAB> reason
// shot, widget and text are patterns with "*" (any run) and "?"; the reason
// is required. Blank lines and lines starting with "#" are skipped.
class TGalleryAllowList {
public:
    // Lines that cannot be read go into aErrors ("line 3: no reason").
    static TGalleryAllowList Parse(const QString& aText, QStringList* aErrors = nullptr);
    bool Allows(const QString& aShot, const TShownText& aFinding) const;
    int Size() const { return int(FEntries.size()); }

private:
    struct TEntry {
        QString Shot, Widget, Text, Reason;
    };
    QList<TEntry> FEntries;
};
