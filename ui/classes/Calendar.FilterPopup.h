#pragma once
// The agenda drawer's choice lists: a list dropped under a filter button,
// a click picks and closes it. Shared by the appointment and task tabs.
#include "ViewModel.SmallSearch.h"

#include <QFrame>
#include <QListWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace CalendarFilterPopup {

using TRows = QList<std::pair<qint64, QString>>;

inline QFrame* Open(QWidget* aHost, QWidget* aAnchor, const QString& aName, const TRows& aRows,
                    std::function<void(qint64, const QString&)> aPicked) {
    auto* popup = new QFrame(aHost);
    popup->setObjectName(aName);
    popup->setFrameShape(QFrame::Box);
    popup->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(popup);
    box->setContentsMargins(2, 2, 2, 2);
    auto* list = new QListWidget(popup);
    list->setObjectName(QStringLiteral("lstChoices"));
    for (const auto& [id, text] : aRows) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, id);
    }
    box->addWidget(list);
    QObject::connect(list, &QListWidget::itemClicked, popup, [popup, aPicked](QListWidgetItem* aItem) {
        const qint64 id = aItem->data(Qt::UserRole).toLongLong();
        const QString text = aItem->text();
        popup->hide();
        popup->deleteLater();
        aPicked(id, text);
    });
    const QPoint at = aAnchor->mapTo(aHost, QPoint(0, aAnchor->height()));
    const int height = qMin(260, 8 + int(aRows.size()) * 28);
    // Kept inside the host: a picker low in the drawer opens upwards.
    const int top = at.y() + height > aHost->height() ? qMax(0, at.y() - aAnchor->height() - height) : at.y();
    popup->setGeometry(at.x(), top, qMax(200, aAnchor->width()), height);
    popup->show();
    popup->raise();
    return popup;
}

// The values of an enumeration lookup ("TTaskXStatus", ...), in its order.
inline TRows EnumRows(const QString& aName) {
    TRows rows;
    for (const auto& e : TViewModelSmallSearch::GetAllEnumTable(aName)) rows << std::pair<qint64, QString>{e->Id(), e->Description()};
    return rows;
}

}  // namespace CalendarFilterPopup
