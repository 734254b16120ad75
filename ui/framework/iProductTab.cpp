#include "iProductTab.h"

namespace {
ProductTab::TFactory& ProductTabFactory() {
    static ProductTab::TFactory factory;
    return factory;
}
}  // namespace

namespace ProductTab {
void SetFactory(TFactory aFactory) { ProductTabFactory() = std::move(aFactory); }
bool HasFactory() { return bool(ProductTabFactory()); }
iProductTab* Make(QWidget* aParent, iObserver* aObserver, QWidget* aParentForPopups) {
    return ProductTabFactory() ? ProductTabFactory()(aParent, aObserver, aParentForPopups) : nullptr;
}
}  // namespace ProductTab
