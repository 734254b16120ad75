#pragma once
// The product panel ("Dados Gerais") that the plan and product editors host:
// code, descriptions, family, price, tax, unit, enabled, discounts allowed
// and clubs of one product. It belongs to the products area, which installs
// its factory once; without one the host shows a placeholder page.

#include <QString>

#include <functional>

class QWidget;
class TProduct;
class iObserver;

class iProductTab {
public:
    virtual ~iProductTab() = default;
    // The panel's widget, parented by the host.
    virtual QWidget* ProductWidget() = 0;
    // Plans: the discounts row shown and enabled, the second description hidden.
    virtual void ConfigForPerProd() = 0;
    // Products and services: no discounts row.
    virtual void ConfigForProductService() = 0;
    virtual void RefreshFrame(TProduct* aProduct) = 0;
    // The required fields of the bound item (a plan's own too); false with
    // the text naming those missing.
    virtual bool ValidateFrame(QString& aErrorInfo) = 0;
    // Called when the user clicks "Ativo"; aWasChecked: its state before the click.
    virtual void SetEnabledClicked(std::function<void(bool aWasChecked)> aClicked) = 0;
};

namespace ProductTab {
// The factory: a panel reporting its changes to aObserver, its lookups
// opening over aParentForPopups.
using TFactory = std::function<iProductTab*(QWidget* aParent, iObserver* aObserver, QWidget* aParentForPopups)>;
void SetFactory(TFactory aFactory);
bool HasFactory();
// nullptr without a factory.
iProductTab* Make(QWidget* aParent, iObserver* aObserver, QWidget* aParentForPopups);
// What the placeholder page names while no panel is installed.
inline const QString PlaceholderName = QStringLiteral("TFrameProduct");
}  // namespace ProductTab
