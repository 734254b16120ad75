/*
 * Keeps the page number, page count and page size consistent and calls the owner's procedure after
 * a move so that it reloads. The owner answers with its item count through SetPageTotal, which
 * calls nothing back, so a reload cannot trigger another one.
 */
#include "PageNavigation.h"

#include <algorithm>

const QStringList& TPageNavigation::ItemsPerPageChoices() {
    static const QStringList choices = {QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100"),
                                        QStringLiteral("500"), QStringLiteral("1000")};
    return choices;
}

void TPageNavigation::Init(TFrameUpdatePage aFrameUpdatePage, int aItemsPerPage, int aItemPerPageIndex) {
    FItemsPerPage = aItemsPerPage;
    FItemPerPageIndex = aItemPerPageIndex;
    FPage = 1;
    FPageTotal = 1;
    FFrameUpdatePage = std::move(aFrameUpdatePage);
}

void TPageNavigation::SetPageTotal(int aItemCount) {
    // 45 items at 20 a page give (45 + 19) / 20 = 3 pages. The sum is made in 64 bits because a
    // count near the int limit would overflow.
    int pages = 0;
    // A page size of 0 or less cannot divide: everything is one page.
    if (FItemsPerPage > 0 && aItemCount > 0) pages = int((qint64(aItemCount) + FItemsPerPage - 1) / FItemsPerPage);
    FPageTotal = pages <= 0 ? 1 : pages;
    if (FPage > FPageTotal) FPage = FPageTotal;
}

QString TPageNavigation::PageCountText() const { return QStringLiteral("de %1").arg(FPageTotal); }

void TPageNavigation::Changed() const {
    if (FFrameUpdatePage) FFrameUpdatePage();
}

void TPageNavigation::First() {
    FPage = 1;
    Changed();
}

void TPageNavigation::Back() {
    if (FPage < 2) return;
    --FPage;
    Changed();
}

void TPageNavigation::Next() {
    if (FPage >= FPageTotal) return;
    ++FPage;
    Changed();
}

void TPageNavigation::Last() {
    FPage = FPageTotal;
    Changed();
}

void TPageNavigation::EnterPage(const QString& aText) {
    bool ok = false;
    const int page = aText.trimmed().toInt(&ok);
    if (!ok) return;
    // std::clamp needs an upper limit of at least 1, which Init and SetPageTotal maintain.
    FPage = std::clamp(page, 1, FPageTotal);
    Changed();
}

void TPageNavigation::ChangeItemsPerPage(int aIndex, const QString& aText) {
    bool ok = false;
    const int size = aText.trimmed().toInt(&ok);
    FPage = 1;
    if (!ok || size <= 0) return;
    FItemsPerPage = size;
    FItemPerPageIndex = aIndex;
    Changed();
}
