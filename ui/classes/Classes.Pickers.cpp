/*
 * Hands the classes screens their embedded searches and card, built by whichever makers the
 * program has installed. The makers sit in one function-local store, which the setters fill and
 * the Make functions consult on each call. Installing a maker therefore affects later calls only;
 * a placeholder already on a screen stays there. A maker that is not installed, or that returns
 * nullptr, leads to the placeholder.
 */
#include "Classes.Pickers.h"

#include "Classes.Placeholder.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct TClassesPickerMakers {
    TClassesPickers::TPickerMaker Member;
    TClassesPickers::TPickerMaker Prospec;
    TClassesPickers::TQuickViewMaker QuickView;
};

// Built on first use, so a setter may run before other static objects of the program are ready.
TClassesPickerMakers& classesPickerMakers() {
    static TClassesPickerMakers makers;
    return makers;
}

// Stands where a frame of another area goes until its maker is installed.
class TClassesPlaceholderPicker : public QWidget, public iClassesPicker, public iClassesQuickView {
public:
    TClassesPlaceholderPicker(QWidget* aParent, const QString& aFrameClass) : QWidget(aParent) {
        ClassesPlaceholder::Fill(this, aFrameClass);
    }
    QWidget* PickerWidget() override { return this; }
    void RefreshPicker(const QString&, int) override {}
    QWidget* QuickViewWidget() override { return this; }
    void ShowMember(qint64) override {}
    void ShowProspec(qint64) override {}
};

}  // namespace

void TClassesPickers::SetMemberPickerMaker(TPickerMaker aMaker) { classesPickerMakers().Member = std::move(aMaker); }
void TClassesPickers::SetProspecPickerMaker(TPickerMaker aMaker) { classesPickerMakers().Prospec = std::move(aMaker); }
void TClassesPickers::SetQuickViewMaker(TQuickViewMaker aMaker) { classesPickerMakers().QuickView = std::move(aMaker); }
bool TClassesPickers::HasMemberPickerMaker() { return bool(classesPickerMakers().Member); }
bool TClassesPickers::HasProspecPickerMaker() { return bool(classesPickerMakers().Prospec); }
bool TClassesPickers::HasQuickViewMaker() { return bool(classesPickerMakers().QuickView); }

// The host is moved into the maker and is gone afterwards, even when the maker returns nullptr;
// the placeholder takes no host, so Picked and ShowOrError are then never called from it.
iClassesPicker* TClassesPickers::MakeMemberPicker(QWidget* aParent, TClassesPickerHost aHost) {
    if (const auto& m = classesPickerMakers().Member)
        if (iClassesPicker* p = m(aParent, std::move(aHost))) return p;
    return new TClassesPlaceholderPicker(aParent, MemberPickerClass);
}

iClassesPicker* TClassesPickers::MakeProspecPicker(QWidget* aParent, TClassesPickerHost aHost) {
    if (const auto& m = classesPickerMakers().Prospec)
        if (iClassesPicker* p = m(aParent, std::move(aHost))) return p;
    return new TClassesPlaceholderPicker(aParent, ProspecPickerClass);
}

iClassesQuickView* TClassesPickers::MakeQuickView(QWidget* aParent, std::function<void()> aClosed) {
    if (const auto& m = classesPickerMakers().QuickView)
        if (iClassesQuickView* q = m(aParent, std::move(aClosed))) return q;
    return new TClassesPlaceholderPicker(aParent, QuickViewClass);
}
