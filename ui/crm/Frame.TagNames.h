#pragma once
// The tags of one record drawn as coloured chips; in edit mode each chip
// has a remove mark and an add button opens the catalogue to pick from.
// Serves the record headers (iTagStrip) and the filters of lists. Mode
// "TTag": club tags; "TTagWkt": the muscle tags of exercises.

#include "Frame.h"
#include "iView.Lookup.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

class QLabel;
class QListWidget;
class QToolButton;
class TViewModelTagNames;
class iObserver;

// One chip: its name in upper case, in its colour over a light fill of it;
// with a remove mark at its right in edit mode.
class TTagChip : public QAbstractButton {
    Q_OBJECT
public:
    TTagChip(const QString& aName, const QString& aColorText, bool aEditable, QWidget* aParent);
    QString TagName() const { return text(); }
    QString ColorText() const { return FColorText; }
    // The colours it draws: fill (alpha x 0.2) and text; the fallbacks when
    // the colour text does not parse.
    QColor FillColor() const { return FFill; }
    QColor TextColor() const { return FText; }
    QSize sizeHint() const override;

signals:
    void RemoveClicked(const QString& aName);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;

private:
    QString FColorText;
    bool FEditable;
    QColor FFill;
    QColor FText;
};

class TFrameTagNames : public TfrFrame, public iTagStrip {
    Q_OBJECT
public:
    TFrameTagNames(QWidget* aParent, iObserver* aObserver, QWidget* aParentForTagSearch, const QString& aClassName,
                   bool aIsPerProd);
    ~TFrameTagNames() override;

    // Shows the text's tags (or all of them); aShowAddTag: edit mode.
    void Refresh(const QString& aTagNames, bool aLoadAllTags, bool aShowAddTag);
    QString GetTagNames() const;
    void btnCloseTagSearchClick();
    void AddTagButtonClick();
    // A pick in the popup: the catalogue entry at aRow.
    void AddTagAt(int aRow);
    void RemoveTagClick(const QString& aName);

    QList<TTagChip*> Chips() const;
    QAbstractButton* AddButton() const { return FAddButton; }
    QWidget* pppTagSearch() const { return FPopup; }
    QListWidget* lvTag() const { return FList; }
    QLabel* lblPopupTitle() const { return FPopupTitle; }
    TViewModelTagNames* ViewModel() const { return FVMTags; }
    // The height the chips need in the current width.
    int AdjustTagListHeight();

    // iTagStrip
    QWidget* TagWidget() override { return this; }
    void ShowTagNames(const QString& aTagNames, bool aLoadAllTags, bool aWithAddButton) override {
        Refresh(aTagNames, aLoadAllTags, aWithAddButton);
    }
    QString TagNames() const override { return GetTagNames(); }
    void SetTagHost(iObserver* aObserver, QWidget* aParentForTagSearch) override;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildChips(bool aLoadAllTags, bool aShowAddTag);
    void FillList();
    void Arrange();
    void Notify();
    bool IsMuscles() const { return FClassName == QLatin1String("TTagWkt"); }

    QString FClassName;
    bool FIsPerProd;
    QWidget* FParentForTagSearch;
    iObserver* FObserver;
    TViewModelTagNames* FVMTags;
    QWidget* FArea;
    QAbstractButton* FAddButton = nullptr;
    QWidget* FPopup;
    // The popup lives on the host's layer: it goes with the strip.
    QPointer<QWidget> FPopupGuard;
    QLabel* FPopupTitle;
    QListWidget* FList;
    QWidget* FInfo;
    bool FArranging = false;
};

// Installs the chips editor as the record header's tag strip.
void InstallTagStripFactory();
