#pragma once
// The history strip of a member's documents (workout plans, assessments,
// meal plans): "Histórico", one date chip per document (the current one
// marked), the new button right after the last chip (or held at the right
// edge once the chips fill the strip, which then scrolls), and the options
// button. The strip only shows and reports clicks; the screen decides.

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class TDateTime;

class TFrameHistoryStrip : public QWidget {
    Q_OBJECT
public:
    explicit TFrameHistoryStrip(QWidget* aParent = nullptr, const QString& aTitle = QStringLiteral("Histórico"));
    ~TFrameHistoryStrip() override;

    // The chip text of a document date: "dd-mm-yyyy" (empty for no date).
    static QString ChipText(const TDateTime& aDate);

    // Replaces the chips (in the order given) and marks aCurrent (-1: none).
    void SetItems(const QStringList& aTexts, int aCurrent = 0);
    int Count() const;
    QString ItemText(int aIndex) const;
    void SetCurrent(int aIndex);
    int Current() const;

    // While a document is being edited the chips and the new button are
    // locked (the options button is the screen's to enable).
    void SetLocked(bool aLocked);
    bool IsLocked() const { return FLocked; }
    void SetOptionsEnabled(bool aEnabled);

    // Whether the new button is held at the right edge (the chips overflow).
    bool NewButtonAtEdge() const;

    QAbstractButton* Chip(int aIndex) const;
    QAbstractButton* NewButton() const;
    QAbstractButton* OptionsButton() const;

    // Chip width (each chip the same width).
    static constexpr int kChipWidth = 100;

signals:
    // A chip was clicked (it is now the current one).
    void ChipClicked(int aIndex);
    void NewClicked();
    void OptionsClicked();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;

private:
    void PlaceNewButton();
    void ApplyEnabled();

    QLabel* FTitle;
    QScrollArea* FScroll;
    QWidget* FChips;
    QHBoxLayout* FChipLayout;
    QHBoxLayout* FEdgeLayout;
    QButtonGroup* FGroup;
    QToolButton* FNew;
    QToolButton* FOptions;
    QList<QAbstractButton*> FChipButtons;
    bool FLocked = false;
    bool FAtEdge = false;
};
