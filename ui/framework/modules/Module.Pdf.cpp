// The PDF view module (Qt Pdf).

#include "Module.Api.h"

#include <QPdfDocument>
#include <QPdfView>

namespace {

// Builds a scrolling multi-page PDF view and exports functions to load and close its document. The
// document is the view's child, so deleting the view also invalidates the pointer handed out
// through aDocument.
QWidget* PdfCreateView(QWidget* aParent, QPdfView** aView, QPdfDocument** aDocument) {
    auto* view = new QPdfView(aParent);
    auto* document = new QPdfDocument(view);
    view->setDocument(document);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    if (aView) *aView = view;
    if (aDocument) *aDocument = document;
    return view;
}

bool PdfLoad(QPdfDocument* aDocument, const QString& aPath) {
    // False for a null document as for any load error.
    return aDocument && aDocument->load(aPath) == QPdfDocument::Error::None;
}

void PdfClose(QPdfDocument* aDocument) {
    if (aDocument) aDocument->close();
}

const TPdfModule kPdfModule{VantorModuleVersion, &PdfCreateView, &PdfLoad, &PdfClose};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_pdf() { return &kPdfModule; }
