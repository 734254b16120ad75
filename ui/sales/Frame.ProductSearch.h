#pragma once
// The "Produtos" tab of a sale: the club's products as buttons under a
// strip of group types and a strip of the groups of the chosen type. A
// click adds the product (and its associated products) through the
// receiver the host sets. Two overlays find a product by its description
// (a list narrowed as one types) or by its code (typed, or read by a
// barcode reader that types the code and Enter).

#include "Document.h"
#include "Frame.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QToolButton;
class QHBoxLayout;
class TViewModelProductSearch;

class TFrameProductSearch : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameProductSearch(QWidget* aParent = nullptr);
    ~TFrameProductSearch() override;

    // The receiver of the chosen products (the sale); none: nothing is read.
    void SetProductLaunch(iAddObject* aReceiver);
    // Loads the catalogue of the settings' club in a job; the type and group
    // shown go back to the first ones.
    void RefreshFrame();
    // Hides both search overlays (the host does on every tab change).
    void CloseAllSearchPopup();
    bool IsLoaded() const { return FIsLoaded; }

    TViewModelProductSearch* ViewModel() const { return FVMProductSearch; }
    // What the strips and the body show, in order (for the host's tests).
    QList<QToolButton*> ProdGTButtons() const;
    QList<QToolButton*> ProdGrpButtons() const;
    QList<QToolButton*> ProductButtons() const;
    bool IsDescriptionSearchOpen() const;
    bool IsCodeSearchOpen() const;
    // The body's height for its buttons in its width.
    int BodyHeight() const;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ShowCatalogue();
    void ShowGroups();
    void ShowProducts();
    void FillDescriptionList();
    void FilterDescriptionList(const QString& aText);
    void LayoutProducts();
    void OpenDescriptionSearch();
    void OpenCodeSearch();
    void CodeEntered();
    static void SetSelected(const QList<QToolButton*>& aButtons, QToolButton* aSelected);

    TViewModelProductSearch* FVMProductSearch;
    bool FIsLoaded = false;
    QWidget* FBackground;
    QHBoxLayout* FProdGTRow;
    QHBoxLayout* FProdGrpRow;
    QScrollArea* FBody;
    QWidget* FFlow;
    QLabel* FEmpty;
    QWidget* FSearchByDescription;
    QLineEdit* FDescription;
    QListWidget* FObjectSearch;
    QWidget* FSearchByCode;
    QLineEdit* FCode;
    QList<QToolButton*> FProdGTButtons;
    QList<QToolButton*> FProdGrpButtons;
    QList<QToolButton*> FProductButtons;
};
